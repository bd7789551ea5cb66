// The descriptor tables of the lot editor: the lot form and its tools pop-up.

#include <cstddef>
#include <vector>

#include "data/Globals.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/TableOnFirstUse.h"
#include "ids/ProgramIds.h"
#include "kit/PegMessageRecord.h"
#include "qc/QcScreenParts.h"
#include "qc/WinQc.h"
#include "texts/TextIds.h"

// One flag per level button, bound by address. No row of the form binds QcTarget::Level itself, so
// storing the form's fields changes these flags and not the level in the working copy.
uint32_t QcLevelChoice[QC_LEVEL_CHOICES] = {};

namespace {

constexpr uint8_t LINE_FONT = 3;
constexpr uint8_t BUTTON_FONT = 0;
// The label style carries the font number in its top byte: font 3 gives 0x03000000.
constexpr uint32_t LINE_LABEL_STYLE = uint32_t{LINE_FONT} << 24;
constexpr uint16_t ENTRY_STYLE = STYLE_FOCUSABLE;

// The message catalogue has no "N" of its own: the normal level's button carries its letter.
char16_t NormalLevelCaption[2] = u"N";

using Rows = std::vector<FieldDescriptor>;

FieldDescriptor Label(int16_t text, uint16_t x, uint16_t y, uint8_t length, uint8_t font) {
    return FieldDescriptor{.kind = FIELD_LABEL,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .labelStyle = uint32_t{font} << 24,
                           .length = length,
                           .font = font};
}

// One byte of a date: an entry of two digits within its range, or a read-only text.
FieldDescriptor DateByte(uint8_t kind, int32_t offset, uint16_t x, uint16_t y, float low, float high) {
    // Only an entry can take the focus; the read-only form of the row gets style 0. The label is
    // not drawn, but the row keeps its text, so the date can still be named through the field
    // bound to it.
    return FieldDescriptor{.kind = kind,
                           .dataType = VALUE_UINT8,
                           .recordOffset = offset,
                           .bindSize = 1,
                           .x = x,
                           .y = y,
                           .labelText = TEXT_EXPIRY,
                           .format = "02d",
                           .length = 2,
                           .valueStyle = kind == FIELD_EDIT ? ENTRY_STYLE : uint16_t{0},
                           .flags = FLAG_NO_LABEL,
                           .font = LINE_FONT,
                           .min = low,
                           .max = high};
}

constexpr int32_t DAY = 0, MONTH = 1, YEAR = 2;
// Adds the part's place inside DateStamp to the place of the date inside QcTarget, so one function
// serves both Expiry and Date. A part other than DAY or MONTH is taken as YEAR.
constexpr int32_t DateOffset(int32_t base, int32_t part) {
    return base + (part == DAY     ? static_cast<int32_t>(offsetof(DateStamp, Day))
                   : part == MONTH ? static_cast<int32_t>(offsetof(DateStamp, Month))
                                   : static_cast<int32_t>(offsetof(DateStamp, Year)));
}

// The three parts of a date in the order of each DATE FORMAT.
constexpr int32_t DateOrders[4][3] = {{DAY, MONTH, YEAR}, {MONTH, DAY, YEAR}, {YEAR, MONTH, DAY}, {YEAR, DAY, MONTH}};

// Writes the date four times, one block per DATE FORMAT, each between a condition row and its end
// row. The table is built only once, so the choice between the blocks has to rest on the setting
// and not on the build. A date adds 20 rows: four blocks of five.
void WriteDate(Rows& rows, uint8_t kind, int32_t base, uint16_t x, uint16_t y) {
    const float lows[3] = {1, 1, 0};
    const float highs[3] = {31, 12, 99};
    for (uint8_t format = 0; format < 4; ++format) {
        FieldDescriptor condition{FIELD_AT(FIELD_CONDITION, VALUE_IF_EQUAL, SetupData.Autom.DateFormat)};
        // The condition compares the setting with this number, which is also the row of DateOrders
        // used for the block.
        condition.command = format;
        rows.push_back(condition);
        for (int i = 0; i < 3; ++i) {
            const int32_t part = DateOrders[format][i];
            // The ranges are looked up by part, not by place on the line. For format 1 at x 29,
            // the month stands at 29 with 1 to 12, the day at 32 with 1 to 31 and the year at 35
            // with 0 to 99.
            FieldDescriptor row = DateByte(kind, DateOffset(base, part), static_cast<uint16_t>(x + 3 * i), y,
                                           kind == FIELD_EDIT ? lows[part] : 0, kind == FIELD_EDIT ? highs[part] : 0);
            if (kind != FIELD_EDIT) row.labelText = TEXT_CREATED_ON;
            rows.push_back(row);
        }
        rows.push_back(FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF});
    }
}

// base is the offset of a float array in QcTarget that is indexed by parameter number. With
// four-byte floats, parameter 3 is bound 12 bytes after base. The parameter number also travels in
// command, beside the VALUE_PARAM type.
FieldDescriptor ParameterEntry(int32_t base, unsigned parameter, uint16_t x, uint16_t y, bool labelled) {
    FieldDescriptor row{.kind = FIELD_EDIT,
                        .dataType = VALUE_PARAM,
                        .recordOffset = base + static_cast<int32_t>(parameter * sizeof(float)),
                        .bindSize = sizeof(float),
                        .x = x,
                        .y = y,
                        .labelWidth = 4,
                        .labelText = ParameterLabelText(parameter),
                        .labelStyle = LINE_LABEL_STYLE,
                        .length = 5,
                        .valueStyle = ENTRY_STYLE,
                        .font = LINE_FONT,
                        .command = static_cast<uint16_t>(parameter)};
    // Hides the label of a limit, which shares its line with the labelled target; the label text
    // itself stays in the row.
    if (!labelled) row.flags = FLAG_NO_LABEL;
    return row;
}

void WriteParameter(Rows& rows, unsigned parameter, uint16_t labelX, uint16_t limitX, uint16_t y) {
    rows.push_back(ParameterEntry(static_cast<int32_t>(offsetof(QcTarget, Target)), parameter, labelX, y, true));
    rows.push_back(ParameterEntry(static_cast<int32_t>(offsetof(QcTarget, Limit)), parameter, limitX, y, false));
}

FieldDescriptor LevelButton(unsigned level, int16_t text, uint16_t x, uint16_t y) {
    // The macro needs a fixed variable, so the row is first described with element 0 and then
    // pointed at its own flag. level must be below QC_LEVEL_CHOICES.
    FieldDescriptor row{FIELD_AT(FIELD_RADIO, VALUE_NONE, QcLevelChoice[0]), .x = x, .y = y, .labelText = text,
                        .font = BUTTON_FONT};
    row.valueAddress = &QcLevelChoice[level];
    return row;
}

// A button of the form's bottom line, from (left, top) to (right, bottom) in pixels.
FieldDescriptor PixelButton(uint8_t type, int16_t text, uint16_t left, uint16_t top, float right, float bottom) {
    return FormButton(Pixel(left, top), type, text, right, bottom).ValueFont(BUTTON_FONT);
}

// Builds the form from top to bottom. Lot, dates, operator and parameters are bound by their
// offset in QcTarget and so work on whichever record the editor is given, while the level flags
// and the setup conditions are bound to global variables.
Rows MakeLotForm() {
    Rows rows;
    rows.push_back({FIELD_BIND(FIELD_EDIT, VALUE_TEXT, QcTarget, Lot), .x = 2, .y = 6, .labelWidth = 3,
                    .labelText = TEXT_LOT, .labelStyle = LINE_LABEL_STYLE, .format = "-8s", .valueStyle = ENTRY_STYLE,
                    .font = LINE_FONT});
    rows.push_back(Label(TEXT_EXPIRY, 16, 6, 12, LINE_FONT));
    WriteDate(rows, FIELD_EDIT, static_cast<int32_t>(offsetof(QcTarget, Expiry)), 29, 6);
    rows.push_back(Label(TEXT_CREATED_ON, 2, 8, 11, LINE_FONT));
    WriteDate(rows, FIELD_TEXT, static_cast<int32_t>(offsetof(QcTarget, Date)), 14, 8);
    rows.push_back(Label(TEXT_BY, 2, 10, 4, BUTTON_FONT));
    rows.push_back({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcTarget, Operator), .x = 7, .y = 10, .format = "10s",
                    .flags = FLAG_NO_LABEL, .font = LINE_FONT});
    rows.push_back(Label(TEXT_TARGETS, 6, 12, 7, LINE_FONT));
    rows.push_back(Label(TEXT_LIMITS, 14, 12, 7, LINE_FONT));
    // The right column's headings stand two rows lower than the left ones, because the LEVEL group
    // takes the space above them. Its first parameter line is therefore at y 16, while WBC at y 14
    // has no right-hand partner.
    rows.push_back(Label(TEXT_TARGETS, 26, 14, 7, LINE_FONT));
    rows.push_back(Label(TEXT_LIMITS, 34, 14, 6, LINE_FONT));
    struct Line {
        unsigned parameter;
        bool right;
        uint16_t y;
    };
    const Line lines[] = {
        {PARAM_WBC, false, 14},    {PARAM_LYM, false, 16}, {PARAM_LYM_PCT, true, 16}, {PARAM_MON, false, 18},
        {PARAM_MON_PCT, true, 18}, {PARAM_GRA, false, 20}, {PARAM_GRA_PCT, true, 20}, {PARAM_RBC, false, 24},
        {PARAM_HGB, true, 24},     {PARAM_HCT, false, 26}, {PARAM_MCV, true, 26},     {PARAM_MCH, false, 28},
        {PARAM_MCHC, true, 28},    {PARAM_RDW, false, 30}, {PARAM_PLT, false, 32},    {PARAM_MPV, true, 32}};
    for (const Line& line : lines)
        WriteParameter(rows, line.parameter, line.right ? 22 : 2, line.right ? 34 : 14, line.y);
    // PCT and PDW are research parameters.
    rows.push_back(FieldDescriptor{FIELD_AT(FIELD_CONDITION, VALUE_IF_SET, SetupData.Ident.Ruo)});
    WriteParameter(rows, PARAM_PCT, 2, 14, 34);
    WriteParameter(rows, PARAM_PDW, 22, 34, 34);
    rows.push_back(FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF});
    FieldDescriptor group = Group(Cell(22, 9), 18, 4, TEXT_LEVEL);
    group.font = BUTTON_FONT;
    rows.push_back(group);
    rows.push_back(LevelButton(0, TEXT_L, 23, 11));
    // With NO_TEXT as its label, this button shows the caption set below, whose size of 2 counts
    // the letter and its closing zero.
    FieldDescriptor normal = LevelButton(1, NO_TEXT, 29, 11);
    normal.list.caption = NormalLevelCaption;
    normal.list.captionSize = 2;
    rows.push_back(normal);
    rows.push_back(LevelButton(2, TEXT_H, 35, 11));
    rows.push_back(EndGroup());
    // Off the screen: no level chosen. Its text names the level when the check fails.
    rows.push_back(LevelButton(3, TEXT_LEVEL, 70, 100));
    // The bottom line is placed in pixels, from left to right. LOAD is the one button here that
    // sends a message of its own; the other three carry a value type instead.
    rows.push_back(PixelButton(VALUE_CANCEL, TEXT_ESC_BUTTON, 18, 288, 54, 306));
    rows.push_back(PixelButton(VALUE_KEYBOARD_ABC, TEXT_KEYBOARD, 70, 288, 99, 306));
    rows.push_back(Button(Pixel(115, 288), TEXT_LOAD_WORD, MSG_LOAD, 163, 306).ValueFont(BUTTON_FONT));
    rows.push_back(PixelButton(VALUE_OK, TEXT_VALID_BUTTON, 180, 288, 228, 306));
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return rows;
}

}  // namespace

// The rows are built on the first call, and the pointer leads into that stored vector. Adding rows
// to it later could move them and leave the pointer dangling.
FieldDescriptor* QcLotFormTable() { return RowsOnFirstUse<MakeLotForm>().data(); }

FieldDescriptor QcLotToolsTable[] = {
    Button(Cell(5, 5), TEXT_PRINT, MSG_PRINT_TARGETS, 16),
    Button(Cell(5, 8), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 20.0f, 9.0f, COLORS_NORMAL),
};

namespace {
// Registers the building function instead of finished rows. The size is that of the record the
// offsets refer to; the tools pop-up binds no record and passes 0.
const FieldTableRegistration QcLotFormRegistration("QcLotFormTable", RowsOnFirstUse<MakeLotForm>, sizeof(QcTarget));
const FieldTableRegistration QcLotToolsRegistration("QcLotToolsTable", QcLotToolsTable, 0);
}  // namespace
