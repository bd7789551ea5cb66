#pragma once
// The descriptor tables of the quality-control and Levey-Jennings printouts: the page headers,
// the run tables, the value and graph blocks of the charts and the landscape page footer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/Counts.h"
#include "data/Globals.h"
#include "forms/FieldRows.h"

// The rows of the statistics and lot tables, in memory only.
struct ParamStatRow {
    char16_t Name[8];  // At most 6 characters.
    float Value[PARAM_SLOT_COUNT];
};
struct ParamLotRow {
    char16_t Name[12];  // At most 11 characters.
    float Value[PARAM_SLOT_COUNT];
};

// The printed columns of the QC tables, left to right; the last two only under RUO.
inline constexpr unsigned QC_PRINTED_PARAMETERS = 18;
extern const uint8_t QcColumnOrder[QC_PRINTED_PARAMETERS];
// The message ids of their headings, in the same order.
extern const int16_t QcColumnHeadings[QC_PRINTED_PARAMETERS];

// Appends one column per printed parameter in page order, the last two (PCT and PDW) under RUO;
// column(parameter, heading) makes each.
template <class MakeColumn>
void WriteQcParameterColumns(std::vector<FieldDescriptor>& rows, MakeColumn column) {
    constexpr unsigned FIRST_RUO_COLUMN = QC_PRINTED_PARAMETERS - 2;
    for (unsigned i = 0; i < QC_PRINTED_PARAMETERS; ++i) {
        if (i == FIRST_RUO_COLUMN) rows.push_back(IfSet(SetupData.Ident.Ruo));
        rows.push_back(column(QcColumnOrder[i], QcColumnHeadings[i]));
    }
    rows.push_back(EndIf());
}

// Header forms, bound to a QcFile. Every table of the QC printouts is built on its first use.
FieldDescriptor* QcReportHeader();
FieldDescriptor* LjReportHeader();

// Column tables of the QC page.
FieldDescriptor* QcLotColumns();     // Over ParamLotRow.
FieldDescriptor* QcResultColumns();  // Over QcItem.
FieldDescriptor* QcStatColumns();    // Over ParamStatRow; CV% in stored units.

// The page plan of the Levey-Jennings printout: three pages of seven slots, null for an empty
// slot. Each table is bound to a QcFile.
inline constexpr unsigned LJ_PAGE_COUNT = 3;
inline constexpr unsigned LJ_GRAPHS_PER_PAGE = 7;
using LjPagePlan = FieldDescriptor* const[LJ_PAGE_COUNT][LJ_GRAPHS_PER_PAGE];
const LjPagePlan& LjValueTables(bool ruo);
const LjPagePlan& LjGraphTables(bool ruo);

// Rows of a table, its terminator included.
std::size_t QcLayoutRowCount(const FieldDescriptor* table);
