#pragma once
// The counting parameters of a blood type are stored in channel units; the technician reads and
// enters them in screen units. The counting screen and the setup printout both convert through
// this one pair, in exact integer arithmetic (hundredths), so a stored THRES WBC of 50 reads 251
// everywhere and never 250, as a product in floating point would give.

#include <cstdint>

enum class CountingScale : std::uint8_t {
    Threshold,   // THRES WBC, THRES RBC, THRES PLT L: x 5.02
    PltHigh,     // TRHES PLT H: x 5.02, counted from 2816
    FirstWidth,  // the first WIDTH of each pair: x 0.97
    Unchanged,   // the gains, the second widths, LYSE
};

inline constexpr std::uint16_t PLT_HIGH_SCREEN_BASE = 2816;

// The screen value of a stored value: the integer part of stored x the scale.
std::uint16_t CountingScreenValue(std::uint16_t stored, CountingScale scale);
// The stored value of a screen value: the integer part of screen / the scale. A TRHES PLT H
// below 2816 has no stored form and stores 0, shown as 2816 again.
std::uint16_t CountingStoredValue(std::uint16_t screen, CountingScale scale);
