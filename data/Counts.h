#pragma once

#include <cstddef>
#include <cstdint>

// Sizes of the arrays that every record of the data model shares.
inline constexpr std::size_t PARAM_SLOT_COUNT = 33;
inline constexpr std::size_t MODEL_PARAM_COUNT = 18;
inline constexpr std::size_t BLOOD_TYPE_COUNT = 20;
inline constexpr std::size_t REAGENT_COUNT = 4;
inline constexpr std::size_t ERROR_CODE_COUNT = 168;
inline constexpr std::size_t BUILTIN_RESULT_COUNT = 10;
inline constexpr std::size_t QC_LOT_SLOT_COUNT = 6;
inline constexpr std::size_t MAX_QC_RESULTS = 100;
inline constexpr std::size_t CALIBRATION_PARAM_COUNT = 5;
inline constexpr std::size_t MAX_CALIBRATION_RUNS = 10;
inline constexpr std::size_t MAX_REPEATABILITY_RESULTS = 20;
inline constexpr std::size_t CURVE_CHANNEL_COUNT = 128;
inline constexpr std::size_t COEFFICIENT_COUNT = 7;

// Ticks of 50 ms between two simulated runs of the analysis, calibration and repeatability screens.
inline constexpr uint32_t SIM_RUN_TICKS = 36;
// Range of a calibration coefficient, typed or imported.
inline constexpr float CALI_COEF_MIN = 0.5f;
inline constexpr float CALI_COEF_MAX = 2.0f;

// Reagent containers in the order of the reagent records and levels.
enum ReagentIndex : unsigned { REAGENT_DILUENT = 0, REAGENT_LYSE = 1, REAGENT_CLEANER = 2, REAGENT_WASTE = 3 };
