#pragma once

#include <cstdint>

#include "data/QcRecords.h"
#include "data/SampleResult.h"

// Sets the limit letters of the 33 values of a result from its own four limit arrays.
void FlagResultLimits(SampleResult& result);

// Fills BuiltinResults and resets the calibration, repeatability and instrument state.
void LoadDemoResults();
void LoadDemoDailyLog();
void LoadDemoErrorLog();
void LoadDemoReagents();

// Fills the six lot slots; when keep is 0 also fills the file with 100 runs. With keep set
// the file is not touched and may be null.
void LoadDemoQcLots(QcFile* file, QcTarget* slots, std::uint32_t keep);
