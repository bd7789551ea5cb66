/*
 * Drives the repeatability screen by simulated timer ticks and checks what it stores, computes and
 * asks. The fixture opens the screen, advances the queue by whole run lengths so that timer
 * expiries deliver results into the global Repeatability store, and then reads both the store and
 * the screen's tables. Message boxes are logged in boxes_ and answered from answers_, which a test
 * fills before the step that opens a box. The store outlives the screen, so a test can close and
 * reopen it to see what was kept.
 */
#include "qc/WinRepetability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "kit/PegPrompt.h"
#include "tests/qc/QcFixture.h"

namespace {

using namespace qc_test;

// Compared with the whole logged text, so the space before the question mark counts.
const std::u16string DeletingResults = u"DELETING RESULTS ?";
const std::u16string MaxResults = u"MAX NUMBER OF RESULTS IS REACHED.\rDO YOU WANT TO ERASE RESULTS ?";

class RepeatabilityScreen : public QcScreens {
protected:
    // Has to run before Title, Stat and TimerRunning, which work on screen_; opening again
    // replaces the pointer.
    WinRepetability* OpenScreen() { return screen_ = Open(new WinRepetability()); }
    void Runs(uint32_t runs) { Tick(runs * SIM_RUN_TICKS); }
    std::u16string Title() const { return screen_->StatsTable()->TitlePrompt()->TextString(); }
    bool TimerRunning() const { return queue_->HasTimer(screen_, REPETABILITY_RUN_TIMER); }
    // Row 0 holds the mean, row 1 the standard deviation and row 2 the deviation as a percentage
    // of the mean.
    float Stat(unsigned row, unsigned parameter) const { return screen_->StatsRows()[row].Value[parameter]; }

    WinRepetability* screen_ = nullptr;
};

TEST_F(RepeatabilityScreen, ResultsArriveFromTheFirstTwoBuiltInResultsInTurn) {
    OpenScreen();
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(TimerRunning());
    // One tick short of a run must store nothing; the next tick completes it, which pins the
    // period exactly.
    Tick(SIM_RUN_TICKS - 1);
    EXPECT_EQ(0, Repeatability.Count);
    Tick(1);
    ASSERT_EQ(1, Repeatability.Count);
    Runs(2);
    ASSERT_EQ(3, Repeatability.Count);
    const unsigned copied[] = {PARAM_WBC, PARAM_RBC, PARAM_HGB, PARAM_HCT,  PARAM_PLT, PARAM_LYM, PARAM_MON,
                               PARAM_GRA, PARAM_MCV, PARAM_MCH, PARAM_MCHC, PARAM_RDW, PARAM_PDW};
    // These stay zero with a clear status even where the source has a value.
    const unsigned left[] = {PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT, PARAM_MPV, PARAM_PCT};
    for (int r = 0; r < 3; ++r) {
        const RepeatabilityRecord& record = Repeatability.Records[r];
        // Records 0, 1 and 2 come from built-in results 0, 1 and 0.
        const SampleResult& source = BuiltinResults[r % 2];
        EXPECT_EQ(1u, record.Head.Included);
        EXPECT_EQ(0, std::memcmp(&source.Date, &record.Head.Date, sizeof source.Date));
        for (unsigned p : copied) EXPECT_EQ(0, std::memcmp(&source.Values[p], &record.Values[p], sizeof(ParamValue)));
        for (unsigned p : left) {
            EXPECT_EQ(0.0f, record.Values[p].Value);
            EXPECT_EQ(0, record.Values[p].Status);
        }
        EXPECT_EQ(0, record.Head.Flags);
        EXPECT_EQ(u'\0', record.Head.Operator[0]);
    }
    EXPECT_EQ(3, screen_->ResultTable()->RecordCount());
    EXPECT_EQ(u" 003", Title());
    EXPECT_EQ(0.0f, Stat(0, PARAM_MPV));
    // The mean is zero here, so a plain division would give NaN instead of 0.
    EXPECT_EQ(0.0f, Stat(2, PARAM_PCT));
}

TEST_F(RepeatabilityScreen, StatisticsOfTheIncludedResults) {
    OpenScreen();
    Runs(2);
    // 11.2 and 10.7: the sample deviation over n - 1.
    EXPECT_EQ(u" 002", Title());
    EXPECT_NEAR(10.95f, Stat(0, PARAM_WBC), 1e-4);
    // Both values lie 0.25 from the mean 10.95: the squares add up to 0.125, divided by 1, and the
    // root is 0.3536. Over the mean that is 3.229 percent.
    EXPECT_NEAR(0.3536f, Stat(1, PARAM_WBC), 1e-3);
    EXPECT_NEAR(3.229f, Stat(2, PARAM_WBC), 1e-2);
    Runs(3);
    // Five results are stored, from sources 0, 1, 0, 1, 0; dropping records 1 and 3 leaves three
    // equal ones. The store is changed behind the screen's back, so the message is needed to make
    // it compute again.
    Repeatability.Records[1].Head.Included = 0;
    Repeatability.Records[3].Head.Included = 0;
    Send(MSG_ROW_SELECTED, screen_);
    EXPECT_EQ(u" 003", Title());
    // Three results of built-in result 0: no spread at all.
    EXPECT_FLOAT_EQ(BuiltinResults[0].Values[PARAM_WBC].Value, Stat(0, PARAM_WBC));
    EXPECT_EQ(0.0f, Stat(1, PARAM_WBC));
    EXPECT_EQ(0.0f, Stat(2, PARAM_WBC));
    // A value over range leaves only its parameter's count smaller.
    Repeatability.Records[2].Values[PARAM_PLT].Status = PARAM_OVER_RANGE;
    Repeatability.Records[2].Values[PARAM_PLT].Value = 9999.0f;
    Send(MSG_ROW_SELECTED, screen_);
    // Had 9999 been counted, the mean would be far off; the title still counts the record itself.
    EXPECT_FLOAT_EQ(BuiltinResults[0].Values[PARAM_PLT].Value, Stat(0, PARAM_PLT));
    EXPECT_EQ(u" 003", Title());
}

TEST_F(RepeatabilityScreen, ComingBackAsksBeforeDeletingAndNoKeepsTheSeries) {
    OpenScreen();
    Runs(2);
    Close(screen_);
    // PM_CLOSE is the refusal, MSG_DELETE_ALL the consent.
    answers_ = {PM_CLOSE};
    OpenScreen();
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(DeletingResults, boxes_[0]);
    EXPECT_EQ(2, Repeatability.Count);
    EXPECT_EQ(2, screen_->ResultTable()->RecordCount());
    Runs(1);
    ASSERT_EQ(3, Repeatability.Count);
    EXPECT_EQ(BuiltinResults[0].Values[PARAM_WBC].Value, Repeatability.Records[2].Values[PARAM_WBC].Value);
    // YES at the next visit empties the store.
    Close(screen_);
    answers_ = {MSG_DELETE_ALL};
    OpenScreen();
    EXPECT_EQ(0, Repeatability.Count);
    EXPECT_EQ(u" 000", Title());
}

TEST_F(RepeatabilityScreen, TheTwentyFirstExpiryAsksOnceAndTheRunsStop) {
    OpenScreen();
    // Filling the store to its limit asks nothing; the question comes with the expiry that finds
    // it full.
    Runs(MAX_REPEATABILITY_RESULTS);
    ASSERT_EQ(MAX_REPEATABILITY_RESULTS, Repeatability.Count);
    EXPECT_TRUE(boxes_.empty());
    answers_ = {MSG_DELETE_ALL};
    Runs(1);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(MaxResults, boxes_[0]);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(0, Repeatability.Count);
    EXPECT_EQ(u" 000", Title());
    EXPECT_EQ(0, screen_->ResultTable()->RecordCount());
    // The store has room again, yet without a timer three more run lengths bring neither a result
    // nor a second question.
    Runs(3);
    EXPECT_EQ(0, Repeatability.Count);
    EXPECT_EQ(1u, boxes_.size());
}

TEST_F(RepeatabilityScreen, ExpiriesWhileAQuestionIsOpenBringNothing) {
    OpenScreen();
    Runs(1);
    int extraTicks = 0;
    // Ticks the queue by hand while the box is up, and returns false once three run lengths have
    // passed.
    whileBoxOpen_ = [&](PegThing*) {
        // The timer keeps running under the box; its expiries must not add a result.
        if (extraTicks >= 3 * static_cast<int>(SIM_RUN_TICKS)) return false;
        ++extraTicks;
        queue_->TimerTick();
        return true;
    };
    answers_ = {PM_CLOSE};
    Send(MSG_DELETE_ALL, screen_);
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(u"DO YOU REALLY WANT TO DELETE ALL RESULTS ?", boxes_[0]);
    EXPECT_EQ(1, Repeatability.Count);
}

TEST_F(RepeatabilityScreen, AutomaticCleaningIsOffWhileTheScreenExists) {
    // Starts at 1 so that both the clearing on opening and the restoring on closing can be seen.
    SetupData.Autom.ValidAutoclean = 1;
    OpenScreen();
    EXPECT_EQ(0u, SetupData.Autom.ValidAutoclean);
    Close(screen_);
    EXPECT_EQ(1u, SetupData.Autom.ValidAutoclean);
}

TEST_F(RepeatabilityScreen, PrintsOnePageAndLeavesWithTheSignal) {
    OpenScreen();
    Runs(2);
    Send(MSG_PRINT, screen_);
    ASSERT_EQ(1u, previews_.size());
    EXPECT_EQ(744, previews_[0].width);
    EXPECT_EQ(480, previews_[0].height);
    // Emptied so that the last entry below can only come from leaving the screen.
    barLog_.clear();
    PegMessageRecord leave(MSG_LEAVE, screen_);
    // The signal travels in data[0] and must come out unchanged in the MSG_FORM_CLOSED message.
    leave.data[0] = SIG_NAV_PREVIOUS;
    queue_->Post(leave);
    manager_->DispatchPending();
    EXPECT_FALSE(TimerRunning());
    ASSERT_FALSE(barLog_.empty());
    EXPECT_EQ(MSG_FORM_CLOSED, barLog_.back().type);
    EXPECT_EQ(SIG_NAV_PREVIOUS, barLog_.back().data[0]);
}

}  // namespace
