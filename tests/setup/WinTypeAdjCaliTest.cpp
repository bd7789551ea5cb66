// The correction factors of one blood type: the TYPE line, seven factors from 0.5 to 2.0 stored
// straight into the type's live profile by VALID, and nothing kept by ESC or a refused entry.

#include "setup/WinTypeAdjCali.h"

#include <gtest/gtest.h>

#include <string>

#include "data/Globals.h"
#include "kit/PegTextThing.h"
#include "resources/FontTable.h"
#include "SetupFixture.h"

namespace {

// Field ids: the TYPE line is 1, the factors 2 to 8.
constexpr uint16_t FACTOR_FIELD = 2;

class WinTypeAdjCaliTest : public SetupFixture {
protected:
    // The TYPE line is in font 3, which the start-up installs.
    WinTypeAdjCaliTest() { InstallProgramFonts(); }
    // The answer to the box must be queued before this call, as the click brings the box up at
    // once.
    void Valid(SetupScreen* screen) { ClickNow(Field(screen, BUTTON_VALID)); }
};

TEST_F(WinTypeAdjCaliTest, ShowsTheTypeAndItsSevenFactors) {
    // Set before the screen opens, so that the field has a value other than the default to show.
    // Index 6 is the last factor, field 8.
    SetupData.TypeProfiles[4].Correction.Factor[6] = 1.25f;
    auto* screen = Open<WinTypeAdjCali>(4u);
    EXPECT_EQ(screen->Id(), WID_TYPE_CALIBRATION);
    EXPECT_EQ(screen->Type(), 4);
    EXPECT_EQ(screen->Rect(), PegRectangle(0, 30, 239, 319));
    // The line shows the type's name, not its number: type 4 starts with the name "5".
    EXPECT_EQ(TextOf(screen, 1), u"5");
    for (uint16_t i = 0; i < 6; ++i) EXPECT_EQ(TextOf(screen, FACTOR_FIELD + i), u"1.000") << i;
    EXPECT_EQ(TextOf(screen, FACTOR_FIELD + 6), u"1.250");
    EXPECT_EQ(screen->Form()->Notify(), 1u);
}

// Both limits belong to the range: 0.5 and 2.0 are kept, while 0.499 and 2.001, one thousandth
// outside, are refused. A text that is no number gets the same message as a number out of range.
TEST_F(WinTypeAdjCaliTest, FactorsFromHalfToTwiceAreKeptAndOthersRefused) {
    struct Case {
        uint16_t factor;
        const char16_t* entry;
        bool kept;
        float stored;
        const char16_t* refusal;
    } cases[] = {
        {0, u"0.5", true, 0.5f, nullptr},
        {0, u"2.0", true, 2.0f, nullptr},
        {0, u"0.499", false, 1.0f, u"INPUT PARAMETER WBC  IS WRONG.\rIT MUST BE BETWEEN 0.50 AND 2.00."},
        {6, u"2.001", false, 1.0f, u"INPUT PARAMETER RDW  IS WRONG.\rIT MUST BE BETWEEN 0.50 AND 2.00."},
        {4, u"x", false, 1.0f, u"INPUT PARAMETER PLT  IS WRONG.\rIT MUST BE BETWEEN 0.50 AND 2.00."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry, c.entry + std::u16string(c.entry).size()));
        // Puts the factors back to 1.0. The second case stores 2.0 in factor 0, and the third
        // expects to find 1.0 there after its refusal.
        InitDefaults();
        boxes_.clear();
        auto* screen = Open<WinTypeAdjCali>(1u);
        Enter(screen, static_cast<uint16_t>(FACTOR_FIELD + c.factor), c.entry);
        if (c.kept) {
            Answer(YES_BUTTON);
        } else {
            Answer(OK_BUTTON);
        }
        Valid(screen);
        Pump();
        // One box in either case: the save question for a good entry, or the error alone for a bad
        // one, which is refused before the question is asked.
        ASSERT_EQ(boxes_.size(), 1u);
        // No menu lies beneath this screen, so 0, no screen at all, is the sign that it closed.
        EXPECT_EQ(Current(), c.kept ? 0 : WID_TYPE_CALIBRATION);
        EXPECT_EQ(SetupData.TypeProfiles[1].Correction.Factor[c.factor], c.stored);
        // Only the type shown is written.
        EXPECT_EQ(SetupData.TypeProfiles[2].Correction.Factor[c.factor], 1.0f);
        if (c.kept) {
            EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
        } else {
            EXPECT_EQ(boxes_[0].title, u"INPUT ERROR");
            EXPECT_EQ(boxes_[0].text, c.refusal);
            // A refused factor is replaced by the stored value, so the typed text is lost.
            EXPECT_EQ(TextOf(screen, static_cast<uint16_t>(FACTOR_FIELD + c.factor)), u"1.000");
            // A refusal leaves the screen open; it is removed here so that the next case starts
            // with none.
            navigation_->DestroyThing(screen);
            Pump();
        }
    }
}

TEST_F(WinTypeAdjCaliTest, EscapeAndLeavingKeepTheStoredFactors) {
    for (bool leave : {false, true}) {
        boxes_.clear();
        auto* screen = Open<WinTypeAdjCali>(2u);
        // 1.5 lies inside the range, so only the way of leaving can keep it from being stored, not
        // a refusal.
        Enter(screen, FACTOR_FIELD + 1, u"1.5");
        // Both questions ask whether to drop the change, so YES is the answer that discards it.
        Answer(YES_BUTTON);
        if (leave) {
            Leave(screen);
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, u"EXIT WITHOUT SAVING MODIFICATIONS ?");
            // After Leave() the screen is still there and the test removes it; after ESC it closes
            // by itself.
            navigation_->DestroyThing(screen);
        } else {
            ClickNow(Field(screen, BUTTON_ESC));
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO CANCEL MODIFICATIONS ?");
        }
        Pump();
        EXPECT_EQ(Current(), 0) << leave;
        EXPECT_EQ(SetupData.TypeProfiles[2].Correction.Factor[1], 1.0f) << leave;
    }
}

}  // namespace
