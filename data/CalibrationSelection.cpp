/*
 * Holds the tick flags and can set each back to 1.
 */
#include "data/CalibrationSelection.h"

std::uint32_t CalibrationSelection[CALIBRATION_PARAM_COUNT] = {1, 1, 1, 1, 1};

void ResetCalibrationSelection() {
    for (std::uint32_t& flag : CalibrationSelection) flag = 1;
}
