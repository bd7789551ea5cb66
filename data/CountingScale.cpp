/*
 * Converts counting parameters between stored and screen units by integer multiplication and
 * division. Both directions truncate, so a typed value can come back lower: 250 stores 49, which
 * shows as 245.
 */
#include "data/CountingScale.h"

namespace {

// The scales in hundredths.
constexpr std::uint32_t THRESHOLD_HUNDREDTHS = 502;
constexpr std::uint32_t WIDTH_HUNDREDTHS = 97;

std::uint16_t Narrow(std::uint32_t value) { return static_cast<std::uint16_t>(value > 0xFFFF ? 0xFFFF : value); }

}  // namespace

std::uint16_t CountingScreenValue(std::uint16_t stored, CountingScale scale) {
    switch (scale) {
    case CountingScale::Threshold:
        return Narrow(std::uint32_t{stored} * THRESHOLD_HUNDREDTHS / 100);
    case CountingScale::PltHigh:
        return Narrow(std::uint32_t{stored} * THRESHOLD_HUNDREDTHS / 100 + PLT_HIGH_SCREEN_BASE);
    case CountingScale::FirstWidth:
        return Narrow(std::uint32_t{stored} * WIDTH_HUNDREDTHS / 100);
    case CountingScale::Unchanged:
        break;
    }
    return stored;
}

std::uint16_t CountingStoredValue(std::uint16_t screen, CountingScale scale) {
    switch (scale) {
    case CountingScale::Threshold:
        return Narrow(std::uint32_t{screen} * 100 / THRESHOLD_HUNDREDTHS);
    case CountingScale::PltHigh:
        // Must come before the subtraction, which is unsigned and would wrap below 2816.
        if (screen < PLT_HIGH_SCREEN_BASE) return 0;
        return Narrow((std::uint32_t{screen} - PLT_HIGH_SCREEN_BASE) * 100 / THRESHOLD_HUNDREDTHS);
    case CountingScale::FirstWidth:
        return Narrow(std::uint32_t{screen} * 100 / WIDTH_HUNDREDTHS);
    case CountingScale::Unchanged:
        break;
    }
    return screen;
}
