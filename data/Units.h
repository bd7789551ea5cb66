#pragma once

#include <cstdint>

#include "data/SampleResult.h"

// Unit systems of display, entry and export; values are always stored in STANDARD.
enum UnitSystem : std::int8_t { UNIT_STANDARD = 0, UNIT_SI = 1, UNIT_MMOL = 2, UNIT_OTHERS = 3 };

// Width and decimals of a parameter in a unit system; 0 for a parameter or unit system
// beyond the format table, which can arrive from an exchange file.
std::uint8_t ParamWidth(unsigned parameter, std::int8_t unit);
std::uint8_t ParamDecimals(unsigned parameter, std::int8_t unit);

// The value rounded half away from zero to the decimals that fit the width.
// A value that is not finite, or too large to carry a fraction, comes back unchanged.
float RoundForDisplay(float value, std::uint8_t width, std::uint8_t decimals);

// What the rounding for display (ConvertForDisplay) made of a value: the rounded value and,
// when it was rounded, the whole number of units of its last decimal it was rounded to (value is
// scaled / 10^decimals, as near as a float comes to it), so that its digits can be written
// without the float.
struct DisplayValue {
    float value = 0.0f;
    std::int64_t scaled = 0;
    std::uint8_t decimals = 0;
    bool rounded = false;
};

// The value converted between unit systems and rounded for the target system.
// A parameter beyond the 33 slots comes back unchanged.
float ConvertUnit(unsigned parameter, float value, std::int8_t from, std::int8_t to);
// The same, with the number it was rounded to.
DisplayValue ConvertForDisplay(unsigned parameter, float value, std::int8_t from, std::int8_t to);

float ConvertCountUnit(float value, std::int8_t from, std::int8_t to);
float ConvertRbcUnit(float value, std::int8_t from, std::int8_t to);
float ConvertPltUnit(float value, std::int8_t from, std::int8_t to);
float ConvertHgbUnit(float value, std::int8_t from, std::int8_t to);
float ConvertHctUnit(float value, std::int8_t from, std::int8_t to);
float ConvertMchUnit(float value, std::int8_t from, std::int8_t to);
float ConvertMchcUnit(float value, std::int8_t from, std::int8_t to);

// Converts in place the converted parameters of the values and the four limit arrays.
void ConvertResultUnits(SampleResult& result, std::int8_t from, std::int8_t to);

// The latex particle volume of channel 0 (WBC), 1 (RBC) or 4 (PLT); 0 for any other channel.
float ThresholdVolume(unsigned channel);
