/*
 * Defines the current result and the print copy, both initially zeroed.
 */
#include "results/AnalysisResults.h"

SampleResult CurrentResult{};
SampleResult PrintCopyResult{};
