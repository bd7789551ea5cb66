// The descriptor tables of the calibration results screen: the runs table, the statistics table
// and the tools pop-up.

#include "calibration/CalibWin.h"
#include "calibration/CalibrationRows.h"
#include "data/CalibrationRecords.h"
#include "data/CalibrationSelection.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/BoxRows.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

using namespace calibration_rows;

namespace {

// The cells show in the form font, whose 8-pixel pages fit the table's lines.
constexpr uint8_t TABLE_FONT = FORM_FONT;

// The statistics rows shown without unit conversion, one decimal: COEF (bit 0) and CV% (bit 3).
constexpr uint16_t RAW_STAT_ROWS = 0x9;

// Builds the runs table column of one parameter. The binding is made for Values[0] and the offset
// is then moved on by whole ParamValue elements, so RunValue(2) reads Values[2] under the label
// ParameterLabels[2]. This needs Values to keep the parameter order of the labels.
constexpr FieldDescriptor RunValue(unsigned parameter) {
    FieldDescriptor row{FIELD_BIND(FIELD_TEXT, VALUE_RESULT, CalibrationRun, Values[0]),
                        .labelText = ParameterLabels[parameter], .font = TABLE_FONT};
    row.recordOffset += static_cast<int32_t>(parameter * sizeof(ParamValue));
    // The column carries its parameter number, the same index that chose its label and its offset.
    row.command = static_cast<uint16_t>(parameter);
    return row;
}

// Works as RunValue does, but steps over plain floats: StatValue(3) is bound three floats past
// Value[0]. Stepping by ParamValue here would read the wrong place.
constexpr FieldDescriptor StatValue(unsigned parameter) {
    FieldDescriptor row{FIELD_BIND(FIELD_TEXT, VALUE_PARAM, CalibrationStatsRow, Value[0]),
                        .labelText = ParameterLabels[parameter], .font = TABLE_FONT};
    row.recordOffset += static_cast<int32_t>(parameter * sizeof(float));
    row.command = static_cast<uint16_t>(parameter);
    return row;
}

// Opens a group that a later EndGroup row has to close. In this kind of row max carries the
// group's height and not the upper limit of an entry.
constexpr FieldDescriptor ToolsGroup(int16_t text, uint16_t y, float height) {
    return FieldDescriptor{.kind = FIELD_GROUP,
                           .dataType = VALUE_GROUP_BEGIN,
                           .x = 3,
                           .y = y,
                           .labelText = text,
                           .min = 28,
                           .max = height};
}

// Bound to the address of the CalibrationSelection element itself, not to an offset in a record,
// so the pop-up can show its ticks without a record behind it.
constexpr FieldDescriptor Tick(unsigned parameter, uint16_t x, uint16_t y) {
    return FieldDescriptor{FIELD_AT(FIELD_CHECK, VALUE_NONE, CalibrationSelection[parameter]), .x = x, .y = y,
                           .labelText = ParameterLabels[parameter], .valueStyle = STYLE_FOCUSABLE};
}

// The end row's command carries the mask of the raw rows. 0x9 is binary 1001, so rows 0 and 3 are
// raw, while the clear bits 1 and 2 leave MEAN and STDV converted. Reordering the statistics rows
// means changing the mask too.
constexpr FieldDescriptor RawRowsEnd() {
    FieldDescriptor end = FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL);
    end.command = RAW_STAT_ROWS;
    return end;
}

}  // namespace

// Each row here describes one column, and its offset counts from the start of a single
// CalibrationRun.
constinit FieldDescriptor CalibRunColumns[] = {
    FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, CalibrationRun, Head.Included), .labelText = NO_TEXT,
                    .format = "4s", .font = TABLE_FONT},
    RunValue(0),
    RunValue(1),
    RunValue(2),
    RunValue(3),
    RunValue(4),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// The parameters follow the same order as in CalibRunColumns, so a statistic can be read against
// the runs above it; change the order in both tables or in neither.
constinit FieldDescriptor CalibStatColumns[] = {
    FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationStatsRow, Name), .labelText = TEXT_STAT,
                    .format = "5s", .font = TABLE_FONT},
    StatValue(0),
    StatValue(1),
    StatValue(2),
    StatValue(3),
    StatValue(4),
    RawRowsEnd(),
};

// The ticks stand in two columns, 0, 1 and 4 on the left and 2 and 3 on the right. The index
// passed to Tick, not the row's position, decides which selection element a tick belongs to.
constinit FieldDescriptor CalibToolsTable[] = {
    ToolsGroup(TEXT_RESULT, 7, 6),
    Button(Cell(5, 9), TEXT_PRINT, MSG_PRINT, 12),
    Button(Cell(18, 9), TEXT_DELETE_ALL, MSG_DELETE_ALL, 12),
    EndGroup(),
    ToolsGroup(TEXT_CALIBRATION, 14, 13),
    Tick(0, 6, 16),
    Tick(1, 6, 19),
    Tick(4, 6, 22),
    Tick(2, 20, 16),
    Tick(3, 20, 19),
    Button(Cell(5, 24), TEXT_CALIBRATION, MSG_CALIBRATE, 25),
    EndGroup(),
    Button(Cell(10, 29), TEXT_EXIT, PM_CLOSE, 14),
    FIELD_TERMINATOR(2, 5, 32.0f, 28.0f, COLORS_NORMAL),
};

// Two lines taller than the common warning box: the refusals of a run and of an apply take four.
constinit FieldDescriptor TallWarningTable[] = {BoxTitle(TEXT_WARNING), BoxTextArea(Cell(6, 8), 26, 8), BoxBufferText(),
                                                BoxButton(Cell(18, 17), TEXT_OK, PM_CLOSE, 4),
                                                FIELD_TERMINATOR(4, 4, 30, 17, COLORS_NORMAL)};

namespace {
// The size given is that of the record type whose members the rows are bound to, and it must
// change with the type named in the bindings.
const FieldTableRegistration RunColumnsRegistration("CalibRunColumns", CalibRunColumns, sizeof(CalibrationRun));
const FieldTableRegistration StatColumnsRegistration("CalibStatColumns", CalibStatColumns, sizeof(CalibrationStatsRow));
// The size is 0 because the ticks hold addresses and the other rows of the pop-up are bound to no
// record.
const FieldTableRegistration ToolsRegistration("CalibToolsTable", CalibToolsTable, 0);
const FieldTableRegistration TallWarningRegistration("TallWarningTable", TallWarningTable, 0);
}  // namespace
