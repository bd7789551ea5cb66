#pragma once

#include <cstdint>

#include "data/DateStamp.h"

// The hour as shown: with AM/PM MODE on, hours 12 to 23 are PM and 13 to 23 lose 12;
// midnight stays 0 without PM. With the mode off the hour passes through and pm is 0.
void To12Hour(std::uint8_t hour, std::uint8_t& hourOut, std::uint8_t& pmOut);

// 1 when the hour may be entered in 12-hour form: 1 to 12 with PM, 0 to 11 without.
int IsValid12Hour(std::uint8_t hour, std::uint8_t pm);

// The 24-hour form of a 12-hour entry: 12 PM is noon and 0 AM midnight.
std::uint8_t To24Hour(std::uint8_t hour, std::uint8_t pm);

// 1 when the day, month and year of the date lie strictly before those of ClockCopy.
int IsDateBeforeToday(const DateStamp& date);
