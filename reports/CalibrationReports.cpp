/*
 * Pairs the calibration and repeatability report types with functions that construct their reports
 * on demand.
 */
#include "reports/CalibrationReports.h"

#include "reports/PrintCaliReport.h"
#include "reports/PrintRepetReport.h"
#include "reports/ReportFactory.h"

namespace {
// Each call allocates a fresh report and hands its ownership to the caller.
PrintReport* MakeCaliReport(const ReportRequest& request) { return new PrintCaliReport(request); }
PrintReport* MakeRepetReport(const ReportRequest& request) { return new PrintRepetReport(request); }
}  // namespace

void RegisterCalibrationReports() {
    RegisterReportFactory(REPORT_CALIBRATION, MakeCaliReport);
    RegisterReportFactory(REPORT_REPEATABILITY, MakeRepetReport);
}
