/*
 * Checks the rounding of values to a display width and number of decimals, and the unit
 * conversions that end in such a rounding. The tables of cases pair each input with its shown
 * value, while the other tests cover non-finite numbers, indexes outside the unit table and whole
 * results converted in place. The last test depends on the defaults set by InitDefaults.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "data/Units.h"

TEST(RoundForDisplay, Examples) {
    struct Case {
        float v;
        int w;
        int d;
        float expected;
    };
    // Halves round away from zero, as 1.25 to 1.3 and -1.25 to -1.3. Rounding can also add a
    // digit: 99.996 becomes 100.
    const Case cases[] = {
        {71.8f, 3, 0, 72.0f},   {42.5f, 3, 0, 43.0f},     {99.996f, 5, 2, 100.0f}, {1000.0f, 4, 1, 1000.0f},
        {1.249f, 4, 1, 1.2f},   {1.25f, 4, 1, 1.3f},      {-1.25f, 4, 1, -1.3f},   {55.0f, 3, 0, 55.0f},
        {99.96f, 4, 1, 100.0f}, {-999.0f, 4, 1, -999.0f}, {0.0f, 5, 3, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(RoundForDisplay(c.v, c.w, c.d), c.expected) << c.v << " " << c.w << " " << c.d;
    }
}

// With w = 2 and d = 2 the width grows to 4, so 1.234 keeps both decimals.
TEST(RoundForDisplay, NarrowWidthIsWidened) {
    EXPECT_FLOAT_EQ(RoundForDisplay(1.234f, 2, 2), 1.23f);
    // The widened four characters cannot hold 12.34, which needs five, so one decimal is dropped.
    EXPECT_FLOAT_EQ(RoundForDisplay(12.34f, 2, 2), 12.3f);
}

TEST(RoundForDisplay, NonFiniteAndHugeValuesAreReturnedUnchanged) {
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(std::isnan(RoundForDisplay(std::nanf(""), 5, 1)));
    EXPECT_EQ(RoundForDisplay(inf, 5, 1), inf);
    EXPECT_EQ(RoundForDisplay(-inf, 5, 1), -inf);
    EXPECT_FLOAT_EQ(RoundForDisplay(1e30f, 5, 1), 1e30f);
    EXPECT_FLOAT_EQ(RoundForDisplay(-1e30f, 5, 2), -1e30f);
    // A scale of 10 to the power 250 is far outside the range of a float, yet the value must come
    // back intact.
    EXPECT_FLOAT_EQ(RoundForDisplay(3.0f, 255, 250), 3.0f);
}

TEST(ConvertUnit, Examples) {
    struct Case {
        unsigned p;
        float v;
        int from;
        int to;
        float expected;
    };
    // Equal units still round, so 11.24 becomes 11.2. From unit 0 to 3 the same WBC is scaled by
    // ten to 112.4 and shown as 112.
    const Case cases[] = {
        {PARAM_WBC, 11.24f, 0, 0, 11.2f},   {PARAM_WBC, 11.24f, 0, 3, 112.0f}, {PARAM_HGB, 15.1f, 0, 1, 151.0f},
        {PARAM_HGB, 15.1f, 0, 2, 9.38f},    {PARAM_HCT, 49.2f, 0, 1, 0.492f},  {PARAM_PLT, 330.0f, 0, 3, 33.0f},
        {PARAM_RBC, 6.1f, 0, 3, 610.0f},    {PARAM_MCH, 25.5f, 0, 2, 1.58f},   {PARAM_MCHC, 30.6f, 0, 1, 306.0f},
        {PARAM_LYM, 3.4f, 0, 3, 34.0f},     {PARAM_HGB, 151.0f, 1, 0, 15.1f},  {PARAM_MCV, 81.84f, 0, 2, 81.8f},
        {PARAM_PCT, 0.3914f, 0, 1, 0.391f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ConvertUnit(c.p, c.v, static_cast<std::int8_t>(c.from), static_cast<std::int8_t>(c.to)),
                        c.expected)
            << c.p << " " << c.v;
    }
}

TEST(ConvertUnit, BadIndexesReadNothingOutsideTheTable) {
    EXPECT_EQ(ParamWidth(33, 0), 0);
    EXPECT_EQ(ParamDecimals(PARAM_WBC, 4), 0);
    EXPECT_EQ(ParamWidth(PARAM_WBC, -1), 0);
    // Unit index 3 is the last valid one; 4 and -1 above give 0.
    EXPECT_EQ(ParamWidth(PARAM_WBC, 3), 5);
    EXPECT_FLOAT_EQ(ConvertUnit(40, 1.234f, 0, 1), 1.234f);
    // An unknown unit leaves the value unscaled but rounds it to no decimals, whereas the unknown
    // parameter 40 above keeps 1.234 as it is.
    EXPECT_FLOAT_EQ(ConvertUnit(PARAM_HGB, 15.1f, 0, 9), 15.0f);
    EXPECT_TRUE(std::isnan(ConvertUnit(PARAM_HGB, std::nanf(""), 0, 2)));
}

TEST(ConvertResultUnits, ConvertsValuesAndLimitsOfTheListedParameters) {
    SampleResult r{};
    r.Values[PARAM_HGB] = {15.1f, PARAM_PANIC_HIGH};
    r.Values[PARAM_MCV] = {81.84f, 0};
    r.H[PARAM_PLT] = 500.0f;
    r.L[PARAM_WBC] = 2.0f;
    ConvertResultUnits(r, UNIT_STANDARD, UNIT_OTHERS);
    EXPECT_FLOAT_EQ(r.Values[PARAM_HGB].Value, 15.1f);
    EXPECT_EQ(r.Values[PARAM_HGB].Status, PARAM_PANIC_HIGH);
    // A parameter that is not converted is not rounded either.
    EXPECT_FLOAT_EQ(r.Values[PARAM_MCV].Value, 81.84f);
    EXPECT_FLOAT_EQ(r.H[PARAM_PLT], 50.0f);
    // The limits scale like the values, and in opposite directions here: PLT is divided by ten,
    // WBC multiplied by ten.
    EXPECT_FLOAT_EQ(r.L[PARAM_WBC], 20.0f);
}

TEST(ThresholdVolume, DefaultLatexValues) {
    InitDefaults();
    EXPECT_FLOAT_EQ(ThresholdVolume(0), 72.0f);
    EXPECT_FLOAT_EQ(ThresholdVolume(1), 43.0f);
    EXPECT_FLOAT_EQ(ThresholdVolume(4), 55.0f);
    // Indexes 2 and 3 give 0 although 4 has a volume, so a zero does not mark the end.
    EXPECT_FLOAT_EQ(ThresholdVolume(2), 0.0f);
    EXPECT_FLOAT_EQ(ThresholdVolume(3), 0.0f);
}
