// The descriptor tables of the QC and Levey-Jennings printouts, generated once from their
// positions.

#include "reports/QcLayouts.h"

#include <list>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/QcRecords.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

// Labels print in the multilingual font, values in its 8-pixel pages.
constexpr uint8_t LABEL_FONT = 0;
constexpr uint8_t VALUE_FONT = 3;

constexpr uint16_t CV_ROW_MASK = 4;

using Rows = std::vector<FieldDescriptor>;

FieldDescriptor* Keep(Rows rows) {
    // The tables live as long as the program; the forms keep pointers to them.
    static std::list<Rows> kept;
    kept.push_back(std::move(rows));
    return kept.back().data();
}

FieldDescriptor AtPixels(FieldDescriptor row, uint16_t x, uint16_t y) {
    row.x = x;
    row.y = y;
    row.flags = static_cast<uint8_t>(row.flags | FLAG_PIXELS);
    return row;
}

// A label given length characters of room.
FieldDescriptor Label(int16_t text, uint16_t x, uint16_t y, uint8_t length) {
    return AtPixels(FieldDescriptor{.kind = FIELD_LABEL,
                                    .labelText = text,
                                    .labelStyle = uint32_t{LABEL_FONT} << 24,
                                    .length = length,
                                    .font = LABEL_FONT},
                    x, y);
}

// A read-only value without label.
FieldDescriptor Value(FieldDescriptor row, const char* format) {
    row.format = format;
    row.font = VALUE_FONT;
    row.labelStyle = uint32_t{VALUE_FONT} << 24;
    row.flags = static_cast<uint8_t>(row.flags | FLAG_NO_LABEL);
    return row;
}

// A value after its own label.
FieldDescriptor Labelled(FieldDescriptor row, int16_t text, const char* format) {
    row.labelText = text;
    row.format = format;
    row.font = VALUE_FONT;
    row.labelStyle = uint32_t{LABEL_FONT} << 24;
    return row;
}

FieldDescriptor LotLevel() {
    // The level is one character kept in a byte.
    return FieldDescriptor{.kind = FIELD_TEXT,
                           .dataType = VALUE_STRING,
                           .recordOffset = static_cast<int32_t>(offsetof(QcFile, Target) + offsetof(QcTarget, Level)),
                           .bindSize = 1};
}

FieldDescriptor Group(uint16_t x, uint16_t y, float width, float height, bool pixels) {
    FieldDescriptor row{.kind = FIELD_GROUP,
                        .dataType = VALUE_GROUP_BEGIN,
                        .x = x,
                        .y = y,
                        .labelText = NO_TEXT,
                        .font = LABEL_FONT,
                        .min = width,
                        .max = height};
    if (pixels) row.flags = FLAG_PIXELS;
    return row;
}
FieldDescriptor EndGroup() { return FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END}; }

// The frame with the title, the printing date and operator, the serial number and the version.
void WriteCommonHeader(Rows& out, int16_t title) {
    out.push_back(Group(6, 1, 732, 51, true));
    out.push_back(Label(title, 18, 12, 41));
    out.push_back(Label(TEXT_PRINTED_ON, 18, 35, 15));
    out.push_back(AtPixels(Value({FIELD_AT(FIELD_TEXT, VALUE_DATE, ClockCopy)}, nullptr), 108, 35));
    out.push_back(AtPixels(Value({FIELD_AT(FIELD_TEXT, VALUE_TIME_SECONDS, ClockCopy)}, nullptr), 174, 35));
    out.push_back(Label(TEXT_BY, 264, 35, 5));
    out.push_back(AtPixels(Value({FIELD_AT(FIELD_TEXT, VALUE_TEXT, Instrument.Operator)}, "-10s"), 294, 35));
    out.push_back(Label(TEXT_SERIAL_NUMBER, 544, 12, 18));
    out.push_back(AtPixels(Value({FIELD_AT(FIELD_TEXT, VALUE_TEXT, SetupData.InstrumentSerial)}, "13s"), 652, 12));
    out.push_back(Label(TEXT_SOFT_VERSION, 544, 26, 18));
    out.push_back(AtPixels(Value({FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftVersion)}, "-10s"), 652, 26));
    out.push_back(AtPixels(Value({FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftRelease)}, "-4s"), 688, 26));
}

FieldDescriptor* MakeQcHeader() {
    Rows rows;
    WriteCommonHeader(rows, TEXT_QC_REPORT);
    rows.push_back(EndGroup());
    rows.push_back(
        AtPixels(Labelled({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcFile, Target.Lot)}, TEXT_LOT, "-15s"), 18, 52));
    rows.push_back(AtPixels(Labelled(LotLevel(), TEXT_LEVEL, "1s"), 108, 52));
    rows.push_back(Label(TEXT_EXPIRY, 216, 52, 14));
    rows.push_back(AtPixels(Value({FIELD_BIND(FIELD_TEXT, VALUE_DATE, QcFile, Target.Expiry)}, nullptr), 300, 52));
    rows.push_back(Label(TEXT_CREATED_ON, 216, 68, 14));
    rows.push_back(AtPixels(Value({FIELD_BIND(FIELD_TEXT, VALUE_DATE, QcFile, Target.Date)}, nullptr), 300, 68));
    rows.push_back(
        AtPixels(Value({FIELD_BIND(FIELD_TEXT, VALUE_TIME_SECONDS, QcFile, Target.Date)}, nullptr), 366, 68));
    rows.push_back(Label(TEXT_BY, 444, 68, 5));
    rows.push_back(AtPixels(Value({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcFile, Target.Operator)}, "-10s"), 474, 68));
    rows.push_back(FIELD_TERMINATOR(1, 1, 40, 10, COLORS_NORMAL));
    return Keep(std::move(rows));
}

FieldDescriptor* MakeLjHeader() {
    Rows rows;
    WriteCommonHeader(rows, TEXT_LJ_REPORT);
    rows.push_back(
        AtPixels(Labelled({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcFile, Target.Lot)}, TEXT_QC_LOT, "15s"), 264, 12));
    rows.push_back(AtPixels(Labelled(LotLevel(), TEXT_LEVEL, "1s"), 372, 12));
    rows.push_back(EndGroup());
    rows.push_back(FIELD_TERMINATOR(1, 1, 40, 7, COLORS_NORMAL));
    return Keep(std::move(rows));
}

FieldDescriptor IfRuo() { return FieldDescriptor{FIELD_AT(FIELD_CONDITION, VALUE_IF_SET, SetupData.Ident.Ruo)}; }
FieldDescriptor EndIf() { return FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF}; }

// One column per printed parameter, the last two under RUO; column(parameter, heading) makes one.
template <class Column>
void WriteParameterColumns(Rows& out, Column column) {
    for (unsigned i = 0; i < QC_PRINTED_PARAMETERS; ++i) {
        if (i == 16) out.push_back(IfRuo());
        out.push_back(column(QcColumnOrder[i], QcColumnHeadings[i]));
    }
    out.push_back(EndIf());
}

template <class Row>
FieldDescriptor FloatColumn(unsigned parameter, int16_t heading) {
    return FieldDescriptor{.kind = FIELD_TEXT,
                           .dataType = VALUE_PARAM,
                           .recordOffset = static_cast<int32_t>(offsetof(Row, Value) + parameter * sizeof(float)),
                           .bindSize = sizeof(float),
                           .labelText = heading,
                           .command = static_cast<uint16_t>(parameter)};
}

FieldDescriptor TableEnd(uint16_t rawRows) {
    FieldDescriptor end = FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL);
    end.command = rawRows;
    return end;
}

FieldDescriptor* MakeLotColumns() {
    Rows rows;
    rows.push_back({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ParamLotRow, Name), .labelText = TEXT_STAT, .format = "10s"});
    WriteParameterColumns(rows, FloatColumn<ParamLotRow>);
    rows.push_back(TableEnd(0));
    return Keep(std::move(rows));
}

FieldDescriptor* MakeStatColumns() {
    Rows rows;
    rows.push_back({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ParamStatRow, Name), .labelText = TEXT_STAT, .format = "5s"});
    WriteParameterColumns(rows, FloatColumn<ParamStatRow>);
    rows.push_back(TableEnd(CV_ROW_MASK));
    return Keep(std::move(rows));
}

FieldDescriptor* MakeResultColumns() {
    Rows rows;
    rows.push_back({FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, QcItem, Head.Included), .labelText = NO_TEXT, .format = "4s"});
    WriteParameterColumns(rows, [](unsigned parameter, int16_t heading) {
        return FieldDescriptor{
            .kind = FIELD_TEXT,
            .dataType = VALUE_RESULT,
            .recordOffset = static_cast<int32_t>(offsetof(QcItem, Values) + parameter * sizeof(ParamValue)),
            .bindSize = sizeof(ParamValue),
            .labelText = heading,
            .command = static_cast<uint16_t>(parameter)};
    });
    rows.push_back(
        {FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, QcItem, Head.Date), .labelText = TEXT_DATE, .format = "5s"});
    rows.push_back({FIELD_BIND(FIELD_TEXT, VALUE_TIME, QcItem, Head.Date), .labelText = TEXT_HOUR, .format = "5s"});
    rows.push_back(TableEnd(0));
    return Keep(std::move(rows));
}

// The names of the chart blocks, by parameter index.
int16_t ParameterName(unsigned parameter) {
    for (unsigned i = 0; i < QC_PRINTED_PARAMETERS; ++i)
        if (QcColumnOrder[i] == parameter) return QcColumnHeadings[i];
    return NO_TEXT;
}

uint16_t SlotLine(unsigned slot) { return static_cast<uint16_t>(8 + 6 * slot); }

FieldDescriptor* MakeValueTable(unsigned parameter, unsigned slot) {
    const uint16_t y = SlotLine(slot);
    Rows rows;
    rows.push_back(FieldDescriptor{.kind = FIELD_LABEL,
                                   .x = 2,
                                   .y = y,
                                   .labelText = ParameterName(parameter),
                                   .labelStyle = uint32_t{LABEL_FONT} << 24,
                                   .format = "5s",
                                   .length = 5,
                                   .font = LABEL_FONT});
    const unsigned bands[5] = {QC_BAND_PLUS_2L, QC_BAND_PLUS_L, 4, QC_BAND_MINUS_L, QC_BAND_MINUS_2L};
    for (unsigned i = 0; i < 5; ++i) {
        const std::size_t offset =
            bands[i] == 4 ? offsetof(QcFile, Target) + offsetof(QcTarget, Target) + parameter * sizeof(float)
                          : offsetof(QcFile, Bands) + (bands[i] * PARAM_SLOT_COUNT + parameter) * sizeof(float);
        FieldDescriptor row{.kind = FIELD_TEXT,
                            .dataType = VALUE_PARAM,
                            .recordOffset = static_cast<int32_t>(offset),
                            .bindSize = sizeof(float),
                            .x = 8,
                            .y = static_cast<uint16_t>(y + i),
                            .length = 5,
                            .command = static_cast<uint16_t>(parameter)};
        rows.push_back(Value(row, nullptr));
    }
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return Keep(std::move(rows));
}

FieldDescriptor* MakeGraphTable(unsigned parameter, unsigned slot) {
    Rows rows;
    rows.push_back(FieldDescriptor{.kind = FIELD_LJ_GRAPH,
                                   .dataType = static_cast<uint8_t>(parameter),
                                   .recordOffset = 0,
                                   .bindSize = sizeof(QcFile),
                                   .x = 14,
                                   .y = SlotLine(slot),
                                   .labelText = NO_TEXT,
                                   .min = 110,
                                   .max = 5});
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return Keep(std::move(rows));
}

constexpr uint8_t NO_SLOT = 0xFF;
constexpr uint8_t PlanFull[LJ_PAGE_COUNT][LJ_GRAPHS_PER_PAGE] = {
    {PARAM_WBC, PARAM_LYM, PARAM_MON, PARAM_GRA, PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT},
    {PARAM_RBC, PARAM_HGB, PARAM_HCT, PARAM_MCV, PARAM_MCH, PARAM_MCHC, PARAM_RDW},
    {PARAM_PLT, PARAM_MPV, PARAM_PCT, PARAM_PDW, NO_SLOT, NO_SLOT, NO_SLOT},
};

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
                values[0][p][s] = values[1][p][s];
                graphs[0][p][s] = graphs[1][p][s];
            }
        }
    }
};

const LjPlans& Plans() {
    static const LjPlans plans;
    return plans;
}

}  // namespace

const int16_t QcColumnHeadings[QC_PRINTED_PARAMETERS] = {892, 396, 401, 406, 395, 400, 405, 494, 353,
                                                         335, 399, 397, 398, 496, 444, 403, 441, 442};

const uint8_t QcColumnOrder[QC_PRINTED_PARAMETERS] = {
    PARAM_WBC, PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT, PARAM_LYM, PARAM_MON, PARAM_GRA, PARAM_RBC, PARAM_HGB,
    PARAM_HCT, PARAM_MCV,     PARAM_MCH,     PARAM_MCHC,    PARAM_RDW, PARAM_PLT, PARAM_MPV, PARAM_PCT, PARAM_PDW,
};

FieldDescriptor* const QcReportHeader = MakeQcHeader();
FieldDescriptor* const LjReportHeader = MakeLjHeader();
FieldDescriptor* const QcLotColumns = MakeLotColumns();
FieldDescriptor* const QcResultColumns = MakeResultColumns();
FieldDescriptor* const QcStatColumns = MakeStatColumns();

const LjPagePlan& LjValueTables(bool ruo) { return Plans().values[ruo ? 1 : 0]; }
const LjPagePlan& LjGraphTables(bool ruo) { return Plans().graphs[ruo ? 1 : 0]; }

std::size_t QcLayoutRowCount(const FieldDescriptor* table) {
    std::size_t n = 0;
    while (!table[n].IsTerminator()) ++n;
    return n + 1;
}
