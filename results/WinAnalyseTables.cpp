// The descriptor tables of the analysis screen: the result layout, the identity entry and the
// tools pop-up.

#include "data/Globals.h"
#include "data/SampleResult.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/NextIdentity.h"
#include "kit/PegMessageRecord.h"
#include "results/WinAnalyse.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

// All null until the WinAnalyse constructor fills the first BLOOD_TYPE_COUNT entries with pointers
// to the names in SetupData; the last entry stays null and ends the list. The combo row of
// IdentityFormTable refers to the array itself, so its entries can be refilled at each opening
// without touching the table.
const char16_t* AnalysisTypeList[BLOOD_TYPE_COUNT + 1] = {};
// Shared between the combo row below and the screen's code. SyncTypeIndex, SampleReady and
// KeyboardDone write it, and it also indexes SetupData.TypeNames, so it has to stay below
// BLOOD_TYPE_COUNT wherever it is used that way.
uint8_t AnalysisTypeIndex = 0;

namespace {

// The identity, parameter and alarm lines show in the 8-pixel pages of the multilingual font:
// the taller pages of the font itself would overlap on the 8-pixel lines of the alarm box.
constexpr uint8_t LINE_FONT = 3;
// The whole multilingual chain, entry 0 of FontTable; here it serves the curves and the frame of
// the alarm box, not the text lines.
constexpr uint8_t MESSAGE_FONT = 0;

// The entry fields' value style; the constructor makes the three identifiers focusable.
constexpr uint16_t ENTRY_STYLE = 0x2042;

// Columns of a parameter line and of the curves.
constexpr uint16_t LABEL_COLUMN = 2;
// The columns fit the field lengths: a four-character label from column 2 ends in 5, a
// five-character value from 9 ends in 13, and four flag letters from 15 end in 18. A longer value
// length would run towards the flags.
constexpr uint16_t VALUE_COLUMN = 9;
constexpr uint16_t FLAGS_COLUMN = 15;
constexpr uint16_t CURVE_LABEL_COLUMN = 20;
// A four-character curve label from column 20 ends in 23, right before the curve.
constexpr uint16_t CURVE_COLUMN = 24;
// Sixteen cells from column 24 end in column 39, level with the right edge of the alarm group,
// which is 38 wide from column 2.
constexpr float CURVE_WIDTH = 16;
// The curves start at rows 8, 15 and 22, so a height of 6 leaves one row free between them, and
// the last one ends in row 27, just above the alarm group at 28.
constexpr float CURVE_HEIGHT = 6;

// A stand-alone text of four characters.
constexpr FieldDescriptor LineLabel(uint16_t x, uint16_t y, int16_t text) {
    return Label(Cell(x, y), text).Format("-4s").Font(LINE_FONT);
}

// One parameter line: its label, its value and its flag letters; the rows bound to slot 0 move to
// the parameter's.
#define PARAMETER_LINE(parameter, label, y)                                                                            \
    LineLabel(LABEL_COLUMN, (y), (label)),                                                                             \
        Value(Cell(VALUE_COLUMN, (y)), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT, SampleResult, Values[0])}, \
              nullptr)                                                                                                 \
            .Length(5)                                                                                                 \
            .Font(LINE_FONT)                                                                                           \
            .Element(parameter)                                                                                        \
            .Parameter(parameter),                                                                                     \
        Value(Cell(FLAGS_COLUMN, (y)),                                                                                 \
              FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT_FLAGS, SampleResult, Values[0])}, "-4s")             \
            .Font(LINE_FONT)                                                                                           \
            .Element(parameter)                                                                                        \
            .Parameter(parameter)

// A curve beside its label.
#define CURVE(member, kind, y)                                                                            \
    Placed(Cell(CURVE_COLUMN, (y)), FieldDescriptor{FIELD_BIND(FIELD_CURVE, kind, SampleResult, member)}) \
        .ValueFont(MESSAGE_FONT)                                                                          \
        .Size(CURVE_WIDTH, CURVE_HEIGHT)

}  // namespace

FieldDescriptor ResultFormTable[] = {
    Labelled(Cell(LABEL_COLUMN, 5), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Id)},
             TEXT_ID, "20s")
        .LabelWidth(4)
        .Font(LINE_FONT),
    Labelled(Cell(LABEL_COLUMN, 6), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Pid)},
             TEXT_PID, "16s")
        .LabelWidth(4)
        .Font(LINE_FONT),
    Labelled(Cell(LABEL_COLUMN, 7), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Sid)},
             TEXT_SID, "16s")
        .LabelWidth(4)
        .Font(LINE_FONT),
    Value(Cell(27, 5), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, SampleResult, Date)}, "6s")
        .ValueFont(LINE_FONT),
    Value(Cell(35, 5), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TIME, SampleResult, Date)}, "6s")
        .ValueFont(LINE_FONT),
    Labelled(Pixel(156, 44), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleResult, Identity.Type)},
             TEXT_TYPE, "8s")
        .Font(LINE_FONT),
    PARAMETER_LINE(PARAM_WBC, 892, 10),
    // The differential as percentages, or as absolute counts under ABSOLUTE LMG.
    IfClear(SetupData.Ident.AbsoluteLmg),
    PARAMETER_LINE(PARAM_LYM_PCT, 396, 11),
    PARAMETER_LINE(PARAM_MON_PCT, 401, 12),
    PARAMETER_LINE(PARAM_GRA_PCT, 406, 13),
    EndIf(),
    IfSet(SetupData.Ident.AbsoluteLmg),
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
    IfSet(SetupData.Ident.Ruo),
    PARAMETER_LINE(PARAM_PCT, 441, 25),
    PARAMETER_LINE(PARAM_PDW, 442, 26),
    EndIf(),
    Group(Cell(2, 28), 38, 4).ValueFont(MESSAGE_FONT),
    Value(Cell(3, 29), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ALARM_FLAGS, SampleResult, Alarms)}, nullptr)
        .Length(37)
        .ValueFont(LINE_FONT),
    Value(Cell(3, 30), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_STATE_MESSAGES, SampleResult, Alarms)}, nullptr)
        .Length(37)
        .ValueFont(LINE_FONT),
    EndGroup(),
    LineLabel(CURVE_LABEL_COLUMN, 8, 892),
    LineLabel(CURVE_LABEL_COLUMN, 15, 494),
    LineLabel(CURVE_LABEL_COLUMN, 22, 444),
    CURVE(WbcCurve, VALUE_CURVE_ALT, 8),
    CURVE(RbcCurve, VALUE_CURVE, 15),
    CURVE(PltCurve, VALUE_CURVE_128, 22),
    FIELD_TERMINATOR(0, 0, 0.0f, 0.0f, COLORS_NORMAL),
};

// The first six rows must keep their order, because the IDENTITY_FIELD_ constants are their
// positions counted from 1: the constructor reaches a row as id - 1, and KeyboardDone fetches the
// TYPE text and combo by the same numbers. A row inserted before them would shift each number
// after it. The three identifiers are edit fields, while TYPE is a plain text that KeyboardDone
// fills from the chosen index. The combo is bound to the global AnalysisTypeIndex, the other value
// rows to members of SampleIdentity.
FieldDescriptor IdentityFormTable[] = {
    Labelled(Cell(1, 35), FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SampleIdentity, Id)}, TEXT_ID, "-20s")
        .LabelWidth(4)
        .ValueStyle(ENTRY_STYLE)
        .Font(LINE_FONT),
    Labelled(Cell(1, 37), FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SampleIdentity, Pid)}, TEXT_PID, "-16s")
        .LabelWidth(4)
        .ValueStyle(ENTRY_STYLE)
        .Font(LINE_FONT),
    Labelled(Cell(1, 39), FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SampleIdentity, Sid)}, TEXT_SID, "-16s")
        .LabelWidth(4)
        .ValueStyle(ENTRY_STYLE)
        .Font(LINE_FONT),
    Labelled(Cell(24, 39), FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, SampleIdentity, Type)}, TEXT_TYPE, "-10s")
        .LabelWidth(4)
        .ValueStyle(ENTRY_STYLE)
        .Font(LINE_FONT),
    // Off the screen: the combo is reached only through its copy on the keyboard.
    FieldDescriptor{FIELD_AT(FIELD_COMBO, VALUE_TEXT, AnalysisTypeIndex), .x = 50, .y = 50, .labelText = TEXT_TYPE,
                    .min = 16, .max = 10, .list = {.texts = AnalysisTypeList}},
    FormButton(Pixel(198, 272), VALUE_KEYBOARD, TEXT_KEYBOARD, 0, 0),
    FIELD_TERMINATOR(0, 0, 0.0f, 0.0f, COLORS_NORMAL),
};

// The buttons carry commands and no row is bound to a value, which is why the screen opens this
// menu with a null record. WinAnalyse::HandleMessage receives MSG_PRINT and answers it by starting
// the print job.
FieldDescriptor AnalyseToolsTable[] = {
    Button(Cell(5, 5), TEXT_PRINT, MSG_PRINT, 16),
    Button(Cell(5, 8), TEXT_SEND, MSG_SEND, 16),
    Button(Cell(5, 14), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 20.0f, 15.0f, COLORS_NORMAL),
};

namespace {
// The size given is that of the record the rows bind to, so it has to change together with the
// record type. Objects of one source file are initialised in the order of their definitions, so
// the registrations stay below the tables they name.
const FieldTableRegistration ResultFormRegistration("ResultFormTable", ResultFormTable, sizeof(SampleResult));
const FieldTableRegistration IdentityFormRegistration("IdentityFormTable", IdentityFormTable, sizeof(SampleIdentity));
// Zero, as these rows bind to no record.
const FieldTableRegistration AnalyseToolsRegistration("AnalyseToolsTable", AnalyseToolsTable, 0);
}  // namespace
