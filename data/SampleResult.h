#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/ParamValue.h"
#include "data/ResultBits.h"
#include "data/SampleIdentity.h"

// One analysis with everything that is shown and printed about it.
struct SampleResult {
    DateStamp Date;
    char16_t Operator[11];
    std::uint16_t Seq;
    SampleIdentity Identity;
    std::uint32_t Alarms;
    std::uint16_t WbcInterp;
    std::uint16_t RbcInterp;
    std::uint16_t PltInterp;
    std::uint8_t WbcCurve[CURVE_CHANNEL_COUNT];
    std::uint8_t WbcThresholds[3];
    std::uint8_t RbcCurve[CURVE_CHANNEL_COUNT];
    std::uint8_t RbcThresholds[2];
    std::uint8_t PltCurve[CURVE_CHANNEL_COUNT];
    std::uint8_t PltThreshold;
    ParamValue Values[PARAM_SLOT_COUNT];
    // The limits of the blood type that applied, copied in when the result was made.
    float H[PARAM_SLOT_COUNT];
    float h[PARAM_SLOT_COUNT];
    float l[PARAM_SLOT_COUNT];
    float L[PARAM_SLOT_COUNT];
};
KORVEX_PLAIN_RECORD(SampleResult);
