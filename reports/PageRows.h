#pragma once
// Rows that the paged printouts (history, logs) build their tables from: values and table
// columns in the 8-pixel font, and the terminator of a table with numbered rows.

#include "forms/FieldDescriptor.h"

// A bound value placed in pixels, without a label, in the 8-pixel font.
inline FieldDescriptor PageValue(FieldDescriptor row, uint16_t x, uint16_t y, const char* format, uint8_t length) {
    row.x = x;
    row.y = y;
    row.labelText = NO_TEXT;
    row.labelStyle = 3u << 24;
    row.format = format;
    row.length = length;
    row.flags = static_cast<uint8_t>(FLAG_PIXELS | FLAG_NO_LABEL);
    row.font = 3;
    return row;
}

// A table column over a bound value, with its heading, in the 8-pixel font.
inline FieldDescriptor PageColumn(FieldDescriptor row, int16_t heading, const char* format, uint8_t length) {
    row.labelText = heading;
    row.labelStyle = 3u << 24;
    row.format = format;
    row.length = length;
    row.font = 3;
    return row;
}

// The terminator of a table whose rows are numbered.
inline FieldDescriptor NumberedRowsEnd() {
    return {.kind = FIELD_NONE,
            .dataType = VALUE_NUMBERED_ROWS,
            .recordOffset = TERMINATOR_OFFSET,
            .labelColors = COLORS_NORMAL,
            .valueColors = COLORS_NORMAL};
}
