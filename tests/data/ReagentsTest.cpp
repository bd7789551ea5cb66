/*
 * Follows the reagent levels through instrument cycles. ConsumeCycleReagents looks up a cycle by
 * name, books its use in the global levels and adds it to the waste; with checking switched on it
 * then reports low reagents and a full waste through the error message hook. The fixture resets
 * the defaults and hooks in a recorder, so the tests can compare the order of the messages.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/Defaults.h"
#include "data/DemoData.h"
#include "data/ErrorCatalogue.h"
#include "data/ErrorMessageHook.h"
#include "data/Globals.h"
#include "data/Reagents.h"

namespace {

// The hook receives only a code and a layout, so the recorder collects into this shared list,
// which is emptied before each test.
std::vector<int> Shown;

void RecordMessage(std::uint8_t code, std::uint8_t layout) {
    EXPECT_EQ(layout, 0);
    Shown.push_back(code);
}

class Reagents : public ::testing::Test {
protected:
    void SetUp() override {
        InitDefaults();
        Shown.clear();
        previous_ = SetErrorMessageHook(RecordMessage);
    }
    // Puts the earlier hook back, so that later tests do not reach the recorder.
    void TearDown() override { SetErrorMessageHook(previous_); }

private:
    ErrorMessageHook previous_ = nullptr;
};

}  // namespace

TEST_F(Reagents, ShutDownBooksCleanerIntoTheWaste) {
    EXPECT_EQ(ConsumeCycleReagents("SHUT_DOWN"), 0);
    // 15 of the 1000 units of cleaner are used, and the same 15 appear in the waste.
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_CLEANER], 985.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_DILUENT], 10000.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 15.0f);
    EXPECT_TRUE(Shown.empty());
}

TEST_F(Reagents, NameWithoutRowBooksNothingButStillChecks) {
    SetupData.Autom.ReagentChecking = 1;
    ReagentLevels[REAGENT_LYSE] = 4.0f;
    ReagentLevels[REAGENT_WASTE] = 9900.0f;
    ConsumeCycleReagents("BURN_P1");
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 4.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 9900.0f);
    EXPECT_EQ(Shown, (std::vector<int>{WARN_LYSE, WARN_WASTE}));
}

TEST_F(Reagents, LevelsNeverFallBelowZero) {
    // The cycle needs at least 3, so the first start shows the level reaching zero and the second
    // that it does not go below.
    for (float start : {3.0f, 2.0f}) {
        ReagentLevels[REAGENT_LYSE] = start;
        ConsumeCycleReagents("PRIME_LYSE");
        EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 0.0f) << start;
    }
}

TEST_F(Reagents, WasteStopsAtItsCapacity) {
    // Only 10 units are free, less than the cycle produces.
    ReagentLevels[REAGENT_WASTE] = 10000.0f - 10.0f;
    ConsumeCycleReagents("PRIME_ALL");
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 10000.0f);
}

TEST_F(Reagents, AlarmsInOrderOnlyWithCheckingOn) {
    ReagentLevels[REAGENT_DILUENT] = 100.0f;
    ReagentLevels[REAGENT_LYSE] = 1.0f;
    ReagentLevels[REAGENT_CLEANER] = 1.0f;
    ReagentLevels[REAGENT_WASTE] = 9990.0f;
    // With checking off the levels are booked without a message. The same call with checking on
    // reports in a fixed order: diluent, lyse, cleaner, waste.
    ConsumeCycleReagents("RINSE_CHAMBERS");
    EXPECT_TRUE(Shown.empty());
    SetupData.Autom.ReagentChecking = 1;
    ConsumeCycleReagents("RINSE_CHAMBERS");
    EXPECT_EQ(Shown, (std::vector<int>{WARN_DIL, WARN_LYSE, WARN_CLEANER, WARN_WASTE}));
}

TEST_F(Reagents, AlarmMarginsFollowTheAnalysisRow) {
    SetupData.Autom.ReagentChecking = 1;
    ReagentLevels[REAGENT_DILUENT] = 128.5f;
    ReagentLevels[REAGENT_LYSE] = 4.8f;
    ReagentLevels[REAGENT_CLEANER] = 5.0f;
    ReagentLevels[REAGENT_WASTE] = 10000.0f - 138.0f;
    // An unknown cycle changes no level, so the margins themselves are tested: 138 units free in
    // the waste pass, 137 raise the warning. A null name acts in the same way.
    ConsumeCycleReagents("NO_SUCH_CYCLE");
    EXPECT_TRUE(Shown.empty());
    ReagentLevels[REAGENT_WASTE] = 10000.0f - 137.0f;
    ConsumeCycleReagents(nullptr);
    EXPECT_EQ(Shown, (std::vector<int>{WARN_WASTE}));
}

TEST_F(Reagents, RemainingAnalyses) {
    EXPECT_EQ(CountRemainingAnalyses(), 774);
    // Switching the autoclean off leaves room for four more analyses, 778 instead of 774.
    SetupData.Autom.ValidAutoclean = 0;
    EXPECT_EQ(CountRemainingAnalyses(), 778);
    SetupData.Autom.ValidAutoclean = 1;
    LoadDemoReagents();
    EXPECT_EQ(CountRemainingAnalyses(), 12);
}

TEST_F(Reagents, RemainingAnalysesNeverNegativeAndSafeWithoutLyseUse) {
    ReagentLevels[REAGENT_DILUENT] = 5.0f;
    EXPECT_EQ(CountRemainingAnalyses(), 0);
    InitDefaults();
    SetupData.Autom.ValidAutoclean = 0;
    // A use of 0 must not become a divisor. Lyse then sets no bound and the count stays at 778,
    // yet an empty lyse bottle still gives 0.
    SetupData.TypeProfiles[0].Counting.Lyse = 0;
    EXPECT_EQ(CountRemainingAnalyses(), 778);
    ReagentLevels[REAGENT_LYSE] = 0.0f;
    EXPECT_EQ(CountRemainingAnalyses(), 0);
}

TEST_F(Reagents, NothingBlocksAnAnalysis) { EXPECT_EQ(IsAnalysisBlocked(), 0); }

TEST(ErrorMessageHook, WithoutHookNothingHappens) {
    // No fixture here, so the test puts the hook back itself.
    const ErrorMessageHook previous = SetErrorMessageHook(nullptr);
    RaiseErrorMessage(WARN_DIL, 0);
    SetErrorMessageHook(previous);
}
