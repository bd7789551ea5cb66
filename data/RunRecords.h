#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/ParamValue.h"

// The head that quality-control, repeatability and calibration runs share.
struct RunHead {
    std::uint8_t Flags;      // Only the QC file reader sets it; nothing reads it.
    std::uint32_t Included;  // 1 when the run takes part in statistics and exports.
    DateStamp Date;
    char16_t Operator[11];
};
KORVEX_PLAIN_RECORD(RunHead);

struct QcItem {
    RunHead Head;
    ParamValue Values[PARAM_SLOT_COUNT];
};
KORVEX_PLAIN_RECORD(QcItem);

struct RepeatabilityRecord {
    RunHead Head;
    ParamValue Values[PARAM_SLOT_COUNT];
};
KORVEX_PLAIN_RECORD(RepeatabilityRecord);

// A calibration run carries only WBC, RBC, HGB, HCT and PLT, in that order.
struct CalibrationRun {
    RunHead Head;
    ParamValue Values[CALIBRATION_PARAM_COUNT];
};
KORVEX_PLAIN_RECORD(CalibrationRun);

struct RepeatabilityStore {
    std::uint8_t Count;  // 0 to 20.
    RepeatabilityRecord Records[MAX_REPEATABILITY_RESULTS];
};
KORVEX_PLAIN_RECORD(RepeatabilityStore);
