/*
 * Checks how ComputeMeanSdCv turns an array of runs into a count of included runs and, for each
 * parameter, a mean, a sample standard deviation and a CV in percent. MakeRun puts the value under
 * test in slot 0 and a plain zero in slot 1, so most expectations look at index 0. The edge cases
 * cover values skipped by status, too few values for a spread, empty or null input, and a
 * parameter count larger than the record.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/RunStatistics.h"

namespace {

CalibrationRun MakeRun(std::uint32_t included, float wbc, std::uint16_t status = 0) {
    CalibrationRun run{};
    run.Head.Included = included;
    run.Values[0] = {wbc, status};
    run.Values[1] = {0.0f, 0};
    return run;
}

}  // namespace

TEST(ComputeMeanSdCv, MeanSdAndCvOverIncludedRuns) {
    const CalibrationRun runs[] = {MakeRun(1, 10), MakeRun(1, 12), MakeRun(0, 100), MakeRun(1, 14)};
    RunStatistics s;
    ComputeMeanSdCv(runs, 4, 5, s);
    EXPECT_EQ(s.Included, 3u);
    EXPECT_FLOAT_EQ(s.Mean[0], 12.0f);
    // The squared deviations 4 + 0 + 4 are divided by n - 1 = 2, giving 4 and a root of 2;
    // dividing by n would give about 1.63.
    EXPECT_FLOAT_EQ(s.Stdv[0], 2.0f);
    EXPECT_FLOAT_EQ(s.Cv[0], 2.0f / 12.0f * 100.0f);
    EXPECT_FLOAT_EQ(s.Cv[1], 0.0f);  // A mean of 0 gives a CV of 0.
}

TEST(ComputeMeanSdCv, SkipsNoValueAndOverRangeWithTheirOwnCount) {
    const CalibrationRun runs[] = {MakeRun(1, 10), MakeRun(1, 99, PARAM_NO_VALUE), MakeRun(1, 50, PARAM_OVER_RANGE),
                                   MakeRun(1, 20, PARAM_DOUBTFUL)};
    RunStatistics s;
    ComputeMeanSdCv(runs, 4, 5, s);
    EXPECT_EQ(s.Included, 4u);
    EXPECT_FLOAT_EQ(s.Mean[0], 15.0f);
    // Only 10 and 20 are left, so (25 + 25) / 1 = 50. Included still counts all four runs, so it
    // can't serve as the divisor.
    EXPECT_FLOAT_EQ(s.Stdv[0], std::sqrt(50.0f));
}

TEST(ComputeMeanSdCv, SingleRunOrSingleValueHasNoSpread) {
    const CalibrationRun one[] = {MakeRun(1, 10)};
    RunStatistics s;
    ComputeMeanSdCv(one, 1, 5, s);
    EXPECT_EQ(s.Included, 1u);
    EXPECT_FLOAT_EQ(s.Mean[0], 10.0f);
    EXPECT_FLOAT_EQ(s.Stdv[0], 0.0f);
    EXPECT_FLOAT_EQ(s.Cv[0], 0.0f);

    // Two runs are included but only one has a value, and n - 1 would be 0.
    const CalibrationRun lone[] = {MakeRun(1, 10), MakeRun(1, 0, PARAM_NO_VALUE)};
    ComputeMeanSdCv(lone, 2, 5, s);
    EXPECT_FLOAT_EQ(s.Mean[0], 10.0f);
    EXPECT_FLOAT_EQ(s.Stdv[0], 0.0f);
}

TEST(ComputeMeanSdCv, NothingIncludedLeavesZeros) {
    // An Included of 2 doesn't count, so nonzero alone is not enough.
    const CalibrationRun runs[] = {MakeRun(0, 10), MakeRun(2, 12)};
    RunStatistics s;
    ComputeMeanSdCv(runs, 2, 5, s);
    EXPECT_EQ(s.Included, 0u);
    EXPECT_FLOAT_EQ(s.Mean[0], 0.0f);
    ComputeMeanSdCv(static_cast<const CalibrationRun*>(nullptr), 3, 5, s);
    EXPECT_EQ(s.Included, 0u);
}

// A calibration run carries five values, so a larger parameter count reads no further.
TEST(ComputeMeanSdCv, ParameterCountHeldToTheRecord) {
    const CalibrationRun runs[] = {MakeRun(1, 10), MakeRun(1, 20)};
    RunStatistics s;
    ComputeMeanSdCv(runs, 2, 33, s);
    EXPECT_FLOAT_EQ(s.Mean[0], 15.0f);
    EXPECT_FLOAT_EQ(s.Mean[5], 0.0f);

    // The limit follows the record type: index 17 is read here, though a CalibrationRun stops at
    // five values.
    QcItem items[2] = {};
    items[0].Head.Included = items[1].Head.Included = 1;
    items[0].Values[17].Value = 9.0f;
    items[1].Values[17].Value = 11.0f;
    ComputeMeanSdCv(items, 2, 18, s);
    EXPECT_FLOAT_EQ(s.Mean[17], 10.0f);
}
