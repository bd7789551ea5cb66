#pragma once
// The rows the setup screens' tables are made of, placed in cells (6 x 8 pixels, counted from 1),
// so each table reads as a list of its parts. Rows bound to a variable are written out with
// FIELD_BIND or FIELD_AT beside these.

#include "forms/FieldDescriptor.h"
#include "texts/TextIds.h"

namespace setup_rows {

// A group box of width x height cells titled with its text; SetupGroupEnd closes it.
constexpr FieldDescriptor SetupGroup(int16_t text, uint16_t x, uint16_t y, float width, float height) {
    return FieldDescriptor{.kind = FIELD_GROUP,
                           .dataType = VALUE_GROUP_BEGIN,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .min = width,
                           .max = height};
}

constexpr FieldDescriptor SetupGroupEnd() {
    return FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END, .recordOffset = NO_RECORD_OFFSET};
}

// A fixed text of length cells.
constexpr FieldDescriptor SetupLabel(int16_t text, uint16_t x, uint16_t y, uint8_t length) {
    return FieldDescriptor{
        .kind = FIELD_LABEL, .recordOffset = NO_RECORD_OFFSET, .x = x, .y = y, .labelText = text, .length = length};
}

// A button posting its command to the window, width cells wide.
constexpr FieldDescriptor SetupCommand(int16_t text, uint16_t command, uint16_t x, uint16_t y, float width) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .min = width,
                           .max = 2,
                           .command = command};
}

// The form's own buttons: VALID, ESC and the keyboard of the current language.
constexpr FieldDescriptor SetupFormButton(uint8_t role, int16_t text, uint16_t x, uint16_t y, float width) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = role,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .min = width,
                           .max = 2};
}
constexpr FieldDescriptor SetupValid(uint16_t x, uint16_t y) {
    return SetupFormButton(VALUE_OK, TEXT_VALID_BUTTON, x, y, 10);
}
constexpr FieldDescriptor SetupEsc(uint16_t x, uint16_t y) {
    return SetupFormButton(VALUE_CANCEL, TEXT_ESC_BUTTON, x, y, 10);
}
constexpr FieldDescriptor SetupKeyboard(uint16_t x, uint16_t y) {
    return SetupFormButton(VALUE_KEYBOARD, TEXT_KEYBOARD, x, y, 6);
}

// A check box bound to a member of Record, built enabled (STYLE_FOCUSABLE), its caption the text:
//   SETUP_CHECK(SetupRecord, Ident.Ruo, TEXT_RUO, 3, 12),
#define SETUP_CHECK(Record, member, text, column, row)                                                        \
    FieldDescriptor {                                                                                         \
        FIELD_BIND(FIELD_CHECK, VALUE_INT32, Record, member), .x = (column), .y = (row), .labelText = (text), \
                                                              .valueStyle = STYLE_FOCUSABLE                   \
    }

// The end row: the form takes the screen's rectangle.
constexpr FieldDescriptor SetupTableEnd() { return FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL); }

}  // namespace setup_rows
