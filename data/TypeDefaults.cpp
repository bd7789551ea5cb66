/*
 * Writes the factory limits, thresholds and distribution alarms into the first blood type profile
 * of SetupData. The values sit in constant tables, and three functions copy them, each into its
 * own part of the profile, so they can run in any order. Fields without a factory value keep what
 * they held before.
 */
#include <cstdint>
#include <iterator>

#include "data/Defaults.h"
#include "data/Globals.h"

namespace {

// Rows are filled by position, from the highest limit to the lowest: WBC has H 15, h 12, l 4 and L
// 2.
struct LimitRow {
    float H, h, l, L;
};

// Factory limits of parameters WBC to LICP, in parameter order; WDI to RES4 are not written.
constexpr LimitRow FactoryLimits[] = {
    {15, 12, 4, 2},
    {7, 6.2f, 4, 2.5f},
    {19, 17, 11, 8.5f},
    {60, 55, 35, 25},
    {500, 400, 150, 70},
    {5.5f, 5, 1, 0.7f},
    {1.1f, 1, 0.1f, 0},
    {9, 8, 2, 1.5f},
    {55, 50, 25, 15},
    {12, 10, 2, 1},
    {85, 80, 50, 45},
    {120, 100, 80, 70},
    {35, 34, 26, 25},
    {37, 35.5f, 31, 28},
    {25, 16, 10, 7},
    {12.5f, 11, 7, 6},
    {0.6f, 0.5f, 0.2f, 0.1f},
    {25, 18, 10, 8},
    {0.6f, 0.4f, 0, 0},
    {0.3f, 0.2f, 0, 0},
    {8, 5, 0, 0},
    {5, 2, 0, 0},
    {0.6f, 0.2f, 0, 0},
    {0.6f, 0.2f, 0, 0},
    {5, 2, 0, 0},
    {5, 2, 0, 0},
};

// Catches a missing or extra row, which would shift or overrun the limits, but not two rows
// swapped.
static_assert(std::size(FactoryLimits) == PARAM_LICP + 1, "one row per parameter from WBC to LICP");

constexpr float FactoryFurtherValue = 99.9f;

// Each value names its own channel, so the order of the table does not matter.
struct ThresholdDefault {
    unsigned Index;
    std::uint8_t Channel;
};

// The second unnamed byte has no factory value and is left as it is.
constexpr ThresholdDefault FactoryThresholds[] = {
    {THRESHOLD_M1, 25},    {THRESHOLD_M2, 37},   {THRESHOLD_SPARE1, 0}, {THRESHOLD_P, 100},
    {THRESHOLD_CL1, 1},    {THRESHOLD_CL1_2, 6}, {THRESHOLD_CL2, 42},   {THRESHOLD_CL2_2, 10},
    {THRESHOLD_CL2_3, 15}, {THRESHOLD_CL5, 110}, {THRESHOLD_CR1, 32},   {THRESHOLD_CR2, 55},
    {THRESHOLD_CP1, 5},    {THRESHOLD_CP2, 69},  {THRESHOLD_CP3, 120},  {THRESHOLD_CP3_2, 7},
};

// Compares a row count with a size in bytes, which works because a channel takes one byte. A
// channel listed twice in place of another would still pass.
static_assert(std::size(FactoryThresholds) == sizeof(TypeThresholds) - 1, "every channel but the second spare");

// Percent and count are paired by index: the fourth alarm has 99.9 with 60, while the others have
// 20 or less with 9999.
constexpr float FactoryAlarmPercent[DISTRIBUTION_ALARM_COUNT] = {5, 10, 15, 99.9f, 10, 10, 20, 10, 15, 10};
constexpr std::uint16_t FactoryAlarmCount[DISTRIBUTION_ALARM_COUNT] = {9999, 9999, 9999, 60,   9999,
                                                                       9999, 9999, 9999, 9999, 9999};

}  // namespace

void DefaultTypeLimits() {
    TypeProfile& profile = SetupData.TypeProfiles[0];
    unsigned p = 0;
    // The row position is the parameter number, so p must advance once per row.
    for (const LimitRow& row : FactoryLimits) {
        profile.H[p] = row.H;
        profile.h[p] = row.h;
        profile.l[p] = row.l;
        profile.L[p] = row.L;
        ++p;
    }
    for (float& value : profile.Further) value = FactoryFurtherValue;
}

void DefaultTypeThresholds() {
    TypeThresholds& thresholds = SetupData.TypeProfiles[0].Thresholds;
    for (const ThresholdDefault& row : FactoryThresholds) thresholds.Channel[row.Index] = row.Channel;
}

void DefaultTypeAlarms() {
    TypeAlarmBlock& alarms = SetupData.TypeProfiles[0].Alarms;
    for (std::size_t i = 0; i < DISTRIBUTION_ALARM_COUNT; ++i) {
        alarms.Percent[i] = FactoryAlarmPercent[i];
        alarms.Count[i] = FactoryAlarmCount[i];
    }
}
