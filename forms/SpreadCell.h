#pragma once
// One cell of a spreadsheet row: an owned text buffer that is reused while a new text fits,
// the selected flag, and the cell's own font and attribute word.

#include <cstdint>
#include <memory>

#include "kit/PegFont.h"

// Attribute bit: the cell is drawn white on black whatever its selection.
inline constexpr uint16_t CELL_INVERTED = 0x0001;

struct SpreadCell {
    std::unique_ptr<char16_t[]> text;
    uint32_t selected = 0;
    int32_t capacity = 0;                 // characters the buffer holds, terminator excluded
    const PegFontRecord* font = nullptr;  // null: the column's font
    uint16_t attributes = 0;
    // The text's width in widthFont, and once it has been painted twice whether it has ink
    // there (-1 not known, 0 none, 1 some), kept for the painting until the text changes; a
    // null font when none is known.
    mutable const PegFontRecord* widthFont = nullptr;
    mutable int width = 0;
    mutable int8_t ink = -1;

    // A null text empties the cell; a text shorter than the capacity reuses the buffer.
    void SetText(const char16_t* value);
    // Null when the cell is empty.
    const char16_t* Text() const { return text.get(); }
};

// Length of a UTF-16 text up to its terminator; 0 for null.
int SpreadTextLength(const char16_t* text);
