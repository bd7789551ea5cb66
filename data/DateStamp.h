#pragma once

#include <cstdint>

#include "data/RecordTraits.h"

// A date and time as every stored record keeps it; all zero means no date is set.
struct DateStamp {
    std::uint8_t Second;
    std::uint8_t Minute;
    std::uint8_t Hour;
    std::uint8_t Spare;  // Always 0 in records the system writes.
    std::uint8_t Day;    // 1 to 31.
    std::uint8_t Month;  // 1 to 12.
    std::uint8_t Year;   // Years since 2000.
};
KORVEX_PLAIN_RECORD(DateStamp);
static_assert(sizeof(DateStamp) == 7);

inline bool IsDateSet(const DateStamp& d) { return d.Second | d.Minute | d.Hour | d.Spare | d.Day | d.Month | d.Year; }
