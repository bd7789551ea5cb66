/*
 * Checks the conversion between 24-hour and 12-hour time and the comparison of a date with today.
 * The setup's AmPmMode and the clock copy are globals that the tests set themselves.
 */
#include <gtest/gtest.h>

#include "data/ClockUtils.h"
#include "data/Globals.h"

TEST(To12Hour, WithAndWithoutAmPmMode) {
    struct Case {
        int in;
        int hour;
        int pm;
    };
    // Midnight stays hour 0 in the morning half and noon is 12 in the afternoon half, so 13
    // becomes 1 PM.
    const Case cases[] = {{0, 0, 0}, {11, 11, 0}, {12, 12, 1}, {13, 1, 1}, {23, 11, 1}};
    SetupData.AmPmMode = 1;
    for (const Case& c : cases) {
        // 99 is no valid result, so an output left unwritten would be noticed.
        std::uint8_t hour = 99, pm = 99;
        To12Hour(static_cast<std::uint8_t>(c.in), hour, pm);
        EXPECT_EQ(hour, c.hour) << c.in;
        EXPECT_EQ(pm, c.pm) << c.in;
    }
    SetupData.AmPmMode = 0;
    std::uint8_t hour = 0, pm = 9;
    To12Hour(23, hour, pm);
    EXPECT_EQ(hour, 23);
    EXPECT_EQ(pm, 0);
}

TEST(To24Hour, NoonAndMidnight) {
    EXPECT_EQ(To24Hour(12, 1), 12);
    EXPECT_EQ(To24Hour(0, 0), 0);
    EXPECT_EQ(To24Hour(1, 1), 13);
    EXPECT_EQ(To24Hour(11, 0), 11);
}

TEST(IsValid12Hour, Ranges) {
    // Noon is 12 PM and midnight 0 AM, so 0 PM and 12 AM are refused.
    EXPECT_EQ(IsValid12Hour(0, 1), 0);
    EXPECT_EQ(IsValid12Hour(12, 0), 0);
    EXPECT_EQ(IsValid12Hour(12, 1), 1);
    EXPECT_EQ(IsValid12Hour(0, 0), 1);
    EXPECT_EQ(IsValid12Hour(11, 2), 1);
    EXPECT_EQ(IsValid12Hour(13, 1), 0);
}

TEST(IsDateBeforeToday, ComparesDayMonthYearOnly) {
    ClockCopy = DateStamp{0, 30, 14, 0, 10, 6, 24};
    struct Case {
        DateStamp d;
        int expected;
    };
    // 20 May has the higher day but still lies before 10 June: year and month must decide before
    // the day.
    const Case cases[] = {
        {{59, 59, 23, 0, 10, 6, 24}, 0},  // Today, whatever the time.
        {{0, 0, 0, 0, 9, 6, 24}, 1},      // Yesterday.
        {{0, 0, 0, 0, 11, 6, 24}, 0},    {{0, 0, 0, 0, 20, 5, 24}, 1}, {{0, 0, 0, 0, 5, 7, 24}, 0},
        {{0, 0, 0, 0, 31, 12, 23}, 1},   {{0, 0, 0, 0, 1, 1, 25}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDateBeforeToday(c.d), c.expected) << int(c.d.Day) << "/" << int(c.d.Month);
}
