/*
 * Connects three report types to functions that allocate the matching report for a request and
 * leave its ownership to the caller.
 */
#include "reports/HistoryLogReports.h"

#include "reports/PrintHistoryReport.h"
#include "reports/PrintLogReport.h"
#include "reports/ReportFactory.h"

namespace {
PrintReport* MakeHistoryReport(const ReportRequest& request) { return new PrintHistoryReport(request); }
PrintReport* MakeLogReport(const ReportRequest& request) { return new PrintLogReport(request); }
// The error log has a report type and class of its own, not a setting of the log report.
PrintReport* MakeErrorLogReport(const ReportRequest& request) { return new PrintLogErrReport(request); }
}  // namespace

void RegisterHistoryAndLogReports() {
    RegisterReportFactory(REPORT_HISTORY, MakeHistoryReport);
    RegisterReportFactory(REPORT_LOG, MakeLogReport);
    RegisterReportFactory(REPORT_ERROR_LOG, MakeErrorLogReport);
}
