// The option, printer, serial-link, counter and storage screens over the kit's fixture, with the
// start-up settings.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Globals.h"
#include "kit/PegCheckBox.h"
#include "kit/PegComboBox.h"
#include "kit/PegEditField.h"
#include "kit/PegRadioButton.h"
#include "setup/WinEditCount.h"
#include "setup/WinEditIdent.h"
#include "setup/WinEditPrinter.h"
#include "setup/WinEditSerial.h"
#include "setup/WinStorage.h"
#include "SetupFixture.h"

namespace {

// Control ids: the row's position in the screen's table plus 1.
constexpr uint16_t IDENT_UNITS = 11;
constexpr uint16_t IDENT_BARCODE_ID = 13;
constexpr uint16_t IDENT_BARCODE_SID = 15;
// The seven BOLD switches take consecutive ids from here, 18 to 24, so switch i of the screen is
// IDENT_FIRST_BOLD + i.
constexpr uint16_t IDENT_FIRST_BOLD = 18;
constexpr uint16_t PRINTER_NORMAL_LIMITS = 2;
// ANALYSIS, QC and STARTUP sit on consecutive rows, ids 11, 12 and 13, while their words in the
// record are 0, 2 and 4. A row offset is therefore no index into AutoPrint.
constexpr uint16_t PRINTER_AUTO_ANALYSIS = 11;
constexpr uint16_t PRINTER_HEADER_1 = 16;
constexpr uint16_t SERIAL_BAUDS = 1;
constexpr uint16_t COUNT_RESET = 6;
constexpr uint16_t STORAGE_FIFO = 2;
constexpr uint16_t STORAGE_REAL_TIME = 5;
constexpr uint16_t STORAGE_FORMAT = 6;

class OptionScreensTest : public SetupFixture {
protected:
    // Gives an empty text when no box was raised, so a missing box shows as a failed comparison.
    // Calling back() on the empty list would be undefined.
    std::u16string LastBoxText() const { return boxes_.empty() ? u"" : boxes_.back().text; }
};

TEST_F(OptionScreensTest, BoldSwitchesAreBoundByName) {
    // The screen's order differs from the record's, where REJECT comes first.
    const BoldDisplaySwitch order[] = {BOLD_OVER_RANGE, BOLD_DIL,        BOLD_REJECT,   BOLD_PANIC_HIGH,
                                       BOLD_PANIC_LOW,  BOLD_LIMIT_HIGH, BOLD_LIMIT_LOW};
    for (unsigned i = 0; i < 7; ++i) {
        // Clears the switch saved by the pass before, since each pass expects a single one set. It
        // has to come before Open, so that the screen starts from the cleared record.
        SetupData.Ident = SetupIdent{};
        auto* screen = Open<WinEditIdent>();
        ClickNow(Field(screen, static_cast<uint16_t>(IDENT_FIRST_BOLD + i)));
        // The answer is lined up before the click that raises the box: the checks right after
        // ClickNow already expect the question answered and the screen closed.
        Answer(YES_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        EXPECT_FALSE(Shown(WID_ANALYSIS_OPTIONS));
        // All seven words are read, so a row bound to the wrong word fails twice: its own word
        // stays 0 and another one is 1. For i = 0 the word at BOLD_OVER_RANGE must be 1 and the
        // other six 0.
        for (unsigned s = 0; s < 7; ++s)
            EXPECT_EQ(SetupData.Ident.BoldDisplay[s], s == order[i] ? 1u : 0u) << "field " << i << " switch " << s;
    }
}

TEST_F(OptionScreensTest, UnitsAndTheBarCodeTargetAreSavedInPlace) {
    auto* screen = Open<WinEditIdent>();
    // The list index is the stored value: choosing index 3 must leave Units at 3 after VALID.
    static_cast<PegComboBox*>(Field(screen, IDENT_UNITS))->SelectIndex(3);
    ClickNow(Field(screen, IDENT_BARCODE_SID));
    // The three targets form one group: exactly one stays chosen.
    EXPECT_FALSE(static_cast<PegRadioButton*>(Field(screen, IDENT_BARCODE_ID))->IsSelected());
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_EQ(SetupData.Ident.Units, 3);
    // The single choice of the group is spread over three separate words of SetupData, so saving
    // must leave the chosen one at 1 and both others at 0.
    EXPECT_EQ(SetupData.BarCodeSid, 1u);
    EXPECT_EQ(SetupData.BarCodePid, 0u);
    EXPECT_EQ(SetupData.BarCodeId, 0u);
}

// ESC after a change asks; YES leaves the record as it was, NO keeps the form with the entry.
TEST_F(OptionScreensTest, EscAfterAChangeAsksBeforeDiscardingIt) {
    struct Case {
        const char* screen;
        uint16_t id;
        uint16_t field;
    } cases[] = {
        {"analysis options", WID_ANALYSIS_OPTIONS, 2},
        {"printer", WID_PRINTER, PRINTER_NORMAL_LIMITS},
        {"serial link", WID_SERIAL_PARAM, SERIAL_BAUDS},
    };
    for (const Case& c : cases) {
        for (uint16_t answer : {YES_BUTTON, NO_BUTTON}) {
            InitDefaults();
            // The copy is taken after the defaults are restored and before the screen opens, so a
            // write made while the screen opens or closes would also count as a difference.
            const SetupRecord before = SetupData;
            boxes_.clear();
            SetupScreen* screen = nullptr;
            if (c.id == WID_ANALYSIS_OPTIONS) screen = Open<WinEditIdent>();
            if (c.id == WID_PRINTER) screen = Open<WinEditPrinter>();
            if (c.id == WID_SERIAL_PARAM) screen = Open<WinEditSerial>();
            PegThing* field = Field(screen, c.field);
            // A combo box gets its change through its index, the other kinds of field through a
            // click.
            if (auto* combo = dynamic_cast<PegComboBox*>(field)) {
                combo->SelectIndex(0);
            } else {
                ClickNow(field);
            }
            Answer(answer);
            ClickNow(Field(screen, BUTTON_ESC));
            SCOPED_TRACE(c.screen);
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO CANCEL MODIFICATIONS ?");
            // Compares the whole record byte for byte, so a write to a setting other than the
            // edited one fails too. It must hold for both answers: after NO the entry lives in the
            // form and has not reached the record.
            EXPECT_EQ(std::memcmp(&before, &SetupData, sizeof before), 0);
            EXPECT_EQ(Shown(c.id), answer == NO_BUTTON);
            // After NO the form is still open and has to be removed here before the next pass;
            // after YES it has already closed itself.
            if (Shown(c.id)) {
                navigation_->DestroyThing(screen);
                Pump();
            }
        }
    }
}

TEST_F(OptionScreensTest, AutoPrintSwitchesReachTheirOwnWords) {
    // ANALYSIS, QC and STARTUP are words 0, 2 and 4 of the record; the others stay idle.
    const struct {
        uint16_t field;
        unsigned word;
    } cases[] = {{PRINTER_AUTO_ANALYSIS, AUTO_PRINT_ANALYSIS},
                 {PRINTER_AUTO_ANALYSIS + 1, AUTO_PRINT_QC},
                 {PRINTER_AUTO_ANALYSIS + 2, AUTO_PRINT_STARTUP}};
    for (const auto& c : cases) {
        for (uint32_t& word : SetupData.Printer.AutoPrint) word = 0;
        auto* screen = Open<WinEditPrinter>();
        ClickNow(Field(screen, c.field));
        Answer(YES_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        // Checks the idle words as well. Field 12, for example, must set word 2 (QC) and leave the
        // rest at 0; using the row offset as the index would set word 1.
        for (unsigned w = 0; w < AUTO_PRINT_WORD_COUNT; ++w)
            EXPECT_EQ(SetupData.Printer.AutoPrint[w], w == c.word ? 1u : 0u) << c.field << " word " << w;
    }
}

TEST_F(OptionScreensTest, HeaderLinesTakeThirtyFiveCharacters) {
    auto* screen = Open<WinEditPrinter>();
    auto* entry = dynamic_cast<PegEditField*>(Field(screen, PRINTER_HEADER_1));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->MaxLength(), HEADER_LINE_LENGTH);
}

TEST_F(OptionScreensTest, SerialLinkListsItsChoicesInTheRecordsOrder) {
    // Has to be set before Open, because the screen picks its selected line from the record. The
    // value 2 selects index 2, and index 4 is stored as 4, with no conversion between them.
    SetupData.Serial.Bauds = 2;
    auto* screen = Open<WinEditSerial>();
    auto* bauds = static_cast<PegComboBox*>(Field(screen, SERIAL_BAUDS));
    EXPECT_EQ(bauds->SelectedIndex(), 2);
    bauds->SelectIndex(4);
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_EQ(SetupData.Serial.Bauds, 4);
    // The link's enabled byte and length belong to others.
    EXPECT_EQ(SetupData.Serial.Enabled, 1);
    EXPECT_EQ(SetupData.Serial.Length, 1);
}

TEST_F(OptionScreensTest, ResetNeedsTheServiceModeAtEveryLevel) {
    for (uint8_t level : {USER_LEVEL_USR, USER_LEVEL_BIO, USER_LEVEL_TEC, USER_LEVEL_NUL}) {
        UserLevel = level;
        ServiceModeFlag = 0;
        Instrument.Runs = 115;
        boxes_.clear();
        auto* screen = Open<WinEditCount>();
        Answer(OK_BUTTON);
        ClickNow(Field(screen, COUNT_RESET));
        // A single box means the refusal replaces the confirmation question instead of following
        // it. The check is fatal because boxes_[0] is read next.
        ASSERT_EQ(boxes_.size(), 1u) << int(level);
        EXPECT_EQ(boxes_[0].title, u"ACCESS DENIED");
        EXPECT_EQ(Instrument.Runs, 115);
        navigation_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(OptionScreensTest, ResetAnsweredYesClearsTheCountersAndSchedulesTheNextClean) {
    ServiceModeFlag = 1;
    Instrument.Runs = 115;
    Instrument.Startup = 12;
    Instrument.ShutDown = 11;
    Instrument.RunsToClean = 3;
    auto* screen = Open<WinEditCount>();
    // NO comes first on the same screen, to show that asking alone changes no counter; the second
    // press then starts from the same values.
    Answer(NO_BUTTON);
    ClickNow(Field(screen, COUNT_RESET));
    EXPECT_EQ(LastBoxText(), u"DO YOU REALLY WANT TO RESET ALL CYCLES COUNT ?");
    EXPECT_EQ(Instrument.Runs, 115);
    EXPECT_EQ(Instrument.RunsToClean, 3);
    Answer(YES_BUTTON);
    ClickNow(Field(screen, COUNT_RESET));
    EXPECT_EQ(Instrument.Runs, 0);
    EXPECT_EQ(Instrument.Startup, 0);
    EXPECT_EQ(Instrument.ShutDown, 0);
    // This counter is reloaded instead of zeroed: it goes from 3 to the clean frequency, 80 with
    // the defaults.
    EXPECT_EQ(Instrument.RunsToClean, SetupData.Autom.CleanFrequency);
    EXPECT_EQ(SetupData.Autom.CleanFrequency, 80);
    // The screen shows the zeros at once.
    auto* runs = dynamic_cast<PegTextThing*>(Field(screen, 2));
    ASSERT_NE(runs, nullptr);
    // The count is left-aligned in five places, so 0 is followed by four spaces.
    EXPECT_EQ(runs->TextString(), u"0    ");
}

TEST_F(OptionScreensTest, StorageCommitsAtCloseAndAsksOnlyWhenFifoModeIsSwitchedOn) {
    struct Case {
        const char* what;
        uint32_t fifoBefore;
        bool clickFifo, clickRealTime;
        bool asks;
        uint32_t fifoAfter, realTimeAfter;
    } cases[] = {
        {"nothing changed", 0, false, false, false, 0, 0},
        {"real time only", 0, false, true, false, 0, 1},
        {"fifo switched off", 1, true, false, false, 0, 0},
        {"fifo switched on, confirmed", 0, true, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SetupData.FifoMode = c.fifoBefore;
        SetupData.RealTimeRunsSave = 0;
        boxes_.clear();
        auto* screen = Open<WinStorage>();
        if (c.clickFifo) ClickNow(Field(screen, STORAGE_FIFO));
        if (c.clickRealTime) ClickNow(Field(screen, STORAGE_REAL_TIME));
        const bool changed = c.clickFifo || c.clickRealTime;
        // The answers are consumed in the order the boxes appear: first the question about saving,
        // then the one about FIFO mode.
        if (changed) Answer(YES_BUTTON);
        if (c.asks) Answer(YES_BUTTON);
        ClickNow(Field(screen, BUTTON_VALID));
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Shown(WID_STORAGE_OPTIONS));
        // Expected boxes for the four cases are 0, 1, 1 and 2. Switching FIFO off asks about
        // saving alone, and an unchanged form closes without a question.
        ASSERT_EQ(boxes_.size(), (changed ? 1u : 0u) + (c.asks ? 1u : 0u));
        if (c.asks) {
            EXPECT_EQ(boxes_.back().text,
                      u"ON THE FULL MEMORY, THE OLDEST RESULTS WILL BE AUTOMATICALLY DELETED. DO YOU CONFIRM ?");
        }
        EXPECT_EQ(SetupData.FifoMode, c.fifoAfter);
        EXPECT_EQ(SetupData.RealTimeRunsSave, c.realTimeAfter);
    }
}

TEST_F(OptionScreensTest, StorageNoToTheFifoQuestionKeepsTheFormOpenWithFifoOff) {
    auto* screen = Open<WinStorage>();
    ClickNow(Field(screen, STORAGE_FIFO));
    ClickNow(Field(screen, STORAGE_REAL_TIME));
    Answer(YES_BUTTON);
    Answer(NO_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    ASSERT_TRUE(Shown(WID_STORAGE_OPTIONS));
    // Saving was confirmed, yet neither setting is written: the NO to the second question holds
    // back REAL TIME too, although it was not what the question was about.
    EXPECT_EQ(SetupData.FifoMode, 0u);
    EXPECT_EQ(SetupData.RealTimeRunsSave, 0u);
    // The refused box is unticked in the form while the other entry is kept, which is why the next
    // VALID has no FIFO question left to ask.
    EXPECT_FALSE(static_cast<PegCheckBox*>(Field(screen, STORAGE_FIFO))->IsChecked());
    EXPECT_TRUE(static_cast<PegCheckBox*>(Field(screen, STORAGE_REAL_TIME))->IsChecked());
    // The form took the bar's buttons back after its close had given them up.
    ASSERT_GE(navigationLog_.received.size(), 2u);
    EXPECT_EQ(navigationLog_.received.back().type, MSG_FORM_OPENED);
    // The next saved VALID writes REAL TIME RUNS SAVE, asking nothing more.
    boxes_.clear();
    Answer(YES_BUTTON);
    ClickNow(Field(screen, BUTTON_VALID));
    EXPECT_FALSE(Shown(WID_STORAGE_OPTIONS));
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(SetupData.FifoMode, 0u);
    EXPECT_EQ(SetupData.RealTimeRunsSave, 1u);
}

TEST_F(OptionScreensTest, StorageFormatAsksThenFindsNoDrive) {
    for (uint16_t answer : {NO_BUTTON, YES_BUTTON}) {
        boxes_.clear();
        auto* screen = Open<WinStorage>();
        Answer(answer);
        // The second box appears after YES, so its OK is lined up in that case alone; an answer
        // left unused could be taken by a later box.
        if (answer == YES_BUTTON) Answer(OK_BUTTON);
        ClickNow(Field(screen, STORAGE_FORMAT));
        ASSERT_EQ(boxes_.size(), answer == YES_BUTTON ? 2u : 1u);
        EXPECT_EQ(boxes_[0].text, u"YOU ARE ABOUT TO FORMAT THE USB THUMB DRIVE. DO YOU CONFIRM ?");
        if (answer == YES_BUTTON) {
            EXPECT_EQ(boxes_[1].text, u"USB:THUMB DRIVE IS NOT PRESENT");
        }
        EXPECT_TRUE(Shown(WID_STORAGE_OPTIONS));
        navigation_->DestroyThing(screen);
        Pump();
    }
}

}  // namespace
