#pragma once
// Which of the five calibrated parameters the calibration results screen has ticked.

#include <cstdint>

#include "data/Counts.h"

// WBC, RBC, HGB, HCT, PLT: 1 when ticked for calibration; all 1 at start.
extern std::uint32_t CalibrationSelection[CALIBRATION_PARAM_COUNT];

// Ticks all five again, as at start.
void ResetCalibrationSelection();
