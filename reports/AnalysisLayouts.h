#pragma once
// The page layouts of the analysis and record printouts. Each layout is given as a table of
// positions (one block placing the identity, the parameter lines, the alarm and pathology lines
// and the curves) from which its descriptor table is generated once; a page form is then built
// over the table and the printed record.

#include <cstdint>

#include "forms/FieldRows.h"
#include "reports/ReportTypes.h"

// Where a field goes: a place of the page (pixels from its top-left corner, or character cells
// from 1), or nowhere (SPOT_NONE, the default). length is the field's width in characters (0: the
// row's own rule).
enum SpotUnit : uint8_t { SPOT_NONE = 0, SPOT_PIXELS = 1, SPOT_CELLS = 2 };
struct LayoutSpot {
    constexpr LayoutSpot() = default;
    constexpr LayoutSpot(RowPlace at, uint8_t characters = 0)
        : x(at.x), y(at.y), unit(at.pixels ? SPOT_PIXELS : SPOT_CELLS), length(characters) {}
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t unit = SPOT_NONE;
    uint8_t length = 0;
};
// A spot with a field length of its own.
constexpr LayoutSpot Spot(RowPlace at, uint8_t length) { return LayoutSpot(at, length); }

// The printed parameters in page order; the last two only under RUO.
inline constexpr unsigned PRINTED_PARAMETER_COUNT = 18;
extern const uint8_t PrintedParameterOrder[PRINTED_PARAMETER_COUNT];
// The short labels ("WBC ") and the long ones of the Chinese blocks, in page order.
extern const int16_t ShortParameterLabels[PRINTED_PARAMETER_COUNT];
extern const int16_t LongParameterLabels[PRINTED_PARAMETER_COUNT];

// The x of each part of a parameter line, all in pixels, and the widths the line gives them.
struct ParameterColumns {
    uint16_t label = 0;
    uint16_t value = 0;
    uint16_t flags = 0;
    uint16_t unit = 0;
    uint16_t lowLimit = 0;
    uint16_t slash = 0;  // "/" and the high limit after it.
    uint8_t labelLength = 4;
    uint8_t flagsLength = 4;
    bool longLabels = false;
};

// One block of a layout. The full page's identity stands outside the language blocks; every
// other layout places the identity inside each block.
struct AnalysisBlockLayout {
    LayoutSpot header1, header2;  // Under HEADER.
    LayoutSpot frame;             // Group box around name, comments, PID, SID and type.
    uint16_t frameWidth = 0, frameHeight = 0;
    LayoutSpot name, id, comments;
    LayoutSpot pid, pidValue, sid, sidValue, type, typeValue;
    LayoutSpot operatorLabel, operatorValue, dateLabel, date, time, seqLabel, seq;
    LayoutSpot resultHeading, flagsHeading, unitHeading, limitsHeading;
    ParameterColumns columns;
    uint16_t lineY[PRINTED_PARAMETER_COUNT] = {};      // 0: the block has no parameter lines.
    LayoutSpot alarms, states;                         // Under FLAGS.
    LayoutSpot wbcMessages, rbcMessages, pltMessages;  // Under PATHOLOGIES.
    LayoutSpot research;                               // Under RESEARCH.
    LayoutSpot commentsBox;                            // Under COMMENTS; 78 x 9 cells.
    LayoutSpot wbcCurve, rbcCurve, pltCurve;           // Under CURVES; 16 x 6 cells.
};

struct AnalysisLayoutPositions {
    const char* name;
    uint16_t pageWidth;    // Pixels; no message line is given room past it.
    uint8_t headerLength;  // Characters of each header line.
    AnalysisBlockLayout always;
    AnalysisBlockLayout latin;
    AnalysisBlockLayout chinese;
};

extern const AnalysisLayoutPositions FullAnalysisPositions;
extern const AnalysisLayoutPositions HalfAnalysisPositions;
extern const AnalysisLayoutPositions NarrowAnalysisPositions;

// The generated descriptor tables, bound to a SampleResult and ended by a terminator that gives
// no rectangle (the form takes the page rectangle). Each is generated on its first use.
FieldDescriptor* FullAnalysisLayout();
FieldDescriptor* HalfAnalysisLayout();
FieldDescriptor* NarrowAnalysisLayout();
// Rows of each table, its terminator included.
std::size_t AnalysisLayoutRowCount(const FieldDescriptor* layout);

// The layouts by printer type, full page and half page; none for NO PRINTER.
using AnalysisLayoutAccessor = FieldDescriptor* (*)();
extern AnalysisLayoutAccessor const AnalysisLayoutTable[2][PRINTER_TYPE_COUNT];

// The table for the printer setting and the request's half-page flag, or null for a printer
// without a layout.
FieldDescriptor* ChooseAnalysisLayout(uint32_t halfPage);

// Set just before a page form is built; the layouts test them.
extern uint32_t ResearchNoteFlag;   // 1 when US MODE and RUO are both on.
extern uint32_t ChineseLayoutFlag;  // 1 while the current language is Chinese.
void UpdateAnalysisLayoutFlags();
