// The descriptor tables of the calibration screen: its read-only form and its tools pop-up.

#include "calibration/CalibrationRows.h"
#include "calibration/WinCalibration.h"
#include "data/CalibrationRecords.h"
#include "data/Globals.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

using namespace calibration_rows;

namespace {

constexpr uint16_t LABEL_COLUMN = 4;

// Completes a row that already has its binding. All three parts of a date get the same start
// column here; the WinCalibration constructor passes them to OrderDateFields to be arranged. With
// the format, a year of 4 reads 04.
constexpr FieldDescriptor DateByte(FieldDescriptor row, uint16_t y) {
    row.x = CALIBRATION_DATE_COLUMN;
    row.y = y;
    row.format = "02d";
    row.flags = FLAG_NO_LABEL;
    return InFont(row);
}

constexpr FieldDescriptor Target(unsigned k) {
    FieldDescriptor row{FIELD_BIND(FIELD_TEXT, VALUE_PARAM, CalibrationRecord, Lot.Target[0]), .x = LABEL_COLUMN,
                        .y = static_cast<uint16_t>(20 + 2 * k), .labelWidth = 8, .labelText = ParameterLabels[k]};
    // The binding names element 0, and the offset is then moved along the array: k = 3 adds 12
    // bytes with 4-byte floats.
    row.recordOffset += static_cast<int32_t>(k * sizeof(float));
    // Here command carries the parameter's index, not a message as it does in a button.
    row.command = static_cast<uint16_t>(k);
    return InFont(row);
}

// Reads the global setup data, not the bound record, because the coefficients are kept there. It
// uses the same line formula as Target, so both values of a parameter stand side by side.
constexpr FieldDescriptor Coefficient(unsigned k) {
    return InFont(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_FLOAT, SetupData.Coefficients.CalibrationCoefficients[k]),
                                  .x = 24, .y = static_cast<uint16_t>(20 + 2 * k), .format = "-5.3f",
                                  .flags = FLAG_NO_LABEL});
}

}  // namespace

// Row positions matter: CALIBRATION_FIELD_EXPIRY_DAY and CALIBRATION_FIELD_CAL_DAY count on the
// day rows being at indexes 3 and 8, with month and year directly after. A row added or removed
// above them means changing those constants too. The table is filled at compile time but must stay
// writable for the date order.
constinit FieldDescriptor CalibrationFormTable[] = {
    Group(Cell(2, 6), 37, 6, TEXT_LOT),
    InFont(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Lot.Lot), .x = LABEL_COLUMN, .y = 8,
                           .labelWidth = 8, .labelText = TEXT_LOT, .format = "-15s", .length = 8}),
    Label(Cell(LABEL_COLUMN, 10), TEXT_EXPIRY, 8).Font(FORM_FONT),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibrationRecord, Lot.Expiry.Day)}, 10),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibrationRecord, Lot.Expiry.Month)}, 10),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibrationRecord, Lot.Expiry.Year)}, 10),
    EndGroup(),
    Label(Cell(LABEL_COLUMN, 14), TEXT_CALIBRATED_ON, 8).Font(FORM_FONT),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibrationRecord, Date.Day)}, 14),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibrationRecord, Date.Month)}, 14),
    DateByte(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_UINT8, CalibrationRecord, Date.Year)}, 14),
    InFont(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TEXT, CalibrationMarker), .x = 26, .y = 14, .format = "2s",
                           .flags = FLAG_NO_LABEL}),
    InFont(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Operator), .x = LABEL_COLUMN, .y = 16,
                           .labelWidth = 8, .labelText = TEXT_BY, .format = "-10s"}),
    Label(Cell(13, 18), TEXT_TARGETS, 8).Font(FORM_FONT),
    Label(Cell(24, 18), TEXT_COEF, 8).Font(FORM_FONT),
    Target(0),
    Coefficient(0),
    Target(1),
    Coefficient(1),
    Target(2),
    Coefficient(2),
    Target(3),
    Coefficient(3),
    Target(4),
    Coefficient(4),
    Button(Cell(3, 33), TEXT_CHANGE, MSG_CHANGE, 14),
    Button(Cell(23, 33), TEXT_RESULT, MSG_VIEW, 14),
    FormEnd(0, 0, 0, 0),
};

// PRINT, SEND and SAVE carry messages that WinCalibration::HandleMessage has cases for. PM_CLOSE
// has none there and is left to PegWindow.
FieldDescriptor CalibrationToolsTable[] = {
    Button(Cell(5, 7), TEXT_PRINT, MSG_PRINT, 16),
    Button(Cell(5, 10), TEXT_SEND, MSG_SEND, 16),
    Button(Cell(5, 13), TEXT_SAVE, MSG_SAVE, 16),
    Button(Cell(5, 17), TEXT_EXIT, PM_CLOSE, 16),
    FormEnd(3, 5, 22, 17),
};

namespace {
const FieldTableRegistration FormRegistration("CalibrationFormTable", CalibrationFormTable, sizeof(CalibrationRecord));
// The size is 0 because the buttons are bound to no record.
const FieldTableRegistration ToolsRegistration("CalibrationToolsTable", CalibrationToolsTable, 0);
}  // namespace
