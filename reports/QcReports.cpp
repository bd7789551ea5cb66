/*
 * Gives three report kinds a factory each, two of which build the same class and differ just in
 * the mode they pass; until RegisterQcReports has run, FindReportFactory returns null for these
 * kinds.
 */
#include "reports/QcReports.h"

#include "reports/PrintLjReport.h"
#include "reports/PrintQcReport.h"
#include "reports/ReportFactory.h"

namespace {
PrintReport* MakeQcResultsReport(const ReportRequest& request) { return new PrintQcReport(request, QC_MODE_RESULTS); }
PrintReport* MakeQcTargetsReport(const ReportRequest& request) { return new PrintQcReport(request, QC_MODE_TARGETS); }
PrintReport* MakeLjReport(const ReportRequest& request) { return new PrintLjReport(request); }
}  // namespace

void RegisterQcReports() {
    RegisterReportFactory(REPORT_QC_RESULTS, MakeQcResultsReport);
    RegisterReportFactory(REPORT_QC_TARGETS, MakeQcTargetsReport);
    RegisterReportFactory(REPORT_LJ, MakeLjReport);
}
