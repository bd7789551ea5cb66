/*
 * Defines the shown result and its print copy, both zeroed at start.
 */
#include "data/AnalysisResults.h"

SampleResult CurrentResult{};
SampleResult PrintCopyResult{};
