/*
 * Pins down the page size for a report kind on a given printer, and how the stored printer and
 * paper bytes are read. Sizes are compared with a table written out by hand. The tests that change
 * the global printer settings save them first and put them back at the end.
 */
#include "reports/ReportTypes.h"

#include <gtest/gtest.h>

#include "data/Globals.h"

namespace {
struct SizeCase {
    unsigned kind;
    PageFormat lx300, dpu414, inkjet;
};

// The half-page kinds have the width of their full-page kind. On the DPU414 they have its height
// as well, 320 x 400, so there the choice of kind makes no difference.
const SizeCase Sizes[] = {
    {REPORT_ANALYSIS, {480, 744}, {320, 400}, {480, 800}},
    {REPORT_ANALYSIS_HALF, {480, 368}, {320, 400}, {480, 400}},
    {REPORT_CALIBRATION, {480, 744}, {480, 592}, {480, 800}},
    {REPORT_REPEATABILITY, {744, 480}, {816, 480}, {800, 480}},
    {REPORT_HISTORY, {744, 480}, {816, 480}, {800, 480}},
    {REPORT_RECORD, {480, 744}, {320, 400}, {480, 800}},
    {REPORT_RECORD_HALF, {480, 368}, {320, 400}, {480, 400}},
    {REPORT_QC_RESULTS, {744, 480}, {816, 480}, {800, 480}},
    {REPORT_QC_TARGETS, {744, 480}, {816, 480}, {800, 480}},
    {REPORT_LJ, {744, 480}, {816, 480}, {800, 480}},
    {REPORT_SETUP, {480, 744}, {480, 816}, {480, 800}},
    {REPORT_LOG, {480, 744}, {480, 816}, {480, 800}},
    {REPORT_ERROR_LOG, {480, 744}, {480, 816}, {480, 800}},
};

// Compares the two sides separately and adds kind and printer, since the line number alone would
// not tell which row of the table failed.
void ExpectSize(PageFormat expected, PageFormat actual, unsigned kind, unsigned printer) {
    EXPECT_EQ(expected.width, actual.width) << "kind " << kind << " printer " << printer;
    EXPECT_EQ(expected.height, actual.height) << "kind " << kind << " printer " << printer;
}
}  // namespace

TEST(PageFormatTable, GivesEachKindItsSizeOnEachPrinter) {
    for (const SizeCase& c : Sizes) {
        // Without a printer there is no page, whatever the kind.
        ExpectSize({0, 0}, PageFormatFor(c.kind, PRINTER_NONE), c.kind, PRINTER_NONE);
        ExpectSize(c.lx300, PageFormatFor(c.kind, PRINTER_LX300), c.kind, PRINTER_LX300);
        ExpectSize(c.dpu414, PageFormatFor(c.kind, PRINTER_DPU414), c.kind, PRINTER_DPU414);
        ExpectSize(c.inkjet, PageFormatFor(c.kind, PRINTER_INKJET), c.kind, PRINTER_INKJET);
    }
    // The kind that stands for no report still has a size of its own on a real printer.
    ExpectSize({200, 320}, PageFormatFor(REPORT_NONE, PRINTER_LX300), 0, PRINTER_LX300);
}

TEST(PageFormatTable, GivesNoPageBeyondTheTable) {
    ExpectSize({0, 0}, PageFormatFor(14, PRINTER_LX300), 14, PRINTER_LX300);
    ExpectSize({0, 0}, PageFormatFor(255, PRINTER_LX300), 255, PRINTER_LX300);
    // Printer numbers run from 0 to 3, so 4 is the first one outside the table.
    ExpectSize({0, 0}, PageFormatFor(REPORT_ANALYSIS, 4), REPORT_ANALYSIS, 4);
}

TEST(CurrentPrinterType, CountsAnUnknownPrinterByteAsNone) {
    SetupPrinter saved = SetupData.Printer;
    const std::pair<std::uint8_t, PrinterType> cases[] = {{0, PRINTER_NONE},   {1, PRINTER_LX300}, {2, PRINTER_DPU414},
                                                          {3, PRINTER_INKJET}, {4, PRINTER_NONE},  {255, PRINTER_NONE}};
    for (auto [stored, expected] : cases) {
        // The raw byte is stored as it might come from saved settings; 4 and 255 must read as no
        // printer.
        SetupData.Printer.Printer = stored;
        EXPECT_EQ(expected, CurrentPrinterType()) << int(stored);
    }
    SetupData.Printer = saved;
}

TEST(HalfPagePaper, IsTheTwoShortPapers) {
    SetupPrinter saved = SetupData.Printer;
    // Only 2 and 3 count as half pages. The unknown 4 is treated as a full page.
    const std::pair<std::uint8_t, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}};
    for (auto [paper, half] : cases) {
        SetupData.Printer.PaperSize = paper;
        EXPECT_EQ(half, HalfPagePaper()) << int(paper);
    }
    SetupData.Printer = saved;
}
