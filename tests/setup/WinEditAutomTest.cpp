// OTHER SETTINGS: PRESSURE CHECKING for technicians only, the ranges of the numbers, the masked
// password that must not be blank and is never shown, the commit of every setting, and the main
// setup's clock shown again after a change of the date format or the 12-hour clock.

#include "setup/WinEditAutom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/ProgramFixture.h"
#include "data/Globals.h"
#include "forms/PWString.h"
#include "kit/PegComboBox.h"
#include "kit/PegTextThing.h"
#include "setup/WinSetupMain.h"
#include "SetupFixture.h"

namespace {

// Control ids: the row's position in the table plus 1.
constexpr uint16_t SHUT_DOWN = 2;
constexpr uint16_t NEEDLE_UP = 3;
constexpr uint16_t CLEAN_FREQUENCY = 5;
constexpr uint16_t REAGENT_CHECKING = 7;
constexpr uint16_t PASSWORD = AUTOM_PASSWORD_FIELD + 1;
constexpr uint16_t DATE_FORMAT = AUTOM_DATE_FORMAT_FIELD + 1;
constexpr uint16_t AM_PM = AUTOM_AM_PM_FIELD + 1;
constexpr uint16_t PRESSURE = AUTOM_PRESSURE_FIELD + 1;

// Opens the settings screen on the shared SetupData, edits its fields and compares what was
// stored. Answers are queued before the click that raises the boxes, in the order the boxes
// appear.
class WinEditAutomTest : public SetupFixture {
protected:
    // VALID answered YES to the save question, and OK to the box that refuses.
    void ValidAndSave(WinEditAutom* screen, bool refused = false) {
        Answer(YES_BUTTON);
        // The refusal follows the save question, so its OK must be queued second.
        if (refused) Answer(OK_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
    }
    // Every text the tree below root shows, masks as shown.
    static std::vector<std::u16string> ShownTexts(PegThing* root) {
        std::vector<std::u16string> texts;
        // The visitor returns false for each thing so that the search does not stop early and the
        // whole tree is collected.
        test_support::FindBelow(root, [&texts](const PegThing* thing) {
            if (auto* text = dynamic_cast<const PegTextThing*>(thing)) texts.push_back(text->TextString());
            return false;
        });
        return texts;
    }
    // Looks for the password inside longer texts too, so a label that merely contains it counts as
    // showing it.
    static bool ShowsPassword(PegThing* root, const std::u16string& password) {
        for (const std::u16string& text : ShownTexts(root))
            if (text.find(password) != std::u16string::npos) return true;
        return false;
    }
};

// The tap and VALID are the same at each level; the stored value tells them apart: 1 becomes 0 for
// the technician and stays 1 for the other three.
TEST_F(WinEditAutomTest, PressureCheckingChangesAtTheTechnicianLevelOnly) {
    struct Case {
        uint8_t level;
        bool changes;
    } cases[] = {
        {USER_LEVEL_TEC, true},
        {USER_LEVEL_BIO, false},
        {USER_LEVEL_USR, false},
        {USER_LEVEL_NUL, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.level));
        UserLevel = c.level;
        SetupData.PressureChecking = 1;
        auto* screen = Open<WinEditAutom>();
        ClickNow(Field(screen, PRESSURE));
        ValidAndSave(screen);
        EXPECT_EQ(SetupData.PressureChecking, c.changes ? 0u : 1u);
        // The shared table keeps its rows: the style belongs to each window.
        EXPECT_NE(OtherSettingsTable[AUTOM_PRESSURE_FIELD].valueStyle & STYLE_FOCUSABLE, 0);
        // A screen that closed after VALID is deleted, so it is destroyed here only if it is still
        // open.
        if (Shown(WID_OTHER_SETTINGS)) {
            navigation_->DestroyThing(screen);
            Pump();
        }
    }
}

// Each field is tried one step outside both ends and on both ends, so the bounds themselves count
// as allowed: 29 minutes of SHUT DOWN is refused, 30 is stored.
TEST_F(WinEditAutomTest, NumbersOutsideTheirRangesAreRefused) {
    struct Case {
        uint16_t field;
        const char16_t* text;
        const char16_t* refusal;  // null: accepted
    } cases[] = {
        {SHUT_DOWN, u"29", u"INPUT PARAMETER SHUT DOWN (mn) IS WRONG.\rIT MUST BE BETWEEN 30.00 AND 720.00."},
        {SHUT_DOWN, u"721", u"INPUT PARAMETER SHUT DOWN (mn) IS WRONG.\rIT MUST BE BETWEEN 30.00 AND 720.00."},
        {SHUT_DOWN, u"30", nullptr},
        {SHUT_DOWN, u"720", nullptr},
        {NEEDLE_UP, u"0", u"INPUT PARAMETER NEEDLE UP (mn) IS WRONG.\rIT MUST BE BETWEEN 1.00 AND 60.00."},
        {NEEDLE_UP, u"61", u"INPUT PARAMETER NEEDLE UP (mn) IS WRONG.\rIT MUST BE BETWEEN 1.00 AND 60.00."},
        {NEEDLE_UP, u"1", nullptr},
        {NEEDLE_UP, u"60", nullptr},
        {CLEAN_FREQUENCY, u"9",
         u"INPUT PARAMETER CLEAN FREQUENCY (Run Nb) IS WRONG.\rIT MUST BE BETWEEN 10.00 AND 5000.00."},
        {CLEAN_FREQUENCY, u"5001",
         u"INPUT PARAMETER CLEAN FREQUENCY (Run Nb) IS WRONG.\rIT MUST BE BETWEEN 10.00 AND 5000.00."},
        {CLEAN_FREQUENCY, u"10", nullptr},
        {CLEAN_FREQUENCY, u"5000", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
        // Undoes what an earlier accepted case stored; the copy is taken after it, so that a
        // refused case is compared with the defaults.
        InitDefaults();
        const SetupAutom before = SetupData.Autom;
        boxes_.clear();
        auto* screen = Open<WinEditAutom>();
        Enter(screen, c.field, c.text);
        if (c.refusal) {
            // The range check comes before the save question: a single box appears, and OK is the
            // answer it needs.
            Answer(OK_BUTTON);
            ClickNow(Field(screen, BUTTON_VALID));
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, c.refusal);
            EXPECT_TRUE(Shown(WID_OTHER_SETTINGS));
            EXPECT_EQ(SetupData.Autom.ShutDownMinutes, before.ShutDownMinutes);
            EXPECT_EQ(SetupData.Autom.NeedleUpMinutes, before.NeedleUpMinutes);
            EXPECT_EQ(SetupData.Autom.CleanFrequency, before.CleanFrequency);
            navigation_->DestroyThing(screen);
            Pump();
        } else {
            ValidAndSave(screen);
            EXPECT_FALSE(Shown(WID_OTHER_SETTINGS));
            // Picks the setting the case edited; the table uses three field ids, so what is
            // neither SHUT DOWN nor NEEDLE UP is CLEAN FREQUENCY.
            const uint16_t stored = c.field == SHUT_DOWN   ? SetupData.Autom.ShutDownMinutes
                                    : c.field == NEEDLE_UP ? SetupData.Autom.NeedleUpMinutes
                                                           : SetupData.Autom.CleanFrequency;
            // The typed digits are plain ASCII, so copying them one by one into a narrow string
            // keeps the number.
            EXPECT_EQ(stored, std::stoi(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text))));
        }
    }
}

TEST_F(WinEditAutomTest, ThePasswordIsShownMaskedAndNowhereInTheClear) {
    UserLevel = USER_LEVEL_BIO;
    // A copy, taken before the screen opens, to compare with after it has gone.
    const std::u16string password(SetupData.Autom.BiologistPassword);
    auto* screen = Open<WinEditAutom>();
    auto* field = dynamic_cast<PWString*>(Field(screen, PASSWORD));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->TextString(), u"***");
    // Searches from the manager down, which takes in the other open windows and not just this
    // form.
    EXPECT_FALSE(ShowsPassword(manager_.get(), password));
    // The keyboard's copy of the field is masked too.
    bool keyboardSeen = false;
    // Queued before the click because the keyboard is looked at while it is open. A failed
    // ASSERT_NE leaves only this lambda, so keyboardSeen stays false and the check after the click
    // fails as well.
    steps_.push_back([&] {
        PegThing* board = manager_->FindWindowById(WID_KEYBOARD);
        ASSERT_NE(board, nullptr);
        keyboardSeen = true;
        EXPECT_FALSE(ShowsPassword(manager_.get(), password));
        board->HandleMessage(PegMessageRecord(PM_CLOSE, board));
    });
    ClickNow(Field(screen, BUTTON_KEYBOARD));
    EXPECT_TRUE(keyboardSeen);
    // Leaving wipes the working copy.
    navigation_->DestroyThing(screen);
    Pump();
    EXPECT_EQ(AutomEntry.BiologistPassword[0], 0);
    // Only the working copy is wiped; the stored password must survive.
    EXPECT_EQ(std::u16string(SetupData.Autom.BiologistPassword), password);
}

// Blank means empty or spaces alone. One visible character is enough, and the spaces typed after
// it are stored, not trimmed: a 7 with two spaces stays three characters long.
TEST_F(WinEditAutomTest, ABlankPasswordIsRefusedAndOneCharacterWithBlanksIsKeptAsTyped) {
    struct Case {
        const char16_t* typed;
        bool accepted;
    } cases[] = {{u"", false}, {u"   ", false}, {u"7  ", true}, {u"482", true}};
    for (const Case& c : cases) {
        // The trace gives only the length: 0 for the first case and 3 for the others.
        SCOPED_TRACE(int(std::char_traits<char16_t>::length(c.typed)));
        InitDefaults();
        const std::u16string before(SetupData.Autom.BiologistPassword);
        boxes_.clear();
        auto* screen = Open<WinEditAutom>();
        Enter(screen, PASSWORD, c.typed);
        ValidAndSave(screen, !c.accepted);
        EXPECT_EQ(Shown(WID_OTHER_SETTINGS), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(std::u16string(SetupData.Autom.BiologistPassword), c.typed);
            // An accepted entry has closed and deleted the screen, so the steps below, which use
            // it, are skipped.
            continue;
        }
        ASSERT_EQ(boxes_.size(), 2u);
        EXPECT_EQ(boxes_[1].title, u"INPUT ERROR");
        EXPECT_EQ(boxes_[1].text, u"PARAMETER BIOLOGIST PASSWORD IS NOT COHERENT");
        EXPECT_EQ(std::u16string(SetupData.Autom.BiologistPassword), before);
        // A second VALID asks and checks again.
        boxes_.clear();
        ValidAndSave(screen, true);
        EXPECT_EQ(boxes_.size(), 2u);
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(WinEditAutomTest, SavingWritesEverySettingAndLeavesTheMainSetupAlone) {
    // Opened first so that it lies under the settings screen and would show the effect of a
    // reload.
    auto* setup = Open<WinSetupMain>();
    // Values set behind the working copy's back are written over at the commit.
    auto* screen = Open<WinEditAutom>();
    SetupData.Autom.ShutDownMinutes = 400;
    SetupData.AmPmMode = 1;
    // Gives the form a change to save; with nothing changed, VALID would close without writing the
    // working copy.
    ClickNow(Field(screen, REAGENT_CHECKING));
    ValidAndSave(screen);
    EXPECT_FALSE(Shown(WID_OTHER_SETTINGS));
    EXPECT_EQ(SetupData.Autom.ReagentChecking, 1u);
    EXPECT_NE(SetupData.Autom.ShutDownMinutes, 400);
    EXPECT_EQ(SetupData.AmPmMode, 0u);
    // The main setup was not reloaded: its hour keeps the 24-hour range it was built with.
    EXPECT_EQ(setup->Form()->Table()[SETUP_MAIN_HOUR_FIELD].max, 23);
}

TEST_F(WinEditAutomTest, TheTwelveHourClockOrANewDateFormatShowsTheMainSetupClockAgain) {
    // 18:35 on day 1 of month 4, year 18: the hour reads differently on the two clocks, and the
    // three date parts differ from one another, so a wrong order shows.
    ClockCopy = DateStamp{.Second = 0, .Minute = 35, .Hour = 18, .Day = 1, .Month = 4, .Year = 18};
    auto* setup = Open<WinSetupMain>();
    auto* screen = Open<WinEditAutom>();
    ClickNow(Field(screen, AM_PM));
    auto* format = dynamic_cast<PegComboBox*>(Field(screen, DATE_FORMAT));
    ASSERT_NE(format, nullptr);
    format->SelectIndex(2);
    ValidAndSave(screen);
    EXPECT_EQ(SetupData.AmPmMode, 1u);
    EXPECT_EQ(SetupData.Autom.DateFormat, 2);
    EXPECT_EQ(Current(), WID_MAIN_SETUP);
    auto* hour = dynamic_cast<PegTextThing*>(Field(setup, SETUP_MAIN_HOUR_FIELD + 1));
    ASSERT_NE(hour, nullptr);
    // 18 - 12 = 6, shown with a leading zero in the main setup that was open all along.
    EXPECT_EQ(hour->TextString(), u"06");
    EXPECT_NE(Field(setup, SETUP_MAIN_PM_FIELD + 1), nullptr);
    // The date fields take the new order at the next opening: year, month, day.
    navigation_->DestroyThing(setup);
    Pump();
    setup = Open<WinSetupMain>();
    const std::u16string order[] = {u"18", u"04", u"01"};
    for (uint16_t i = 0; i < 3; ++i) {
        auto* part = dynamic_cast<PegTextThing*>(setup->Form()->FieldWidget(17 + i));
        ASSERT_NE(part, nullptr) << i;
        EXPECT_EQ(part->TextString(), order[i]) << i;
    }
}

// The first pass leaves by ESC, the second by a MSG_LEAVE handed straight to the screen. Both have
// a YES ready for the question about leaving, and neither may store the 100 or the 999.
TEST_F(WinEditAutomTest, EscapeOrLeavingKeepsEverySetting) {
    const SetupAutom before = SetupData.Autom;
    for (bool leave : {false, true}) {
        auto* screen = Open<WinEditAutom>();
        Enter(screen, SHUT_DOWN, u"100");
        Enter(screen, PASSWORD, u"999");
        Answer(YES_BUTTON);
        if (leave) {
            PegMessageRecord message(MSG_LEAVE, screen);
            message.data[0] = 0;
            screen->HandleMessage(message);
            Pump();
        } else {
            ClickNow(Field(screen, BUTTON_ESC));
        }
        EXPECT_EQ(SetupData.Autom.ShutDownMinutes, before.ShutDownMinutes);
        EXPECT_EQ(std::u16string(SetupData.Autom.BiologistPassword), std::u16string(before.BiologistPassword));
        // The leave request alone may not close the screen, so it is destroyed only if still
        // shown.
        if (Shown(WID_OTHER_SETTINGS)) {
            navigation_->DestroyThing(screen);
            Pump();
        }
    }
}

}  // namespace
