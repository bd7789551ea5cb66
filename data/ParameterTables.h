#pragma once

#include <cstdint>

#include "data/Counts.h"

// Field width (decimal point included) and decimals of a value.
struct ParamFormat {
    std::uint8_t Width;
    std::uint8_t Decimals;
};

inline constexpr std::size_t UNIT_SYSTEM_COUNT = 4;
inline constexpr std::size_t INPUT_RANGE_COUNT = 22;

extern const char* const ParameterNameTable[PARAM_SLOT_COUNT];
// The pair with which the calibration coefficients are rounded.
extern const ParamFormat CoefficientFormat;
extern const ParamFormat ParameterFormatTable[PARAM_SLOT_COUNT][UNIT_SYSTEM_COUNT];

struct InputRange {
    float Min;
    float Max;
};
extern const InputRange InputRangeTable[INPUT_RANGE_COUNT];

// The name of a parameter, or null beyond the 33 slots.
const char* ParameterName(unsigned parameter);

// The accepted entry range of a parameter, or null for the parameters that have none.
const InputRange* FindInputRange(unsigned parameter);
