/*
 * Checks the calibration report: the statistics it works out from the global calibration record
 * and coefficients, and the page it lays out from them. Tests fill Calibration and SetupData
 * first, then create a PrintCaliReport and call BuildPage, after which the statistics rows and the
 * tables can be read. The built window belongs to the test, which makes the report forget it and
 * then deletes it. SetUp saves the globals and gives them simple values, and TearDown puts the
 * saved ones back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/CalibrationSelection.h"
#include "data/Globals.h"
#include "data/Units.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegBitmapFile.h"
#include "kit/PegTextThing.h"
#include "reports/CalibrationReports.h"
#include "reports/PrintCaliReport.h"
#include "reports/PrintReportManager.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Strips spaces from both ends, because titles and cells may be padded on either side. Null and
// blank texts both come out empty.
std::string Trim(const char16_t* text) {
    std::u16string s = text ? text : u"";
    std::size_t first = s.find_first_not_of(u' ');
    if (first == std::u16string::npos) return {};
    std::size_t last = s.find_last_not_of(u' ');
    return Narrow(s.substr(first, last - first + 1));
}

// Adds to overruns without clearing it, so the caller must start it at zero.
void CollectTexts(const PegThing* thing, std::vector<std::string>& out, int pageWidth, int& overruns) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* text = dynamic_cast<const PegTextThing*>(child)) {
            std::string shown = Trim(text->TextString().c_str());
            if (!shown.empty()) {
                out.push_back(shown);
                int width = 0;
                for (char c : shown) width += PegScreen::GlyphWidth(text->Font(), static_cast<char16_t>(c));
                // Left plus width minus one is the last column drawn; if it equals pageWidth, the
                // text is already outside.
                if (child->Rect().left + width - 1 >= pageWidth) ++overruns;
            }
        }
        CollectTexts(child, out, pageWidth, overruns);
    }
}

// The order WBC, RBC, HGB, HCT, PLT is the index order shared by the targets, limits, coefficients
// and selection. Status 0 marks an ordinary value.
CalibrationRun MakeRun(uint32_t included, float wbc, float rbc, float hgb, float hct, float plt) {
    CalibrationRun run{};
    run.Head.Included = included;
    const float values[5] = {wbc, rbc, hgb, hct, plt};
    for (int k = 0; k < 5; ++k) run.Values[k] = ParamValue{values[k], 0};
    return run;
}

class CaliPrintout : public testing::Test {
protected:
    void SetUp() override {
        RegisterCalibrationReports();
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        // Saved before the reset below, which overwrites the whole record.
        savedRecord_ = Calibration;
        savedCoefficients_ = SetupData.Coefficients;
        savedUnits_ = SetupData.Ident.Units;
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        SetupData.Ident.Units = UNIT_STANDARD;
        ResetCalibrationSelection();
        Calibration = CalibrationRecord{};
        // A target of 10 and a coefficient of 1 keep the expectations simple: the new coefficient
        // is 10 divided by the mean.
        for (int k = 0; k < 5; ++k) {
            SetupData.Coefficients.CalibrationCoefficients[k] = 1.0f;
            Calibration.Lot.Target[k] = 10.0f;
            Calibration.Lot.Limit[k] = 0.5f;
        }
    }
    void TearDown() override {
        Calibration = savedRecord_;
        SetupData.Coefficients = savedCoefficients_;
        SetupData.Ident.Units = savedUnits_;
        // A test may have deselected a parameter, which would change the coefficients of the next
        // one.
        ResetCalibrationSelection();
    }

    // RunCount serves as the write position, so it must be zero first. The list has to fit into
    // Calibration.Runs, and entries beyond the count keep their old content.
    void SetRuns(std::initializer_list<CalibrationRun> runs) {
        Calibration.RunCount = 0;
        for (const CalibrationRun& run : runs) Calibration.Runs[Calibration.RunCount++] = run;
    }

    HeadlessKit kit_;
    PrinterSettingScope printer_;
    CalibrationRecord savedRecord_{};
    CoefficientRecord savedCoefficients_{};
    int8_t savedUnits_ = 0;
};

TEST_F(CaliPrintout, TablesPassTheTableCheck) {
    // Every table is paired with the record its rows read from, so a new or resized record type
    // must be changed here too.
    for (const FieldTableProblem& p :
         CheckFieldTable(CaliReportHeader(), CaliReportHeaderRows(), sizeof(CalibrationRecord)))
        ADD_FAILURE() << "header row " << p.row << ": " << p.reason;
    for (const FieldTableProblem& p : CheckFieldTable(CaliRunColumns(), 7, sizeof(CalibrationRun)))
        ADD_FAILURE() << "run column " << p.row << ": " << p.reason;
    for (const FieldTableProblem& p : CheckFieldTable(CaliStatColumns(), 7, sizeof(CaliStatRow)))
        ADD_FAILURE() << "stat column " << p.row << ": " << p.reason;
    for (const FieldTableProblem& p : CheckFieldTable(CaliLotColumns(), 7, sizeof(CaliLotRow)))
        ADD_FAILURE() << "lot column " << p.row << ": " << p.reason;
}

// The expected figures concern parameter 0 alone; included counts runs, not usable values.
struct StatCase {
    const char* name;
    uint32_t state;
    std::vector<CalibrationRun> runs;
    uint32_t included;
    float mean0, stdv0, coef0;  // WBC.
};

TEST_F(CaliPrintout, StatisticsAndCoefficientsFollowTheIncludedRuns) {
    // Both runs hold 8, which would pull the mean away from 12.5 if their status were ignored.
    CalibrationRun marked = MakeRun(1, 8.0f, 4.0f, 12.0f, 40.0f, 200.0f);
    marked.Values[0].Status = PARAM_NO_VALUE;
    CalibrationRun over = MakeRun(1, 8.0f, 4.0f, 12.0f, 40.0f, 200.0f);
    over.Values[0].Status = PARAM_OVER_RANGE;
    // One run of 8 gives 10 / 8 = 1.25. For 8 and 12 the mean is 10 and the deviation the root of
    // (4 + 4) / 1. With no run included the present coefficient stays, but when runs are included
    // and all their values are marked, the mean is 0 and the coefficient reads -1. In state 1 the
    // coefficient is already applied and is not computed again.
    const StatCase cases[] = {
        {"no run", 0, {}, 0, 0.0f, 0.0f, 1.0f},
        {"none included", 0, {MakeRun(0, 8, 4, 12, 40, 200), MakeRun(0, 9, 4, 12, 40, 200)}, 0, 0.0f, 0.0f, 1.0f},
        {"one included", 0, {MakeRun(1, 8, 4, 12, 40, 200), MakeRun(0, 100, 4, 12, 40, 200)}, 1, 8.0f, 0.0f, 1.25f},
        {"two included",
         0,
         {MakeRun(1, 8, 4, 12, 40, 200), MakeRun(1, 12, 4, 12, 40, 200)},
         2,
         10.0f,
         std::sqrt(8.0f),
         1.0f},
        {"marked values left out", 0, {marked, over, MakeRun(1, 12.5f, 4, 12, 40, 200)}, 3, 12.5f, 0.0f, 0.8f},
        {"every value marked", 0, {marked, over}, 2, 0.0f, 0.0f, -1.0f},
        {"applied keeps the coefficient", 1, {MakeRun(1, 8, 4, 12, 40, 200)}, 1, 8.0f, 0.0f, 1.0f},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        Calibration.State = c.state;
        Calibration.RunCount = 0;
        for (const CalibrationRun& run : c.runs) Calibration.Runs[Calibration.RunCount++] = run;
        PrintCaliReport report(ReportRequest{.kind = REPORT_CALIBRATION});
        PegWindow* page = report.BuildPage(1);
        ASSERT_NE(nullptr, page);
        // Set by BuildPage. A run with a marked value still counts, so one case expects 3 runs
        // while only one value enters the mean.
        EXPECT_EQ(c.included, CaliIncludedRuns);
        const CaliStatRow* rows = report.StatRows();
        EXPECT_FLOAT_EQ(c.mean0, rows[CALI_STAT_MEAN].Value[0]);
        EXPECT_FLOAT_EQ(c.stdv0, rows[CALI_STAT_STDV].Value[0]);
        EXPECT_FLOAT_EQ(c.coef0, rows[CALI_STAT_COEF].Value[0]);
        // With a zero mean the expected figure itself would be NaN, so the comparison is left out.
        if (c.mean0 != 0.0f) {
            EXPECT_FLOAT_EQ(c.stdv0 / c.mean0 * 100.0f, rows[CALI_STAT_CV].Value[0]);
        }
        report.ForgetPageWindow();
        delete page;
    }
}

TEST_F(CaliPrintout, UnselectedParameterKeepsItsCoefficientAndSelectedOnesAreRounded) {
    SetupData.Coefficients.CalibrationCoefficients[1] = 1.23456f;
    SetupData.Coefficients.CalibrationCoefficients[2] = 1.23456f;
    CalibrationSelection[1] = 0;
    // A mean of 10 against a target of 10 changes nothing by itself, so rounding to three decimals
    // is all that can turn 1.23456 into 1.235. Parameter 1 is deselected and keeps every digit.
    SetRuns({MakeRun(1, 10, 10, 10, 10, 10)});
    PrintCaliReport report(ReportRequest{.kind = REPORT_CALIBRATION});
    PegWindow* page = report.BuildPage(1);
    EXPECT_FLOAT_EQ(1.23456f, report.StatRows()[CALI_STAT_COEF].Value[1]);
    EXPECT_FLOAT_EQ(1.235f, report.StatRows()[CALI_STAT_COEF].Value[2]);
    report.ForgetPageWindow();
    delete page;
}

TEST_F(CaliPrintout, PageShowsTitleManualMarkAndRowsByState) {
    struct Case {
        uint32_t state;
        bool runs;
        const char* title;
        bool manual;
        std::vector<std::string> statTitles;
    };
    // State 1 without runs means coefficients entered by hand, which the page marks with M. The
    // COEF row appears in state 0 only, and there it comes first.
    const Case cases[] = {
        {0, true, "CALIBRATION IN PROGRESS", false, {"COEF", "MEAN", "STDV", "CV%"}},
        {0, false, "CALIBRATION IN PROGRESS", false, {"COEF", "MEAN", "STDV", "CV%"}},
        {1, true, "CALIBRATION REPORT", false, {"MEAN", "STDV", "CV%"}},
        {1, false, "CALIBRATION REPORT", true, {"MEAN", "STDV", "CV%"}},
    };
    // Differs from 1 in the second decimal, so a cell with one decimal still reads 1.0.
    SetupData.Coefficients.CalibrationCoefficients[0] = 1.023f;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " runs " << c.runs);
        Calibration.State = c.state;
        // The run that is not included is listed as well, so the run table has two records.
        if (c.runs) SetRuns({MakeRun(1, 8, 4, 12, 40, 200), MakeRun(0, 9, 4, 12, 40, 200)});
        else SetRuns({});
        PrintCaliReport report(ReportRequest{.kind = REPORT_CALIBRATION});
        EXPECT_EQ(1u, report.GetPageCount());
        PegWindow* page = report.BuildPage(1);
        ASSERT_NE(nullptr, page);
        std::vector<std::string> texts;
        int overruns = 0;
        CollectTexts(page, texts, report.PageRect().right, overruns);
        EXPECT_EQ(0, overruns);
        auto shows = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(shows(c.title));
        // Looks for a text that is exactly M, so words containing the letter don't count.
        EXPECT_EQ(c.manual, shows("M"));
        const C2PegSpreadSheet* lot = report.LotTable()->Sheet();
        ASSERT_EQ(2, lot->RowCount());
        EXPECT_EQ("TARGETS", Trim(lot->RowTitle(0)));
        EXPECT_EQ("LIMITS", Trim(lot->RowTitle(1)));

        const C2PegSpreadSheet* stat = report.StatTable()->Sheet();
        // Must stop the test on a mismatch, because the loop below indexes statTitles by the
        // sheet's rows.
        ASSERT_EQ(static_cast<int>(c.statTitles.size()), stat->RowCount());
        for (int r = 0; r < stat->RowCount(); ++r) EXPECT_EQ(c.statTitles[r], Trim(stat->RowTitle(r)));
        if (c.state == 0 && !c.runs) {
            EXPECT_EQ("1.0", Trim(stat->CellText(0, 0)));  // COEF in raw units, one decimal.
        }

        const BaseSpreadEditor* runs = report.RunTable();
        EXPECT_EQ(c.runs ? 2 : 0, runs->RecordCount());
        // Twelve lines for each run and one row more: 36 lines with two runs, 12 with none.
        EXPECT_EQ(12 * ((c.runs ? 2 : 0) + 1), runs->Rect().bottom - runs->Rect().top);
        // The four parts are stacked, each starting where the client area of the one above ends,
        // so the growing run table pushes the statistics down.
        EXPECT_EQ(report.Header()->ClientRect().bottom, report.LotTable()->Rect().top);
        EXPECT_EQ(report.LotTable()->ClientRect().bottom, runs->Rect().top);
        EXPECT_EQ(runs->ClientRect().bottom, report.StatTable()->Rect().top);
        report.ForgetPageWindow();
        delete page;
    }
}

TEST_F(CaliPrintout, PrintJobDrawsOnePortraitPage) {
    SetRuns({MakeRun(1, 8, 4, 12, 40, 200)});
    PrintReportManager job;
    ReportRequest request{.kind = REPORT_CALIBRATION};
    ASSERT_EQ(1, job.StartJob(request));
    // Takes the way of a real print job, where the manager and not the test creates the report and
    // its window.
    PegBitmapRecord* bitmap = job.RenderPage(1);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(480, bitmap->width);
    EXPECT_EQ(744, bitmap->height);
    kit_.screen->DeleteBitmap(bitmap);
}

}  // namespace
