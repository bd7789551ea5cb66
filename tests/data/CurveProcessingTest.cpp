/*
 * Checks the reduction of two-dimensional count matrices to histograms, their sums, peaks and
 * means, and the smoothing into byte curves. The peak functions take their input from the global
 * LatexMatrices and leave their output in LatexResults, so the fixture clears both before each
 * test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/exchange/CurveProcessing.h"

namespace {

class CurveProcessing : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(LatexMatrices, 0, sizeof LatexMatrices);
        std::memset(LatexResults, 0, sizeof LatexResults);
    }
};

}  // namespace

TEST_F(CurveProcessing, HistogramAndSums) {
    ChannelMatrix& m = LatexMatrices[LATEX_WBC];
    m[3][0] = 2;
    m[3][5] = 4;
    m[3][127] = 100;
    m[10][1] = 7;
    ChannelHistogram h;
    // With both factors 0 each row is simply summed over the first 120 columns, so the 100 in
    // column 127 drops out and row 3 gives 2 + 4 = 6.
    BuildChannelHistogram(m, h, 120, 0, 0);
    EXPECT_EQ(h[3], 6);
    EXPECT_EQ(h[10], 7);
    EXPECT_EQ(MatrixSum(m), 113u);
    EXPECT_EQ(WeightedMatrixSum(m, 120), 3u * 6 + 10u * 7);
    // The upper bound is excluded: channel 10 with its 7 is not counted. An upper bound beyond the
    // histogram is cut to its end.
    EXPECT_EQ(HistogramRangeSum(h, 3, 10), 6u);
    EXPECT_EQ(HistogramRangeSum(h, 0, 500), 13u);
    BuildChannelHistogram(m, h, 300, 1.0, 2.0);
    EXPECT_EQ(h[1], 2);     // (3 + 0) / 2.
    EXPECT_EQ(h[4], 4);     // (3 + 5) / 2.
    EXPECT_EQ(h[65], 100);  // (3 + 127) / 2.
    BuildChannelHistogram(m, h, 128, 1.0, 0.0);
    // A divisor of 0 sends every cell to the last channel, which collects 2 + 4 + 100 + 7 = 113.
    EXPECT_EQ(h[127], 113);
    BuildChannelHistogram(m, h, 128, -1.0, 1.0);
    EXPECT_EQ(h[0], 4 + 100);  // Channels before 0 are held at 0.
}

TEST_F(CurveProcessing, WbcPeakThresholdIsStrict) {
    ChannelMatrix& m = LatexMatrices[LATEX_WBC];
    m[60][0] = 30;
    m[70][0] = 30;
    LatexPeaksWbc();
    EXPECT_EQ(LatexResults[3], 0);
    m[70][0] = 31;
    // Two equal peaks of 31: the lower channel wins.
    m[80][0] = 31;
    LatexPeaksWbc();
    EXPECT_EQ(LatexResults[3], 70);
}

TEST_F(CurveProcessing, WbcMeanNeedsMoreThan400) {
    ChannelMatrix& m = LatexMatrices[LATEX_WBC];
    m[60][0] = 200;
    m[61][0] = 200;
    LatexPeaksWbc();
    // A total of exactly 400 gives no mean, though the peak is still found.
    EXPECT_EQ(LatexResults[0], 0);
    EXPECT_EQ(LatexResults[3], 60);
    m[61][1] = 200;
    LatexPeaksWbc();
    EXPECT_EQ(LatexResults[0], 61);  // (60 x 200 + 61 x 400) / 600 = 60.67.
}

TEST_F(CurveProcessing, RbcAndPltWindows) {
    LatexMatrices[LATEX_RBC][50][39] = 400;
    LatexMatrices[LATEX_RBC][50][40] = 999;  // Beyond the 40 columns counted.
    LatexMatrices[LATEX_PLT][90][0] = 1000;
    LatexPeaksRbcPlt();
    EXPECT_EQ(LatexResults[1], 50);
    EXPECT_EQ(LatexResults[4], 50);
    EXPECT_EQ(LatexResults[2], 0);
    EXPECT_EQ(LatexResults[5], 90);
}

TEST_F(CurveProcessing, Smoothing) {
    ChannelHistogram zero = {};
    std::uint8_t curve[CURVE_CHANNEL_COUNT];
    std::memset(curve, 9, sizeof curve);
    SmoothCurve(zero, curve, 2, 3, 100, 128);
    for (std::uint8_t v : curve) EXPECT_EQ(v, 0);

    ChannelHistogram source = {};
    for (unsigned i = 20; i < 40; ++i) source[i] = static_cast<std::uint16_t>(i * 10);
    SmoothCurve(source, curve, 0, 1, 390, 128);
    for (unsigned i = 0; i < CURVE_CHANNEL_COUNT; ++i) {
        // A half-width of 0 leaves only the scaling: the top value 390 maps to 255, and 200 to
        // 130.
        std::uint32_t expected = source[i] * 255u / 390u;
        EXPECT_EQ(curve[i], expected) << i;
    }

    ChannelHistogram spike = {};
    spike[64] = 90;
    // Smoothing works in place from left to right, so channel 65 gets (40 + 0 + 0) / 3 = 13 and
    // the spike spreads unevenly.
    SmoothCurve(spike, curve, 1, 1, 90, 128);
    EXPECT_EQ(curve[63], 30);
    EXPECT_EQ(curve[64], 40);  // (30 + 90 + 0) / 3, its left neighbour already smoothed.
    EXPECT_EQ(curve[65], 13);
    SmoothCurveTrimmed(spike, curve, 1, 1, 90, 128);
    // The trimmed form keeps channels at 0 where the source is 0, so the spike does not widen.
    EXPECT_EQ(curve[63], 0);
    EXPECT_EQ(curve[64], 40);
    EXPECT_EQ(curve[65], 0);

    ChannelHistogram edge = {};
    edge[127] = 60;
    // Width and channel count both exceed the curve and must be held to its bounds.
    SmoothCurve(edge, curve, 200, 2, 60, 1000);
    EXPECT_LE(curve[127], 60);
    // A top value of 0 must give an empty curve, not a division by zero.
    SmoothCurve(edge, curve, 0, 1, 0, 128);
    EXPECT_EQ(curve[127], 0);
}
