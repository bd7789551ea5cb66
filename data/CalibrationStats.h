#pragma once
// The statistics of the calibration runs as the calibration results screen and the calibration
// printout show them: MEAN, STDV and CV% of the included runs, and the coefficient each ticked
// parameter would take from them (COEF).

#include <cstdint>

#include "data/CalibrationRecords.h"
#include "data/Counts.h"

// One row of the statistics: its label (at most 6 characters kept) and a value per calibrated
// parameter, WBC, RBC, HGB, HCT, PLT.
struct CalibrationStatsRow {
    char16_t Name[8];
    float Value[CALIBRATION_PARAM_COUNT];
};

// Rows of the statistics, in order.
enum CaliStatRowIndex : unsigned { CALI_STAT_COEF = 0, CALI_STAT_MEAN, CALI_STAT_STDV, CALI_STAT_CV, CALI_STAT_ROWS };

// Refills the values of the four rows (labels kept) from the record's runs and returns the
// number of included runs. COEF is the current coefficient, unrounded, when no run is included
// and for an unticked parameter; else, for a ticked one, -1 when its MEAN is 0, the current
// coefficient times target / MEAN while the calibration is in progress (state 0), the current
// one once applied; rounded to width 5 and 3 decimals.
uint32_t ComputeCalibrationStats(const CalibrationRecord& record, const float* coefficients, const uint32_t* selection,
                                 CalibrationStatsRow* rows);
