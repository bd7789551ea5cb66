/*
 * Checks the history report, from the split of a request into days and pages to the tables, row
 * titles and footer of the built pages. Tests take a request from FromHistoryList and create a
 * PrintHistoryReport, which can give its days and page count before any page exists, then call
 * BuildPage for one page at a time. The tables it hands out are those of the page just built, so
 * they are read before the window is forgotten and deleted. Printer, language and the Ruo setting
 * are globals that must be set before the report is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegBitmapFile.h"
#include "kit/PegTextThing.h"
#include "reports/AnalysisLayouts.h"
#include "reports/HistoryLogReports.h"
#include "reports/PageFooter.h"
#include "reports/PrintHistoryReport.h"
#include "reports/PrintReportManager.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// For a blank text both searches find nothing, and the test on begin returns an empty string
// before substr could throw.
std::string Trimmed(const char16_t* text) {
    std::u16string s = text != nullptr ? text : u"";
    std::size_t begin = s.find_first_not_of(u' ');
    std::size_t end = s.find_last_not_of(u' ');
    return begin == std::u16string::npos ? std::string() : Narrow(s.substr(begin, end - begin + 1));
}

struct Texts {
    std::vector<std::string> all;
    int widest = 0;  // The last column any text's glyphs reach.
};

void Collect(const PegThing* thing, Texts& out) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* text = dynamic_cast<const PegTextThing*>(child)) {
            std::u16string shown = text->TextString();
            std::string trimmed = Trimmed(shown.c_str());
            if (!trimmed.empty()) {
                out.all.push_back(trimmed);
                std::size_t end = shown.find_last_not_of(u' ');
                int width = 0;
                // Starts at index 0, not at the first visible character, because leading spaces
                // push the text to the right. The end is valid here, as blank texts were sorted
                // out above.
                for (std::size_t i = 0; i <= end; ++i) width += PegScreen::GlyphWidth(text->Font(), shown[i]);
                // Glyphs past the prompt's own right edge aren't shown, so they must not count
                // towards the widest column.
                int right = std::min(child->Rect().left + width - 1, static_cast<int>(child->Rect().right));
                out.widest = std::max(out.widest, right);
            }
        }
        Collect(child, out);
    }
}

// The whole trimmed text has to be equal, so a footer with another page number is no match.
bool Has(const Texts& t, const std::string& wanted) {
    for (const std::string& s : t.all)
        if (s == wanted) return true;
    return false;
}

class HistoryPrintout : public testing::Test {
protected:
    void SetUp() override {
        LoadDemoResults();
        RegisterHistoryAndLogReports();
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        savedRuo_ = SetupData.Ident.Ruo;
        SetupData.Ident.Ruo = 1;
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        SetCurrentLanguage(LANGUAGE_ENGLISH);
    }
    void TearDown() override { SetupData.Ident.Ruo = savedRuo_; }

    // Row titles count from 1 while indexes count from 0, hence from + 1. Both dates are the same
    // day, which makes it a request for one day; a test that wants several moves dateTo
    // afterwards.
    static ReportRequest FromHistoryList(uint32_t from, int32_t to) {
        ReportRequest r;
        r.kind = REPORT_HISTORY;
        r.firstIndex = from;
        r.lastIndex = to;
        r.firstLineNumber = from + 1;
        r.rangeFlag = 1;
        r.dateFrom = DateStamp{};
        r.dateFrom.Day = 3;
        r.dateFrom.Month = 5;
        r.dateTo = r.dateFrom;
        return r;
    }

    HeadlessKit kit_;
    PrinterSettingScope printer_;
    uint32_t savedRuo_ = 0;
};

TEST_F(HistoryPrintout, TablesPassTheTableCheck) {
    for (auto problems :
         {CheckFieldTable(HistoryIdentityColumns, 8, sizeof(ArchiveEntry)),
          CheckFieldTable(HistoryResultColumns(), 1 + PRINTED_PARAMETER_COUNT + 3, sizeof(ArchiveEntry)),
          CheckFieldTable(HistoryHeaderTable(), 14, 0), CheckFieldTable(LandscapeFooterTable, 4, 0)})
        for (const FieldTableProblem& p : problems) ADD_FAILURE() << "row " << p.row << ": " << p.reason;
}

TEST_F(HistoryPrintout, OneDayOfFiftyRunsOnFourPagesNumberedFromTheRange) {
    // The range counts as 50 results. At 15 lines a page that is three full pages and 5 results
    // over, so four pages.
    PrintHistoryReport report(FromHistoryList(10, 60));
    ASSERT_EQ(report.DayCount(), 1u);
    EXPECT_EQ(report.Days()[0].resultCount, 50);
    ASSERT_EQ(report.GetPageCount(), 4u);
    // The titles begin at line number 11 and grow by 15 from page to page. The last page has 15
    // rows too, so it ends at 070.
    const char* firstTitles[] = {"011", "026", "041", "056"};
    const char* lastTitles[] = {"025", "040", "055", "070"};
    for (uint32_t page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        PegWindow* built = report.BuildPage(page);
        ASSERT_NE(built, nullptr);
        // Both tables describe the same lines side by side, so their row titles must agree.
        for (const BaseSpreadEditor* table : {report.IdentityTable(), report.ResultTable()}) {
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->RecordCount(), 15);
            EXPECT_EQ(Trimmed(table->Sheet()->RowTitle(0)), firstTitles[page - 1]);
            EXPECT_EQ(Trimmed(table->Sheet()->RowTitle(14)), lastTitles[page - 1]);
        }
        Texts texts;
        Collect(built, texts);
        char footer[32];
        std::snprintf(footer, sizeof footer, "PAGES : %u / 4", page);
        EXPECT_TRUE(Has(texts, footer));
        EXPECT_TRUE(Has(texts, "HISTORY REPORT"));
        // Lines run on through the demonstration list: line k is built-in result k modulo 10.
        const uint32_t line = (page - 1) * 15;
        char seq[8];
        std::snprintf(seq, sizeof seq, "%05u", BuiltinResults[line % 10].Seq);
        EXPECT_EQ(Trimmed(report.IdentityTable()->Sheet()->CellText(0, 0)), seq);
        report.ForgetPageWindow();
        delete built;
    }
}

TEST_F(HistoryPrintout, PageCountsByRequest) {
    PrintHistoryReport single(FromHistoryList(7, 7));
    EXPECT_EQ(single.GetPageCount(), 1u);
    ReportRequest days = FromHistoryList(0, 99);
    // One day more in the dates turns the request into the list of twenty days.
    days.dateTo.Day = 4;
    PrintHistoryReport twenty(days);
    ASSERT_EQ(twenty.DayCount(), 20u);
    uint32_t pages = 0;
    for (uint32_t i = 0; i < 20; ++i) {
        EXPECT_LE(twenty.Days()[i].resultCount, 50);
        // The days are told apart by their Year, which runs from 0 to 19.
        EXPECT_EQ(twenty.Days()[i].dayDate.Year, i);
        // Rounds up, because each day starts on a new page: 50 results give 64 / 15 = 4 pages, 15
        // give 1 and none give 0.
        pages += (twenty.Days()[i].resultCount + 14) / 15;
    }
    EXPECT_EQ(twenty.GetPageCount(), pages);
}

TEST_F(HistoryPrintout, TheThirtySixthPageEndsTheListAndTheNextStartsItAgain) {
    ReportRequest days = FromHistoryList(0, 99);
    days.dateTo.Day = 4;
    // Enough pages for a second pass, whatever the generator gives.
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Created afresh in each attempt, since the result counts of the days can differ from one
        // report to the next.
        PrintHistoryReport report(days);
        if (report.GetPageCount() < 37) continue;
        for (uint32_t page = 1; page <= 37; ++page) {
            PegWindow* built = report.BuildPage(page);
            ASSERT_NE(built, nullptr);
            if (page == 36) {
                EXPECT_EQ(report.IdentityTable()->RecordCount(), 5);
                EXPECT_EQ(Trimmed(report.IdentityTable()->Sheet()->RowTitle(4)), "530");
            }
            if (page == 37) {
                EXPECT_EQ(Trimmed(report.ResultTable()->Sheet()->RowTitle(0)), "001");
            }
            report.ForgetPageWindow();
            delete built;
        }
        // One request with enough pages is sufficient.
        return;
    }
    // Too few pages in twenty attempts is chance and not a failure, so the test is skipped.
    GTEST_SKIP() << "no request of 37 pages";
}

TEST_F(HistoryPrintout, RuoDecidesThePctAndPdwColumns) {
    for (uint32_t ruo : {0u, 1u}) {
        SetupData.Ident.Ruo = ruo;
        PrintHistoryReport report(FromHistoryList(0, 20));
        PegWindow* built = report.BuildPage(1);
        ASSERT_NE(built, nullptr);
        // Without RUO the table loses two columns, PCT and PDW.
        EXPECT_EQ(report.ResultTable()->DescriptorCount(), ruo ? 19 : 17);
        report.ForgetPageWindow();
        delete built;
    }
}

TEST_F(HistoryPrintout, PagesOfEachPrinterKeepTheirTextsInside) {
    struct Case {
        uint8_t printer;
        int width;
    };
    // The pages lie on their side: the width depends on the printer, while the height is 480 for
    // all three.
    for (const Case& c : {Case{PRINTER_LX300, 744}, Case{PRINTER_DPU414, 816}, Case{PRINTER_INKJET, 800}}) {
        SCOPED_TRACE(int(c.printer));
        printer_.SetPrinter(c.printer);
        PrintReportManager job;
        ReportRequest request = FromHistoryList(10, 60);
        ASSERT_EQ(1, job.StartJob(request));
        PegBitmapRecord* bitmap = job.RenderPage(1);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->width, c.width);
        EXPECT_EQ(bitmap->height, 480);
        kit_.screen->DeleteBitmap(bitmap);
        // The job still holds its report after rendering, so page 2 can be built from the same
        // one; the cast is needed because building changes it.
        auto* report = const_cast<PrintReport*>(job.Report());
        PegWindow* built = report->BuildPage(2);
        ASSERT_NE(built, nullptr);
        Texts texts;
        Collect(built, texts);
        // Tells whether any text runs off the paper, which the size of the bitmap alone can't
        // show.
        EXPECT_LE(texts.widest, c.width);
        report->ForgetPageWindow();
        delete built;
    }
}

TEST(PageFooter, FormatsPageAndCountWithinItsSize) {
    FormatPageFooter(2, 4);
    EXPECT_EQ(std::u16string(PageFooterText), u"PAGES : 2 / 4");
    // The largest 32-bit number twice gives 8 + 10 + 3 + 10 = 31 characters. The length must be
    // smaller than the buffer, not equal to it, to leave room for the closing zero.
    FormatPageFooter(4294967295u, 4294967295u);
    EXPECT_LT(std::u16string(PageFooterText).size(), PAGE_FOOTER_TEXT_SIZE);
}

}  // namespace
