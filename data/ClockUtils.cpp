/*
 * Converts hours between the 24-hour and the AM/PM form and compares dates with ClockCopy; only
 * To12Hour depends on AmPmMode.
 */
#include "data/ClockUtils.h"

#include "data/Globals.h"

void To12Hour(std::uint8_t hour, std::uint8_t& hourOut, std::uint8_t& pmOut) {
    if (SetupData.AmPmMode == 0) {
        hourOut = hour;
        pmOut = 0;
        return;
    }
    pmOut = hour >= 12 ? 1 : 0;
    hourOut = hour > 12 ? static_cast<std::uint8_t>(hour - 12) : hour;
}

int IsValid12Hour(std::uint8_t hour, std::uint8_t pm) {
    if (pm == 1) return hour >= 1 && hour <= 12 ? 1 : 0;
    // 12 without PM is refused because To24Hour would return it unchanged, as noon.
    return hour <= 11 ? 1 : 0;
}

std::uint8_t To24Hour(std::uint8_t hour, std::uint8_t pm) {
    return pm == 1 && hour < 12 ? static_cast<std::uint8_t>(hour + 12) : hour;
}

int IsDateBeforeToday(const DateStamp& d) {
    const DateStamp& today = ClockCopy;
    if (d.Year != today.Year) return d.Year < today.Year ? 1 : 0;
    if (d.Month != today.Month) return d.Month < today.Month ? 1 : 0;
    return d.Day < today.Day ? 1 : 0;
}
