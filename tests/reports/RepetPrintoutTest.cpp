/*
 * Checks the one-page repeatability printout: its statistics for chosen sets of records, the
 * placing of its tables and the page it renders. Tests fill the global Repeatability store through
 * SetRecords, create a report and build page 1; only then are the statistics rows and the tables
 * read. The fixture swaps in an empty store and puts the earlier one back afterwards, so records
 * do not leak into other tests. A built page is released from the report before the test deletes
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Units.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegBitmapFile.h"
#include "kit/PegTextThing.h"
#include "reports/CalibrationReports.h"
#include "reports/PrintRepetReport.h"
#include "reports/PrintReportManager.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Null and all-blank texts give an empty string, which lets a test tell a blank row title from a
// printed mark.
std::string Trim(const char16_t* text) {
    std::u16string s = text ? text : u"";
    std::size_t first = s.find_first_not_of(u' ');
    if (first == std::u16string::npos) return {};
    std::size_t last = s.find_last_not_of(u' ');
    return Narrow(s.substr(first, last - first + 1));
}

// Goes down the whole tree below the given thing and keeps the texts that are not blank, trimmed.
void CollectTexts(const PegThing* thing, std::vector<std::string>& out) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* text = dynamic_cast<const PegTextThing*>(child)) {
            std::string shown = Trim(text->TextString().c_str());
            if (!shown.empty()) out.push_back(shown);
        }
        CollectTexts(child, out);
    }
}

// A record with WBC set and every other printed parameter at 1.
RepeatabilityRecord MakeRecord(uint32_t included, float wbc, uint16_t wbcStatus = 0) {
    RepeatabilityRecord record{};
    record.Head.Included = included;
    record.Head.Date = DateStamp{5, 30, 14, 0, 7, 3, 24};
    // First every value is set to 1, then WBC is overwritten; the other way round the WBC value
    // and its status would be lost.
    for (ParamValue& v : record.Values) v = ParamValue{1.0f, 0};
    record.Values[PARAM_WBC] = ParamValue{wbc, wbcStatus};
    return record;
}

// Keeps copies of the store and the identity settings, both globals that the tests change freely.
class RepetPrintout : public testing::Test {
protected:
    void SetUp() override {
        RegisterCalibrationReports();
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        // Copied before the store is emptied at the end of this method.
        savedStore_ = Repeatability;
        savedIdent_ = SetupData.Ident;
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        SetupData.Ident.Units = UNIT_STANDARD;
        SetupData.Ident.Ruo = 1;
        Repeatability = RepeatabilityStore{};
    }
    void TearDown() override {
        Repeatability = savedStore_;
        SetupData.Ident = savedIdent_;
    }

    void SetRecords(const std::vector<RepeatabilityRecord>& records) {
        Repeatability.Count = 0;
        // Count serves as the write index and ends as the number of records. The list must not be
        // longer than MAX_REPEATABILITY_RESULTS; records beyond the new count keep their old
        // contents.
        for (const RepeatabilityRecord& r : records) Repeatability.Records[Repeatability.Count++] = r;
    }

    HeadlessKit kit_;
    PrinterSettingScope printer_;
    RepeatabilityStore savedStore_{};
    SetupIdent savedIdent_{};
};

// Checks each table against its own row count and the size of the record it reads.
TEST_F(RepetPrintout, TablesPassTheTableCheck) {
    struct Case {
        const char* name;
        FieldDescriptor* table;
        std::size_t rows;
        std::size_t record;
    };
    const Case cases[] = {
        {"header", RepetReportHeader(), RepetReportHeaderRows(), sizeof(RepeatabilityStore)},
        {"result", RepetResultColumns(), RepetResultColumnRows(), sizeof(RepeatabilityRecord)},
        {"stat", RepetStatColumns(), RepetStatColumnRows(), sizeof(ParamStatRow)},
    };
    for (const Case& c : cases)
        for (const FieldTableProblem& p : CheckFieldTable(c.table, c.rows, c.record))
            ADD_FAILURE() << c.name << " row " << p.row << ": " << p.reason;
}

// The store's records with the WBC mean and deviation expected from them; the CV is worked out
// from these two in the test.
struct StatCase {
    const char* name;
    std::vector<RepeatabilityRecord> records;
    float mean, stdv;  // WBC.
};

TEST_F(RepetPrintout, StatisticsFollowTheIncludedValues) {
    // The deviation divides by n - 1, where n counts only the usable values. 8 and 12 have the
    // mean 10 and squares 4 + 4 = 8 over 1, hence the root of 8. 2, 4 and 6 give 8 / 2 = 4, hence
    // 2. 1, 3, 5 and 7 give 9 + 1 + 1 + 9 = 20 over 3. One value or none gives 0.
    const StatCase cases[] = {
        {"empty store", {}, 0.0f, 0.0f},
        {"none included", {MakeRecord(0, 8), MakeRecord(0, 9)}, 0.0f, 0.0f},
        {"one included", {MakeRecord(1, 8), MakeRecord(0, 100)}, 8.0f, 0.0f},
        {"two included", {MakeRecord(1, 8), MakeRecord(1, 12)}, 10.0f, std::sqrt(8.0f)},
        // Five included, one without value and one over range left out of WBC only: n - 1 = 2.
        {"marked values left out",
         {MakeRecord(1, 2), MakeRecord(1, 4), MakeRecord(1, 6), MakeRecord(1, 50, PARAM_NO_VALUE),
          MakeRecord(1, 60, PARAM_OVER_RANGE)},
         4.0f,
         2.0f},
        // Five included, one without value: mean and deviation over the 4 others, n - 1 = 3.
        {"one value missing",
         {MakeRecord(1, 1), MakeRecord(1, 3), MakeRecord(1, 5), MakeRecord(1, 7), MakeRecord(1, 99, PARAM_NO_VALUE)},
         4.0f,
         std::sqrt(20.0f / 3.0f)},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecords(c.records);
        PrintRepetReport report(ReportRequest{.kind = REPORT_REPEATABILITY});
        EXPECT_EQ(1u, report.GetPageCount());
        // The statistics rows are read only after the page has been built.
        PegWindow* page = report.BuildPage(1);
        ASSERT_NE(nullptr, page);
        const ParamStatRow* rows = report.StatRows();
        EXPECT_FLOAT_EQ(c.mean, rows[REPET_STAT_MEAN].Value[PARAM_WBC]);
        EXPECT_FLOAT_EQ(c.stdv, rows[REPET_STAT_STDV].Value[PARAM_WBC]);
        // CV is the deviation in percent of the mean: 2 / 4 x 100 = 50. A mean of 0 gives 0
        // instead of a division by zero.
        EXPECT_FLOAT_EQ(c.mean != 0.0f ? c.stdv / c.mean * 100.0f : 0.0f, rows[REPET_STAT_CV].Value[PARAM_WBC]);
        // The other parameters are 1 in every record: no spread.
        const bool anyIncluded = std::any_of(c.records.begin(), c.records.end(),
                                             [](const RepeatabilityRecord& r) { return r.Head.Included == 1; });
        // Also shows that a mark on WBC leaves the other parameters of the same record in use.
        EXPECT_FLOAT_EQ(anyIncluded ? 1.0f : 0.0f, rows[REPET_STAT_MEAN].Value[PARAM_RBC]);
        EXPECT_FLOAT_EQ(0.0f, rows[REPET_STAT_STDV].Value[PARAM_RBC]);
        report.ForgetPageWindow();
        delete page;
    }
}

TEST_F(RepetPrintout, PageLaysOutHeaderResultsAndStatistics) {
    struct Case {
        std::size_t records;
        uint32_t ruo;
    };
    // An empty store, a few records, a longer list, and a few records with the smaller set of
    // columns.
    const Case cases[] = {{0, 1}, {3, 1}, {20, 1}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, RUO " << c.ruo);
        SetupData.Ident.Ruo = c.ruo;
        std::vector<RepeatabilityRecord> records;
        // The second record is left out of the statistics but must still be listed, so the row
        // count below is the full number of records.
        for (std::size_t i = 0; i < c.records; ++i) records.push_back(MakeRecord(i == 1 ? 0 : 1, 5.0f));
        SetRecords(records);
        PrintRepetReport report(ReportRequest{.kind = REPORT_REPEATABILITY});
        PegWindow* page = report.BuildPage(1);
        ASSERT_NE(nullptr, page);

        std::vector<std::string> texts;
        CollectTexts(page, texts);
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "REPETABILITY REPORT"));

        const BaseSpreadEditor* results = report.ResultTable();
        EXPECT_EQ(static_cast<int32_t>(c.records), results->RecordCount());
        // The results start where the header's inner area ends, so they move with the header.
        EXPECT_EQ(report.Header()->ClientRect().bottom, results->Rect().top);
        // The table grows by 12 pixels a row, with one row on top of the records: 42 high for
        // none, 78 for 3 and 282 for 20.
        EXPECT_EQ(30 + 12 * (static_cast<int>(c.records) + 1), results->Rect().bottom - results->Rect().top);
        const BaseSpreadEditor* stats = report.StatTable();
        // The statistics hang on the bottom of the results, 20 pixels above the end of their inner
        // area, and so move down as records are added. Their own height is fixed.
        EXPECT_EQ(results->ClientRect().bottom - 20, stats->Rect().top);
        EXPECT_EQ(80, stats->Rect().bottom - stats->Rect().top);

        const int parameters = c.ruo ? 18 : 16;
        // Three columns stand before the parameters in the results and one in the statistics: 21
        // and 19 with Ruo set, 19 and 17 without.
        EXPECT_EQ(parameters + 3, results->DescriptorCount());
        EXPECT_EQ(parameters + 1, stats->DescriptorCount());

        const C2PegSpreadSheet* sheet = stats->Sheet();
        ASSERT_EQ(3, sheet->RowCount());
        EXPECT_EQ("MEAN", Trim(sheet->RowTitle(0)));
        EXPECT_EQ("STDV", Trim(sheet->RowTitle(1)));
        EXPECT_EQ("CV%", Trim(sheet->RowTitle(2)));
        if (c.records == 0) {
            // Even an empty store prints a number here, not a blank cell.
            EXPECT_EQ("0.0", Trim(sheet->CellText(2, 0)));  // CV% in stored units, one decimal.
        }
        if (c.records >= 2) {
            // The record left out prints a blank marker, an included one its mark.
            const C2PegSpreadSheet* resultSheet = results->Sheet();
            EXPECT_EQ("", Trim(resultSheet->RowTitle(1)));
            EXPECT_NE("", Trim(resultSheet->RowTitle(0)));
        }
        report.ForgetPageWindow();
        delete page;
    }
}

TEST_F(RepetPrintout, CountAboveTheStoreIsHeldToItsRoom) {
    SetRecords(std::vector<RepeatabilityRecord>(MAX_REPEATABILITY_RESULTS, MakeRecord(1, 5.0f)));
    // Set after SetRecords, which counts the records itself. The store is full at this point, so
    // 200 claims more than it has room for.
    Repeatability.Count = 200;
    PrintRepetReport report(ReportRequest{.kind = REPORT_REPEATABILITY});
    PegWindow* page = report.BuildPage(1);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(static_cast<int32_t>(MAX_REPEATABILITY_RESULTS), report.ResultTable()->RecordCount());
    // Every stored record has WBC 5, so the mean must be exactly that when only the store's own
    // records are read.
    EXPECT_FLOAT_EQ(5.0f, report.StatRows()[REPET_STAT_MEAN].Value[PARAM_WBC]);
    report.ForgetPageWindow();
    delete page;
}

// Takes the way of a real print job, through the registered factory and the renderer, where the
// other tests build the report directly.
TEST_F(RepetPrintout, PrintJobDrawsOneLandscapePage) {
    SetRecords({MakeRecord(1, 5.0f)});
    PrintReportManager job;
    ReportRequest request{.kind = REPORT_REPEATABILITY};
    ASSERT_EQ(1, job.StartJob(request));
    PegBitmapRecord* bitmap = job.RenderPage(1);
    ASSERT_NE(nullptr, bitmap);
    // Wider than high means landscape; the exact size is left open here.
    EXPECT_GT(bitmap->width, bitmap->height);
    // The caller has to return the bitmap to the screen.
    kit_.screen->DeleteBitmap(bitmap);
}

}  // namespace
