#include "reports/CalibrationReports.h"

#include "reports/PrintCaliReport.h"
#include "reports/ReportFactory.h"

namespace {
PrintReport* MakeCaliReport(const ReportRequest& request) { return new PrintCaliReport(request); }
}  // namespace

void RegisterCalibrationReports() { RegisterReportFactory(REPORT_CALIBRATION, MakeCaliReport); }
