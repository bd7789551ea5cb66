#pragma once
// The results of the analysis screen: the one it shows and the copy its PRINT hands to the
// print job.

#include "data/SampleResult.h"

// The result of the last run, shown by the analysis screen.
extern SampleResult CurrentResult;

// Taken from CurrentResult when PRINT is pressed, so that a run arriving while the page is
// built or shown cannot change the printout.
extern SampleResult PrintCopyResult;
