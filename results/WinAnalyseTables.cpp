// The descriptor tables of the analysis screen: the result layout, the identity entry and the
// tools pop-up.

#include "data/Globals.h"
#include "data/SampleResult.h"
#include "forms/FieldTableCheck.h"
#include "forms/NextIdentity.h"
#include "kit/PegMessageRecord.h"
#include "results/WinAnalyse.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

const char16_t* AnalysisTypeList[BLOOD_TYPE_COUNT + 1] = {};
uint8_t AnalysisTypeIndex = 0;

namespace {

// The identity, parameter and alarm lines show in the 8-pixel pages of the multilingual font:
// the taller pages of the font itself would overlap on the 8-pixel lines of the alarm box.
constexpr uint8_t LINE_FONT = 3;
constexpr uint8_t MESSAGE_FONT = 0;
constexpr uint32_t LINE_LABEL_STYLE = uint32_t{LINE_FONT} << 24;

// The entry fields' value style; the constructor makes the three identifiers focusable.
constexpr uint16_t ENTRY_STYLE = 0x2042;

// Columns of a parameter line and of the curves.
constexpr uint16_t LABEL_COLUMN = 2;
constexpr uint16_t VALUE_COLUMN = 9;
constexpr uint16_t FLAGS_COLUMN = 15;
constexpr uint16_t CURVE_LABEL_COLUMN = 20;
constexpr uint16_t CURVE_COLUMN = 24;
constexpr float CURVE_WIDTH = 16;
constexpr float CURVE_HEIGHT = 6;

// A stand-alone text of four characters.
FieldDescriptor Label(uint16_t x, uint16_t y, int16_t text, uint8_t font) {
    return FieldDescriptor{.kind = FIELD_LABEL,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .labelStyle = uint32_t{font} << 24,
                           .format = "-4s",
                           .font = font};
}

// An identity text after its four-character label.
FieldDescriptor IdentityText(FieldDescriptor row, uint16_t y, int16_t label, const char* format) {
    row.x = LABEL_COLUMN;
    row.y = y;
    row.labelWidth = 4;
    row.labelText = label;
    row.labelStyle = LINE_LABEL_STYLE;
    row.format = format;
    row.font = LINE_FONT;
    return row;
}

// A value of the result without label; the row bound to slot 0 moves to the parameter's.
FieldDescriptor ParameterValue(FieldDescriptor row, unsigned parameter, uint16_t x, uint16_t y, uint8_t length,
                               const char* format) {
    row.recordOffset += static_cast<int32_t>(sizeof(ParamValue) * parameter);
    row.x = x;
    row.y = y;
    row.format = format;
    row.length = length;
    row.flags = FLAG_NO_LABEL;
    row.font = LINE_FONT;
    row.labelStyle = LINE_LABEL_STYLE;
    row.command = static_cast<uint16_t>(parameter);
    return row;
}

#define PARAMETER_LINE(parameter, label, y)                                                                         \
    Label(LABEL_COLUMN, (y), (label), LINE_FONT),                                                                   \
        ParameterValue(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT, SampleResult, Values[0])}, (parameter), \
                       VALUE_COLUMN, (y), 5, nullptr),                                                              \
        ParameterValue(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT_FLAGS, SampleResult, Values[0])},        \
                       (parameter), FLAGS_COLUMN, (y), 0, "-4s")

FieldDescriptor IfSet(uint32_t& variable, bool invert) {
    FieldDescriptor row{FIELD_AT(FIELD_CONDITION, VALUE_IF_SET, variable)};
    if (invert) row.flags = FLAG_INVERT;
    return row;
}

FieldDescriptor EndIf() { return FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF}; }

FieldDescriptor Curve(FieldDescriptor row, uint16_t y) {
    row.x = CURVE_COLUMN;
    row.y = y;
    row.font = MESSAGE_FONT;
    row.min = CURVE_WIDTH;
    row.max = CURVE_HEIGHT;
    return row;
}

FieldDescriptor MessageLine(FieldDescriptor row, uint16_t y) {
    row.x = 3;
    row.y = y;
    row.length = 37;
    row.flags = FLAG_NO_LABEL;
    row.font = LINE_FONT;
    return row;
}

FieldDescriptor IdentityEdit(FieldDescriptor row, uint16_t y, int16_t label, const char* format) {
    row.x = 1;
    row.y = y;
    row.labelWidth = 4;
    row.labelText = label;
    row.labelStyle = LINE_LABEL_STYLE;
    row.format = format;
    row.valueStyle = ENTRY_STYLE;
    row.font = LINE_FONT;
    return row;
}

FieldDescriptor ToolsButton(int16_t text, uint16_t command, uint16_t y, float width) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .x = 5,
                           .y = y,
                           .labelText = text,
                           .min = width,
                           .max = 2,
                           .command = command};
}

}  // namespace

FieldDescriptor ResultFormTable[] = {
    IdentityText(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Id)}, 5, TEXT_ID, "20s"),
    IdentityText(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Pid)}, 6, TEXT_PID, "16s"),
    IdentityText(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Sid)}, 7, TEXT_SID, "16s"),
    FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, SampleResult, Date), .x = 27, .y = 5, .format = "6s",
                    .flags = FLAG_NO_LABEL, .font = LINE_FONT},
    FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TIME, SampleResult, Date), .x = 35, .y = 5, .format = "6s",
                    .flags = FLAG_NO_LABEL, .font = LINE_FONT},
    FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Type), .x = 156, .y = 44,
                    .labelText = TEXT_TYPE, .labelStyle = LINE_LABEL_STYLE, .format = "8s", .flags = FLAG_PIXELS,
                    .font = LINE_FONT},
    PARAMETER_LINE(PARAM_WBC, 892, 10),
    // The differential as percentages, or as absolute counts under ABSOLUTE LMG.
    IfSet(SetupData.Ident.AbsoluteLmg, true),
    PARAMETER_LINE(PARAM_LYM_PCT, 396, 11),
    PARAMETER_LINE(PARAM_MON_PCT, 401, 12),
    PARAMETER_LINE(PARAM_GRA_PCT, 406, 13),
    EndIf(),
    IfSet(SetupData.Ident.AbsoluteLmg, false),
    PARAMETER_LINE(PARAM_LYM, 395, 11),
    PARAMETER_LINE(PARAM_MON, 400, 12),
    PARAMETER_LINE(PARAM_GRA, 405, 13),
    EndIf(),
    PARAMETER_LINE(PARAM_RBC, 494, 15),
    PARAMETER_LINE(PARAM_HGB, 353, 16),
    PARAMETER_LINE(PARAM_HCT, 335, 17),
    PARAMETER_LINE(PARAM_MCV, 399, 18),
    PARAMETER_LINE(PARAM_MCH, 397, 19),
    PARAMETER_LINE(PARAM_MCHC, 398, 20),
    PARAMETER_LINE(PARAM_RDW, 496, 21),
    PARAMETER_LINE(PARAM_PLT, 444, 23),
    PARAMETER_LINE(PARAM_MPV, 403, 24),
    // PCT and PDW are research parameters.
    IfSet(SetupData.Ident.Ruo, false),
    PARAMETER_LINE(PARAM_PCT, 441, 25),
    PARAMETER_LINE(PARAM_PDW, 442, 26),
    EndIf(),
    FieldDescriptor{
        .kind = FIELD_GROUP, .dataType = VALUE_GROUP_BEGIN, .x = 2, .y = 28, .font = MESSAGE_FONT, .min = 38, .max = 4},
    MessageLine(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ALARM_FLAGS, SampleResult, Alarms)}, 29),
    MessageLine(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_STATE_MESSAGES, SampleResult, Alarms)}, 30),
    FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END},
    Label(CURVE_LABEL_COLUMN, 8, 892, LINE_FONT),
    Label(CURVE_LABEL_COLUMN, 15, 494, LINE_FONT),
    Label(CURVE_LABEL_COLUMN, 22, 444, LINE_FONT),
    Curve(FieldDescriptor{FIELD_BIND(FIELD_CURVE, VALUE_CURVE_ALT, SampleResult, WbcCurve)}, 8),
    Curve(FieldDescriptor{FIELD_BIND(FIELD_CURVE, VALUE_CURVE, SampleResult, RbcCurve)}, 15),
    Curve(FieldDescriptor{FIELD_BIND(FIELD_CURVE, VALUE_CURVE_128, SampleResult, PltCurve)}, 22),
    FIELD_TERMINATOR(0, 0, 0.0f, 0.0f, COLORS_NORMAL),
};

FieldDescriptor IdentityFormTable[] = {
    IdentityEdit(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SampleIdentity, Id)}, 35, TEXT_ID, "-20s"),
    IdentityEdit(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SampleIdentity, Pid)}, 37, TEXT_PID, "-16s"),
    IdentityEdit(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SampleIdentity, Sid)}, 39, TEXT_SID, "-16s"),
    FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleIdentity, Type), .x = 24, .y = 39, .labelWidth = 4,
                    .labelText = TEXT_TYPE, .labelStyle = LINE_LABEL_STYLE, .format = "-10s", .valueStyle = ENTRY_STYLE,
                    .font = LINE_FONT},
    // Off the screen: the combo is reached only through its copy on the keyboard.
    FieldDescriptor{FIELD_AT(FIELD_COMBO, VALUE_TEXT, AnalysisTypeIndex), .x = 50, .y = 50, .labelText = TEXT_TYPE,
                    .min = 16, .max = 10, .list = {.texts = AnalysisTypeList}},
    FieldDescriptor{.kind = FIELD_BUTTON,
                    .dataType = VALUE_KEYBOARD,
                    .x = 198,
                    .y = 272,
                    .labelText = TEXT_KEYBOARD,
                    .flags = FLAG_PIXELS},
    FIELD_TERMINATOR(0, 0, 0.0f, 0.0f, COLORS_NORMAL),
};

FieldDescriptor AnalyseToolsTable[] = {
    ToolsButton(TEXT_PRINT, MSG_PRINT, 5, 16),
    ToolsButton(TEXT_SEND, MSG_SEND, 8, 16),
    ToolsButton(TEXT_EXIT, PM_CLOSE, 14, 10),
    FIELD_TERMINATOR(3, 3, 20.0f, 15.0f, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration ResultFormRegistration("ResultFormTable", ResultFormTable, sizeof(SampleResult));
const FieldTableRegistration IdentityFormRegistration("IdentityFormTable", IdentityFormTable, sizeof(SampleIdentity));
const FieldTableRegistration AnalyseToolsRegistration("AnalyseToolsTable", AnalyseToolsTable, 0);
}  // namespace
