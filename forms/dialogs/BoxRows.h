#pragma once
// The rows that every message box and question table is made of, so each box table reads as a
// list of its parts.

#include "forms/FieldDescriptor.h"
#include "forms/dialogs/Prompts.h"

// The box's title bar.
constexpr FieldDescriptor BoxTitle(int16_t text) {
    return FieldDescriptor{.kind = FIELD_TITLE,
                           .dataType = VALUE_TEXT,
                           .recordOffset = NO_RECORD_OFFSET,
                           .labelText = text,
                           .labelStyle = 0x42,
                           .format = "26s",
                           .valueStyle = 0x40,
                           .labelColors = COLORS_NORMAL,
                           .valueColors = COLORS_TITLE};
}

// The framed area that holds the box's text, in cells.
constexpr FieldDescriptor BoxTextArea(uint16_t x, uint16_t y, float width, float height) {
    return FieldDescriptor{.kind = FIELD_TEXT_BOX,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = x,
                           .y = y,
                           .labelStyle = 0x02,
                           .format = "20s",
                           .min = width,
                           .max = height};
}

// The text put into MessageBuffer just before the box is shown.
constexpr FieldDescriptor BoxBufferText() {
    return FieldDescriptor{
        .kind = FIELD_BOX_TEXT, .valueAddress = MessageBuffer, .recordOffset = NO_RECORD_OFFSET, .labelStyle = 0x40};
}

// A text of the catalogue.
constexpr FieldDescriptor BoxFixedText(int16_t text) {
    return FieldDescriptor{
        .kind = FIELD_BOX_TEXT, .recordOffset = NO_RECORD_OFFSET, .labelText = text, .labelStyle = 0x40};
}

// A button posting its command; width in cells.
constexpr FieldDescriptor BoxButton(int16_t text, uint16_t command, uint16_t x, uint16_t y, float width) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .labelStyle = 0x40,
                           .min = width,
                           .max = 2,
                           .command = command};
}
