// The layout check over every page of every printout, for each printer and paper and in the
// languages of three scripts: a finding fails unless a "printout" line of the accepted findings
// names it, and a "printout" line that names nothing fails too.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Defaults.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/WorkingQcFile.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegLayoutCheck.h"
#include "reports/AnalysisReports.h"
#include "reports/CalibrationReports.h"
#include "reports/HistoryLogReports.h"
#include "reports/PrintReportManager.h"
#include "reports/QcReports.h"
#include "reports/SetupReport.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

// One job of the list below with the name its findings are filed under.
struct Printout {
    // Takes the place of the window name in a finding, so accepted lines have to use exactly this
    // spelling.
    const char* name;
    ReportRequest request;
};

ReportRequest Range(unsigned kind, uint32_t first, int32_t last) { return RangeRequest(kind, first, last); }

// Builds the requests anew on each call. For the setup report the first number is the mode and the
// last one the blood type, where -1 asks for one page per type.
std::vector<Printout> Printouts() {
    ReportRequest history = Range(REPORT_HISTORY, 0, 30);
    history.rangeFlag = 1;
    history.dateFrom.Day = 3;
    history.dateFrom.Month = 5;
    // Both ends of the date range are the same day.
    history.dateTo = history.dateFrom;
    return {
        {"analysis", Range(REPORT_ANALYSIS, 2, 2)},
        {"record", Range(REPORT_RECORD, 2, 4)},
        {"calibration", Range(REPORT_CALIBRATION, 0, 0)},
        {"repeatability", Range(REPORT_REPEATABILITY, 0, 0)},
        {"history", history},
        {"qc results", Range(REPORT_QC_RESULTS, 0, 0)},
        {"qc targets", Range(REPORT_QC_TARGETS, 0, 0)},
        {"levey-jennings", Range(REPORT_LJ, 0, 0)},
        {"setup", Range(REPORT_SETUP, 0, 0)},
        {"setup blood types", Range(REPORT_SETUP, 1, -1)},
        {"setup mode 2", Range(REPORT_SETUP, 2, 0)},
        {"setup mode 4", Range(REPORT_SETUP, 4, 0)},
        {"daily log", Range(REPORT_LOG, 0, 364)},
        {"error log", Range(REPORT_ERROR_LOG, 0, 249)},
    };
}

class PrintoutLayout : public testing::Test {
protected:
    // Fills the global data the reports print from. The order matters in two places: the lot is
    // loaded before WorkingQcFile points to it, and the kit's fonts are saved before
    // InstallProgramFonts replaces them.
    void SetUp() override {
        InitDefaults();
        LoadDemoResults();
        LoadDemoDailyLog();
        LoadDemoErrorLog();
        LoadDemoReagents();
        file_ = std::make_unique<QcFile>();
        QcTarget slots[6] = {};
        LoadDemoQcLots(file_.get(), slots, 0);
        WorkingQcFile = file_.get();
        RegisterAnalysisReports();
        RegisterHistoryAndLogReports();
        RegisterQcReports();
        RegisterCalibrationReports();
        RegisterSetupReport();
        // The fonts as the start-up installs them: group captions and titles take the kit's.
        for (int slot = 0; slot < KIT_FONT_SLOTS; ++slot) savedFonts_[slot] = KitDefaultFonts[slot];
        InstallProgramFonts();
    }
    void TearDown() override {
        for (int slot = 0; slot < KIT_FONT_SLOTS; ++slot) KitDefaultFonts[slot] = savedFonts_[slot];
        // The lot is freed together with the fixture, so the global pointer has to be cleared
        // first.
        WorkingQcFile = nullptr;
        SetCurrentLanguage(LANGUAGE_ENGLISH);
    }

    // Declared first, so it is built before the other members and destroyed after them.
    HeadlessKit kit_;
    PrinterSettingScope printer_;
    std::unique_ptr<QcFile> file_;
    const PegFontRecord* savedFonts_[KIT_FONT_SLOTS] = {};
};

// Runs 3 languages x 3 printers x 4 papers = 36 settings over 14 printouts, which makes 504 jobs.
TEST_F(PrintoutLayout, EveryPageOfEveryPrintoutCanBeRead) {
    PegAcceptedFindings accepted;
    std::string error;
    // Without the list every accepted finding would be reported as a failure, so the test stops
    // here.
    ASSERT_TRUE(accepted.Load(KORVEX_ACCEPTED_FINDINGS, error)) << error;
    // Each finding once, with the first page that shows it.
    std::map<std::string, std::string> failing;
    const uint32_t languages[] = {LANGUAGE_ENGLISH, 8 /* Russian */, 2 /* Chinese */};
    for (uint32_t language : languages) {
        SetCurrentLanguage(language);
        for (uint8_t printer : {PRINTER_LX300, PRINTER_DPU414, PRINTER_INKJET}) {
            for (uint8_t paper : {PAPER_LETTER_11, PAPER_A4_12, PAPER_5_5_INCH, PAPER_6_INCH}) {
                printer_.SetPrinter(printer);
                printer_.SetPaper(paper);
                for (const Printout& printout : Printouts()) {
                    PrintReportManager job;
                    ReportRequest request = printout.request;
                    // A job that does not start or yields no report is passed over and does not
                    // fail the test.
                    if (job.StartJob(request) != 1 || job.Report() == nullptr) continue;
                    // The job hands out a const report, while counting and building pages needs
                    // one that can change.
                    auto* report = const_cast<PrintReport*>(job.Report());
                    for (uint32_t page = 1; page <= report->GetPageCount(); ++page) {
                        PegWindow* built = report->BuildPage(page);
                        if (built == nullptr) continue;
                        std::vector<PegLayoutFinding> findings = PegCheckLayout(built);
                        // The caller owns the built window. The report has to let go of it before
                        // the delete, or it would keep a pointer to freed memory.
                        report->ForgetPageWindow();
                        delete built;
                        // The printout names the place: the findings of all its pages are one list.
                        for (PegLayoutFinding& f : findings) f.window = printout.name;
                        for (const PegLayoutFinding& f : accepted.Unaccepted("printout", findings)) {
                            // emplace leaves an existing entry alone, so a finding that turns up
                            // under several settings keeps the place where the loops met it first.
                            failing.emplace("printout | " + f.Line(), "language " + std::to_string(language) +
                                                                          ", printer " + std::to_string(printer) +
                                                                          ", paper " + std::to_string(paper) +
                                                                          ", page " + std::to_string(page));
                        }
                    }
                }
            }
        }
    }
    for (const auto& [line, where] : failing) ADD_FAILURE() << line << " | WHY\n  first on " << where;
    // Asked only after the loops are done, because an accepted line may be matched by a single
    // combination of language, printer and paper.
    for (const std::string& line : accepted.Unused("printout"))
        ADD_FAILURE() << "accepted finding no longer occurs (remove its line): " << line;
}

}  // namespace
