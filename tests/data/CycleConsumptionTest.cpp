/*
 * Checks the table of reagent consumption per cycle, whose rows are reached by cycle constant or
 * by name. The constants serve as row numbers, so reordering the table would break them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/CycleConsumption.h"

TEST(CycleConsumption, FifteenRowsInOrder) {
    ASSERT_EQ(CycleConsumptionCount, 15u);
    EXPECT_STREQ(CycleConsumptionTable[CYCLE_ANALYSE_LMG].Name, "ANALYSE_LMG");
    EXPECT_STREQ(CycleConsumptionTable[CYCLE_CLEANING].Name, "CLEANING");
    EXPECT_STREQ(CycleConsumptionTable[CYCLE_START_UP].Name, "START_UP");
    EXPECT_STREQ(CycleConsumptionTable[CYCLE_SHUT_DOWN].Name, "SHUT_DOWN");
    EXPECT_STREQ(CycleConsumptionTable[14].Name, "RINSE_BGC");
    for (std::uint32_t row = 0; row < CycleConsumptionCount; ++row) {
        // Each name ends within the compared length, so a match always includes its terminator.
        EXPECT_LT(std::strlen(CycleConsumptionTable[row].Name), CYCLE_NAME_COMPARE_LENGTH);
    }
}

TEST(CycleConsumption, FindByName) {
    const CycleConsumption* prime = FindCycle("PRIME_ALL");
    ASSERT_NE(prime, nullptr);
    EXPECT_FLOAT_EQ(prime->Diluent, 28.0f);
    EXPECT_FLOAT_EQ(prime->Lyse, 4.0f);
    EXPECT_FLOAT_EQ(prime->Cleaner, 9.0f);
    EXPECT_EQ(FindCycle("BURN_P1"), nullptr);
    EXPECT_EQ(FindCycle(nullptr), nullptr);
    // The beginning of a name is not enough, although PRIME_ALL is in the table.
    EXPECT_EQ(FindCycle("PRIME"), nullptr);
}

// No row name reaches 16 characters, so a longer name never matches a row.
TEST(CycleConsumption, LongerNameNeverMatches) {
    EXPECT_EQ(FindCycle("RINSE_CHAMBERS_AND_MORE"), nullptr);
    EXPECT_EQ(FindCycle("SHUT_DOWN_"), nullptr);
}
