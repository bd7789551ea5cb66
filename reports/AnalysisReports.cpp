/*
 * Binds two report types to functions that each build the matching report from a request.
 */
#include "reports/AnalysisReports.h"

#include "reports/PrintAnalyseReport.h"
#include "reports/PrintRecordReport.h"
#include "reports/ReportFactory.h"

namespace {
// Nothing here keeps the new report, so whoever calls the factory owns it.
PrintReport* MakeAnalyseReport(const ReportRequest& request) { return new PrintAnalyseReport(request); }
PrintReport* MakeRecordReport(const ReportRequest& request) { return new PrintRecordReport(request); }
}  // namespace

void RegisterAnalysisReports() {
    RegisterReportFactory(REPORT_ANALYSIS, MakeAnalyseReport);
    RegisterReportFactory(REPORT_RECORD, MakeRecordReport);
}
