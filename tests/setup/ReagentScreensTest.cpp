// The reagents menu and its container screens: the AUTONOMY and its refresh from the screens
// above, PRIME, the expiry check, the new bottle refilled at close whatever the form saved, and
// the waste's RESET with its capacity.

#include "setup/WinReagent.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/Reagents.h"
#include "forms/dialogs/ErrorMessage.h"
#include "kit/PegTextThing.h"
#include "setup/WinParamReagent.h"
#include "setup/WinParamWaste.h"
#include "SetupFixture.h"

namespace {

constexpr uint16_t LOT = 2;
constexpr uint16_t DAY = 5;  // DD/MM/YY: day, month, year
constexpr uint16_t MONTH = 6;
constexpr uint16_t YEAR = 7;
// The _FIELD constants are table rows counted from 0; adding 1 turns a row into its control id.
constexpr uint16_t LEVEL = REAGENT_LEVEL_FIELD + 1;
constexpr uint16_t CAPACITY = REAGENT_CAPACITY_FIELD + 1;
constexpr uint16_t WASTE_LEVEL = WASTE_LEVEL_FIELD + 1;
constexpr uint16_t WASTE_CAPACITY = WASTE_CAPACITY_FIELD + 1;

class ReagentScreensTest : public SetupFixture {
protected:
    // The base constructor has already loaded the default settings, so the demonstration reagents
    // go on top of them. The fixed clock, 15/06/18 18:35, makes the expiry checks independent of
    // the day the tests run.
    ReagentScreensTest() {
        ClockCopy = DateStamp{.Second = 0, .Minute = 35, .Hour = 18, .Day = 15, .Month = 6, .Year = 18};
        LoadDemoReagents();
    }
    static std::u16string TextOf(SetupScreen* screen, uint16_t id) {
        auto* text = dynamic_cast<PegTextThing*>(Field(screen, id));
        return text ? text->TextString() : u"<none>";
    }
    static std::u16string Autonomy(WinReagent* menu) { return TextOf(menu, REAGENT_AUTONOMY_FIELD + 1); }
    // Widens the digits one by one, which is enough because std::to_string yields plain ASCII
    // here. No padding is added: 6 becomes "6".
    static std::u16string Number(int32_t n) {
        const std::string s = std::to_string(n);
        return std::u16string(s.begin(), s.end());
    }
    // Sends a button's command straight to the screen and runs the queue, so the effect can be
    // checked on return. Answers to boxes it raises must be lined up beforehand.
    void Post(PegThing* screen, uint16_t command) {
        queue_->Post(PegMessageRecord(command, screen));
        Pump();
    }
    // Adds the screen above whatever the bar already holds, so an open menu stays alive beneath
    // it.
    WinParamReagent* OpenReagent(uint8_t reagent) {
        auto* screen = new WinParamReagent(reagent);
        navigation_->AddChild(screen, true);
        Pump();
        return screen;
    }
    void EnterDate(SetupScreen* screen, const DateStamp& date) {
        Enter(screen, DAY, Number(date.Day).c_str());
        Enter(screen, MONTH, Number(date.Month).c_str());
        Enter(screen, YEAR, Number(date.Year).c_str());
    }
};

TEST_F(ReagentScreensTest, TheAutonomyIsTheRemainingAnalysesAndNeverNegative) {
    auto* menu = Open<WinReagent>();
    // The expected figure is calculated from the current levels instead of being written out, so
    // it follows the demonstration data.
    EXPECT_EQ(Autonomy(menu), Number(CountRemainingAnalyses()));
    EXPECT_EQ(std::u16string(AutonomyText), Autonomy(menu));
    for (float& level : ReagentLevels) level = 0.0f;
    // The levels were written behind the menu's back, so it has to be told to work out its text
    // again.
    Post(menu, MSG_REFRESH);
    EXPECT_EQ(Autonomy(menu), u"0");
}

TEST_F(ReagentScreensTest, PrimeAllBooksItsCycleWithoutAMessageWhenCheckingIsOff) {
    SetupData.Autom.ReagentChecking = 0;
    ReagentLevels[REAGENT_DILUENT] = 30.0f;
    auto* menu = Open<WinReagent>();
    Post(menu, MSG_PRIME_ALL);
    // One cycle takes 28 from the diluent: 30 - 28 = 2. What is left no longer covers an analysis,
    // hence the autonomy of 0 below, and still no box may appear.
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_DILUENT], 2.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 221.0f);
    EXPECT_EQ(Autonomy(menu), u"0");
    EXPECT_TRUE(boxes_.empty());
    // Checking on: the diluent's warning is raised by the booking.
    SetupData.Autom.ReagentChecking = 1;
    InstallShellMessageHooks();
    Answer(OK_BUTTON);
    Post(menu, MSG_PRIME_ALL);
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(boxes_[0].text, u"DILUENT ALMOST EMPTY");
}

TEST_F(ReagentScreensTest, PrimeOnAReagentScreenBooksOncePerPressAndRefreshesTheMenuBeneath) {
    // Little lyse left beside full bottles: the lyse decides the autonomy.
    ReagentLevels[REAGENT_DILUENT] = 10000.0f;
    ReagentLevels[REAGENT_CLEANER] = 10000.0f;
    ReagentLevels[REAGENT_LYSE] = 20.0f;
    auto* menu = Open<WinReagent>();
    const std::u16string before = Autonomy(menu);
    auto* lyse = OpenReagent(REAGENT_LYSE);
    Enter(lyse, LOT, u"TYPED");
    // One press takes 3 of lyse (20 to 17) and also 12 of diluent (10000 to 9988). Booking the
    // cycle twice would leave 14 and 9976.
    Post(lyse, MSG_PRIME);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 17.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_DILUENT], 9988.0f);
    // The level is right-aligned in seven places with one decimal, so 17.0 has three spaces in
    // front.
    EXPECT_EQ(TextOf(lyse, LEVEL), u"   17.0");
    // What was typed and not saved stays in its field.
    EXPECT_EQ(TextOf(lyse, LOT), u"TYPED");
    // The menu beneath shows the autonomy left.
    EXPECT_NE(Autonomy(menu), before);
    EXPECT_EQ(Autonomy(menu), Number(CountRemainingAnalyses()));
    // The volume never goes below 0.
    ReagentLevels[REAGENT_LYSE] = 1.0f;
    // With 1 left and 3 needed the result would be -2; the level has to stop at 0.
    Post(lyse, MSG_PRIME);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 0.0f);
}

TEST_F(ReagentScreensTest, EachReagentHasItsOwnTitlePrimeAndWindowOnItsOwnTable) {
    struct Case {
        uint8_t reagent;
        uint16_t id;
        const char16_t* title;
        const char16_t* prime;
    } cases[] = {
        {REAGENT_DILUENT, WID_DILUENT, u"DILUENT", u"PRIME DILUENT"},
        {REAGENT_LYSE, WID_LYSE, u"LYSE", u"PRIME LYSE"},
        {REAGENT_CLEANER, WID_CLEANER, u"CLEANER", u"PRIME CLEANER"},
    };
    for (const Case& c : cases) {
        auto* screen = OpenReagent(c.reagent);
        EXPECT_EQ(screen->Id(), c.id);
        EXPECT_EQ(TextOf(screen, REAGENT_GROUP_FIELD + 1), c.title);
        EXPECT_EQ(TextOf(screen, REAGENT_PRIME_FIELD + 1), c.prime);
        // The entry is a whole number shared by the reagent screens, so opening a screen must load
        // it with the capacity of its own reagent.
        EXPECT_EQ(ReagentCapacityEntry, static_cast<uint32_t>(SetupData.Reagents[c.reagent].Capacity));
        navigation_->DestroyThing(screen);
        Pump();
    }
    EXPECT_EQ(ReagentContainerTable[REAGENT_GROUP_FIELD].labelText, ReagentContainerTable[0].labelText);
    // Checked after the lyse and cleaner screens have been open: the common table must still point
    // to the diluent's level, so those screens may not have redirected it.
    EXPECT_EQ(ReagentContainerTable[REAGENT_LEVEL_FIELD].valueAddress, &ReagentLevels[REAGENT_DILUENT]);
}

TEST_F(ReagentScreensTest, AnExpiryBeforeTodayIsRefused) {
    // The clock is 15/06/18.
    struct Case {
        DateStamp expiry;
        bool accepted;
    } cases[] = {
        {{.Day = 15, .Month = 6, .Year = 18}, true},   // today
        {{.Day = 14, .Month = 6, .Year = 18}, false},  // yesterday
        {{.Day = 1, .Month = 7, .Year = 18}, true},    // next month, an earlier day
        {{.Day = 20, .Month = 5, .Year = 18}, false},  // last month, a later day
        {{.Day = 1, .Month = 1, .Year = 19}, true},    // next year, an earlier month
        {{.Day = 31, .Month = 12, .Year = 17}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.expiry.Day) << "/" << int(c.expiry.Month) << "/"
                                        << int(c.expiry.Year));
        // Reloaded in each pass, because an accepted case overwrites the cleaner's lot and expiry.
        LoadDemoReagents();
        // A copy, not a reference, as it has to keep the old values once the form is saved.
        const ReagentRecord before = SetupData.Reagents[REAGENT_CLEANER];
        boxes_.clear();
        auto* screen = OpenReagent(REAGENT_CLEANER);
        Enter(screen, LOT, u"NEWLOT");
        EnterDate(screen, c.expiry);
        // YES answers the question about saving; the expiry is checked after that, so a refused
        // date raises a second box that needs OK.
        Answer(YES_BUTTON);
        if (!c.accepted) Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        EXPECT_EQ(Shown(WID_CLEANER), !c.accepted);
        const ReagentRecord& record = SetupData.Reagents[REAGENT_CLEANER];
        if (c.accepted) {
            EXPECT_EQ(std::u16string(record.Lot), u"NEWLOT");
            EXPECT_EQ(record.Expiry.Day, c.expiry.Day);
            continue;
        }
        ASSERT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(boxes_[1].text, u"PARAMETER EXPIRY IS NOT COHERENT");
        // The lot was acceptable by itself, but a refused expiry must keep it out of the record as
        // well: the entries are stored together or not at all.
        EXPECT_EQ(std::u16string(record.Lot), std::u16string(before.Lot));
        EXPECT_EQ(record.Expiry.Year, before.Expiry.Year);
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(ReagentScreensTest, ANewBottleIsFilledAtCloseWhateverTheFormSaved) {
    // Nothing edited: the screen closes at once, full.
    auto* screen = OpenReagent(REAGENT_DILUENT);
    Answer(YES_BUTTON);
    Post(screen, MSG_CHANGE);
    // With nothing edited there is just the confirmation of the new bottle and no question about
    // saving.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU CONFIRM ?");
    EXPECT_FALSE(Shown(WID_DILUENT));
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_DILUENT], SetupData.Reagents[REAGENT_DILUENT].Capacity);

    // NO changes nothing.
    ReagentLevels[REAGENT_LYSE] = 50.0f;
    screen = OpenReagent(REAGENT_LYSE);
    Answer(NO_BUTTON);
    Post(screen, MSG_CHANGE);
    EXPECT_TRUE(Shown(WID_LYSE));
    EXPECT_EQ(screen->BottleChanged(), 0u);

    // The past expiry of the demonstration lot, a new lot typed: the store is refused and the
    // screen stays; ESC afterwards still fills the bottle and keeps the old entries.
    const std::u16string oldLot(SetupData.Reagents[REAGENT_LYSE].Lot);
    Enter(screen, LOT, u"NEWLOT");
    boxes_.clear();
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    Post(screen, MSG_CHANGE);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].text, u"PARAMETER EXPIRY IS NOT COHERENT");
    EXPECT_TRUE(Shown(WID_LYSE));
    // The confirmed change is remembered although the store was refused. The level is still 50 at
    // this point, because the filling waits until the screen goes away.
    EXPECT_EQ(screen->BottleChanged(), 1u);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 50.0f);
    // Answers the question about dropping the typed lot. Dropping it does not cancel the new
    // bottle.
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_ESC));
    EXPECT_FALSE(Shown(WID_LYSE));
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], SetupData.Reagents[REAGENT_LYSE].Capacity);
    EXPECT_EQ(std::u16string(SetupData.Reagents[REAGENT_LYSE].Lot), oldLot);
}

TEST_F(ReagentScreensTest, LeavingThroughTheBarStillFillsTheNewBottleAndRefreshesTheMenu) {
    auto* menu = Open<WinReagent>();
    ReagentLevels[REAGENT_DILUENT] = 20.0f;
    Post(menu, MSG_REFRESH);
    EXPECT_EQ(Autonomy(menu), u"0");
    auto* diluent = OpenReagent(REAGENT_DILUENT);
    Enter(diluent, LOT, u"NEWLOT");
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    // The new bottle is confirmed, but the screen stays open, so the filling is still pending when
    // the screen is destroyed below.
    Post(diluent, MSG_CHANGE);
    ASSERT_TRUE(Shown(WID_DILUENT));
    // PREVIOUS SCREEN destroys the screen from outside: the bottle is filled all the same.
    navigation_->DestroyThing(diluent);
    Pump();
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_DILUENT], SetupData.Reagents[REAGENT_DILUENT].Capacity);
    // No MSG_REFRESH is posted here after the fill: closing the reagent screen must itself bring
    // the menu up to date.
    EXPECT_EQ(Autonomy(menu), Number(CountRemainingAnalyses()));
    // Rules out a match on 0, which the check above would accept if the bottle had not been
    // filled.
    EXPECT_NE(Autonomy(menu), u"0");
}

TEST_F(ReagentScreensTest, TheCapacityIsWrittenOnlyAfterASavedForm) {
    const float before = SetupData.Reagents[REAGENT_CLEANER].Capacity;
    struct Case {
        const char16_t* typed;
        bool accepted;
    } cases[] = {{u"0", false}, {u"50001", false}, {u"50000", true}, {u"1", true}};
    // The accepted range is 1 to 50000 with both ends included, so the cases take each end and the
    // value just outside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)));
        SetupData.Reagents[REAGENT_CLEANER].Capacity = before;
        // A date well after the fixed clock, so the expiry check cannot refuse the form and the
        // capacity alone decides.
        SetupData.Reagents[REAGENT_CLEANER].Expiry = DateStamp{.Day = 1, .Month = 1, .Year = 30};
        boxes_.clear();
        auto* screen = OpenReagent(REAGENT_CLEANER);
        Enter(screen, CAPACITY, c.typed);
        // Either way one box appears: a wrong capacity is reported before the question about
        // saving, so that question is not reached.
        if (c.accepted) Answer(YES_BUTTON);
        else Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        ASSERT_EQ(boxes_.size(), 1u);
        if (c.accepted) {
            EXPECT_FALSE(Shown(WID_CLEANER));
            EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_CLEANER].Capacity,
                            std::stof(std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed))));
            continue;
        }
        // Position 0 makes this a test of how the text begins; the limits that follow are not
        // compared.
        EXPECT_EQ(boxes_[0].text.rfind(u"INPUT PARAMETER / IS WRONG.", 0), 0u);
        // Leaving unsaved writes nothing.
        navigation_->DestroyThing(screen);
        Pump();
        EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_CLEANER].Capacity, before);
    }
}

TEST_F(ReagentScreensTest, ResetEmptiesTheWasteAndKeepsTheCapacityTypedBeforeIt) {
    auto* menu = Open<WinReagent>();
    auto* waste = new WinParamWaste();
    navigation_->AddChild(waste, true);
    Pump();
    EXPECT_EQ(waste->Id(), WID_WASTE);
    // Right-aligned in six places, which leaves room for the maximum of 100000.
    EXPECT_EQ(TextOf(waste, WASTE_CAPACITY), u" 10000");
    // Nothing else changed: RESET empties the waste.
    Post(waste, MSG_CHANGE);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 0.0f);
    EXPECT_EQ(TextOf(waste, WASTE_LEVEL), u"    0.0");
    EXPECT_TRUE(boxes_.empty());
    // A capacity typed before RESET is stored at once; the maximum takes six digits.
    ReagentLevels[REAGENT_WASTE] = 700.0f;
    Enter(waste, WASTE_CAPACITY, u"100000");
    // No answer is lined up: storing the new capacity and emptying the waste must both happen
    // without a question.
    Post(waste, MSG_CHANGE);
    EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_WASTE].Capacity, 100000.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 0.0f);
    // Out of range: refused, nothing reset.
    ReagentLevels[REAGENT_WASTE] = 700.0f;
    Enter(waste, WASTE_CAPACITY, u"0");
    Answer(OK_BUTTON);
    Post(waste, MSG_CHANGE);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"INPUT PARAMETER / IS WRONG.\rIT MUST BE BETWEEN 1.00 AND 100000.00.");
    // The capacity is checked before the waste is emptied, so a refused entry leaves both the
    // level and the stored 100000 as they were.
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 700.0f);
    EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_WASTE].Capacity, 100000.0f);
    // A saved capacity is written at close.
    Enter(waste, WASTE_CAPACITY, u"8000");
    Answer(YES_BUTTON);
    ClickNow(Field(waste, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_WASTE));
    EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_WASTE].Capacity, 8000.0f);
    EXPECT_EQ(Current(), WID_REAGENT);
    EXPECT_EQ(Autonomy(menu), Number(CountRemainingAnalyses()));
}

TEST_F(ReagentScreensTest, EachMenuButtonOpensItsScreenAboveTheMenu) {
    struct Case {
        uint16_t command;
        uint16_t opens;
    } cases[] = {
        {MSG_DILUENT, WID_DILUENT},       {MSG_LYSE, WID_LYSE}, {MSG_CLEANER, WID_CLEANER}, {MSG_WASTE, WID_WASTE},
        {MSG_CYCLES_COUNTER, WID_CYCLES},
    };
    auto* menu = Open<WinReagent>();
    for (const Case& c : cases) {
        Post(menu, c.command);
        EXPECT_EQ(Current(), c.opens);
        // The screen just opened is the bar's first child. Removing it must make the menu current
        // again, ready for the next command.
        navigation_->DestroyThing(navigation_->First());
        Pump();
        EXPECT_EQ(Current(), WID_REAGENT);
    }
}

}  // namespace
