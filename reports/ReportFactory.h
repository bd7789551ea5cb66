#pragma once
// The report class of each kind. The report classes register themselves here when the program
// starts, so the print job creates them without knowing them.

#include "reports/ReportTypes.h"

class PrintReport;

// Creates the report of a request (its kind, mode and range); null when it cannot be made.
using ReportFactory = PrintReport* (*)(const ReportRequest& request);

// Installs the factory of a kind (null removes it) and returns the one it replaces. Kinds that
// no request may ask for (0, the half-page kinds 2 and 7, above 13) are refused: nothing is
// installed and null is returned.
ReportFactory RegisterReportFactory(ReportType kind, ReportFactory factory);

// The factory of a requested kind, or null.
ReportFactory FindReportFactory(unsigned kind);
