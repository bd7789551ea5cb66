// The burn-in screen: five phase buttons share one countdown from 360 with its BURN<count> text,
// a progress message addressed to the screen sets both, and every new screen starts again.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "../setup/SetupFixture.h"
#include "data/Globals.h"
#include "data/Reagents.h"
#include "ids/ProgramIds.h"
#include "kit/PegTextThing.h"
#include "service/WinBurnin.h"

namespace {

// Clicks and posted messages drive the screen, and the results are read from its two text fields
// and from the globals BurninToDoCount and BurninPhaseText. Each phase click takes one from the
// shared count and rewrites the text. Because the count is global and opening a screen sets it to
// 360, a test that wants another start value has to write it after Open.
constexpr uint16_t TO_DO_FIELD = 1;
constexpr uint16_t PHASE_FIELD = 2;
constexpr uint16_t PHASE_1_BUTTON = 3;

class WinBurninTest : public SetupFixture {
protected:
    void Phase(WinBurnin* screen, int phase) {
        // The five phase buttons have consecutive ids, so phase 1 is id 3 and phase 5 is id 7.
        ClickNow(Field(screen, static_cast<uint16_t>(PHASE_1_BUTTON + phase - 1)));
    }
    void Prime(WinBurnin* screen, int32_t param, const char* data) {
        PegMessageRecord prime(MSG_PRIME, screen, param);
        // The copy leaves out the terminator and stops at the size of data, so a longer text is
        // cut here instead of running past the record.
        std::memcpy(prime.data, data, std::min(std::strlen(data), sizeof prime.data));
        queue_->Post(prime);
        Pump();
    }
};

TEST_F(WinBurninTest, EachPhaseRunsOneCycleAndCountsDownWithoutChangingALevel) {
    auto* screen = Open<WinBurnin>();
    EXPECT_EQ(Current(), WID_BURN_IN);
    EXPECT_EQ(Shows(screen, TO_DO_FIELD), u"360");
    EXPECT_EQ(Shows(screen, PHASE_FIELD), u"BURNIN");
    std::array<float, REAGENT_COUNT> before{};
    // The whole of ReagentLevels is copied, so the array must hold at least as many values; the
    // comparison at the end shows that five cycles moved none of them.
    std::copy(std::begin(ReagentLevels), std::end(ReagentLevels), before.begin());
    Phase(screen, 3);
    EXPECT_EQ(Shows(screen, TO_DO_FIELD), u"359");
    EXPECT_EQ(Shows(screen, PHASE_FIELD), u"BURN359");
    Phase(screen, 1);
    EXPECT_EQ(Shows(screen, TO_DO_FIELD), u"358");
    EXPECT_EQ(Shows(screen, PHASE_FIELD), u"BURN358");
    // With the clicks on 3 and 1 this makes five, one for each phase: 360 - 5 = 355.
    for (int phase : {2, 4, 5}) Phase(screen, phase);
    EXPECT_EQ(BurninToDoCount, 355);
    for (std::size_t r = 0; r < REAGENT_COUNT; ++r) EXPECT_FLOAT_EQ(ReagentLevels[r], before[r]) << r;
}

TEST_F(WinBurninTest, TheCountHasNoLowerBoundAndTheTextKeepsSevenCharacters) {
    struct Case {
        int32_t before;
        const char16_t* count;
        const char* text;
    };
    // The text is BURN and the count, cut to seven characters, while the count field shows the
    // number whole. From -99 the click gives -100, so BURN-100 becomes BURN-10; from 1001 it gives
    // 1000 and the text reads BURN100.
    const Case cases[] = {
        {1, u"0", "BURN0"},        {0, u"-1", "BURN-1"},       {-99, u"-100", "BURN-10"},
        {1000, u"999", "BURN999"}, {1001, u"1000", "BURN100"},
    };
    auto* screen = Open<WinBurnin>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        BurninToDoCount = c.before;
        Phase(screen, 2);
        EXPECT_EQ(Shows(screen, TO_DO_FIELD), c.count);
        EXPECT_STREQ(BurninPhaseText, c.text);
    }
}

TEST_F(WinBurninTest, ProgressAddressedToTheScreenSetsTheCountAndTheText) {
    struct Case {
        int32_t param;
        const char* data;
        const char16_t* count;
        const char16_t* text;
    };
    // The count takes the low 16 bits of the parameter as a signed number: 0xFFFF gives -1, and
    // 0x12345 keeps 0x2345, which is 9029. The text is cut to seven characters here too.
    const Case cases[] = {
        {42, "PH2", u"42", u"PH2"},
        {0xFFFF, "PH2", u"-1", u"PH2"},
        {0x12345, "ABCDEFGH", u"9029", u"ABCDEFG"},
    };
    auto* screen = Open<WinBurnin>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        Prime(screen, c.param, c.data);
        EXPECT_EQ(Shows(screen, TO_DO_FIELD), c.count);
        EXPECT_EQ(Shows(screen, PHASE_FIELD), c.text);
    }
    // The reagent screens' PRIME, addressed elsewhere, passes the burn-in screen by.
    PegMessageRecord other(MSG_PRIME, nullptr, 7);
    // Parameter 7 would show in the count if the message were taken; 9029 is what the last case
    // above left, so the check depends on the order of the cases.
    screen->HandleMessage(other);
    EXPECT_EQ(BurninToDoCount, 9029);
}

TEST_F(WinBurninTest, LeavingAnswersAtOnceAndANewScreenStartsAgain) {
    auto* screen = Open<WinBurnin>();
    Phase(screen, 5);
    for (uint16_t signal : {SIG_NAV_PREVIOUS, SIG_NAV_MENU}) {
        // Emptying the log on each pass makes sure that the last record answers this signal and
        // not the one before.
        navigationLog_.received.clear();
        Leave(screen, signal);
        ASSERT_FALSE(navigationLog_.received.empty());
        EXPECT_EQ(navigationLog_.received.back().type, MSG_FORM_CLOSED);
        EXPECT_EQ(navigationLog_.received.back().data[0], signal);
    }
    navigation_->DestroyThing(screen);
    Pump();
    // The count survives the screen until the next one is built.
    EXPECT_EQ(BurninToDoCount, 359);
    auto* again = Open<WinBurnin>();
    EXPECT_EQ(Shows(again, TO_DO_FIELD), u"360");
    EXPECT_EQ(Shows(again, PHASE_FIELD), u"BURNIN");
}

}  // namespace
