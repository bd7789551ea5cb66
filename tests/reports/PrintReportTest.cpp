/*
 * Checks that a report holds its own copy of the request and sizes its page from its kind and the
 * printer in the setup data, with an empty page for an unknown printer number.
 */
#include "reports/PrintReport.h"

#include <gtest/gtest.h>

#include "data/Globals.h"
#include "tests/reports/TestReport.h"

TEST(PrintReport, KeepsItsOwnRequestAndThePageOfItsKind) {
    SetupPrinter saved = SetupData.Printer;
    SetupData.Printer.Printer = PRINTER_DPU414;
    ReportRequest request;
    request.kind = REPORT_HISTORY;
    request.firstIndex = 3;
    request.lastIndex = 9;
    request.firstLineNumber = 4;
    request.dateFrom.Day = 12;
    TestReport report(request);
    // Changed after construction on purpose: a report that only referred to the caller's request
    // would now read 0 instead of 3.
    request.firstIndex = 0;
    EXPECT_EQ(REPORT_HISTORY, report.Kind());
    EXPECT_EQ(3u, report.Request().firstIndex);
    EXPECT_EQ(9, report.Request().lastIndex);
    EXPECT_EQ(12, report.Request().dateFrom.Day);
    // Right and bottom are the width and height themselves.
    EXPECT_EQ(PegRectangle(0, 0, 816, 480), report.PageRect());
    EXPECT_EQ(nullptr, report.PageWindow());
    SetupData.Printer = saved;
}

TEST(PrintReport, HasAnEmptyPageWithoutPrinter) {
    SetupPrinter saved = SetupData.Printer;
    SetupData.Printer.Printer = 7;
    ReportRequest request;
    request.kind = REPORT_SETUP;
    TestReport report(request);
    EXPECT_EQ(PegRectangle(0, 0, 0, 0), report.PageRect());
    SetupData.Printer = saved;
}
