// The main setup: the clock shown after the AM/PM mode, the coherence of its entry, the
// back-dating question over the demonstration archive, the commit and its notices, and the
// printer-driver text that replaces the fourth printer.

#include "setup/WinSetupMain.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/ArchiveEntry.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/Memory.h"
#include "kit/PegComboBox.h"
#include "kit/PegEventQueue.h"
#include "kit/PegTextThing.h"
#include "SetupFixture.h"

namespace {

// Control ids: the row's position in the table plus 1 (the date fields of DATE FORMAT 0).
constexpr uint16_t HOUR = 3;
constexpr uint16_t DAY = 7;
constexpr uint16_t YEAR = 9;
constexpr uint16_t LANGUAGE = 28;
constexpr uint16_t CURRENT_SID = 32;
constexpr uint16_t PM_BOX = 34;

class WinSetupMainTest : public SetupFixture {
protected:
    WinSetupMainTest() {
        ClockCopy = DateStamp{.Second = 0, .Minute = 35, .Hour = 18, .Day = 1, .Month = 4, .Year = 18};
        Instrument.CurrentSid = 1;
        LoadDemoResults();
    }
    std::u16string TextOf(WinSetupMain* screen, uint16_t id) {
        auto* text = dynamic_cast<PegTextThing*>(Field(screen, id));
        return text && text->Text() ? text->Text() : u"";
    }
    // VALID answered YES to the save question, and OK to the INPUT ERROR box when refused.
    void ValidAndSave(WinSetupMain* screen, bool refused = false) {
        Answer(YES_BUTTON);
        if (refused) Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
    }
};

TEST_F(WinSetupMainTest, TheClockIsShownInTheFormOfTheAmPmMode) {
    struct Case {
        uint32_t amPm;
        const char16_t* hour;
        bool pmShown;
        float hourMax;
    } cases[] = {{0, u"18", false, 23}, {1, u"06", true, 12}};
    for (const Case& c : cases) {
        SetupData.AmPmMode = c.amPm;
        auto* screen = Open<WinSetupMain>();
        SCOPED_TRACE(c.amPm);
        EXPECT_EQ(TextOf(screen, HOUR), c.hour);
        EXPECT_EQ(TextOf(screen, DAY), u"01");
        EXPECT_EQ(TextOf(screen, YEAR), u"18");
        EXPECT_EQ(Field(screen, PM_BOX) != nullptr, c.pmShown);
        EXPECT_EQ(SetupMainPmFlag, c.amPm);
        EXPECT_EQ(screen->Form()->Table()[SETUP_MAIN_HOUR_FIELD].max, c.hourMax);
        // The shared table keeps its rows: the range belongs to this screen.
        EXPECT_EQ(MainSetupTable[SETUP_MAIN_HOUR_FIELD].max, 23);
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(WinSetupMainTest, ACurrentSidBelowTheLiveCounterIsRefused) {
    Instrument.CurrentSid = 5;
    auto* screen = Open<WinSetupMain>();
    Enter(screen, CURRENT_SID, u"4");
    ValidAndSave(screen, true);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].text, u"PARAMETER CURRENT SID  IS NOT COHERENT");
    EXPECT_TRUE(Shown(WID_MAIN_SETUP));
    EXPECT_EQ(Instrument.CurrentSid, 5u);
    // Equal to the counter is coherent and kept.
    Enter(screen, CURRENT_SID, u"5");
    ValidAndSave(screen);
    EXPECT_FALSE(Shown(WID_MAIN_SETUP));
}

TEST_F(WinSetupMainTest, TwelveHourEntriesAreCheckedWithThePmBox) {
    SetupData.AmPmMode = 1;
    struct Case {
        const char16_t* hour;
        uint32_t pm;
        bool accepted;
    } cases[] = {{u"12", 1, true}, {u"12", 0, false}, {u"0", 1, false}, {u"11", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.hour[0]) << " pm " << c.pm);
        boxes_.clear();
        auto* screen = Open<WinSetupMain>();
        Enter(screen, HOUR, c.hour);
        // The box is bound to the flag: the form reads it from the flag's widget at VALID.
        if ((SetupMainPmFlag != 0) != (c.pm != 0)) ClickNow(Field(screen, PM_BOX));
        ValidAndSave(screen, !c.accepted);
        EXPECT_EQ(Shown(WID_MAIN_SETUP), !c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(boxes_.size(), 2u);
            EXPECT_EQ(boxes_[1].text, u"PARAMETER TIME (hh.mn) IS NOT COHERENT");
            navigation_->DestroyThing(screen);
            Pump();
        }
    }
}

TEST_F(WinSetupMainTest, BackDatingAsksOnlyWhenResultsFollowTheNewDate) {
    auto* screen = Open<WinSetupMain>();
    auto* form = dynamic_cast<EditSetup*>(screen->Form());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ClockReading(), PackDateTime(ClockCopy));

    // After every demonstration result: no question.
    BackDatingRange later;
    later.DateTime = DateStamp{.Minute = 0, .Hour = 9, .Day = 1, .Month = 1, .Year = 17};
    EXPECT_EQ(form->ConfirmBackDating(later), PROMPT_YES);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(later.From, 65000);
    EXPECT_EQ(later.Kept, DEMO_ARCHIVE_COUNT);

    // Before the earliest: the question, and YES removes every entry.
    BackDatingRange earlier;
    earlier.DateTime = DateStamp{.Minute = 0, .Hour = 9, .Day = 1, .Month = 1, .Year = 4};
    Answer(YES_BUTTON);
    EXPECT_EQ(form->ConfirmBackDating(earlier), PROMPT_YES);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"PREVIOUS DATE:\rRESULTS STORED IN MEMORY AFTER THIS DATE WILL BE DELETED.");
    EXPECT_EQ(earlier.From, 1);
    EXPECT_EQ(earlier.To, DEMO_ARCHIVE_COUNT);
    EXPECT_EQ(earlier.Kept, 0u);
}

TEST_F(WinSetupMainTest, RefusedBackDatingShowsTheEntryAgainAndCommitsNothing) {
    auto* screen = Open<WinSetupMain>();
    Enter(screen, YEAR, u"4");
    Answer(YES_BUTTON);  // the save question
    Answer(NO_BUTTON);   // the back-dating question
    ClickNow(Field(screen, BUTTON_VALID));
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"WARNING");
    EXPECT_TRUE(Shown(WID_MAIN_SETUP));
    EXPECT_EQ(TextOf(screen, YEAR), u"18");
    // A minute before the clock is back-dating too; the clock's own minute is not.
    EXPECT_LT(PackDateTime(DateStamp{.Minute = 34, .Hour = 18, .Day = 1, .Month = 4, .Year = 18}),
              PackDateTime(ClockCopy));
}

TEST_F(WinSetupMainTest, TheCommitPostsOnlyWhatChanged) {
    // Nothing changed: VALID closes without a question, a commit or a notice.
    auto* screen = Open<WinSetupMain>();
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_MAIN_SETUP));
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(navigationLog_.Count(MSG_LANGUAGE_CHANGED), 0);

    // The language alone: committed, and announced once.
    screen = Open<WinSetupMain>();
    auto* combo = dynamic_cast<PegComboBox*>(Field(screen, LANGUAGE));
    ASSERT_NE(combo, nullptr);
    combo->SelectIndex(1);
    ValidAndSave(screen);
    EXPECT_FALSE(Shown(WID_MAIN_SETUP));
    EXPECT_NE(SetupData.Ident.Language, LANGUAGE_ENGLISH);
    EXPECT_EQ(navigationLog_.Count(MSG_LANGUAGE_CHANGED), 1);
    EXPECT_EQ(Instrument.CurrentSid, 1u);
}

TEST_F(WinSetupMainTest, ALoadedDriverRenamesTheFourthPrinterAndItsBlockIsFreed) {
    auto* screen = Open<WinSetupMain>();
    EXPECT_EQ(std::u16string(screen->PrinterText(3)), u"3- HP 6122, USB");
    const char16_t name[] = u"3- HP6122, USB";
    auto* block = static_cast<char16_t*>(AllocateBlock(sizeof name));
    std::memcpy(block, name, sizeof name);
    PegMessageRecord loaded(MSG_PRINTER_DRIVER_LOADED, screen);
    loaded.SetDataPointer(0, block);
    screen->HandleMessage(loaded);
    EXPECT_EQ(std::u16string(screen->PrinterText(3)), name);
    auto* entry =
        dynamic_cast<PegTextThing*>(Field(screen, SETUP_MAIN_PRINTER_FIELD + 1)->FindChild(COMBO_ENTRY_ID + 3));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(std::u16string(entry->Text()), name);
    // A message without its text changes nothing.
    screen->HandleMessage(PegMessageRecord(MSG_PRINTER_DRIVER_LOADED, screen));
    EXPECT_EQ(std::u16string(screen->PrinterText(3)), name);
}

}  // namespace
