#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/RecordTraits.h"

// One blood-type name: 10 characters and a 16-bit terminator, then a spare word.
struct TypeName {
    char16_t Name[10];
    std::uint16_t Terminator;  // Always 0; ends a name that fills all 10 characters.
    std::uint32_t Spare;
};
KORVEX_PLAIN_RECORD(TypeName);

// Histogram threshold channels, indexed by the TYPE_THRESHOLD_ names.
struct TypeThresholds {
    std::uint8_t Channel[17];
};
KORVEX_PLAIN_RECORD(TypeThresholds);

enum TypeThresholdIndex : unsigned {
    THRESHOLD_M1,
    THRESHOLD_M2,
    THRESHOLD_SPARE1,
    THRESHOLD_SPARE2,
    THRESHOLD_P,
    THRESHOLD_CL1,
    THRESHOLD_CL1_2,
    THRESHOLD_CL2,
    THRESHOLD_CL2_2,
    THRESHOLD_CL2_3,
    THRESHOLD_CL5,
    THRESHOLD_CR1,
    THRESHOLD_CR2,
    THRESHOLD_CP1,
    THRESHOLD_CP2,
    THRESHOLD_CP3,
    THRESHOLD_CP3_2
};

// The distribution alarms in the order FL1, FL2, FL3, FL4, FL5, FR1, FR2, FP1, FP2, FP3.
inline constexpr std::size_t DISTRIBUTION_ALARM_COUNT = 10;
struct TypeAlarmBlock {
    float Percent[DISTRIBUTION_ALARM_COUNT];
    std::uint16_t Count[DISTRIBUTION_ALARM_COUNT];
};
KORVEX_PLAIN_RECORD(TypeAlarmBlock);

struct TypeCountingParams {
    std::uint8_t WbcGain;
    std::uint8_t RbcGain;
    std::uint8_t PltGain;
    std::uint8_t ThresWbc;
    std::uint8_t ThresRbc;
    std::uint8_t ThresPltL;
    std::uint8_t ThresPltH;
    std::uint16_t WidthWbc[2];
    std::uint16_t WidthRbc[2];
    std::uint16_t WidthPlt[2];
    std::uint16_t Lyse;  // Microlitres per analysis, 250 to 500.
};
KORVEX_PLAIN_RECORD(TypeCountingParams);

// Correction factors WBC, RBC, HGB, HCT, PLT, MPV, RDW.
struct TypeCorrection {
    float Factor[COEFFICIENT_COUNT];
};
KORVEX_PLAIN_RECORD(TypeCorrection);

inline constexpr std::size_t TYPE_FURTHER_VALUE_COUNT = 6;

// The settings of one blood type; all limits in STANDARD units.
struct TypeProfile {
    float H[PARAM_SLOT_COUNT];  // Panic high.
    float h[PARAM_SLOT_COUNT];  // Normal high.
    float l[PARAM_SLOT_COUNT];  // Normal low.
    float L[PARAM_SLOT_COUNT];  // Panic low.
    float Further[TYPE_FURTHER_VALUE_COUNT];
    TypeThresholds Thresholds;
    TypeAlarmBlock Alarms;
    TypeCountingParams Counting;
    TypeCorrection Correction;
};
KORVEX_PLAIN_RECORD(TypeProfile);
