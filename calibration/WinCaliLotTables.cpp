// The descriptor tables of the calibrator lot window, its tools pop-up and the manual
// coefficient form.

#include "calibration/CalibrationRows.h"
#include "calibration/WinCaliCoef.h"
#include "calibration/WinCaliLot.h"
#include "data/Globals.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

using namespace calibration_rows;

namespace {

constexpr uint16_t LABEL_COLUMN = 3;
constexpr uint16_t DATE_COLUMN = 14;
constexpr uint16_t DATE_STEP = 4;

// A date byte, entered or shown, without a label of its own; the window puts the three in the
// order of the DATE FORMAT setting.
constexpr FieldDescriptor DateByte(FieldDescriptor row, uint16_t y, float min, float max) {
    // All three bytes of a date start in this one column. The WinCaliLot constructor then calls
    // OrderDateFields, which moves them to 14, 18 and 22, so the table has to stay writable and
    // the bytes overlap if that call is dropped.
    row.x = DATE_COLUMN;
    row.y = y;
    // Two digits with a leading zero, so day 5 shows as 05.
    row.format = "02d";
    row.length = 2;
    row.flags = FLAG_NO_LABEL;
    row.min = min;
    row.max = max;
    // Only the expiry is entered. The creation date's rows are FIELD_TEXT, so they take no focus,
    // and the 0 to 0 range they pass is no limit on the date.
    if (row.kind == FIELD_EDIT) {
        row.valueStyle = STYLE_FOCUSABLE;
        // Not shown: it names the entry in the range message.
        row.labelText = TEXT_EXPIRY;
    }
    return InFont(row);
}

// Turns a binding to Target[0] or Limit[0] into that of the given parameter by stepping over
// floats: parameter 2 ends at Target[2] or Limit[2]. Both arrays therefore have to keep the order
// of ParameterLabels.
constexpr FieldDescriptor LotValue(FieldDescriptor row, unsigned parameter, uint16_t x, uint16_t y, bool labelled) {
    row.recordOffset += static_cast<int32_t>(parameter * sizeof(float));
    row.command = static_cast<uint16_t>(parameter);
    row.x = x;
    row.y = y;
    row.length = 5;
    row.valueStyle = STYLE_FOCUSABLE;
    // A limit's label is not shown; it names the entry in the range message.
    row.labelText = ParameterLabels[parameter];
    if (labelled) row.labelWidth = 4;
    else row.flags = FLAG_NO_LABEL;
    return InFont(row);
}

// One line of the form is three table rows: target, plus-minus sign and limit. It is a macro
// because a function could not supply several elements to the array's initializer.
// CaliLotTargetField and CaliLotLimitField count on exactly these three rows: parameter 2 has its
// target in field 14 + 3 * 2 = 20 and its limit in field 22.
#define LOT_LINE(parameter, y)                                                                                        \
    LotValue(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_PARAM, CalibratorLot, Target[0])}, (parameter),             \
             LABEL_COLUMN, (y), true),                                                                                \
        Label(Cell(16, (y)), TEXT_PLUS_MINUS, 2).Font(FORM_FONT),                                                     \
        LotValue(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_PARAM, CalibratorLot, Limit[0])}, (parameter), 20, (y), \
                 false)

// Bound to the coefficient in SetupData itself, so this form has no working copy of a record as
// the lot form has. The lines are three cells apart, from y 9 for k = 0 to y 27 for k = 6. The
// format gives a value such as 1.000 exactly the five characters that length allows.
constexpr FieldDescriptor Coefficient(unsigned k) {
    FieldDescriptor row{FIELD_AT(FIELD_EDIT, VALUE_FLOAT, SetupData.Coefficients.CalibrationCoefficients[k]),
                        .x = 8,
                        .y = static_cast<uint16_t>(9 + 3 * k),
                        .labelWidth = 4,
                        .labelText = ParameterLabels[k],
                        .format = "-5.3f",
                        .length = 5,
                        .valueStyle = STYLE_FOCUSABLE,
                        .min = CALI_COEF_MIN,
                        .max = CALI_COEF_MAX};
    return InFont(row);
}

}  // namespace

// The row order is fixed by CaliLotField, whose numbers are positions counted from 1: the expiry
// month is field 4 and so element 3. EditCali takes the label for its error message from this
// table by that number, and WinCaliLot picks the date rows the same way. A row added or removed
// before the last LOT_LINE shifts the fields after it, so the enum has to change with it.
constinit FieldDescriptor CaliLotFormTable[] = {
    InFont(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_TEXT, CalibratorLot, Lot), .x = LABEL_COLUMN, .y = 7,
                           .labelWidth = 10, .labelText = TEXT_LOT, .format = "8s", .length = 8,
                           .valueStyle = STYLE_FOCUSABLE}),
    Label(Cell(LABEL_COLUMN, 9), TEXT_EXPIRY, 10).Font(FORM_FONT),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_UINT8, CalibratorLot, Expiry.Day)}, 9, 1, 31),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_UINT8, CalibratorLot, Expiry.Month)}, 9, 1, 12),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_UINT8, CalibratorLot, Expiry.Year)}, 9, 0, 99),
    Label(Cell(LABEL_COLUMN, 11), TEXT_CREATED_ON, 10).Font(FORM_FONT),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibratorLot, Date.Day)}, 11, 0, 0),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibratorLot, Date.Month)}, 11, 0, 0),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibratorLot, Date.Year)}, 11, 0, 0),
    Label(Cell(LABEL_COLUMN, 13), TEXT_BY, 10),
    InFont(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibratorLot, Operator), .x = DATE_COLUMN, .y = 13,
                           .format = "10s", .flags = FLAG_NO_LABEL}),
    Label(Cell(8, 16), TEXT_TARGETS, 8).Font(FORM_FONT),
    Label(Cell(20, 16), TEXT_LIMITS, 8).Font(FORM_FONT),
    LOT_LINE(0, 18),
    LOT_LINE(1, 20),
    LOT_LINE(2, 22),
    LOT_LINE(3, 24),
    LOT_LINE(4, 26),
    FormButton(Cell(2, 34), VALUE_CANCEL, TEXT_ESC_BUTTON, 8),
    FormButton(Cell(11, 34), VALUE_KEYBOARD_ABC, TEXT_KEYBOARD, 7),
    Button(Cell(19, 34), TEXT_LOAD, MSG_LOAD, 8),
    FormButton(Cell(28, 34), VALUE_OK, TEXT_VALID_BUTTON, 10),
    FormEnd(0, 0, 0, 0),
};

// WinCaliLot opens this pop-up on MSG_TOOLS under its own window id, and answers MSG_PRINT_TARGETS
// by printing the calibration report.
FieldDescriptor CaliLotToolsTable[] = {
    Button(Cell(5, 7), TEXT_PRINT, MSG_PRINT_TARGETS, 16),
    Button(Cell(5, 11), TEXT_EXIT, PM_CLOSE, 16),
    FormEnd(3, 5, 22, 11),
};

// The argument of Coefficient selects the array element, the label and the line together, so a
// row's place in this table does not affect which coefficient it edits.
constinit FieldDescriptor CaliCoefFormTable[] = {
    Coefficient(0),
    Coefficient(1),
    Coefficient(2),
    Coefficient(3),
    Coefficient(4),
    Coefficient(5),
    Coefficient(6),
    FormButton(Cell(3, 34), VALUE_CANCEL, TEXT_ESC_BUTTON, 10),
    FormButton(Cell(26, 34), VALUE_OK, TEXT_VALID_BUTTON, 12),
    FormEnd(0, 0, 0, 0),
};

namespace {
// The offsets count from the start of a CalibratorLot. That lets EditCali bind the same rows first
// to a file's lot and then back to its working copy.
const FieldTableRegistration LotFormRegistration("CaliLotFormTable", CaliLotFormTable, sizeof(CalibratorLot));
const FieldTableRegistration LotToolsRegistration("CaliLotToolsTable", CaliLotToolsTable, 0);
// The size is 0 because the coefficient rows hold addresses and not offsets into a record.
const FieldTableRegistration CoefFormRegistration("CaliCoefFormTable", CaliCoefFormTable, 0);
}  // namespace
