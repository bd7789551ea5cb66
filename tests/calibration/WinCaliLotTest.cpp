/*
 * Checks the calibrator lot form and the manual coefficient screen against the global records they
 * edit. LotWindow fills Calibration with a known lot, two runs and an applied state, then opens a
 * substitute main screen that counts refreshes. Its tests type into widgets by field id, send a
 * signal to the form and compare the boxes shown, the stored record and the entries left on
 * screen. Answers have to be queued before the signal that raises the boxes. Calibration is
 * global, so both fixtures reset it on tear-down.
 */
#include "calibration/WinCaliLot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calibration/UsbLotFiles.h"
#include "calibration/WinCaliCoef.h"
#include "calibration/WinCaliQcFromUsb.h"
#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "tests/calibration/CalibrationFixture.h"

using namespace calibration_test;

namespace {

const std::u16string SaveQuestion = u"DO YOU WANT TO SAVE MODIFICATIONS ?";
const std::u16string DeleteAssociated = u"YOU ARE GOING TO DELETE ALL ASSOCIATED RESULTS.\rDO YOU WANT TO CONTINUE ?";

// The label goes in as given, trailing blank included: "WBC " yields "PARAMETER WBC  IS NOT
// COHERENT" with two spaces.
std::u16string NotCoherent(const std::u16string& label) { return u"PARAMETER " + label + u" IS NOT COHERENT"; }

// Copies at most cells - 1 characters and then terminates, so 9 cells hold up to 8 characters.
// cells must be at least 1, because the terminator is written regardless. Cells after the
// terminator keep their old content.
void SetText16(char16_t* to, const char16_t* text, std::size_t cells) {
    std::size_t i = 0;
    for (; text[i] != 0 && i + 1 < cells; ++i) to[i] = text[i];
    to[i] = 0;
}

// The calibration screen's stand-in: counts the refreshes it is handed.
class MainStandIn : public PegWindow {
public:
    MainStandIn() : PegWindow(PegRectangle(0, 30, 239, 319), FF_NONE) { SetId(WID_CALI_MAIN); }
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (message.type == MSG_REFRESH) {
            ++refreshes;
            return 0;
        }
        return PegWindow::HandleMessage(message);
    }
    int refreshes = 0;
};

class LotWindow : public CalibrationScreens {
protected:
    void SetUp() override {
        CalibrationScreens::SetUp();
        Calibration = CalibrationRecord{};
        SetText16(Calibration.Lot.Lot, u"CS224", 9);
        SetText16(Calibration.Lot.Operator, u"BERNARD", 11);
        Calibration.Lot.Date = DateStamp{0, 0, 0, 0, 18, 12, 3};
        Calibration.Lot.Expiry = DateStamp{0, 0, 0, 0, 6, 1, 30};
        // Each target is at or above the limit of the same index, which keeps this starting lot
        // coherent; a target below its limit is refused.
        const float targets[5] = {9.5f, 4.25f, 16.5f, 46.9f, 375.0f};
        const float limits[5] = {1.0f, 0.24f, 0.5f, 2.1f, 25.0f};
        for (int k = 0; k < 5; ++k) {
            Calibration.Lot.Target[k] = targets[k];
            Calibration.Lot.Limit[k] = limits[k];
        }
        // Runs and an applied state are set so that a commit has something visible to delete.
        Calibration.RunCount = 2;
        Calibration.Runs[0].Head.Included = 1;
        Calibration.State = 1;
        // The last three cells of a DateStamp are day, month and year, so today is 1 April of year
        // 18. The expiry cases below are chosen around this date.
        ClockCopy = DateStamp{0, 35, 18, 0, 1, 4, 18};
        SetText16(Instrument.Operator, u"DEMO", 11);
        main_ = Open(new MainStandIn());
    }
    void TearDown() override {
        CalibrationScreens::TearDown();
        Calibration = CalibrationRecord{};
        SetupData.Autom.DateFormat = 0;
    }
    WinCaliLot* OpenLot() {
        lot_ = Open(new WinCaliLot(&record_));
        return lot_;
    }
    std::u16string Field(uint16_t id) const { return WidgetText(lot_->Form()->FieldWidget(id)); }
    // Replaces the widget's text directly, with no key input. The stored lot is untouched until
    // Valid sends the form its signal. OpenLot must have run first, since it sets lot_.
    void Type(uint16_t id, const char16_t* text) {
        auto* widget = dynamic_cast<PegTextThing*>(lot_->Form()->FieldWidget(id));
        ASSERT_NE(nullptr, widget) << id;
        widget->SetText(text);
    }
    void Valid() { Send(SIG_VALID, lot_->Form()); }
    // Looks the window up by id, so it can be asked after the form has closed.
    bool LotOpen() const { return bar_->FindChild(WID_CALI_CHANGE, false) != nullptr; }
    // Expiry day, month and year as typed.
    void TypeExpiry(const char16_t* day, const char16_t* month, const char16_t* year) {
        Type(CALI_LOT_FIELD_EXPIRY_DAY, day);
        Type(CALI_LOT_FIELD_EXPIRY_MONTH, month);
        Type(CALI_LOT_FIELD_EXPIRY_YEAR, year);
    }

    CalibrationRecord* record_ = &Calibration;
    WinCaliLot* lot_ = nullptr;
    MainStandIn* main_ = nullptr;
};

}  // namespace

TEST(CaliLotTables, PassTheTableCheck) {
    // The check further down covers whichever tables are registered, so it would also pass if
    // these three were absent; counting them first rules that out.
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables())
        for (const char* name : {"CaliLotFormTable", "CaliLotToolsTable", "CaliCoefFormTable"})
            found += std::string(entry.name) == name;
    EXPECT_EQ(3, found);
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << "row " << problem.row << ": " << problem.reason;
}

TEST_F(LotWindow, ShowsTheStoredLotWithTheDatesInTheSettingsOrder) {
    // Expected columns per date format. Position 14 is the leftmost, so format 0 reads day, month,
    // year; 1 month, day, year; 2 year, month, day; and 3 year, day, month. The format must be set
    // before the form opens.
    struct Case {
        uint8_t format;
        uint16_t dayX, monthX, yearX;
    } cases[] = {{0, 14, 18, 22}, {1, 18, 14, 22}, {2, 22, 18, 14}, {3, 18, 22, 14}};
    for (const Case& c : cases) {
        SetupData.Autom.DateFormat = c.format;
        OpenLot();
        // Field ids start at 1 and table rows at 0, hence the minus one.
        EXPECT_EQ(c.dayX, CaliLotFormTable[CALI_LOT_FIELD_EXPIRY_DAY - 1].x);
        EXPECT_EQ(c.monthX, CaliLotFormTable[CALI_LOT_FIELD_EXPIRY_MONTH - 1].x);
        EXPECT_EQ(c.yearX, CaliLotFormTable[CALI_LOT_FIELD_EXPIRY_YEAR - 1].x);
        EXPECT_EQ(c.dayX, CaliLotFormTable[CALI_LOT_FIELD_CREATED_DAY - 1].x);
        EXPECT_EQ(u"CS224", Field(CALI_LOT_FIELD_LOT).substr(0, 5));
        EXPECT_EQ(u"06", Field(CALI_LOT_FIELD_EXPIRY_DAY));
        EXPECT_EQ(u"30", Field(CALI_LOT_FIELD_EXPIRY_YEAR));
        EXPECT_EQ(u"18", Field(CALI_LOT_FIELD_CREATED_DAY));
        Close(lot_);
    }
}

TEST_F(LotWindow, ValidWithNothingChangedClosesWithoutStamping) {
    OpenLot();
    const CalibrationRecord before = Calibration;
    Valid();
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(LotOpen());
    EXPECT_EQ(0, std::memcmp(&before, &Calibration, sizeof before));
    EXPECT_EQ(0, main_->refreshes);
}

TEST_F(LotWindow, ACommittedChangeStampsTheLotAndDeletesTheRuns) {
    // Ten characters and the terminator fill all 11 cells, so a copy that cut the name short would
    // show.
    SetText16(Instrument.Operator, u"ABCDEFGHIJ", 11);
    OpenLot();
    Type(CALI_LOT_FIELD_LOT, u"NEW1");
    Type(CaliLotTargetField(0), u"8.0");
    Answers({MSG_YES, MSG_DELETE_ALL});
    Valid();
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(SaveQuestion, boxes_[0]);
    EXPECT_EQ(DeleteAssociated, boxes_[1]);
    EXPECT_FALSE(LotOpen());
    EXPECT_EQ(u"NEW1", std::u16string(Calibration.Lot.Lot));
    EXPECT_FLOAT_EQ(8.0f, Calibration.Lot.Target[0]);
    EXPECT_EQ(0, std::memcmp(&ClockCopy, &Calibration.Lot.Date, sizeof ClockCopy));
    EXPECT_EQ(u"ABCDEFGHIJ", std::u16string(Calibration.Lot.Operator));
    EXPECT_EQ(0, Calibration.RunCount);
    EXPECT_EQ(0u, Calibration.State);
    EXPECT_EQ(0u, Calibration.Runs[0].Head.Included);
    EXPECT_EQ(1, main_->refreshes);
}

TEST_F(LotWindow, NoToAQuestionStoresNothing) {
    OpenLot();
    const CalibrationRecord before = Calibration;
    Type(CaliLotTargetField(1), u"5.00");
    Answers({MSG_NO});
    Valid();
    EXPECT_TRUE(LotOpen());
    EXPECT_EQ(u"5.00", Field(CaliLotTargetField(1)));
    // NO to the delete question shows the stored lot again.
    Answers({MSG_YES, PM_CLOSE});
    Valid();
    EXPECT_EQ(3u, boxes_.size());
    EXPECT_TRUE(LotOpen());
    EXPECT_EQ(u"4.25", Field(CaliLotTargetField(1)));
    EXPECT_EQ(0, std::memcmp(&before, &Calibration, sizeof before));
}

TEST_F(LotWindow, IncoherentLotsAreRefusedNamingTheFirstField) {
    // Against today, 01/04/18: 31/03/18 expired yesterday and 01/04/17 a year ago, while today
    // itself still passes. A WBC target of 0.9 is below its limit of 1.0. The last row has both an
    // empty lot and a past expiry and must name EXPIRY, so that field is judged before the lot.
    struct Case {
        const char16_t* lot;
        const char16_t* day;
        const char16_t* month;
        const char16_t* year;
        const char16_t* wbcTarget;
        std::u16string refusal;  // Empty: coherent.
    } cases[] = {
        {u"ABC", u"01", u"04", u"18", u"9.5", u""},  // expiring today
        {u"ABC", u"31", u"03", u"18", u"9.5", NotCoherent(u"EXPIRY")},
        {u"ABC", u"01", u"04", u"17", u"9.5", NotCoherent(u"EXPIRY")},
        {u"ABC", u"01", u"01", u"30", u"0.9", NotCoherent(u"WBC ")},
        {u"ABC", u"01", u"01", u"30", u"1.0", u""},  // a target equal to its limit
        {u"   ", u"01", u"01", u"30", u"9.5", NotCoherent(u"LOT")},
        {u"", u"31", u"03", u"18", u"9.5", NotCoherent(u"EXPIRY")},
    };
    for (const Case& c : cases) {
        Calibration.Lot.Expiry = DateStamp{0, 0, 0, 0, 6, 1, 30};
        SetText16(Calibration.Lot.Lot, u"CS224", 9);
        const CalibratorLot before = Calibration.Lot;
        boxes_.clear();
        // An accepted case shows two boxes and leaves its third answer unused; without this it
        // would answer the next case's first question.
        answers_.clear();
        OpenLot();
        Type(CALI_LOT_FIELD_LOT, c.lot);
        TypeExpiry(c.day, c.month, c.year);
        Type(CaliLotTargetField(0), c.wbcTarget);
        Answers({MSG_YES, MSG_DELETE_ALL, PM_CLOSE});
        Valid();
        if (c.refusal.empty()) {
            EXPECT_EQ(2u, boxes_.size()) << std::string(c.day, c.day + 2);
            EXPECT_FALSE(LotOpen());
            continue;
        }
        // The refusal comes third, after both questions. The first case has already emptied the
        // runs, yet the delete question is still expected here, so it does not depend on stored
        // runs.
        ASSERT_EQ(3u, boxes_.size());
        EXPECT_EQ(c.refusal, boxes_[2]);
        EXPECT_TRUE(LotOpen());
        EXPECT_EQ(0, std::memcmp(&before, &Calibration.Lot, sizeof before));
        // The entries stay, and the working copy is the stored lot again.
        EXPECT_EQ(std::u16string(c.day), Field(CALI_LOT_FIELD_EXPIRY_DAY));
        EXPECT_EQ(0, std::memcmp(&before, &lot_->Form()->Working(), sizeof before));
        Close(lot_);
    }
}

TEST_F(LotWindow, AFileLotIsShownAsUnsavedEntries) {
    OpenLot();
    Send(MSG_LOAD, lot_);
    auto* list = dynamic_cast<WinCaliQcFromUsb*>(bar_->First());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(WID_LOAD_CALI, list->Id());
    Answers({MSG_LOAD});
    Send(MSG_LOAD, list);
    EXPECT_EQ(lot_, bar_->First());
    EXPECT_EQ(u"ABC123", Field(CALI_LOT_FIELD_LOT).substr(0, 6));
    EXPECT_EQ(u"375", Field(CaliLotTargetField(4)));
    EXPECT_EQ(u"12", Field(CALI_LOT_FIELD_EXPIRY_DAY));
    EXPECT_EQ(u"09", Field(CALI_LOT_FIELD_EXPIRY_YEAR));
    // The file's values are in the widgets only; the working copy still holds the stored lot,
    // which is why leaving asks a question.
    EXPECT_EQ(u"CS224", std::u16string(lot_->Form()->Working().Lot));
    // ESC and YES to the cancel question leave the stored lot as it was.
    Answers({MSG_YES});
    Send(SIG_ESC, lot_->Form());
    EXPECT_FALSE(LotOpen());
    EXPECT_EQ(u"CS224", std::u16string(Calibration.Lot.Lot));
    EXPECT_EQ(2, Calibration.RunCount);
}

TEST_F(LotWindow, ToolsPrintTheCalibrationReport) {
    OpenLot();
    bool done = false;
    whileToolsOpen_ = [&](PegThing*) {
        if (done) return false;
        done = true;
        queue_->Post(PegMessageRecord(MSG_PRINT_TARGETS, lot_));
        return true;
    };
    Send(MSG_TOOLS, lot_);
    EXPECT_EQ(1, previews_);
}

class CoefScreen : public CalibrationScreens {
protected:
    void TearDown() override {
        CalibrationScreens::TearDown();
        Calibration = CalibrationRecord{};
    }
    void Type(uint16_t id, const char16_t* text) {
        auto* widget = dynamic_cast<PegTextThing*>(coef_->Form()->FieldWidget(id));
        ASSERT_NE(nullptr, widget) << id;
        widget->SetText(text);
    }
    WinCaliCoef* coef_ = nullptr;
};

TEST_F(CoefScreen, TypedCoefficientsWithinTheRangeMarkTheCalibrationApplied) {
    coef_ = Open(new WinCaliCoef());
    EXPECT_EQ(u"1.000", WidgetText(coef_->Form()->FieldWidget(1)));
    Type(1, u"0.499");
    Send(SIG_VALID, coef_->Form());
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(u"INPUT PARAMETER WBC  IS WRONG.\rIT MUST BE BETWEEN 0.50 AND 2.00.", boxes_[0]);
    EXPECT_EQ(0u, Calibration.State);
    EXPECT_FLOAT_EQ(1.0f, SetupData.Coefficients.CalibrationCoefficients[0]);

    // Field ids are one above the coefficient index, so field 7 sets coefficient 6. Field 1 is not
    // retyped, so this step passes only if the refused 0.499 no longer stands in it.
    Type(7, u"2.0");
    Answers({MSG_YES});
    Send(SIG_VALID, coef_->Form());
    EXPECT_EQ(nullptr, bar_->FindChild(WID_COEFF_CALI, false));
    EXPECT_FLOAT_EQ(2.0f, SetupData.Coefficients.CalibrationCoefficients[6]);
    EXPECT_EQ(1u, Calibration.State);
}

TEST_F(CoefScreen, NothingChangedLeavesTheStateAlone) {
    coef_ = Open(new WinCaliCoef());
    Send(SIG_VALID, coef_->Form());
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(0u, Calibration.State);
    coef_ = Open(new WinCaliCoef());
    Type(2, u"1.5");
    Answers({MSG_YES});
    Send(SIG_ESC, coef_->Form());
    EXPECT_EQ(0u, Calibration.State);
    EXPECT_FLOAT_EQ(1.0f, SetupData.Coefficients.CalibrationCoefficients[1]);
}

TEST_F(LotWindow, AFileExpiryBeyondTheDayRangeIsRefusedByTheForm) {
    OpenLot();
    FillUsbFileLists();
    // Row 20 carries expiry day 12 + 20 = 32. The load shows it unchanged, and the range check
    // stops it before the save question, hence the single box. The lists must be filled first
    // because no list window is opened here.
    lot_->LoadCalibratorLotFromFile(UsbCalibratorLots[20]);
    EXPECT_EQ(u"32", Field(CALI_LOT_FIELD_EXPIRY_DAY));
    Valid();
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(u"INPUT PARAMETER EXPIRY IS WRONG.\rIT MUST BE BETWEEN 1.00 AND 31.00.", boxes_[0]);
    EXPECT_TRUE(LotOpen());
    EXPECT_EQ(u"CS224", std::u16string(Calibration.Lot.Lot));
}
