#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/RunRecords.h"

// The calibrator lot; its first five fields match those of QcTarget so one loader serves both.
struct CalibratorLot {
    DateStamp Date;
    DateStamp Expiry;
    char16_t Operator[11];
    char16_t Lot[9];
    std::uint8_t Level;  // Calibrators leave it 0.
    float Target[CALIBRATION_PARAM_COUNT];
    float Limit[CALIBRATION_PARAM_COUNT];
};
KORVEX_PLAIN_RECORD(CalibratorLot);

// The one calibration of the instrument; the coefficients themselves live in the setup record.
struct CalibrationRecord {
    std::uint8_t RunCount;  // 0 to 10.
    std::uint32_t State;    // 1 once the coefficients were applied or typed by hand.
    char16_t Operator[11];
    DateStamp Date;
    CalibratorLot Lot;
    CalibrationRun Runs[MAX_CALIBRATION_RUNS];
};
KORVEX_PLAIN_RECORD(CalibrationRecord);
