/*
 * Spot-checks the constant tables that are looked up by index, among them names, number formats
 * and input ranges. The lookup functions answer null for an index past their last row, so callers
 * must test the pointer before using it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/NameTables.h"
#include "data/ParameterTables.h"
#include "data/ParamValue.h"

TEST(ParameterTables, NamesInIndexOrder) {
    EXPECT_STREQ(ParameterName(PARAM_WBC), "WBC");
    EXPECT_STREQ(ParameterName(PARAM_MCHC), "MCHC");
    EXPECT_STREQ(ParameterName(PARAM_PDW), "PDW");
    EXPECT_STREQ(ParameterName(PARAM_RES4), "RES4");
    EXPECT_EQ(ParameterName(33), nullptr);
}

TEST(ParameterTables, FormatRowsSpotChecked) {
    struct Case {
        unsigned p;
        unsigned u;
        int w;
        int d;
    };
    // The columns are parameter, second index, width and decimals. One parameter can change shape
    // with the second index: HGB has no decimals at 1 and two at 2.
    const Case cases[] = {{PARAM_WBC, 3, 5, 0},  {PARAM_HGB, 1, 3, 0},  {PARAM_HGB, 2, 5, 2},    {PARAM_HCT, 1, 5, 3},
                          {PARAM_PLT, 3, 5, 1},  {PARAM_MCHC, 1, 5, 0}, {PARAM_PCT, 0, 5, 3},    {PARAM_EOS, 3, 5, 0},
                          {PARAM_ALYP, 2, 4, 1}, {PARAM_RES4, 3, 5, 1}, {PARAM_LYM_PCT, 0, 4, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(ParameterFormatTable[c.p][c.u].Width, c.w) << c.p << "/" << c.u;
        EXPECT_EQ(ParameterFormatTable[c.p][c.u].Decimals, c.d) << c.p << "/" << c.u;
    }
    EXPECT_EQ(CoefficientFormat.Width, 5);
    EXPECT_EQ(CoefficientFormat.Decimals, 3);
}

TEST(ParameterTables, InputRangesOnlyForTheFirst22) {
    // Asserted rather than expected, since the next line dereferences the pointer.
    ASSERT_NE(FindInputRange(PARAM_PLT), nullptr);
    EXPECT_FLOAT_EQ(FindInputRange(PARAM_PLT)->Max, 9999);
    EXPECT_FLOAT_EQ(FindInputRange(PARAM_PCT)->Max, 9.99f);
    EXPECT_FLOAT_EQ(FindInputRange(PARAM_BAS_PCT)->Max, 100);
    // Index 22 is the first without a range.
    EXPECT_EQ(FindInputRange(22), nullptr);
    EXPECT_EQ(FindInputRange(32), nullptr);
}

TEST(ParameterTables, LevelAndTaskNames) {
    EXPECT_STREQ(UserLevelName(0), "USR");
    // Index 3 is the last level, and 12 below is the last task.
    EXPECT_STREQ(UserLevelName(3), "NUL");
    EXPECT_EQ(UserLevelName(4), nullptr);
    EXPECT_STREQ(TaskName(4), "RS_MANAGER");
    EXPECT_STREQ(TaskName(12), "TOMANAGE");
    EXPECT_EQ(TaskName(13), nullptr);
}
