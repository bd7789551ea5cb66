/*
 * Checks the error log and daily log printouts from the requested range to the rendered page. The
 * fixture loads demo results, registers the report factories and fixes printer, paper and
 * language, so that page counts and texts are predictable. The range test goes through a
 * PrintReportManager job, while the two content tests construct a report directly and compare its
 * entries and cells with the demo data. A page window built by hand is deleted by the test, so the
 * report has to forget it first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/NameTables.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegBitmapFile.h"
#include "reports/HistoryLogReports.h"
#include "reports/PageFooter.h"
#include "reports/PrintLogReport.h"
#include "reports/PrintReportManager.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

// Null and all-blank text both give an empty string. Narrowing one character at a time suits
// ASCII, which is what the expected titles and messages use.
std::string Trimmed(const char16_t* text) {
    std::u16string s = text != nullptr ? text : u"";
    std::size_t b = s.find_first_not_of(u' ');
    std::size_t e = s.find_last_not_of(u' ');
    if (b == std::u16string::npos) return {};
    s = s.substr(b, e - b + 1);
    return std::string(s.begin(), s.end());
}

ReportRequest Range(unsigned kind, uint32_t first, int32_t last) { return RangeRequest(kind, first, last); }

class LogPrintout : public testing::Test {
protected:
    void SetUp() override {
        LoadDemoResults();
        RegisterHistoryAndLogReports();
        // The font table is global, so the copy is made by the first test that needs it and reused
        // by later ones.
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        SetCurrentLanguage(LANGUAGE_ENGLISH);
    }
    HeadlessKit kit_;
    PrinterSettingScope printer_;
};

TEST_F(LogPrintout, TablesPassTheTableCheck) {
    // Problems are added as non-fatal failures, so one run lists those of the four tables
    // together.
    for (auto problems : {CheckFieldTable(ErrorLogColumns, 7, sizeof(ErrorLogRecord)),
                          CheckFieldTable(DailyLogColumns, 18, sizeof(DailyLogRecord)),
                          CheckFieldTable(ErrorLogReportHeader(), 14, sizeof(ErrorLogRecord)),
                          CheckFieldTable(PortraitFooterTable, 4, 0)})
        for (const FieldTableProblem& p : problems) ADD_FAILURE() << "row " << p.row << ": " << p.reason;
}

TEST_F(LogPrintout, RangesGivePagesRowsAndNumbers) {
    struct Case {
        unsigned kind;
        uint32_t first;
        int32_t last;
        uint32_t pages;
        int lastRows;
        const char* firstTitle;
        const char* lastTitle;  // Of the last page.
    };
    // Indexes are zero-based and inclusive, and a row title is the index plus one in three digits:
    // 50 to 100 is 51 rows, titled 051 to 101. With 50 rows to a page, 365 days fill seven pages
    // and leave 15 rows for the eighth.
    const Case cases[] = {
        {REPORT_ERROR_LOG, 0, 249, 5, 50, "001", "250"},
        {REPORT_LOG, 0, 364, 8, 15, "001", "365"},
        {REPORT_ERROR_LOG, 50, 100, 2, 1, "051", "101"},
        {REPORT_LOG, 50, 100, 2, 1, "051", "101"},
        {REPORT_LOG, 7, 7, 1, 1, "008", "008"},
        // Ranges the screens never send print nothing.
        {REPORT_ERROR_LOG, 10, 5, 0, 0, "", ""},
        {REPORT_LOG, 0, 365, 0, 0, "", ""},
        {REPORT_ERROR_LOG, 599, 600, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.first << "-" << c.last);
        PrintReportManager job;
        ReportRequest request = Range(c.kind, c.first, c.last);
        // A range that is turned down still starts a job; it shows as a report with no pages.
        ASSERT_EQ(1, job.StartJob(request));
        auto* report = dynamic_cast<PrintLogPages*>(const_cast<PrintReport*>(job.Report()));
        ASSERT_NE(report, nullptr);
        ASSERT_EQ(report->GetPageCount(), c.pages);
        if (c.pages == 0) {
            EXPECT_EQ(report->BuildPage(1), nullptr);
            continue;
        }
        PegWindow* first = report->BuildPage(1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Trimmed(report->Table()->Sheet()->RowTitle(0)), c.firstTitle);
        report->ForgetPageWindow();
        delete first;
        PegWindow* last = report->BuildPage(c.pages);
        ASSERT_NE(last, nullptr);
        // The table now holds the rows of the last page, so the row index counts from the top of
        // that page.
        EXPECT_EQ(report->Table()->RecordCount(), c.lastRows);
        EXPECT_EQ(Trimmed(report->Table()->Sheet()->RowTitle(c.lastRows - 1)), c.lastTitle);
        report->ForgetPageWindow();
        delete last;
        // The caller owns the rendered bitmap and gives it back through the screen.
        PegBitmapRecord* bitmap = job.RenderPage(1);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->width, 480);
        EXPECT_EQ(bitmap->height, 744);
        kit_.screen->DeleteBitmap(bitmap);
    }
}

TEST_F(LogPrintout, ErrorLogEntriesFollowTheScreenRule) {
    PrintLogErrReport report(Range(REPORT_ERROR_LOG, 0, 599));
    const ErrorLogRecord* e = report.Entries();
    // Numbers are one-based, so these are indexes 0, 168, 336 and 504. The entry with code 1
    // returns at a distance of 168, and the entry just before each return has code 0 and prints as
    // ***.
    for (uint32_t number : {1u, 169u, 337u, 505u}) {
        EXPECT_EQ(e[number - 1].Code, 1);
        EXPECT_EQ(Trimmed(e[number - 1].Message), "SYSTEM: 0x20060");
    }
    for (uint32_t number : {168u, 336u, 504u}) {
        EXPECT_EQ(e[number - 1].Code, 0);
        EXPECT_EQ(Trimmed(e[number - 1].Message), "***");
    }
    // Dates come round sooner than codes: entry 10 carries the date of entry 0.
    EXPECT_EQ(std::memcmp(&e[10].Date, &e[0].Date, sizeof(DateStamp)), 0);
    EXPECT_EQ(std::memcmp(&e[3].Date, &BuiltinErrorLog[3].Date, sizeof(DateStamp)), 0);
    EXPECT_LE(std::strlen(e[5].TaskName), 10u);
    EXPECT_EQ(std::string(e[1].OriginName), UserLevelNames[2]);
}

TEST_F(LogPrintout, DailyCountersPrintACrossOnlyForOne) {
    PrintLogReport report(Range(REPORT_LOG, 0, 364));
    EXPECT_EQ(std::memcmp(&report.Entries()[10], &report.Entries()[0], sizeof(DailyLogRecord)), 0);
    PegWindow* page = report.BuildPage(1);
    ASSERT_NE(page, nullptr);
    const C2PegSpreadSheet* sheet = report.Table()->Sheet();
    for (int row = 0; row < 10; ++row) {
        const DailyLogRecord& day = report.Entries()[row];
        // Column 1 is BIO.
        EXPECT_EQ(std::u16string(sheet->CellText(row, 1)), day.Bio == 1 ? u" X " : u"   ") << row;
    }
    report.ForgetPageWindow();
    delete page;
}

}  // namespace
