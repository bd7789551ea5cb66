#pragma once

#include <cstdint>

#include "data/RecordTraits.h"

// One parameter value, always stored in the STANDARD unit system.
struct ParamValue {
    float Value;
    std::uint16_t Status;
};
KORVEX_PLAIN_RECORD(ParamValue);

// Status bits of a ParamValue.
inline constexpr std::uint16_t PARAM_NO_VALUE = 0x80;
inline constexpr std::uint16_t PARAM_OVER_RANGE = 0x01;
inline constexpr std::uint16_t PARAM_DOUBTFUL = 0x40;
inline constexpr std::uint16_t PARAM_FLAG_D = 0x02;
inline constexpr std::uint16_t PARAM_PANIC_HIGH = 0x04;  // Letter H.
inline constexpr std::uint16_t PARAM_HIGH = 0x08;        // Letter h.
inline constexpr std::uint16_t PARAM_LOW = 0x10;         // Letter l.
inline constexpr std::uint16_t PARAM_PANIC_LOW = 0x20;   // Letter L.

// Statistics everywhere leave out values that were not measured or are beyond the range.
inline bool IsStatisticalValue(const ParamValue& v) { return (v.Status & (PARAM_NO_VALUE | PARAM_OVER_RANGE)) == 0; }

// Parameter index: the slot of each parameter in every per-parameter array.
enum ParameterIndex : unsigned {
    PARAM_WBC,
    PARAM_RBC,
    PARAM_HGB,
    PARAM_HCT,
    PARAM_PLT,
    PARAM_LYM,
    PARAM_MON,
    PARAM_GRA,
    PARAM_LYM_PCT,
    PARAM_MON_PCT,
    PARAM_GRA_PCT,
    PARAM_MCV,
    PARAM_MCH,
    PARAM_MCHC,
    PARAM_RDW,
    PARAM_MPV,
    PARAM_PCT,
    PARAM_PDW,
    PARAM_EOS,
    PARAM_BAS,
    PARAM_EOS_PCT,
    PARAM_BAS_PCT,
    PARAM_ALY,
    PARAM_LIC,
    PARAM_ALYP,
    PARAM_LICP,
    PARAM_WDI,
    PARAM_RDI,
    PARAM_PDI,
    PARAM_RES1,
    PARAM_RES2,
    PARAM_RES3,
    PARAM_RES4
};
