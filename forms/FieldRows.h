#pragma once
// The builders that the descriptor tables of the screens and the printouts are written with. A
// builder takes the row's place first, then what the row shows (the bound row, its text), then the
// format of its value; what only some rows need is added by the modifiers after it:
//
//     Labelled(Cell(3, 8), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_INT32, Count)}, TEXT_COUNT, "-9d")
//         .LabelWidth(14),
//     Value(Pixel(108, 35), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_DATE, ClockCopy)}, nullptr).Font(3),
//
// The builders and modifiers are constexpr (FitToMember aside), so tables built with them stay
// static data.

#include <cstddef>
#include <cstdint>

#include "forms/FieldDescriptor.h"

// Where a row sits: in cells of the form's grid, or in pixels (FLAG_PIXELS).
struct RowPlace {
    uint16_t x = 0;
    uint16_t y = 0;
    bool pixels = false;
};
constexpr RowPlace Cell(uint16_t x, uint16_t y) { return RowPlace{x, y, false}; }
constexpr RowPlace Pixel(uint16_t x, uint16_t y) { return RowPlace{x, y, true}; }

// A row being built; it stands wherever a FieldDescriptor is wanted.
class FieldRow {
public:
    constexpr FieldRow(const FieldDescriptor& row) : row_(row) {}
    constexpr operator FieldDescriptor() const { return row_; }
    constexpr const FieldDescriptor& Row() const { return row_; }

    // The characters of room the value (or a label row's text) gets; 0 takes the format's.
    constexpr FieldRow Length(uint8_t characters) const {
        FieldRow r = *this;
        r.row_.length = characters;
        return r;
    }
    constexpr FieldRow Format(const char* format) const {
        FieldRow r = *this;
        r.row_.format = format;
        return r;
    }
    // One font for the value and the label.
    constexpr FieldRow Font(uint8_t font) const { return ValueFont(font).LabelFont(font); }
    // The font of the value (of the text, for a label row) alone.
    constexpr FieldRow ValueFont(uint8_t font) const {
        FieldRow r = *this;
        r.row_.font = font;
        return r;
    }
    // The font of the label alone: the top byte of the label style.
    constexpr FieldRow LabelFont(uint8_t font) const {
        FieldRow r = *this;
        r.row_.labelStyle = (r.row_.labelStyle & 0x00FFFFFFu) | (uint32_t{font} << 24);
        return r;
    }
    // The style bits of the label; its font is kept.
    constexpr FieldRow LabelStyle(uint16_t style) const {
        FieldRow r = *this;
        r.row_.labelStyle = (r.row_.labelStyle & 0xFFFF0000u) | style;
        return r;
    }
    // The cells the label takes before the value.
    constexpr FieldRow LabelWidth(uint16_t cells) const {
        FieldRow r = *this;
        r.row_.labelWidth = cells;
        return r;
    }
    constexpr FieldRow ValueStyle(uint16_t style) const {
        FieldRow r = *this;
        r.row_.valueStyle = style;
        return r;
    }
    // Adds FieldFlag bits.
    constexpr FieldRow Flags(uint8_t flags) const {
        FieldRow r = *this;
        r.row_.flags = static_cast<uint8_t>(r.row_.flags | flags);
        return r;
    }
    // The width and height of a group, curve, chart or text box.
    constexpr FieldRow Size(float width, float height) const {
        FieldRow r = *this;
        r.row_.min = width;
        r.row_.max = height;
        return r;
    }
    // The parameter whose unit and width a result or parameter value takes.
    constexpr FieldRow Parameter(unsigned parameter) const {
        FieldRow r = *this;
        r.row_.command = static_cast<uint16_t>(parameter);
        return r;
    }
    // A row bound to element 0 of an array moves to element index (its bound size is the step).
    constexpr FieldRow Element(unsigned index) const {
        FieldRow r = *this;
        r.row_.recordOffset += static_cast<int32_t>(r.row_.bindSize * index);
        return r;
    }
    // A text wider than the member that holds it could show nothing more than the member, so its
    // field is held to the characters the member can hold.
    FieldRow FitToMember() const {
        FieldRow r = *this;
        if (row_.bindSize == 0 || row_.format == nullptr) return r;
        int room = 0;
        if (row_.dataType == VALUE_TEXT) room = row_.bindSize / 2 - 1;
        else if (row_.dataType == VALUE_STRING) room = row_.bindSize - 1;
        else return r;
        if (FieldFormatLength(row_.format) > room) r.row_.length = static_cast<uint8_t>(room);
        return r;
    }

private:
    FieldDescriptor row_;
};

namespace field_rows {
constexpr FieldDescriptor Placed(FieldDescriptor row, RowPlace at) {
    row.x = at.x;
    row.y = at.y;
    if (at.pixels) row.flags = static_cast<uint8_t>(row.flags | FLAG_PIXELS);
    return row;
}
}  // namespace field_rows

// A row of the kind named, bound to a member of the form's record found by a computed offset.
constexpr FieldDescriptor MemberRow(uint8_t kind, uint8_t dataType, std::size_t offset, uint16_t size) {
    return FieldDescriptor{
        .kind = kind, .dataType = dataType, .recordOffset = static_cast<int32_t>(offset), .bindSize = size};
}

// A text of the catalogue standing alone.
constexpr FieldRow Label(RowPlace at, int16_t text, uint8_t length = 0) {
    return field_rows::Placed(FieldDescriptor{.kind = FIELD_LABEL, .labelText = text, .length = length}, at);
}

// A bound row placed as it is: curves, charts and other rows that show no label by their kind.
constexpr FieldRow Placed(RowPlace at, FieldDescriptor row) { return field_rows::Placed(row, at); }

// A bound value without a label.
constexpr FieldRow Value(RowPlace at, FieldDescriptor row, const char* format) {
    row.format = format;
    row.flags = static_cast<uint8_t>(row.flags | FLAG_NO_LABEL);
    return field_rows::Placed(row, at);
}

// A bound value after its label, on the same line; for a check box or a radio button the label
// is its caption.
constexpr FieldRow Labelled(RowPlace at, FieldDescriptor row, int16_t label, const char* format) {
    row.labelText = label;
    row.format = format;
    return field_rows::Placed(row, at);
}

// A column of a table over records, with its heading.
constexpr FieldRow Column(FieldDescriptor row, int16_t heading, const char* format) {
    row.labelText = heading;
    row.format = format;
    return row;
}

// A button posting its command; its width and height in cells.
constexpr FieldRow Button(RowPlace at, int16_t text, uint16_t command, float width, float height = 2) {
    return field_rows::Placed(FieldDescriptor{.kind = FIELD_BUTTON,
                                              .dataType = VALUE_COMMAND,
                                              .labelText = text,
                                              .min = width,
                                              .max = height,
                                              .command = command},
                              at);
}

// One of the form's own buttons by its role (VALUE_OK, VALUE_CANCEL, VALUE_KEYBOARD...); its width
// and height in cells.
constexpr FieldRow FormButton(RowPlace at, uint8_t role, int16_t text, float width, float height = 2) {
    return field_rows::Placed(
        FieldDescriptor{.kind = FIELD_BUTTON, .dataType = role, .labelText = text, .min = width, .max = height}, at);
}

// A frame around the rows up to its EndGroup, with a caption or none; its size in the units of
// its place.
constexpr FieldRow Group(RowPlace at, float width, float height, int16_t caption = NO_TEXT) {
    return field_rows::Placed(
        FieldDescriptor{
            .kind = FIELD_GROUP, .dataType = VALUE_GROUP_BEGIN, .labelText = caption, .min = width, .max = height},
        at);
}
constexpr FieldDescriptor EndGroup() { return FieldDescriptor{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END}; }

// The rows up to EndIf show while the flag is set (IfSet) or while it is clear (IfClear).
constexpr FieldDescriptor IfSet(uint32_t& flag) {
    return FieldDescriptor{FIELD_AT(FIELD_CONDITION, VALUE_IF_SET, flag)};
}
constexpr FieldDescriptor IfClear(uint32_t& flag) {
    FieldDescriptor row = IfSet(flag);
    row.flags = FLAG_INVERT;
    return row;
}
constexpr FieldDescriptor EndIf() { return FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF}; }

// The terminator of a form: its rectangle in cells, normal colours.
constexpr FieldDescriptor FormEnd(uint16_t x, uint16_t y, float width, float height) {
    return FIELD_TERMINATOR(x, y, width, height, COLORS_NORMAL);
}

// The terminator of a table's columns; rawRows marks the rows (bit n: row n) whose values show in
// stored units.
constexpr FieldDescriptor ColumnsEnd(uint16_t rawRows = 0) {
    FieldDescriptor end = FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL);
    end.command = rawRows;
    return end;
}

// The terminator of a table whose rows are numbered.
constexpr FieldDescriptor NumberedRowsEnd() {
    return FieldDescriptor{.kind = FIELD_NONE,
                           .dataType = VALUE_NUMBERED_ROWS,
                           .recordOffset = TERMINATOR_OFFSET,
                           .labelColors = COLORS_NORMAL,
                           .valueColors = COLORS_NORMAL};
}
