/*
 * Builds the quality control printouts, the table report and the Levey-Jennings charts, from a
 * demo lot and checks what the page's widgets hold: texts, row and column counts, statistics and
 * limit bands. The fixture owns the lot and points the global WorkingQcFile at it; the reports
 * read from there, so a test changes the lot before it creates the report. A page is built,
 * searched for its texts or charts, forgotten by its report and then deleted by the test, in that
 * order. Printer, paper, identity and language are set beforehand because page size, columns and
 * texts depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/RunStatistics.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegMultiLineChart.h"
#include "kit/PegTextThing.h"
#include "data/WorkingQcFile.h"
#include "reports/PrintLjReport.h"
#include "reports/PrintQcReport.h"
#include "reports/PrintReportManager.h"
#include "reports/QcLayouts.h"
#include "reports/QcReports.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

// Cuts each UTF-16 unit down to one char, so the result is right for ASCII texts only, which is
// what the tests compare with.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Null and all-blank texts both give an empty string; the test for npos has to come before substr,
// which would throw on such a start. For "  MEAN " start is 2 and end is 5, so 4 characters are
// kept.
std::string Trimmed(const char16_t* text) {
    std::u16string s = text != nullptr ? text : u"";
    std::size_t end = s.find_last_not_of(u' ');
    std::size_t start = s.find_first_not_of(u' ');
    return end == std::u16string::npos ? std::string() : Narrow(s.substr(start, end - start + 1));
}

// Walks the tree depth first and lists a text before the texts inside it. The thing passed in is
// not looked at itself, only what lies below it, and blank texts are dropped.
void CollectTexts(const PegThing* thing, std::vector<std::string>& out) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* text = dynamic_cast<const PegTextThing*>(child)) {
            std::string shown = Trimmed(text->TextString().c_str());
            if (!shown.empty()) out.push_back(shown);
        }
        CollectTexts(child, out);
    }
}

// The same walk as CollectTexts, but it gathers the widgets of one type. The pointers belong to
// the page and must not be used after it is deleted.
template <class T>
void Collect(const PegThing* thing, std::vector<const T*>& out) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* t = dynamic_cast<const T*>(child)) out.push_back(t);
        Collect(child, out);
    }
}

// Compares whole texts, so a longer text that merely contains the wanted one does not count.
bool Has(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const std::string& t : texts)
        if (t == wanted) return true;
    return false;
}

class QcPrintout : public testing::Test {
protected:
    void SetUp() override {
        RegisterQcReports();
        // Filled only while the slot is empty and not undone in TearDown, so later tests find the
        // font in place and make no second copy.
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        savedIdent_ = SetupData.Ident;
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        // With 1 the tables have 18 parameters, with 0 only 16; tests that depend on it set it
        // again.
        SetupData.Ident.Ruo = 1;
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        file_ = std::make_unique<QcFile>();
        QcTarget slots[6] = {};
        LoadDemoQcLots(file_.get(), slots, 0);
        WorkingQcFile = file_.get();
    }
    void TearDown() override {
        // file_ is freed with the fixture, so the global must stop pointing to it here.
        WorkingQcFile = nullptr;
        SetupData.Ident = savedIdent_;
        SetCurrentLanguage(LANGUAGE_ENGLISH);
    }

    // The lot is not part of the request; the reports take it from WorkingQcFile.
    static ReportRequest Request(unsigned kind) {
        ReportRequest request;
        request.kind = kind;
        request.firstLineNumber = 1;
        return request;
    }

    // Sets the lot to n runs, each selected, with WBC value i + 1.
    void SetRuns(unsigned n) {
        // The count is one byte and the items are a fixed array, so n must stay within the file's
        // capacity. The tests go up to 100.
        file_->Count = static_cast<uint8_t>(n);
        for (unsigned i = 0; i < n; ++i) {
            file_->Items[i].Head.Included = 1;
            // The values 1 to n have the mean (n + 1) / 2, which makes expected results easy to
            // work out. Status 0 marks an ordinary value that counts in the statistics.
            file_->Items[i].Values[PARAM_WBC] = ParamValue{static_cast<float>(i + 1), 0};
        }
    }

    HeadlessKit kit_;
    PrinterSettingScope printer_;
    SetupIdent savedIdent_{};
    std::unique_ptr<QcFile> file_;
};

// Each table is checked against the size of the record its rows read from, so the pairs in the
// list have to match.
TEST_F(QcPrintout, TablesPassTheTableCheck) {
    struct Case {
        FieldDescriptor* table;
        std::size_t record;
    };
    const Case cases[] = {{QcReportHeader(), sizeof(QcFile)},
                          {LjReportHeader(), sizeof(QcFile)},
                          {QcLotColumns(), sizeof(ParamLotRow)},
                          {QcResultColumns(), sizeof(QcItem)},
                          {QcStatColumns(), sizeof(ParamStatRow)}};
    for (const Case& c : cases) {
        for (const FieldTableProblem& p : CheckFieldTable(c.table, QcLayoutRowCount(c.table), c.record)) {
            // The header pads the version and the lot wider than they are kept; the value is read
            // only up to its member.
            if (p.reason == std::string("the variable is larger than its member")) continue;
            ADD_FAILURE() << "row " << p.row << ": " << p.reason;
        }
    }
}

TEST_F(QcPrintout, PageCountsFollowTheRunsAndTheKind) {
    struct Case {
        unsigned kind;
        unsigned runs;
        uint32_t pages;
        // Rows on the last page; looked at only for reports that have a result table.
        uint32_t lastRows;
    };
    // A results page holds 22 runs: 23 runs need a second page with 1 row, and 100 runs fill four
    // pages (88) and leave 12 for the fifth. Without runs there is no results page, while the
    // target report keeps its 1 page and the charts their 3 whatever the run count.
    const Case cases[] = {{REPORT_QC_RESULTS, 0, 0, 0},  {REPORT_QC_RESULTS, 22, 1, 22},
                          {REPORT_QC_RESULTS, 23, 2, 1}, {REPORT_QC_RESULTS, 100, 5, 12},
                          {REPORT_QC_TARGETS, 0, 1, 0},  {REPORT_QC_TARGETS, 100, 1, 0},
                          {REPORT_LJ, 0, 3, 0},          {REPORT_LJ, 100, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " runs " << c.runs);
        SetRuns(c.runs);
        PrintReportManager job;
        ReportRequest request = Request(c.kind);
        ASSERT_EQ(1, job.StartJob(request));
        auto* report = const_cast<PrintReport*>(job.Report());
        ASSERT_EQ(c.pages, report->GetPageCount());
        for (uint32_t page = 1; page <= c.pages; ++page) {
            PegBitmapRecord* bitmap = job.RenderPage(page);
            ASSERT_NE(nullptr, bitmap);
            EXPECT_EQ(744, bitmap->width);
            EXPECT_EQ(480, bitmap->height);
            // The rendered bitmap is the caller's and goes back through the screen that made it.
            kit_.screen->DeleteBitmap(bitmap);
            // The bitmap holds only pixels, so the page is built a second time to read its
            // widgets.
            PegWindow* built = report->BuildPage(page);
            ASSERT_NE(nullptr, built);
            std::vector<std::string> texts;
            CollectTexts(built, texts);
            EXPECT_TRUE(Has(texts, "PAGES : " + std::to_string(page) + " / " + std::to_string(c.pages)));
            // Null for the chart report, which therefore skips the table checks.
            if (auto* qc = dynamic_cast<PrintQcReport*>(report)) {
                EXPECT_TRUE(Has(texts, "QUALITY CONTROL REPORT"));
                // Target reports must have no result table and result reports must have one.
                EXPECT_EQ(c.kind == REPORT_QC_TARGETS, qc->ResultTable() == nullptr);
                if (qc->ResultTable() != nullptr) {
                    EXPECT_EQ(page == c.pages ? c.lastRows : QC_RESULTS_PER_PAGE,
                              static_cast<uint32_t>(qc->ResultTable()->RecordCount()));
                }
            }
            report->ForgetPageWindow();
            delete built;
        }
        // With no pages at all this asks for page 1, so the empty report is covered too.
        EXPECT_EQ(nullptr, report->BuildPage(c.pages + 1));
    }
}

// Without a lot the job still starts and still has a report, but one of 0 pages. That holds even
// for targets and charts, which print for a lot without runs.
TEST_F(QcPrintout, NoLotGivesNoPage) {
    WorkingQcFile = nullptr;
    for (unsigned kind : {REPORT_QC_RESULTS, REPORT_QC_TARGETS, REPORT_LJ}) {
        PrintReportManager job;
        ReportRequest request = Request(kind);
        ASSERT_EQ(1, job.StartJob(request));
        EXPECT_EQ(0u, const_cast<PrintReport*>(job.Report())->GetPageCount());
        EXPECT_EQ(nullptr, const_cast<PrintReport*>(job.Report())->BuildPage(1));
    }
}

TEST_F(QcPrintout, ADamagedRunCountStopsAtTheFileCapacity) {
    SetRuns(100);
    // Taken at its word, 200 runs would need 10 pages of 22. The 5 expected pages are those of 100
    // runs, so the count is cut to what the file can hold.
    file_->Count = 200;
    PrintQcReport report(Request(REPORT_QC_RESULTS), QC_MODE_RESULTS);
    EXPECT_EQ(5u, report.GetPageCount());
}

TEST_F(QcPrintout, StatisticsCoverTheSelectedRunsOfEveryPage) {
    // The runs have WBC 1 to 23. Deselecting the last and marking the 22nd as without value leaves
    // 1 to 21, whose sum 231 over 21 runs gives the mean 11. The RBC mark on the 21st must not
    // take its WBC value out.
    SetRuns(23);
    file_->Items[22].Head.Included = 0;                          // Left out.
    file_->Items[21].Values[PARAM_WBC].Status = PARAM_NO_VALUE;  // Left out of WBC only.
    file_->Items[20].Values[PARAM_RBC].Status = PARAM_OVER_RANGE;
    PrintQcReport report(Request(REPORT_QC_RESULTS), QC_MODE_RESULTS);
    RunStatistics expected{};
    // The report has to agree with this function for all 18 parameters; the fixed 11 on the next
    // line also ties the function itself to a known result.
    ComputeMeanSdCv(file_->Items, 23, 18, expected);
    EXPECT_FLOAT_EQ(11.0f, expected.Mean[PARAM_WBC]);  // Runs 1 to 21.
    // Page 2 lists a single run, yet its statistics must be those of the whole lot.
    for (uint32_t page : {1u, 2u}) {
        PegWindow* built = report.BuildPage(page);
        ASSERT_NE(nullptr, built);
        for (unsigned p = 0; p < 18; ++p) {
            // Compared exactly, without a tolerance: the report must carry the computed values
            // unrounded.
            EXPECT_EQ(expected.Mean[p], report.StatRows()[0].Value[p]);
            EXPECT_EQ(expected.Stdv[p], report.StatRows()[1].Value[p]);
            EXPECT_EQ(expected.Cv[p], report.StatRows()[2].Value[p]);
        }
        const C2PegSpreadSheet* sheet = report.StatTable()->Sheet();
        EXPECT_EQ("MEAN", Trimmed(sheet->RowTitle(0)));
        EXPECT_EQ("CV%", Trimmed(sheet->RowTitle(2)));
        report.ForgetPageWindow();
        delete built;
    }
}

TEST_F(QcPrintout, OneOrNoSelectedRun) {
    SetRuns(3);
    for (unsigned selected : {0u, 1u}) {
        // With one run selected it is the middle one, whose WBC is 2.
        for (unsigned i = 0; i < 3; ++i) file_->Items[i].Head.Included = (selected == 1 && i == 1) ? 1 : 0;
        PrintQcReport report(Request(REPORT_QC_RESULTS), QC_MODE_RESULTS);
        PegWindow* built = report.BuildPage(1);
        ASSERT_NE(nullptr, built);
        // One value is its own mean, and no value gives 0. Deviation and CV are 0 in both cases,
        // where n - 1 or the mean would otherwise be a zero divisor.
        EXPECT_EQ(selected == 1 ? 2.0f : 0.0f, report.StatRows()[0].Value[PARAM_WBC]);
        EXPECT_EQ(0.0f, report.StatRows()[1].Value[PARAM_WBC]);
        EXPECT_EQ(0.0f, report.StatRows()[2].Value[PARAM_WBC]);
        report.ForgetPageWindow();
        delete built;
    }
}

TEST_F(QcPrintout, RuoChoosesTheColumnsAndTheLastLjPage) {
    SetRuns(5);
    for (uint32_t ruo : {0u, 1u}) {
        // Set before the reports are created, so both rounds start from the new setting.
        SetupData.Ident.Ruo = ruo;
        PrintQcReport qc(Request(REPORT_QC_RESULTS), QC_MODE_RESULTS);
        PegWindow* built = qc.BuildPage(1);
        ASSERT_NE(nullptr, built);
        const int parameters = ruo ? 18 : 16;
        // The lot and statistics tables have one column before the parameters, the result table
        // three.
        EXPECT_EQ(parameters + 1, qc.LotTable()->DescriptorCount());
        EXPECT_EQ(parameters + 1, qc.StatTable()->DescriptorCount());
        EXPECT_EQ(parameters + 3, qc.ResultTable()->DescriptorCount());
        qc.ForgetPageWindow();
        delete built;

        PrintLjReport lj(Request(REPORT_LJ));
        ASSERT_EQ(3u, lj.GetPageCount());
        // One chart per parameter: 7 + 7 + 4 = 18 or 7 + 7 + 2 = 16. The setting changes only the
        // last page, not the number of pages.
        const std::size_t charts[3] = {7, 7, ruo ? 4u : 2u};
        for (uint32_t page = 1; page <= 3; ++page) {
            PegWindow* ljPage = lj.BuildPage(page);
            ASSERT_NE(nullptr, ljPage);
            std::vector<const PegMultiLineChart*> found;
            Collect(ljPage, found);
            EXPECT_EQ(charts[page - 1], found.size()) << "page " << page;
            std::vector<std::string> texts;
            CollectTexts(ljPage, texts);
            EXPECT_EQ(page == 3 && ruo == 1, Has(texts, "PDW"));
            lj.ForgetPageWindow();
            delete ljPage;
        }
    }
}

TEST_F(QcPrintout, LjChartsWriteTheBandsTheValuesPrint) {
    // The bands come from target and limit alone, so no runs are needed.
    file_->Count = 0;
    file_->Target.Target[PARAM_WBC] = 5.0f;
    // 5 - 2 x 3 would be -1; the lowest band is held at 0 instead. The others are 11, 8 and 2.
    file_->Target.Limit[PARAM_WBC] = 3.0f;  // Twice the limit exceeds the target.
    file_->Target.Target[PARAM_LYM] = 2.0f;
    // With a limit of 0 the four bands fall together on the target.
    file_->Target.Limit[PARAM_LYM] = 0.0f;
    PrintLjReport lj(Request(REPORT_LJ));
    PegWindow* page = lj.BuildPage(1);
    ASSERT_NE(nullptr, page);
    // Building the page writes the bands into the lot, so they can be read only after BuildPage.
    EXPECT_FLOAT_EQ(11.0f, file_->Bands[QC_BAND_PLUS_2L][PARAM_WBC]);
    EXPECT_FLOAT_EQ(8.0f, file_->Bands[QC_BAND_PLUS_L][PARAM_WBC]);
    EXPECT_FLOAT_EQ(2.0f, file_->Bands[QC_BAND_MINUS_L][PARAM_WBC]);
    EXPECT_FLOAT_EQ(0.0f, file_->Bands[QC_BAND_MINUS_2L][PARAM_WBC]);
    for (unsigned band = 0; band < 4; ++band) EXPECT_FLOAT_EQ(2.0f, file_->Bands[band][PARAM_LYM]);
    std::vector<std::string> texts;
    CollectTexts(page, texts);
    EXPECT_TRUE(Has(texts, "QUALITY CONTROL REPORT - LJ GRAPHS"));
    EXPECT_TRUE(Has(texts, "WBC"));
    // Any of the usual numbers of decimals will do; the point is that the band's value 11 is
    // printed.
    EXPECT_TRUE(Has(texts, "11.0") || Has(texts, "11.00") || Has(texts, "11"));
    lj.ForgetPageWindow();
    delete page;
}

TEST_F(QcPrintout, ChineseKeepsTableTextsInEnglish) {
    // Tries the languages until one counts as Chinese, so the test does not depend on its number.
    // If none does, the assertion below stops the test.
    for (uint32_t language = 0; language < 15 && !IsChineseLanguage(); ++language) SetCurrentLanguage(language);
    ASSERT_TRUE(IsChineseLanguage());
    SetRuns(3);
    PrintQcReport report(Request(REPORT_QC_RESULTS), QC_MODE_RESULTS);
    PegWindow* built = report.BuildPage(1);
    ASSERT_NE(nullptr, built);
    // These row titles must stay English although the page is built with Chinese as the current
    // language.
    EXPECT_EQ("ASS.", Trimmed(report.LotTable()->Sheet()->RowTitle(0)));
    EXPECT_EQ("STDV", Trimmed(report.StatTable()->Sheet()->RowTitle(1)));
    report.ForgetPageWindow();
    delete built;
}

}  // namespace
