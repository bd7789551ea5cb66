#pragma once
// The lot of the quality-control window in front. Each QC window points it at its own file when
// it is built; the QC printouts read it when they are constructed.

#include "data/QcRecords.h"

extern QcFile* CurrentQcFile;  // Null until a QC window is built.
