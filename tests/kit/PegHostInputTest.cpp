/*
 * Checks how keys, characters, pointer events, ticks and paint requests of the host become queue
 * records. Each test feeds events to a PegHostInput and then empties the fixture's queue to see
 * the records in order; Print Screen and Close are checked by their direct effect instead.
 */
#include "kit/PegHostInput.h"

#include "KitFixture.h"
#include "kit/PegKeys.h"

using PegHostInputTest = KitFixture;

namespace {
std::vector<PegMessageRecord> Drain(PegEventQueue& queue) {
    std::vector<PegMessageRecord> out;
    PegMessageRecord m;
    while (queue.Pop(m)) out.push_back(m);
    return out;
}
int captures = 0;
void CountCapture() { ++captures; }
}  // namespace

TEST_F(PegHostInputTest, TableKeysGiveKitCodesWithModifiers) {
    PegHostInput input;
    // The count of 3 gives three PM_KEY records; with the one release that makes four.
    input.KeyDown(PK_F1, KF_SHIFT, 3);
    input.KeyUp(PK_F1, KF_SHIFT);
    auto m = Drain(*queue);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].type, PM_KEY);
    EXPECT_EQ(m[0].param, 650);
    EXPECT_EQ(m[0].data[0], static_cast<intptr_t>(KF_SHIFT));
    EXPECT_EQ(m[3].type, PM_KEY_RELEASE);
}

// The key has no table code (0) and its character comes in a separate call. The release names no
// character either, so the input object has to remember the last one, and forget it after the
// first KeyUp.
TEST_F(PegHostInputTest, CharacterKeysReleaseTheirLastCharacterOnce) {
    PegHostInput input;
    input.KeyDown(0, 0);
    input.Character(u'a', 0);
    input.KeyUp(0, 0);
    input.KeyUp(0, 0);
    auto m = Drain(*queue);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].param, 'a');
    EXPECT_EQ(m[1].type, PM_KEY_RELEASE);
    EXPECT_EQ(m[1].param, 'a');
}

// 0x03 is what Ctrl+C gives as a character. The plain v at the end does post, so it is the
// modifier that holds the others back.
TEST_F(PegHostInputTest, ClipboardKeysAndAltCodesPostNothing) {
    PegHostInput input;
    input.Character(0x03, KF_CTRL);
    input.Character(u'v', KF_CTRL);
    input.KeyDown(PK_INSERT, KF_SHIFT);
    input.KeyDown(PK_INSERT, KF_CTRL);
    input.KeyDown(PK_F4, KF_ALT);
    EXPECT_TRUE(queue->IsEmpty());
    input.Character(u'v', 0);
    EXPECT_EQ(queue->Count(), 1u);
}

TEST_F(PegHostInputTest, PointerMovesMergeAndCarryModifiers) {
    PegHostInput input;
    input.Pointer(PM_POINTER_MOVE, 1, 2, 0);
    input.Pointer(PM_POINTER_MOVE, 3, 4, KF_CTRL);
    input.Pointer(PM_LEFT_DOWN, 3, 4, KF_CTRL);
    auto m = Drain(*queue);
    // The two moves became one at the later point; the press stays a record of its own, with its
    // modifiers in the parameter.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].point, PegPoint(3, 4));
    EXPECT_EQ(m[1].param, static_cast<int32_t>(KF_CTRL));
}

TEST_F(PegHostInputTest, TickPaintPrintScreenAndClose) {
    PegHostInput input;
    PegThing owner;
    queue->StartTimer(&owner, 1, 1, 0);
    input.Tick();
    input.Paint();
    auto m = Drain(*queue);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].type, PM_TIMER);
    EXPECT_EQ(m[1].type, PM_DRAW);
    PegHostInput::SetPrintScreenHandler(&CountCapture);
    input.PrintScreen();
    // The handler is static, so it would outlast this test. With null set, the second Print Screen
    // must do nothing and the count stays 1.
    PegHostInput::SetPrintScreenHandler(nullptr);
    input.PrintScreen();
    EXPECT_EQ(captures, 1);
    input.Close();
    // The exit is already requested when Close returns, with no dispatch in between.
    EXPECT_TRUE(manager->ExitRequested());
}
