// The descriptor tables of the QC and Levey-Jennings printouts, generated once from their
// positions.

#include "reports/QcLayouts.h"

#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/QcRecords.h"
#include "forms/TableOnFirstUse.h"
#include "reports/PageHeader.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr uint16_t CV_ROW_MASK = 4;

using Rows = std::vector<FieldDescriptor>;

// Level lies in the target structure inside QcFile, so its offset is the sum of both. Both page
// headers use this row.
FieldDescriptor LotLevel() {
    // The level is one character kept in a byte.
    return MemberRow(FIELD_TEXT, VALUE_STRING, offsetof(QcFile, Target) + offsetof(QcTarget, Level), 1);
}

Rows MakeQcHeader() {
    Rows rows;
    WritePageHeader(rows, PageShape::LANDSCAPE, Label(Pixel(18, 12), TEXT_QC_REPORT, 41));
    rows.push_back(EndGroup());
    rows.push_back(Labelled(Pixel(18, 52), {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcFile, Target.Lot)}, TEXT_LOT, "-15s")
                       .ValueFont(PAGE_VALUE_FONT));
    rows.push_back(Labelled(Pixel(108, 52), LotLevel(), TEXT_LEVEL, "1s").ValueFont(PAGE_VALUE_FONT));
    rows.push_back(Label(Pixel(216, 52), TEXT_EXPIRY, 14));
    rows.push_back(Value(Pixel(300, 52), {FIELD_BIND(FIELD_TEXT, VALUE_DATE, QcFile, Target.Expiry)}, nullptr)
                       .Length(DATE_LENGTH)
                       .Font(PAGE_VALUE_FONT));
    rows.push_back(Label(Pixel(216, 68), TEXT_CREATED_ON, 14));
    rows.push_back(Value(Pixel(300, 68), {FIELD_BIND(FIELD_TEXT, VALUE_DATE, QcFile, Target.Date)}, nullptr)
                       .Length(DATE_LENGTH)
                       .Font(PAGE_VALUE_FONT));
    // The creation time is read from the same field as the date to its left; only the value type
    // differs.
    rows.push_back(Value(Pixel(366, 68), {FIELD_BIND(FIELD_TEXT, VALUE_TIME_SECONDS, QcFile, Target.Date)}, nullptr)
                       .Font(PAGE_VALUE_FONT));
    rows.push_back(Label(Pixel(444, 68), TEXT_BY, 5));
    rows.push_back(Value(Pixel(474, 68), {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcFile, Target.Operator)}, "-10s")
                       .Font(PAGE_VALUE_FONT));
    rows.push_back(FormEnd(1, 1, 40, 10));
    return rows;
}

// Lot and level are added before the group ends here, so they stay in the title's group, whereas
// the QC header closes its group right after the title.
Rows MakeLjHeader() {
    Rows rows;
    WritePageHeader(rows, PageShape::LANDSCAPE, Label(Pixel(18, 12), TEXT_LJ_REPORT, 41));
    rows.push_back(
        Labelled(Pixel(264, 12), {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcFile, Target.Lot)}, TEXT_QC_LOT, "15s")
            .ValueFont(PAGE_VALUE_FONT));
    rows.push_back(Labelled(Pixel(372, 12), LotLevel(), TEXT_LEVEL, "1s").ValueFont(PAGE_VALUE_FONT));
    rows.push_back(EndGroup());
    rows.push_back(FormEnd(1, 1, 40, 7));
    return rows;
}

template <class Row>
FieldDescriptor FloatColumn(unsigned parameter, int16_t heading) {
    // The offset is that of the whole Value array and Element picks the entry, so parameter 3
    // reads Value[3]. The row type matters because the name sizes differ: Value starts at byte 16
    // in ParamStatRow and at byte 24 in ParamLotRow.
    return Column(MemberRow(FIELD_TEXT, VALUE_PARAM, offsetof(Row, Value), sizeof(float)), heading, nullptr)
        .Element(parameter)
        .Parameter(parameter);
}

// Makes 22 rows: the name, 18 parameters, the two rows that open and close the RUO condition, and
// the end row.
Rows MakeLotColumns() {
    Rows rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ParamLotRow, Name)}, TEXT_STAT, "10s"));
    WriteQcParameterColumns(rows, FloatColumn<ParamLotRow>);
    rows.push_back(ColumnsEnd());
    return rows;
}

Rows MakeStatColumns() {
    Rows rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ParamStatRow, Name)}, TEXT_STAT, "5s"));
    WriteQcParameterColumns(rows, FloatColumn<ParamStatRow>);
    rows.push_back(ColumnsEnd(CV_ROW_MASK));
    return rows;
}

Rows MakeResultColumns() {
    Rows rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, QcItem, Head.Included)}, NO_TEXT, "4s"));
    // The entries of a result are ParamValue records and not plain floats, so FloatColumn cannot
    // be used here.
    WriteQcParameterColumns(rows, [](unsigned parameter, int16_t heading) -> FieldDescriptor {
        return Column(MemberRow(FIELD_TEXT, VALUE_RESULT, offsetof(QcItem, Values), sizeof(ParamValue)), heading,
                      nullptr)
            .Element(parameter)
            .Parameter(parameter);
    });
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, QcItem, Head.Date)}, TEXT_DATE, "5s"));
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_TIME, QcItem, Head.Date)}, TEXT_HOUR, "5s"));
    rows.push_back(ColumnsEnd());
    return rows;
}

// The names of the chart blocks, by parameter index.
int16_t ParameterName(unsigned parameter) {
    // Headings are stored by print position and not by parameter, so the position is searched
    // first. PARAM_RBC stands at position 7 and gets heading 494; a parameter that is not printed
    // gets NO_TEXT.
    for (unsigned i = 0; i < QC_PRINTED_PARAMETERS; ++i)
        if (QcColumnOrder[i] == parameter) return QcColumnHeadings[i];
    return NO_TEXT;
}

uint16_t SlotLine(unsigned slot) { return static_cast<uint16_t>(8 + 6 * slot); }

FieldDescriptor* MakeValueTable(unsigned parameter, unsigned slot) {
    const uint16_t y = SlotLine(slot);
    Rows rows;
    rows.push_back(Label(Cell(2, y), ParameterName(parameter), 5).Format("5s").Font(PAGE_LABEL_FONT));
    // Top to bottom as printed: the upper limits, the target, the lower limits. The 4 marks the
    // target line, so it must differ from the four band indices.
    const unsigned bands[5] = {QC_BAND_PLUS_2L, QC_BAND_PLUS_L, 4, QC_BAND_MINUS_L, QC_BAND_MINUS_2L};
    for (unsigned i = 0; i < 5; ++i) {
        // The bands are stored one after another, each with PARAM_SLOT_COUNT floats. Band 1 of
        // parameter 3 therefore lies PARAM_SLOT_COUNT + 3 floats into Bands, while the target
        // value comes from the nested target structure.
        const std::size_t offset =
            bands[i] == 4 ? offsetof(QcFile, Target) + offsetof(QcTarget, Target) + parameter * sizeof(float)
                          : offsetof(QcFile, Bands) + (bands[i] * PARAM_SLOT_COUNT + parameter) * sizeof(float);
        rows.push_back(Value(Cell(8, static_cast<uint16_t>(y + i)),
                             MemberRow(FIELD_TEXT, VALUE_PARAM, offset, sizeof(float)), nullptr)
                           .Length(5)
                           .Parameter(parameter)
                           .Font(PAGE_VALUE_FONT));
    }
    rows.push_back(FormEnd(0, 0, 0, 0));
    // The rows are handed over because the local vector ends with this function, and a pointer
    // into it would dangle.
    return KeepTable(std::move(rows));
}

// Starts on the same line as the value table of its slot and is five lines high, so the plot
// stands beside its five limit values.
FieldDescriptor* MakeGraphTable(unsigned parameter, unsigned slot) {
    Rows rows;
    // The chart reads the whole lot file; its data type is the parameter it plots.
    rows.push_back(
        Placed(Cell(14, SlotLine(slot)), MemberRow(FIELD_LJ_GRAPH, static_cast<uint8_t>(parameter), 0, sizeof(QcFile)))
            .Size(110, 5));
    rows.push_back(FormEnd(0, 0, 0, 0));
    return KeepTable(std::move(rows));
}

// Marks an unused place in the plan; it must not equal a parameter index.
constexpr uint8_t NO_SLOT = 0xFF;
constexpr uint8_t PlanFull[LJ_PAGE_COUNT][LJ_GRAPHS_PER_PAGE] = {
    {PARAM_WBC, PARAM_LYM, PARAM_MON, PARAM_GRA, PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT},
    {PARAM_RBC, PARAM_HGB, PARAM_HCT, PARAM_MCV, PARAM_MCH, PARAM_MCHC, PARAM_RDW},
    {PARAM_PLT, PARAM_MPV, PARAM_PCT, PARAM_PDW, NO_SLOT, NO_SLOT, NO_SLOT},
};

// The first index is 0 without RUO and 1 with it. Places without a chart stay null, so users of a
// plan must check each pointer.
struct LjPlans {
    FieldDescriptor* values[2][LJ_PAGE_COUNT][LJ_GRAPHS_PER_PAGE] = {};
    FieldDescriptor* graphs[2][LJ_PAGE_COUNT][LJ_GRAPHS_PER_PAGE] = {};
    LjPlans() {
        for (unsigned p = 0; p < LJ_PAGE_COUNT; ++p) {
            for (unsigned s = 0; s < LJ_GRAPHS_PER_PAGE; ++s) {
                const uint8_t parameter = PlanFull[p][s];
                if (parameter == NO_SLOT) continue;
                values[1][p][s] = MakeValueTable(parameter, s);
                graphs[1][p][s] = MakeGraphTable(parameter, s);
                // Without RUO the last page stops after MPV.
                if (parameter == PARAM_PCT || parameter == PARAM_PDW) continue;
                // Both plans share the same table, so changing a row through one changes the
                // other. The last page has four charts with RUO and two without, 18 against 16 in
                // all.
                values[0][p][s] = values[1][p][s];
                graphs[0][p][s] = graphs[1][p][s];
            }
        }
    }
};

const LjPlans& Plans() {
    // Built on the first call and kept until the program ends, so the table pointers given out
    // stay the same.
    static const LjPlans plans;
    return plans;
}

}  // namespace

const int16_t QcColumnHeadings[QC_PRINTED_PARAMETERS] = {892, 396, 401, 406, 395, 400, 405, 494, 353,
                                                         335, 399, 397, 398, 496, 444, 403, 441, 442};

// Paired by position with QcColumnHeadings, so both arrays must change together. PCT and PDW must
// stay last, since WriteQcParameterColumns opens the RUO condition at position 16.
const uint8_t QcColumnOrder[QC_PRINTED_PARAMETERS] = {
    PARAM_WBC, PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT, PARAM_LYM, PARAM_MON, PARAM_GRA, PARAM_RBC, PARAM_HGB,
    PARAM_HCT, PARAM_MCV,     PARAM_MCH,     PARAM_MCHC,    PARAM_RDW, PARAM_PLT, PARAM_MPV, PARAM_PCT, PARAM_PDW,
};

FieldDescriptor* QcReportHeader() { return RowsOnFirstUse<MakeQcHeader>().data(); }
FieldDescriptor* LjReportHeader() { return RowsOnFirstUse<MakeLjHeader>().data(); }
FieldDescriptor* QcLotColumns() { return RowsOnFirstUse<MakeLotColumns>().data(); }
FieldDescriptor* QcResultColumns() { return RowsOnFirstUse<MakeResultColumns>().data(); }
FieldDescriptor* QcStatColumns() { return RowsOnFirstUse<MakeStatColumns>().data(); }

const LjPagePlan& LjValueTables(bool ruo) { return Plans().values[ruo ? 1 : 0]; }
const LjPagePlan& LjGraphTables(bool ruo) { return Plans().graphs[ruo ? 1 : 0]; }

// Needs a table that ends in a terminator row, or the scan runs past its end; an empty chart slot,
// which is null, must not be passed. Three rows and a terminator count as 4.
std::size_t QcLayoutRowCount(const FieldDescriptor* table) {
    std::size_t n = 0;
    while (!table[n].IsTerminator()) ++n;
    return n + 1;
}
