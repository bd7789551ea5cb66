#pragma once
// Row makers shared by the descriptor tables of the calibration and repeatability pages.

#include <cstddef>
#include <cstdint>

#include "forms/FieldDescriptor.h"

namespace report_rows {

// Labels print in the multilingual font, values in its 8-pixel pages.
inline constexpr uint8_t LABEL_FONT = 0;
inline constexpr uint8_t VALUE_FONT = 3;
inline constexpr uint32_t LABEL_STYLE = 0x40;

inline constexpr bool PIXELS = true;
inline constexpr bool CELLS = false;

inline FieldDescriptor Placed(FieldDescriptor row, uint16_t x, uint16_t y, bool pixels) {
    row.x = x;
    row.y = y;
    if (pixels) row.flags = static_cast<uint8_t>(row.flags | FLAG_PIXELS);
    return row;
}

inline FieldDescriptor Label(int16_t text, uint8_t length, uint16_t x, uint16_t y, bool pixels) {
    return Placed(
        FieldDescriptor{
            .kind = FIELD_LABEL, .labelText = text, .labelStyle = LABEL_STYLE, .length = length, .font = LABEL_FONT},
        x, y, pixels);
}

// A text wider than the member that holds it could show nothing more than the member, so its
// field is held to the characters the member can hold.
inline FieldDescriptor FitToMember(FieldDescriptor row) {
    if (row.bindSize == 0 || row.format == nullptr) return row;
    int room = 0;
    if (row.dataType == VALUE_TEXT) room = row.bindSize / 2 - 1;
    else if (row.dataType == VALUE_STRING) room = row.bindSize - 1;
    else return row;
    if (FieldFormatLength(row.format) > room) row.length = static_cast<uint8_t>(room);
    return row;
}

// A value without a label of its own.
inline FieldDescriptor Value(FieldDescriptor row, const char* format, uint16_t x, uint16_t y, bool pixels) {
    row.format = format;
    row = FitToMember(row);
    row.font = VALUE_FONT;
    row.labelStyle = uint32_t{VALUE_FONT} << 24;
    row.flags = static_cast<uint8_t>(row.flags | FLAG_NO_LABEL);
    return Placed(row, x, y, pixels);
}

// A value preceded by its label on the same line.
inline FieldDescriptor Labelled(FieldDescriptor row, int16_t text, const char* format, uint16_t x, uint16_t y,
                                bool pixels) {
    row.labelText = text;
    row.labelStyle = LABEL_STYLE;
    row.format = format;
    row.font = VALUE_FONT;
    return Placed(FitToMember(row), x, y, pixels);
}

inline FieldDescriptor Group(uint16_t x, uint16_t y, float width, float height) {
    return Placed(FieldDescriptor{.kind = FIELD_GROUP,
                                  .dataType = VALUE_GROUP_BEGIN,
                                  .labelText = NO_TEXT,
                                  .font = LABEL_FONT,
                                  .min = width,
                                  .max = height},
                  x, y, PIXELS);
}
inline FieldDescriptor EndGroup() { return FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END}; }

inline FieldDescriptor IfSet(uint32_t& flag, bool invert = false) {
    FieldDescriptor row{FIELD_AT(FIELD_CONDITION, VALUE_IF_SET, flag)};
    if (invert) row.flags = FLAG_INVERT;
    return row;
}
inline FieldDescriptor EndIf() { return FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF}; }

// A table column of a parameter value; the parameter index chooses the unit and the width.
inline FieldDescriptor ForParameter(FieldDescriptor row, unsigned parameter, int16_t heading) {
    row.kind = FIELD_TEXT;
    row.labelText = heading;
    row.command = static_cast<uint16_t>(parameter);
    return row;
}

// Copies a text into a fixed field, cut to at most max characters and always ended.
inline void CopyCut(char16_t* field, std::size_t max, const char16_t* text) {
    std::size_t i = 0;
    for (; text != nullptr && i < max && text[i] != 0; ++i) field[i] = text[i];
    field[i] = 0;
}

}  // namespace report_rows
