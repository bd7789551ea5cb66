#pragma once

#include <cstdint>

#include "data/SampleResult.h"

// Writes the built-in WBC, RBC and PLT curves into a result; every demonstration result
// shares the same three tables.
void FillDemoCurves(SampleResult& result);
