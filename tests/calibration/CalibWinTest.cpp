/*
 * Drives the calibration runs screen through simulated timer expiries and checks the runs,
 * statistics, boxes and settings that result. The tests work on the global Calibration, SetupData
 * and ClockCopy, which the screen reads and writes. Answers sets the reply to a coming question
 * before the action that raises it, and the texts of the boxes shown gather in boxes_ for
 * comparison. Messages to the navigation bar are counted from barLog_. Hooks let a test act while
 * a box or the tools pop-up is open.
 */
#include "calibration/CalibWin.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/CalibrationRecords.h"
#include "data/CalibrationSelection.h"
#include "data/Globals.h"
#include "data/SampleResult.h"
#include "data/Units.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/FieldTableCheck.h"
#include "forms/WideFormat.h"
#include "tests/calibration/CalibrationFixture.h"

using namespace calibration_test;

namespace {

// The box texts are compared whole, including the \r that separates their lines.
const std::u16string Done = u"CALIBRATION DONE.\rFOR A NEW CALIBRATION, ALL RESULTS HAVE TO BE DELETED.";
const std::u16string MaxResults = u"MAX NUMBER OF RESULTS IS REACHED.\rDO YOU WANT TO ERASE RESULTS ?";
const std::u16string Replace = u"YOU ARE GOING TO REPLACE CALIBRATION COEF.\rARE YOU SURE ?";
const std::u16string RunOne = u"PLEASE RUN AT LEAST ONE SAMPLE TO CALIBRATE";
const std::u16string OutOfRange =
    u"AT LEAST ONE COEF. IS OUT OF RANGE (0.5-2.0).\rPLEASE CHECK YOUR SELECTION AND TRY AGAIN.";
const std::u16string Expired = u"LOT EXPIRED.\rYOU HAVE TO CHANGE OR MODIFY YOUR SELECTION.";
const std::u16string NotDone = u"CALIBRATION IS NOT DONE. ARE YOU SURE ?";
const std::u16string DeleteAll = u"DO YOU REALLY WANT TO DELETE ALL RESULTS ?";

// In the order of the parameter numbers: 9.5 is the target for WBC (index 0), 4.25 the one for RBC
// (index 1).
constexpr float Targets[5] = {9.5f, 4.25f, 16.5f, 46.9f, 375.0f};
// The built-in result each run is made from, by its number.
constexpr std::size_t RunResults[10] = {4, 7, 3, 7, 3, 7, 3, 7, 3, 7};

// Starts each test with no runs, a lot that has not expired and known targets, and resets the
// calibration and the ticks afterwards so that nothing reaches the next test.
class RunsScreen : public CalibrationScreens {
protected:
    void SetUp() override {
        CalibrationScreens::SetUp();
        Calibration = CalibrationRecord{};
        const char16_t lot[] = u"CS224";
        std::memcpy(Calibration.Lot.Lot, lot, sizeof lot);
        // Day 6, month 1, year 99: late enough for the lot to count as valid.
        Calibration.Lot.Expiry = DateStamp{0, 0, 0, 0, 6, 1, 99};
        for (int k = 0; k < 5; ++k) Calibration.Lot.Target[k] = Targets[k];
        ResetCalibrationSelection();
        // Set to 1 so that a test can see the screen clear it on opening and put it back on
        // closing.
        SetupData.Autom.ValidAutoclean = 1;
    }
    void TearDown() override {
        CalibrationScreens::TearDown();
        Calibration = CalibrationRecord{};
        ResetCalibrationSelection();
    }
    CalibWin* OpenRuns() {
        runs_ = Open(new CalibWin(&record_));
        return runs_;
    }
    float Coef(unsigned k) const { return runs_->StatRows()[CALI_STAT_COEF].Value[k]; }
    std::u16string Title() const { return WidgetText(reinterpret_cast<PegThing*>(runs_->StatTable()->TitlePrompt())); }
    bool TimerRunning() const { return queue_->HasTimer(runs_, CALIBRATION_RUN_TIMER); }
    // Runs the tools pop-up, acting in it once through the command it posts.
    void InTools(uint32_t command) {
        // The hook may be called again while the pop-up is open; the flag makes it post the
        // command once.
        bool done = false;
        whileToolsOpen_ = [&, command](PegThing*) {
            if (done) return false;
            done = true;
            queue_->Post(PegMessageRecord(command, runs_));
            return true;
        };
        Send(MSG_TOOLS, runs_);
        // The hook refers to the local flag and must be removed before this function returns.
        whileToolsOpen_ = nullptr;
    }
    // The signal travels in data[0] and is expected back in the MSG_FORM_CLOSED that the screen
    // posts.
    void Leave(intptr_t signal) {
        PegMessageRecord leave(MSG_LEAVE, runs_);
        leave.data[0] = signal;
        queue_->Post(leave);
        manager_->DispatchPending();
    }
    // Counts over the whole test so far, so expected numbers add up from step to step.
    int Posted(uint32_t type) const {
        int n = 0;
        for (const PegMessageRecord& m : barLog_) n += m.type == type;
        return n;
    }

    CalibrationRecord* record_ = &Calibration;
    CalibWin* runs_ = nullptr;
};

}  // namespace

TEST(CalibWinTables, PassTheTableCheck) {
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables())
        for (const char* name : {"CalibRunColumns", "CalibStatColumns", "CalibToolsTable"})
            found += std::string(entry.name) == name;
    // A table that is not registered would escape the check below without notice, so the three
    // names are counted first.
    EXPECT_EQ(3, found);
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << "row " << problem.row << ": " << problem.reason;
}

TEST_F(RunsScreen, OpensEmptyWithTheCurrentCoefficientsAndNoAutoclean) {
    // Set before the screen opens, to show that with no runs COEF repeats the stored coefficients.
    SetupData.Coefficients.CalibrationCoefficients[1] = 1.25f;
    OpenRuns();
    EXPECT_EQ(0, runs_->RunTable()->RecordCount());
    EXPECT_FLOAT_EQ(1.0f, Coef(0));
    EXPECT_FLOAT_EQ(1.25f, Coef(1));
    EXPECT_FLOAT_EQ(0.0f, runs_->StatRows()[CALI_STAT_MEAN].Value[0]);
    EXPECT_EQ(u" 000", Title());
    EXPECT_EQ(u"COEF", std::u16string(runs_->StatRows()[CALI_STAT_COEF].Name));
    EXPECT_EQ(u"CV%", std::u16string(runs_->StatRows()[CALI_STAT_CV].Name));
    EXPECT_EQ(1, Posted(MSG_FORM_OPENED));
    EXPECT_TRUE(TimerRunning());
    EXPECT_EQ(0u, SetupData.Autom.ValidAutoclean);
    // Whatever was set meanwhile, the former value comes back with the screen's end.
    SetupData.Autom.ValidAutoclean = 0;
    Close(runs_);
    EXPECT_EQ(1u, SetupData.Autom.ValidAutoclean);
}

TEST_F(RunsScreen, EachExpiryAddsARunFromItsBuiltinResult) {
    OpenRuns();
    Runs(1);
    ASSERT_EQ(1, Calibration.RunCount);
    // One run: MEAN is its value, STDV and CV% 0, COEF old x target / value.
    const float wbc = BuiltinResults[4].Values[PARAM_WBC].Value;
    EXPECT_FLOAT_EQ(wbc, runs_->StatRows()[CALI_STAT_MEAN].Value[0]);
    EXPECT_FLOAT_EQ(0.0f, runs_->StatRows()[CALI_STAT_STDV].Value[0]);
    EXPECT_FLOAT_EQ(RoundForDisplay(1.0f * (9.5f / wbc), 5, 3), Coef(0));
    // With an old coefficient of 1.0 this is 9.5 / 2.12, rounded to three decimals.
    EXPECT_FLOAT_EQ(4.481f, Coef(0));
    EXPECT_EQ(u" 001", Title());

    // One run and seven more make eight, taken from the built-in results 4, 7, 3, 7, 3, 7, 3, 7.
    Runs(7);
    ASSERT_EQ(8, Calibration.RunCount);
    EXPECT_EQ(8, runs_->RunTable()->RecordCount());
    for (int i = 0; i < 8; ++i) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(BuiltinResults[RunResults[i]].Values[k].Value, Calibration.Runs[i].Values[k].Value) << i;
            EXPECT_EQ(BuiltinResults[RunResults[i]].Values[k].Status, Calibration.Runs[i].Values[k].Status) << i;
        }
        EXPECT_EQ(1u, Calibration.Runs[i].Head.Included);
    }
    EXPECT_EQ(u" 008", Title());
    EXPECT_TRUE(boxes_.empty());
}

// A value over range is left out for its own parameter, while the run still counts for the others
// and in the title.
TEST_F(RunsScreen, OverRangeValuesLeaveOnlyTheirParameter) {
    OpenRuns();
    Runs(3);
    // Runs 2 and 3 carry RBC over range: RBC counts run 1 only, WBC all three.
    EXPECT_FLOAT_EQ(BuiltinResults[4].Values[PARAM_RBC].Value, runs_->StatRows()[CALI_STAT_MEAN].Value[1]);
    // A single remaining value has no spread, whereas the three WBC values do.
    EXPECT_FLOAT_EQ(0.0f, runs_->StatRows()[CALI_STAT_STDV].Value[1]);
    EXPECT_GT(runs_->StatRows()[CALI_STAT_STDV].Value[0], 0.0f);
    EXPECT_EQ(u" 003", Title());
    // Leaving run 1 out leaves RBC without a value: MEAN 0, COEF -1.
    Calibration.Runs[0].Head.Included = 0;
    Send(MSG_ROW_SELECTED, runs_);
    EXPECT_EQ(u" 003", Title());  // A selection of another source changes nothing.
    PegMessageRecord fromTable(MSG_ROW_SELECTED, runs_);
    // With the run table as source the statistics are computed anew: three runs less the one
    // excluded give 002.
    fromTable.source = runs_->RunTable();
    queue_->Post(fromTable);
    manager_->DispatchPending();
    EXPECT_EQ(u" 002", Title());
    EXPECT_FLOAT_EQ(0.0f, runs_->StatRows()[CALI_STAT_MEAN].Value[1]);
    EXPECT_FLOAT_EQ(-1.0f, Coef(1));
}

TEST_F(RunsScreen, ApplyWritesTheTickedCoefficientsAndFreezesTheRuns) {
    Instrument.Operator[0] = 0;
    const char16_t longName[] = u"ABCDEFGHIJKLMN";
    // Fills the field but for its last character, and the zero at index 10 then leaves A to J, the
    // longest name checked here.
    std::memcpy(Instrument.Operator, longName, sizeof Instrument.Operator - 2);
    Instrument.Operator[10] = 0;
    OpenRuns();
    Runs(3);
    float proposed[5];
    // Kept before applying, because an applied calibration shows its current coefficients instead
    // of a proposal.
    for (unsigned k = 0; k < 5; ++k) proposed[k] = Coef(k);
    Answers({MSG_YES});
    InTools(MSG_CALIBRATE);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(Replace, boxes_[0]);
    EXPECT_EQ(1u, Calibration.State);
    for (unsigned k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(proposed[k], SetupData.Coefficients.CalibrationCoefficients[k]);
    // The target 9.5 over a mean near 6.39 of the three runs, which lies within the permitted 0.5
    // to 2.0.
    EXPECT_FLOAT_EQ(1.486f, SetupData.Coefficients.CalibrationCoefficients[0]);
    EXPECT_EQ(u"ABCDEFGHIJ", std::u16string(Calibration.Operator));
    EXPECT_EQ(0, std::memcmp(&ClockCopy, &Calibration.Date, sizeof ClockCopy));
    EXPECT_FALSE(runs_->RunTable()->HasSelectionColumn());
    // The tools pop-up stopped the runs for good.
    EXPECT_FALSE(TimerRunning());
    // Time for two more runs passes, yet the count stays at three.
    Runs(2);
    EXPECT_EQ(3, Calibration.RunCount);
    // A request on the applied calibration is refused.
    Send(MSG_ANALYSIS_REQUEST, runs_);
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(Done, boxes_[1]);
    EXPECT_EQ(3, Calibration.RunCount);
}

// Covers a coefficient out of range, no run at all, no included run, and a question answered with
// no or simply closed. The first three bring a second box after the question, the last two do not.
TEST_F(RunsScreen, ApplyRefusalsChangeNothing) {
    struct Case {
        uint32_t runs;
        uint32_t included;
        uint32_t answer;
        std::u16string second;  // The box after the question, or none.
    } cases[] = {
        {1, 1, MSG_YES, OutOfRange},  // COEF WBC 4.481
        {0, 0, MSG_YES, RunOne},     {2, 0, MSG_YES, RunOne},
        {3, 1, MSG_NO, u""},         {3, 1, PM_CLOSE, u""},  // A box closed otherwise applies nothing either.
    };
    for (const Case& c : cases) {
        // The record is shared by the cases, so the runs of the case before are removed before the
        // screen opens again.
        Calibration.RunCount = 0;
        std::memset(Calibration.Runs, 0, sizeof Calibration.Runs);
        OpenRuns();
        Runs(c.runs);
        // The flags are changed directly in the records, without a selection message, and the
        // refusal has to follow them all the same.
        for (int i = 0; i < Calibration.RunCount; ++i) Calibration.Runs[i].Head.Included = c.included;
        boxes_.clear();
        Answers({c.answer});
        InTools(MSG_CALIBRATE);
        ASSERT_EQ(c.second.empty() ? 1u : 2u, boxes_.size()) << c.runs;
        if (!c.second.empty()) {
            EXPECT_EQ(c.second, boxes_[1]);
        }
        // State, coefficients, date and operator must be untouched, so that a refusal leaves no
        // half-applied calibration.
        EXPECT_EQ(0u, Calibration.State);
        EXPECT_FLOAT_EQ(1.0f, SetupData.Coefficients.CalibrationCoefficients[0]);
        EXPECT_EQ(0, Calibration.Date.Day);
        EXPECT_EQ(0, Calibration.Operator[0]);
        Close(runs_);
    }
}

TEST_F(RunsScreen, UntickedParametersKeepTheirCoefficients) {
    // The proposal multiplies the old coefficient, so the three runs that give 1.486 from 1.0 give
    // about 0.446 here, below the limit of 0.5.
    SetupData.Coefficients.CalibrationCoefficients[0] = 0.3f;
    OpenRuns();
    Runs(3);
    // WBC's proposal would be out of range; unticked it is neither checked nor written.
    Answers({MSG_YES});
    bool done = false;
    whileToolsOpen_ = [&](PegThing*) {
        if (done) return false;
        done = true;
        // The ticks are cleared while the pop-up is open, since opening it would set them again.
        CalibrationSelection[PARAM_WBC] = 0;
        CalibrationSelection[PARAM_HCT] = 0;
        queue_->Post(PegMessageRecord(MSG_CALIBRATE, runs_));
        return true;
    };
    Send(MSG_TOOLS, runs_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(1u, Calibration.State);
    EXPECT_FLOAT_EQ(0.3f, SetupData.Coefficients.CalibrationCoefficients[PARAM_WBC]);
    EXPECT_FLOAT_EQ(1.0f, SetupData.Coefficients.CalibrationCoefficients[PARAM_HCT]);
    EXPECT_NE(1.0f, SetupData.Coefficients.CalibrationCoefficients[PARAM_RBC]);
    // Opening the pop-up ticks all five again.
    Send(MSG_TOOLS, runs_);
    for (uint32_t tick : CalibrationSelection) EXPECT_EQ(1u, tick);
}

// The expiry after the tenth run asks instead of adding. Closing the box keeps the ten runs;
// deleting empties the list, and that same expiry adds no run.
TEST_F(RunsScreen, TenRunsThenTheQuestionDeletesOrKeeps) {
    OpenRuns();
    Runs(10);
    ASSERT_EQ(10, Calibration.RunCount);
    EXPECT_TRUE(boxes_.empty());
    Answers({PM_CLOSE});
    Runs(1);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(MaxResults, boxes_[0]);
    EXPECT_EQ(10, Calibration.RunCount);
    Answers({MSG_DELETE_ALL});
    Runs(1);
    EXPECT_EQ(2u, boxes_.size());
    EXPECT_EQ(0, Calibration.RunCount);
    EXPECT_EQ(0, runs_->RunTable()->RecordCount());
    EXPECT_EQ(u" 000", Title());
    Runs(1);
    ASSERT_EQ(1, Calibration.RunCount);
    // After the deletion the sequence starts over with built-in result 4.
    EXPECT_EQ(BuiltinResults[4].Values[0].Value, Calibration.Runs[0].Values[0].Value);
    EXPECT_TRUE(TimerRunning());
}

TEST_F(RunsScreen, AnExpiryWhileARefusalBoxIsOpenIsDropped) {
    Calibration.State = 1;
    Calibration.RunCount = 1;
    Calibration.Runs[0].Head.Included = 1;
    OpenRuns();
    int pumps = 0;
    // The first three calls each let a full run time pass while the box is open, and the fourth
    // ends it. Those three expiries must neither add a run nor open another box.
    whileBoxOpen_ = [&] {
        if (++pumps > 3) return false;
        for (uint32_t i = 0; i < SIM_RUN_TICKS; ++i) queue_->TimerTick();
        manager_->DispatchPending();
        return true;
    };
    Runs(1);
    EXPECT_EQ(1u, boxes_.size());
    EXPECT_EQ(Done, boxes_[0]);
    // Unlike an expired lot, this refusal leaves the timer running.
    EXPECT_TRUE(TimerRunning());
}

// State 1 without runs stands for coefficients entered by hand. The first expiry still adds a run,
// and from the second on the calibration counts as done.
TEST_F(RunsScreen, HandSetCoefficientsWithoutRunsTakeOneRun) {
    Calibration.State = 1;
    OpenRuns();
    EXPECT_FALSE(runs_->RunTable()->HasSelectionColumn());
    Runs(1);
    EXPECT_EQ(1, Calibration.RunCount);
    // An applied calibration proposes its current coefficients.
    EXPECT_FLOAT_EQ(1.0f, Coef(0));
    Runs(1);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(Done, boxes_[0]);
}

TEST_F(RunsScreen, AnExpiredLotSaysSoWhenShownAndAtTheFirstExpiryThenStops) {
    // The lot expires on day 6 and the clock stands at day 7 of the same month and year, so it is
    // one day past.
    Calibration.Lot.Expiry = DateStamp{0, 0, 0, 0, 6, 1, 4};
    ClockCopy.Day = 7;
    ClockCopy.Month = 1;
    ClockCopy.Year = 4;
    OpenRuns();
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(Expired, boxes_[0]);
    Runs(1);
    ASSERT_EQ(2u, boxes_.size());
    EXPECT_EQ(Expired, boxes_[1]);
    EXPECT_FALSE(TimerRunning());
    EXPECT_TRUE(runs_->RunsStopped());
    // Further run times pass without a new run or a third box, as the runs have stopped.
    Runs(3);
    EXPECT_EQ(0, Calibration.RunCount);
    EXPECT_EQ(2u, boxes_.size());
    // A lot that expires today is valid.
    ClockCopy.Day = 6;
    EXPECT_EQ(1, runs_->IsCalibratorLotValid());
}

TEST_F(RunsScreen, DeleteAllAsksAndClearsTheRunsOnly) {
    OpenRuns();
    Runs(2);
    // Set by hand after the two runs, to show that deleting also takes the applied state back
    // while the operator and the lot stay.
    Calibration.State = 1;
    Calibration.Operator[0] = u'X';
    Answers({PM_CLOSE});
    InTools(MSG_DELETE_ALL);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(DeleteAll, boxes_[0]);
    EXPECT_EQ(2, Calibration.RunCount);
    Answers({MSG_DELETE_ALL});
    InTools(MSG_DELETE_ALL);
    EXPECT_EQ(0, Calibration.RunCount);
    EXPECT_EQ(0u, Calibration.State);
    EXPECT_EQ(u'X', Calibration.Operator[0]);
    EXPECT_EQ(u"CS224", std::u16string(Calibration.Lot.Lot));
    CalibrationRun zero{};
    // The bytes of the deleted run are cleared as well, not merely the run count.
    EXPECT_EQ(0, std::memcmp(&zero, &Calibration.Runs[0], sizeof zero));
}

// With no runs the screen closes without a question. It only posts the request to the bar and
// stays open here, so the test goes on with the same window: a refusal leaves the count of
// requests at 1, a yes raises it to 2.
TEST_F(RunsScreen, LeavingAsksOnlyWhileACalibrationIsInProgress) {
    OpenRuns();
    Leave(7);
    EXPECT_TRUE(boxes_.empty());
    ASSERT_EQ(1, Posted(MSG_FORM_CLOSED));
    EXPECT_EQ(7, barLog_.back().data[0]);
    Runs(1);
    Answers({MSG_NO});
    Leave(7);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(NotDone, boxes_[0]);
    EXPECT_EQ(1, Posted(MSG_FORM_CLOSED));
    Answers({MSG_YES});
    Leave(7);
    EXPECT_EQ(2, Posted(MSG_FORM_CLOSED));
}

// Printing from the tools pop-up must open the preview once for the one command posted.
TEST_F(RunsScreen, PrintShowsOnePreview) {
    OpenRuns();
    Runs(1);
    InTools(MSG_PRINT);
    EXPECT_EQ(1, previews_);
}
