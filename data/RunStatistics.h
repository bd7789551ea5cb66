#pragma once

#include <cstddef>
#include <cstdint>

#include "data/Counts.h"
#include "data/RunRecords.h"

// MEAN, STDV and CV% per parameter over the included runs, and the number of included runs.
struct RunStatistics {
    std::uint32_t Included;
    float Mean[PARAM_SLOT_COUNT];
    float Stdv[PARAM_SLOT_COUNT];
    float Cv[PARAM_SLOT_COUNT];
};

// The one statistics rule of calibration, quality control and repeatability: over the runs
// whose included flag is 1, leaving out values with no value or over range, for the first
// parameterCount parameters (held to what the record carries).
void ComputeMeanSdCv(const QcItem* runs, std::size_t count, std::size_t parameterCount, RunStatistics& out);
void ComputeMeanSdCv(const RepeatabilityRecord* runs, std::size_t count, std::size_t parameterCount,
                     RunStatistics& out);
void ComputeMeanSdCv(const CalibrationRun* runs, std::size_t count, std::size_t parameterCount, RunStatistics& out);
