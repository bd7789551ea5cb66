#pragma once
// The rows that every message box and question table is made of, so each box table reads as a
// list of its parts.

#include "forms/FieldRows.h"
#include "kit/PegConstants.h"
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
constexpr FieldDescriptor BoxTextArea(RowPlace at, float width, float height) {
    return Placed(at, FieldDescriptor{.kind = FIELD_TEXT_BOX, .format = "20s"}).LabelStyle(FF_THIN).Size(width, height);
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
constexpr FieldDescriptor BoxButton(RowPlace at, int16_t text, uint16_t command, float width) {
    return Button(at, text, command, width).LabelStyle(TJ_LEFT);
}
