#include "reports/HistoryLogReports.h"

#include "reports/PrintHistoryReport.h"
#include "reports/ReportFactory.h"

namespace {
PrintReport* MakeHistoryReport(const ReportRequest& request) { return new PrintHistoryReport(request); }
}  // namespace

void RegisterHistoryAndLogReports() { RegisterReportFactory(REPORT_HISTORY, MakeHistoryReport); }
