#pragma once
// The print request, the report kinds, the printer and paper settings and the page sizes that
// every printout of the system shares.

#include <cstdint>

#include "data/DateStamp.h"

// The report kinds. Kinds 2 and 7 are reached only by the job's half-page remapping.
enum ReportType : std::uint8_t {
    REPORT_NONE = 0,
    REPORT_ANALYSIS = 1,
    REPORT_ANALYSIS_HALF = 2,
    REPORT_CALIBRATION = 3,
    REPORT_REPEATABILITY = 4,
    REPORT_HISTORY = 5,
    REPORT_RECORD = 6,
    REPORT_RECORD_HALF = 7,
    REPORT_QC_RESULTS = 8,
    REPORT_QC_TARGETS = 9,
    REPORT_LJ = 10,
    REPORT_SETUP = 11,
    REPORT_LOG = 12,
    REPORT_ERROR_LOG = 13,
};
inline constexpr unsigned REPORT_KIND_COUNT = 14;  // Rows of PageFormatTable, 0 included.

// The printer byte of the setup record.
enum PrinterType : std::uint8_t {
    PRINTER_NONE = 0,
    PRINTER_LX300 = 1,
    PRINTER_DPU414 = 2,
    PRINTER_INKJET = 3,
};
inline constexpr unsigned PRINTER_TYPE_COUNT = 4;

// The paper-size byte of the setup record; the two short papers print half pages.
enum PaperSize : std::uint8_t {
    PAPER_LETTER_11 = 0,
    PAPER_A4_12 = 1,
    PAPER_5_5_INCH = 2,
    PAPER_6_INCH = 3,
};

// One print request. Screens copy a constant template of their kind, fill the range and hand
// the copy to the job; every report keeps its own copy.
struct ReportRequest {
    std::uint32_t kind = 0;             // ReportType in the low byte.
    std::uint32_t firstIndex = 0;       // First item, 0-based; the report mode for REPORT_SETUP.
    std::int32_t lastIndex = 0;         // Last item, inclusive; the blood type (-1 all) for REPORT_SETUP.
    std::uint32_t firstLineNumber = 0;  // The number printed against the first line.
    std::uint32_t halfPage = 0;         // Written by the job: 1 when the kind was remapped.
    DateStamp dateFrom{};               // First day of a history selection.
    DateStamp dateTo{};                 // Last day of a history selection.
    std::uint32_t showProgress = 0;     // 1: each page is reported to the progress window.
    // Further words some screens fill and no report reads.
    std::uint32_t rangeFlag = 0;       // 1 for the range kinds.
    std::uint8_t externalStorage = 0;  // The history's storage flag.
    std::uint32_t spare[3] = {0, 0, 0};
};

struct PageFormat {
    std::uint16_t width;
    std::uint16_t height;
};

// Page size in pixels by kind (rows 0 to 13) and printer type (columns).
extern const PageFormat PageFormatTable[REPORT_KIND_COUNT][PRINTER_TYPE_COUNT];

// The table's entry, or 0 x 0 for a kind or printer beyond the table.
PageFormat PageFormatFor(unsigned kind, unsigned printer);

// The printer of the setup record; a stored byte beyond the known printers counts as none.
PrinterType CurrentPrinterType();
// Whether the setup record's paper asks for half pages.
bool HalfPagePaper();
