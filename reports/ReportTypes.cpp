/*
 * Tells which page size a report gets and which printer and paper the setup names. The size comes
 * from a table indexed by report kind and printer type, while the printer and paper are read from
 * the live setup on each call.
 */
#include "reports/ReportTypes.h"

#include "data/Globals.h"

// Row 0 is never printed; the no-printer column gives no page.
const PageFormat PageFormatTable[REPORT_KIND_COUNT][PRINTER_TYPE_COUNT] = {
    {{0, 0}, {200, 320}, {200, 320}, {200, 320}}, {{0, 0}, {480, 744}, {320, 400}, {480, 800}},  // REPORT_ANALYSIS
    {{0, 0}, {480, 368}, {320, 400}, {480, 400}},                                                // REPORT_ANALYSIS_HALF
    {{0, 0}, {480, 744}, {480, 592}, {480, 800}},                                                // REPORT_CALIBRATION
    {{0, 0}, {744, 480}, {816, 480}, {800, 480}},                                                // REPORT_REPEATABILITY
    {{0, 0}, {744, 480}, {816, 480}, {800, 480}},                                                // REPORT_HISTORY
    {{0, 0}, {480, 744}, {320, 400}, {480, 800}},                                                // REPORT_RECORD
    {{0, 0}, {480, 368}, {320, 400}, {480, 400}},                                                // REPORT_RECORD_HALF
    {{0, 0}, {744, 480}, {816, 480}, {800, 480}},                                                // REPORT_QC_RESULTS
    {{0, 0}, {744, 480}, {816, 480}, {800, 480}},                                                // REPORT_QC_TARGETS
    {{0, 0}, {744, 480}, {816, 480}, {800, 480}},                                                // REPORT_LJ
    {{0, 0}, {480, 744}, {480, 816}, {480, 800}},                                                // REPORT_SETUP
    {{0, 0}, {480, 744}, {480, 816}, {480, 800}},                                                // REPORT_LOG
    {{0, 0}, {480, 744}, {480, 816}, {480, 800}},                                                // REPORT_ERROR_LOG
};

// Either index out of range gives a 0 by 0 size, the same answer as for no printer, so callers
// have one case to test. REPORT_SETUP with printer 1 gives 480 by 744.
PageFormat PageFormatFor(unsigned kind, unsigned printer) {
    if (kind >= REPORT_KIND_COUNT || printer >= PRINTER_TYPE_COUNT) return PageFormat{0, 0};
    return PageFormatTable[kind][printer];
}

PrinterType CurrentPrinterType() {
    std::uint8_t printer = SetupData.Printer.Printer;
    // The byte comes from the setup record, so a value no printer has must not index the table.
    return printer < PRINTER_TYPE_COUNT ? static_cast<PrinterType>(printer) : PRINTER_NONE;
}

bool HalfPagePaper() {
    std::uint8_t paper = SetupData.Printer.PaperSize;
    // Any other stored value, an unknown one included, counts as full-page paper.
    return paper == PAPER_5_5_INCH || paper == PAPER_6_INCH;
}
