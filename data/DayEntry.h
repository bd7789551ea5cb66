#pragma once

#include <cstdint>

#include "data/DateStamp.h"
#include "data/RecordTraits.h"

// One line of the archive's month or day list, and one day of the history printout.
struct DayEntry {
    DateStamp dayDate;          // the day; a month entry uses its month and year only
    std::uint16_t firstResult;  // archive index of the day's first result
    std::uint16_t lastResult;   // archive index of the day's last result
    std::uint16_t resultCount;  // number of results of the day
};
KORVEX_PLAIN_RECORD(DayEntry);

// Entries of each month and day list.
inline constexpr std::uint32_t DAY_LIST_COUNT = 20;
