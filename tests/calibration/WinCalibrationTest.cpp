/*
 * Drives the main calibration window with messages and checks the outcome in the form text, the
 * global Calibration record, the message boxes raised and the window in front. Record, setup and
 * marker are globals, so a test sets what it needs, opens the window and then sends messages. A
 * change made straight to the record is looked for on the form after MSG_REFRESH or a new opening.
 * The last test checks that starting the application resets this state.
 */
#include "calibration/WinCalibration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calibration/CalibWin.h"
#include "calibration/WinCaliLot.h"
#include "data/CalibrationSelection.h"
#include "data/Globals.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "tests/calibration/CalibrationFixture.h"

using namespace calibration_test;

namespace {

const std::u16string InputValidLot = u"PLEASE INPUT VALID LOT\rTO ACCESS MENU.";
const std::u16string SaveReport = u"YOU ARE ABOUT TO SAVE THE CALIBRATION REPORT. DO YOU CONFIRM ?";

class CalibrationScreen : public CalibrationScreens {
protected:
    void TearDown() override {
        CalibrationScreens::TearDown();
        // DateFormat is a global that one test sets to 3; without this reset the later tests would
        // open their forms with the wrong date order.
        SetupData.Autom.DateFormat = 0;
    }
    WinCalibration* OpenMain() {
        main_ = Open(new WinCalibration());
        return main_;
    }
    // Reads through main_ without a null check, so OpenMain must have run first.
    std::u16string Field(uint16_t id) const { return WidgetText(main_->Form()->FieldWidget(id)); }
    // Reads a global rather than a widget, so it also works after StartApplication.
    std::u16string Marker() const { return std::u16string(CalibrationMarker); }

    WinCalibration* main_ = nullptr;
};

}  // namespace

TEST(CalibrationTables, PassTheTableCheck) {
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables())
        for (const char* name : {"CalibrationFormTable", "CalibrationToolsTable"})
            found += std::string(entry.name) == name;
    EXPECT_EQ(2, found);
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << "row " << problem.row << ": " << problem.reason;
}

TEST_F(CalibrationScreen, TheFirstOpeningWritesTheDemonstrationLotOnce) {
    EXPECT_EQ(0u, DemoCalibratorLotLoaded);
    OpenMain();
    EXPECT_EQ(1u, DemoCalibratorLotLoaded);
    EXPECT_EQ(u"CS224", std::u16string(Calibration.Lot.Lot));
    EXPECT_EQ(18, Calibration.Lot.Date.Day);
    EXPECT_EQ(3, Calibration.Lot.Date.Year);
    EXPECT_FLOAT_EQ(375.0f, Calibration.Lot.Target[4]);
    EXPECT_FLOAT_EQ(0.24f, Calibration.Lot.Limit[1]);
    EXPECT_EQ(u"BERNARD", std::u16string(Calibration.Lot.Operator));
    EXPECT_EQ(u"CS224", Field(2));
    EXPECT_EQ(u"06", Field(CALIBRATION_FIELD_EXPIRY_DAY));
    EXPECT_EQ(u"04", Field(CALIBRATION_FIELD_EXPIRY_DAY + 2));
    EXPECT_EQ(u"00", Field(CALIBRATION_FIELD_CAL_DAY));
    EXPECT_EQ(u" ", Marker());
    Close(main_);
    // A lot changed later in the run stays in place.
    Calibration.Lot.Lot[0] = u'X';
    OpenMain();
    EXPECT_EQ(u"XS224", Field(2));
}

TEST_F(CalibrationScreen, DatesFollowTheDateFormat) {
    SetupData.Autom.DateFormat = 3;
    OpenMain();
    const FieldDescriptor* table = CalibrationFormTable;
    // Rows are counted from 0 and field ids from 1, so the row at CALIBRATION_FIELD_EXPIRY_DAY is
    // the month and the day sits one row lower. Format 3 puts the year first, then the day, then
    // the month.
    EXPECT_EQ(CALIBRATION_DATE_COLUMN + 2 * CALIBRATION_DATE_STEP, table[CALIBRATION_FIELD_EXPIRY_DAY].x);  // month
    EXPECT_EQ(CALIBRATION_DATE_COLUMN + CALIBRATION_DATE_STEP, table[CALIBRATION_FIELD_EXPIRY_DAY - 1].x);  // day
    EXPECT_EQ(CALIBRATION_DATE_COLUMN, table[CALIBRATION_FIELD_EXPIRY_DAY + 1].x);                          // year
}

TEST_F(CalibrationScreen, TheMarkerShowsHandSetCoefficientsWhileNoRunExists) {
    struct Case {
        uint32_t state;
        uint8_t runs;
        std::u16string marker;
    } cases[] = {{1, 0, u"M"}, {1, 2, u" "}, {0, 0, u" "}};
    // One window serves all cases: M needs a nonzero State and a RunCount of 0, so State 1 with 2
    // runs gives a blank.
    OpenMain();
    for (const Case& c : cases) {
        Calibration.State = c.state;
        Calibration.RunCount = c.runs;
        Send(MSG_REFRESH, main_);
        EXPECT_EQ(c.marker, Marker()) << c.state << " " << int(c.runs);
        EXPECT_EQ(c.marker, Field(12));
    }
}

TEST_F(CalibrationScreen, ResultNeedsALotNumber) {
    OpenMain();
    // An empty lot and one of eight blanks must both count as missing.
    for (const char16_t* lot : {u"", u"        "}) {
        std::memset(Calibration.Lot.Lot, 0, sizeof Calibration.Lot.Lot);
        // The length is in characters of two bytes each, hence the factor 2. The terminator is not
        // copied; the memset before supplies the zeros.
        std::memcpy(Calibration.Lot.Lot, lot, std::char_traits<char16_t>::length(lot) * 2);
        boxes_.clear();
        Send(MSG_VIEW, main_);
        ASSERT_EQ(1u, boxes_.size());
        EXPECT_EQ(InputValidLot, boxes_[0]);
        // The main window is still in front, so the refusal opened nothing over it.
        EXPECT_EQ(main_, bar_->First());
    }
}

TEST_F(CalibrationScreen, ResultAndChangeOpenTheirWindowsOverTheRecord) {
    ClockCopy = DateStamp{0, 0, 9, 0, 5, 1, 4};
    OpenMain();
    Send(MSG_VIEW, main_);
    // The cast gives null for a window of another type, so the assertion checks the type as well
    // as the presence.
    auto* runs = dynamic_cast<CalibWin*>(bar_->First());
    ASSERT_NE(nullptr, runs);
    Runs(1);
    EXPECT_EQ(1, Calibration.RunCount);
    Close(runs);
    Send(MSG_CHANGE, main_);
    auto* lot = dynamic_cast<WinCaliLot*>(bar_->First());
    ASSERT_NE(nullptr, lot);
    // The lot form edits a working copy, which must start out byte for byte equal to the record's
    // lot.
    EXPECT_EQ(0, std::memcmp(&Calibration.Lot, &lot->Form()->Working(), sizeof Calibration.Lot));
}

TEST_F(CalibrationScreen, SaveAsksAndChangesNothingLeaveClosesAtOnce) {
    OpenMain();
    const CalibrationRecord before = Calibration;
    for (uint32_t answer : {uint32_t{MSG_SAVE}, uint32_t{PM_CLOSE}}) {
        Answers({answer});
        Send(MSG_SAVE, main_);
        Send(MSG_SEND, main_);
    }
    // Two passes leave two boxes, which fits one question for each MSG_SAVE and none for MSG_SEND.
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(SaveReport, boxes_[0]);
    EXPECT_EQ(0, std::memcmp(&before, &Calibration, sizeof before));
    barLog_.clear();
    PegMessageRecord leave(MSG_LEAVE, main_);
    // The 9 is an arbitrary mark: it must come back in MSG_FORM_CLOSED, which shows that the
    // closing passes on the data of the leave message.
    leave.data[0] = 9;
    queue_->Post(leave);
    manager_->DispatchPending();
    ASSERT_EQ(1u, barLog_.size());
    EXPECT_EQ(MSG_FORM_CLOSED, barLog_[0].type);
    EXPECT_EQ(9, barLog_[0].data[0]);
    EXPECT_EQ(2u, boxes_.size());
}

TEST_F(CalibrationScreen, AStartPutsTheScreensStateBack) {
    OpenMain();
    Calibration.State = 1;
    Send(MSG_REFRESH, main_);
    CalibrationSelection[2] = 0;
    StartApplication(nullptr);
    EXPECT_EQ(0u, DemoCalibratorLotLoaded);
    // After a start the marker is empty, unlike the single blank that an open window writes when
    // there is nothing to mark.
    EXPECT_EQ(u"", Marker());
    EXPECT_EQ(1u, CalibrationSelection[2]);
    EXPECT_EQ(0u, Calibration.State);
}
