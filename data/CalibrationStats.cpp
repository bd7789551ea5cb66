#include "data/CalibrationStats.h"

#include "data/RunStatistics.h"
#include "data/Units.h"

namespace {
constexpr uint8_t COEF_WIDTH = 5;
constexpr uint8_t COEF_DECIMALS = 3;
}  // namespace

uint32_t ComputeCalibrationStats(const CalibrationRecord& record, const float* coefficients, const uint32_t* selection,
                                 CalibrationStatsRow* rows) {
    for (unsigned r = 0; r < CALI_STAT_ROWS; ++r)
        for (float& value : rows[r].Value) value = 0.0f;

    // A count beyond the record's room is held to it, so no run past the ten is read.
    const std::size_t runs = record.RunCount < MAX_CALIBRATION_RUNS ? record.RunCount : MAX_CALIBRATION_RUNS;
    RunStatistics stats;
    ComputeMeanSdCv(record.Runs, runs, CALIBRATION_PARAM_COUNT, stats);

    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        float coef = coefficients[k];
        if (runs > 0 && stats.Included > 0) {
            rows[CALI_STAT_MEAN].Value[k] = stats.Mean[k];
            rows[CALI_STAT_STDV].Value[k] = stats.Stdv[k];
            rows[CALI_STAT_CV].Value[k] = stats.Cv[k];
            if (selection[k] == 1) {
                const float mean = stats.Mean[k];
                if (mean == 0.0f) {
                    coef = -1.0f;
                } else if (record.State == 0) {
                    // The quotient is taken as a 32-bit float before the product.
                    const float ratio = record.Lot.Target[k] / mean;
                    coef = coefficients[k] * ratio;
                }
                coef = RoundForDisplay(coef, COEF_WIDTH, COEF_DECIMALS);
            }
        }
        rows[CALI_STAT_COEF].Value[k] = coef;
    }
    return stats.Included;
}
