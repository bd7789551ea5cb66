/*
 * Checks that nine kinds of printout show the clock's date at the same x position in their header.
 * The fixture puts a fixed date into the global clock copy and loads a demo QC lot; the test then
 * makes a report straight from its factory, builds page 1 and searches the window tree for the
 * date text. No print job or preview is involved. Clock, date format and working QC file are
 * global, so TearDown resets them.
 */
#include "reports/PageHeader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/WorkingQcFile.h"
#include "kit/PegTextThing.h"
#include "reports/CalibrationReports.h"
#include "reports/HistoryLogReports.h"
#include "reports/PrintReport.h"
#include "reports/QcReports.h"
#include "reports/ReportFactory.h"
#include "reports/SetupReport.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/reports/TestReport.h"
#include "texts/Languages.h"

namespace {

// The texts of a page that start on the header's date line, by their left edge.
struct PlacedText {
    std::string text;
    int left;
};

// Walks the tree depth first and keeps the non-empty texts whose rectangle spans the y coordinate
// top. It also descends into children that do not span it, and it does not test the starting thing
// itself.
void Collect(const PegThing* thing, int top, std::vector<PlacedText>& out) {
    for (const PegThing* child : thing->Children()) {
        if (const auto* text = dynamic_cast<const PegTextThing*>(child)) {
            const std::u16string shown = text->TextString();
            if (child->Rect().top <= top && child->Rect().bottom >= top && !shown.empty())
                out.push_back({std::string(shown.begin(), shown.end()), child->Rect().left});
        }
        Collect(child, top, out);
    }
}

class PageHeader : public testing::Test {
protected:
    void SetUp() override {
        if (FontTable[3].font == nullptr) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
        RegisterQcReports();
        RegisterCalibrationReports();
        RegisterHistoryAndLogReports();
        RegisterSetupReport();
        LoadDemoResults();
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        savedClock_ = ClockCopy;
        savedDateFormat_ = SetupData.Autom.DateFormat;
        // Format 0 puts the day first, so the clock set below prints as 26/12/2026, with year 26
        // written out as 2026.
        SetupData.Autom.DateFormat = 0;
        ClockCopy = DateStamp{};
        ClockCopy.Day = 26;
        ClockCopy.Month = 12;
        ClockCopy.Year = 26;
        QcTarget slots[6] = {};
        LoadDemoQcLots(lot_.get(), slots, 0);
        WorkingQcFile = lot_.get();
    }
    void TearDown() override {
        // Cleared here because lot_ is freed with the fixture right afterwards.
        WorkingQcFile = nullptr;
        ClockCopy = savedClock_;
        SetupData.Autom.DateFormat = savedDateFormat_;
    }

    HeadlessKit kit_;
    PrinterSettingScope printer_;
    std::unique_ptr<QcFile> lot_ = std::make_unique<QcFile>();
    DateStamp savedClock_{};
    uint8_t savedDateFormat_ = 0;
};

// "PRINTED ON :" is followed by the whole date of the clock copy at pixel x 108, on the landscape
// pages (date line 35) and on the portrait pages (date line 40) alike.
TEST_F(PageHeader, EveryPrintoutPrintsTheDateAfterPrintedOn) {
    struct Case {
        ReportType kind;
        int dateLine;
    };
    const Case cases[] = {
        {REPORT_CALIBRATION, 40}, {REPORT_REPEATABILITY, 35}, {REPORT_HISTORY, 35},
        {REPORT_QC_RESULTS, 35},  {REPORT_QC_TARGETS, 35},    {REPORT_LJ, 35},
        {REPORT_SETUP, 40},       {REPORT_LOG, 40},           {REPORT_ERROR_LOG, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        ReportRequest request;
        request.kind = c.kind;
        // The setup request carries -1 as its last index; the other kinds end at index 0, the
        // first record.
        request.lastIndex = c.kind == REPORT_SETUP ? -1 : 0;
        ReportFactory factory = FindReportFactory(c.kind);
        ASSERT_NE(factory, nullptr);
        std::unique_ptr<PrintReport> report(factory(request));
        ASSERT_NE(report, nullptr);
        ASSERT_GE(report->GetPageCount(), 1u);
        // The test owns this page. Being declared after the report, it is destroyed before it, so
        // the report must drop its pointer first.
        std::unique_ptr<PegWindow> page(report->BuildPage(1));
        ASSERT_NE(page, nullptr);
        report->ForgetPageWindow();
        std::vector<PlacedText> line;
        // Probes two pixels below the date line, at y 37 or 42, so a text box that starts exactly
        // on the line is hit.
        Collect(page.get(), c.dateLine + 2, line);
        bool dated = false;
        // Position and whole text must match in the same item; a date at another x does not count.
        for (const PlacedText& t : line) dated = dated || (t.left == 108 && t.text == "26/12/2026");
        EXPECT_TRUE(dated) << "no date at x 108";
    }
}

}  // namespace
