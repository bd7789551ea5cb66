#pragma once
// The descriptor rows that the archive screens' tools pop-ups and forms are made of; positions
// in cells.

#include "forms/FieldDescriptor.h"

// A framed group with its caption; width and height in cells.
constexpr FieldDescriptor ArchiveGroup(int16_t text, uint16_t x, uint16_t y, float width, float height) {
    return FieldDescriptor{.kind = FIELD_GROUP,
                           .dataType = VALUE_GROUP_BEGIN,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .min = width,
                           .max = height};
}

constexpr FieldDescriptor ArchiveGroupEnd() {
    return FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END};
}

// A button posting its command to the window that holds the form; width in cells.
constexpr FieldDescriptor ArchiveCommand(int16_t text, uint16_t command, uint16_t x, uint16_t y, float width) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .x = x,
                           .y = y,
                           .labelText = text,
                           .min = width,
                           .max = 2,
                           .command = command};
}

// A text of the catalogue standing alone.
constexpr FieldDescriptor ArchiveLabel(int16_t text, uint16_t x, uint16_t y, const char* format) {
    return FieldDescriptor{.kind = FIELD_LABEL, .x = x, .y = y, .labelText = text, .format = format};
}
