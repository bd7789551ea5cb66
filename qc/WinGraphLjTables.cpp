// The descriptor tables of the Levey-Jennings screen: the text and graph forms of a page row,
// the cursor strip and the tools pop-up.

#include <cstddef>

#include "data/ParamValue.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegMessageRecord.h"
#include "qc/QcScreenParts.h"
#include "qc/WinGraphLj.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

// The text forms hold addresses into this array, so a new run's values must be written in place,
// as ShowCursorValues does.
ParamValue LjCursorValues[PARAM_SLOT_COUNT] = {};
uint8_t LjCursorIndex = 0;

constexpr uint8_t N = LJ_NO_PARAMETER;
// Within a page the fillers must stay at the end. WinGraphLj sizes the graph area from the count
// of used entries but places each graph by its row, so a gap in the middle would push the last
// graph past the area's bottom edge. The two layouts differ only on the last page, where the
// research one adds PCT and PDW.
const uint8_t LjPageLayout[2][LJ_PAGE_COUNT_ON_SCREEN][LJ_ROWS_PER_PAGE] = {
    {
        {PARAM_WBC, PARAM_RBC, PARAM_HGB, PARAM_HCT, PARAM_PLT},
        {PARAM_RBC, PARAM_MCV, PARAM_MCH, PARAM_MCHC, PARAM_RDW},
        {PARAM_WBC, PARAM_LYM, PARAM_MON, PARAM_GRA, N},
        {PARAM_WBC, PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT, N},
        {PARAM_PLT, PARAM_MPV, N, N, N},
    },
    {
        {PARAM_WBC, PARAM_RBC, PARAM_HGB, PARAM_HCT, PARAM_PLT},
        {PARAM_RBC, PARAM_MCV, PARAM_MCH, PARAM_MCHC, PARAM_RDW},
        {PARAM_WBC, PARAM_LYM, PARAM_MON, PARAM_GRA, N},
        {PARAM_WBC, PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT, N},
        {PARAM_PLT, PARAM_MPV, PARAM_PCT, PARAM_PDW, N},
    },
};

namespace {

constexpr uint8_t LINE_FONT = 3;
constexpr uint16_t VALUE_LENGTH = 5;

// The first cell row of page row k: 6 rows of 8 pixels a graph.
uint16_t FirstLine(unsigned row) { return static_cast<uint16_t>(5 + 6 * row); }

// One band or target value of a parameter. The offset names the start of an array of floats in the
// lot file, and the parameter index picks the float inside it. Column 8 leaves one free cell after
// the five-character cursor value, which starts at column 2.
FieldDescriptor BandValue(int32_t offset, unsigned parameter, uint16_t y) {
    return FieldDescriptor{.kind = FIELD_TEXT,
                           .dataType = VALUE_PARAM,
                           .recordOffset = offset + static_cast<int32_t>(parameter * sizeof(float)),
                           .bindSize = sizeof(float),
                           .x = 8,
                           .y = y,
                           .length = VALUE_LENGTH,
                           .flags = FLAG_NO_LABEL,
                           .font = LINE_FONT,
                           .command = static_cast<uint16_t>(parameter)};
}

// Treats Bands as one run of floats, PARAM_SLOT_COUNT for each band: parameter 3 of band 2 is
// float 2 * PARAM_SLOT_COUNT + 3. The order of dimensions in QcFile must stay band first, then
// parameter.
constexpr int32_t BandOffset(unsigned band) {
    return static_cast<int32_t>(offsetof(QcFile, Bands) + band * PARAM_SLOT_COUNT * sizeof(float));
}

}  // namespace

std::vector<FieldDescriptor> LjTextRows(unsigned row, unsigned parameter) {
    const uint16_t r = FirstLine(row);
    std::vector<FieldDescriptor> rows;
    rows.push_back(FieldDescriptor{.kind = FIELD_LABEL,
                                   .x = 2,
                                   .y = r,
                                   .labelText = ParameterLabelText(parameter),
                                   .labelStyle = uint32_t{LINE_FONT} << 24,
                                   .format = "-4s",
                                   .font = LINE_FONT});
    FieldDescriptor cursor{FIELD_AT(FIELD_TEXT, VALUE_RESULT, LjCursorValues[0]),
                           .x = 2,
                           .y = static_cast<uint16_t>(r + 2),
                           .length = VALUE_LENGTH,
                           .flags = FLAG_NO_LABEL,
                           .font = LINE_FONT,
                           .command = static_cast<uint16_t>(parameter)};
    // The descriptor above starts out at element 0; here it is moved to the parameter's own value.
    // An index out of range falls back to element 0, so the address stays inside the array.
    cursor.valueAddress = &LjCursorValues[parameter < PARAM_SLOT_COUNT ? parameter : 0];
    rows.push_back(cursor);
    // Top to bottom: +2L, +L, the target, -L and -2L.
    rows.push_back(BandValue(BandOffset(QC_BAND_PLUS_2L), parameter, r));
    rows.push_back(BandValue(BandOffset(QC_BAND_PLUS_L), parameter, static_cast<uint16_t>(r + 1)));
    rows.push_back(
        BandValue(static_cast<int32_t>(offsetof(QcFile, Target.Target)), parameter, static_cast<uint16_t>(r + 2)));
    rows.push_back(BandValue(BandOffset(QC_BAND_MINUS_L), parameter, static_cast<uint16_t>(r + 3)));
    rows.push_back(BandValue(BandOffset(QC_BAND_MINUS_2L), parameter, static_cast<uint16_t>(r + 4)));
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return rows;
}

// For this kind of field dataType carries the parameter index instead of a value type, which is
// why it is narrowed to a byte. The whole lot file is bound at offset 0, so the chart can reach
// the runs as well as the bands.
std::vector<FieldDescriptor> LjGraphRows(unsigned row, unsigned parameter) {
    // The chart is as wide as 4 pixels a run of the file, and 5 lines high.
    return {FieldDescriptor{.kind = FIELD_LJ_GRAPH,
                            .dataType = static_cast<uint8_t>(parameter),
                            .recordOffset = 0,
                            .bindSize = sizeof(QcFile),
                            .x = 14,
                            .y = FirstLine(row),
                            .font = LINE_FONT,
                            .min = 0,
                            .max = 5},
            FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
}

// Both fields read the same date stamp and differ only in how they show it. The hour takes cells
// 27 to 32 and the day starts at 34, one cell apart. MoveCursor binds the table to another run's
// record, so the offsets must stay relative to a QcItem.
FieldDescriptor LjCursorStripTable[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_TIME, QcItem, Head.Date), .x = 27, .y = 38, .format = "6s", .flags = FLAG_NO_LABEL,
     .font = LINE_FONT},
    {FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, QcItem, Head.Date), .x = 34, .y = 38, .format = "6s",
     .flags = FLAG_NO_LABEL, .font = LINE_FONT},
    FIELD_TERMINATOR(11, 37, 40, 39, COLORS_NORMAL),
};

// PRINT sends the message that WinGraphLj::HandleMessage answers by printing the lot, so the two
// must keep the same message id.
FieldDescriptor LjToolsTable[] = {
    Button(Cell(5, 5), TEXT_PRINT, MSG_PRINT, 16),
    Button(Cell(5, 8), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 20.0f, 9.0f, COLORS_NORMAL),
};

namespace {
// The size given is that of the record the table is bound to: a QcItem for the strip, and 0 for
// the pop-up, whose buttons read no record.
const FieldTableRegistration LjCursorStripRegistration("LjCursorStripTable", LjCursorStripTable, sizeof(QcItem));
const FieldTableRegistration LjToolsRegistration("LjToolsTable", LjToolsTable, 0);
}  // namespace
