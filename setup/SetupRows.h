#pragma once
// The rows of the setup screens' tables that forms/FieldRows.h does not build as they stand: the
// form's usual buttons, check boxes and the two-digit parts of dates, placed in cells (6 x 8 pixels, counted
// from 1). Rows bound to a variable are written out with FIELD_BIND or FIELD_AT beside these.

#include "data/Globals.h"
#include "forms/FieldDescriptor.h"
#include "forms/FieldRows.h"
#include "texts/TextIds.h"

namespace setup_rows {

// The form's own buttons: VALID, ESC and the keyboard of the current language.
constexpr FieldDescriptor SetupValid(uint16_t x, uint16_t y) {
    return FormButton(Cell(x, y), VALUE_OK, TEXT_VALID_BUTTON, 10);
}
constexpr FieldDescriptor SetupEsc(uint16_t x, uint16_t y) {
    return FormButton(Cell(x, y), VALUE_CANCEL, TEXT_ESC_BUTTON, 10);
}
constexpr FieldDescriptor SetupKeyboard(uint16_t x, uint16_t y) {
    return FormButton(Cell(x, y), VALUE_KEYBOARD, TEXT_KEYBOARD, 6);
}

// A check box bound to a member of Record, built enabled (STYLE_FOCUSABLE), its caption the text:
//   SETUP_CHECK(SetupRecord, Ident.Ruo, TEXT_RUO, 3, 12),
#define SETUP_CHECK(Record, member, text, column, row)                                                        \
    FieldDescriptor {                                                                                         \
        FIELD_BIND(FIELD_CHECK, VALUE_INT32, Record, member), .x = (column), .y = (row), .labelText = (text), \
                                                              .valueStyle = STYLE_FOCUSABLE                   \
    }

// An entry of two digits within low to high that shows no label: the part of a date or a time,
// carrying the whole's label for the messages that name it.
constexpr FieldDescriptor SetupTwoDigits(FieldDescriptor row, int16_t label, uint16_t column, uint16_t line, float low,
                                         float high) {
    row.x = column;
    row.y = line;
    row.labelText = label;
    row.format = "02d";
    row.valueStyle = STYLE_FOCUSABLE;
    row.flags = FLAG_NO_LABEL;
    row.min = low;
    row.max = high;
    return row;
}

// The rows up to EndIf show while DATE FORMAT is the format given.
constexpr FieldDescriptor SetupIfDateFormat(uint16_t format) {
    return FieldDescriptor{FIELD_AT(FIELD_CONDITION, VALUE_IF_EQUAL, SetupData.Autom.DateFormat), .command = format};
}

// A date of a record (its DateStamp member stamp) as three entries in columns c1, c2 and c3 of a
// line, ordered by the DATE FORMAT in four condition blocks of five rows each (formats 0, 3, 2, 1:
// DD/MM/YY, YY/DD/MM, YY/MM/DD, MM/DD/YY), 20 rows in all. The form shows the block of the format
// it was built with.
#define SETUP_DATE_DAY(Record, stamp, label, column, line) \
    setup_rows::SetupTwoDigits({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, Record, stamp.Day)}, label, column, line, 1, 31)
#define SETUP_DATE_MONTH(Record, stamp, label, column, line) \
    setup_rows::SetupTwoDigits({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, Record, stamp.Month)}, label, column, line, 1, 12)
#define SETUP_DATE_YEAR(Record, stamp, label, column, line) \
    setup_rows::SetupTwoDigits({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, Record, stamp.Year)}, label, column, line, 0, 99)
#define SETUP_DATE_BLOCKS(Record, stamp, label, line, c1, c2, c3)                                                   \
    setup_rows::SetupIfDateFormat(0), SETUP_DATE_DAY(Record, stamp, label, c1, line),                               \
        SETUP_DATE_MONTH(Record, stamp, label, c2, line), SETUP_DATE_YEAR(Record, stamp, label, c3, line), EndIf(), \
        setup_rows::SetupIfDateFormat(3), SETUP_DATE_YEAR(Record, stamp, label, c1, line),                          \
        SETUP_DATE_DAY(Record, stamp, label, c2, line), SETUP_DATE_MONTH(Record, stamp, label, c3, line), EndIf(),  \
        setup_rows::SetupIfDateFormat(2), SETUP_DATE_YEAR(Record, stamp, label, c1, line),                          \
        SETUP_DATE_MONTH(Record, stamp, label, c2, line), SETUP_DATE_DAY(Record, stamp, label, c3, line), EndIf(),  \
        setup_rows::SetupIfDateFormat(1), SETUP_DATE_MONTH(Record, stamp, label, c1, line),                         \
        SETUP_DATE_DAY(Record, stamp, label, c2, line), SETUP_DATE_YEAR(Record, stamp, label, c3, line), EndIf()
inline constexpr int SETUP_DATE_BLOCK_ROWS = 20;

// The end row: the form takes the screen's rectangle.
constexpr FieldDescriptor SetupTableEnd() { return FormEnd(0, 0, 0, 0); }

}  // namespace setup_rows
