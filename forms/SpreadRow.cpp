/*
 * Keeps a row's cells, selection and title behind checked columns: a write outside the row is
 * dropped, and a read there gives null, false or 0. Measured widths and ink are caches that const
 * methods may fill. A new text clears them, and they must be stored width first, then ink.
 */
#include "forms/SpreadRow.h"

#include <algorithm>

SpreadRow::SpreadRow(int cellCount) : cells_(static_cast<size_t>(std::max(cellCount, 0))) {}

const char16_t* SpreadRow::CellText(int column) const {
    return Has(column) ? cells_[static_cast<size_t>(column)].Text() : nullptr;
}

void SpreadRow::SetCellText(int column, const char16_t* text) {
    if (Has(column)) cells_[static_cast<size_t>(column)].SetText(text);
}

void SpreadRow::SetSelected(bool on) {
    flags_ = static_cast<uint16_t>(on ? (flags_ | ROW_SELECTED) : (flags_ & ~ROW_SELECTED));
    // Overwrites whatever SetCellSelected chose for single cells; that method in turn leaves
    // ROW_SELECTED as it is.
    for (SpreadCell& cell : cells_) cell.selected = on ? 1 : 0;
}

void SpreadRow::SetCellSelected(int column, bool on) {
    if (Has(column)) cells_[static_cast<size_t>(column)].selected = on ? 1 : 0;
}

bool SpreadRow::IsCellSelected(int column) const {
    return Has(column) && cells_[static_cast<size_t>(column)].selected != 0;
}

void SpreadRow::SetTitle(const char16_t* text) {
    // The kept width is looked up by font alone, so without this a new title in the same font
    // would get the old width.
    titleWidthFont_ = nullptr;
    if (text == nullptr) {
        title_.reset();
        return;
    }
    const int length = SpreadTextLength(text);
    title_ = std::make_unique<char16_t[]>(static_cast<size_t>(length) + 1);
    std::copy(text, text + length, title_.get());
    title_[static_cast<size_t>(length)] = 0;
}

const PegFontRecord* SpreadRow::CellFont(int column) const {
    return Has(column) ? cells_[static_cast<size_t>(column)].font : nullptr;
}

uint16_t SpreadRow::CellAttributes(int column) const {
    return Has(column) ? cells_[static_cast<size_t>(column)].attributes : 0;
}

void SpreadRow::SetCellStyle(int column, const PegFontRecord* font, uint16_t attributes) {
    if (!Has(column)) return;
    cells_[static_cast<size_t>(column)].font = font;
    cells_[static_cast<size_t>(column)].attributes = attributes;
}

void SpreadRow::KeepTextWidth(int column, const PegFontRecord* font, int width) const {
    if (!Has(column)) return;
    const SpreadCell& cell = cells_[static_cast<size_t>(column)];
    cell.widthFont = font;
    cell.width = width;
    // Ink belongs to the font of the kept width, so KeepInk must come after this call or its
    // answer is lost.
    cell.ink = -1;
}

void SpreadRow::KeepInk(int column, bool ink) const {
    if (Has(column)) cells_[static_cast<size_t>(column)].ink = ink ? 1 : 0;
}

int32_t SpreadRow::CellCapacity(int column) const {
    return Has(column) ? cells_[static_cast<size_t>(column)].capacity : 0;
}

void SpreadRow::InsertCell(int column, const char16_t* text) {
    // A column equal to the cell count appends. Once RemoveCell has taken the last cell, the row
    // stays empty.
    if (cells_.empty() || column < 0 || column > CellCount()) return;
    auto at = cells_.insert(cells_.begin() + column, SpreadCell{});
    at->SetText(text);
}

void SpreadRow::RemoveCell(int column) {
    if (Has(column)) cells_.erase(cells_.begin() + column);
}
