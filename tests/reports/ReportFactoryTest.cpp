/*
 * Checks the table that holds one factory per report kind: registering returns the factory it
 * replaces, null clears the entry, and kinds outside the permitted set are refused.
 */
#include "reports/ReportFactory.h"

#include <gtest/gtest.h>

#include "tests/reports/TestReport.h"

namespace {
// Behaves like MakeTestReport but is a second function, so a replacement shows in the pointer.
PrintReport* OtherFactory(const ReportRequest& request) { return MakeTestReport(request); }
}  // namespace

TEST(ReportFactory, InstallsAndReplacesTheFactoryOfAKind) {
    EXPECT_EQ(nullptr, RegisterReportFactory(REPORT_LOG, &MakeTestReport));
    EXPECT_EQ(&MakeTestReport, FindReportFactory(REPORT_LOG));
    EXPECT_EQ(&MakeTestReport, RegisterReportFactory(REPORT_LOG, &OtherFactory));
    EXPECT_EQ(&OtherFactory, RegisterReportFactory(REPORT_LOG, nullptr));
    EXPECT_EQ(nullptr, FindReportFactory(REPORT_LOG));
}

TEST(ReportFactory, RefusesKindsNoRequestMayAskFor) {
    for (unsigned kind : {0u, 2u, 7u, 14u, 255u}) {
        EXPECT_EQ(nullptr, RegisterReportFactory(static_cast<ReportType>(kind), &MakeTestReport)) << kind;
        EXPECT_EQ(nullptr, FindReportFactory(kind)) << kind;
    }
    EXPECT_EQ(nullptr, FindReportFactory(1000));
}
