#pragma once
// The lot file that the quality-control printouts read when they are created. The screens of the
// quality-control road point it at their own file before they print (the lot screen at its working
// lot, the lot editor at a temporary copy for the print of targets, the result screen at its lot).

#include "data/QcRecords.h"

extern QcFile* WorkingQcFile;  // Null until a quality-control screen sets it.
