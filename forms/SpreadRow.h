#pragma once
// One body row, header line or footer line of the spreadsheet: its cells, its flags and,
// for body rows, its title.

#include <cstdint>
#include <memory>
#include <vector>

#include "forms/SpreadCell.h"

// Row flags.
inline constexpr uint16_t ROW_SELECTABLE = 0x0100;
inline constexpr uint16_t ROW_SELECTED = 0x0200;

class SpreadRow {
public:
    explicit SpreadRow(int cellCount);

    int CellCount() const { return static_cast<int>(cells_.size()); }
    // The cell itself, or null past the last; what a paint reads of it at once.
    const SpreadCell* Cell(int column) const { return Has(column) ? &cells_[static_cast<size_t>(column)] : nullptr; }
    // Null past the last cell or for an empty cell.
    const char16_t* CellText(int column) const;
    void SetCellText(int column, const char16_t* text);
    // Flag 0x0200 and every cell's selected flag.
    void SetSelected(bool on);
    void SetCellSelected(int column, bool on);
    bool IsCellSelected(int column) const;
    // A copy of the text; null removes the title.
    void SetTitle(const char16_t* text);
    const char16_t* Title() const { return title_.get(); }
    // The title's width in font as last kept, or -1; kept until the title changes.
    int KeptTitleWidth(const PegFontRecord* font) const {
        return font != nullptr && titleWidthFont_ == font ? titleWidth_ : -1;
    }
    void KeepTitleWidth(const PegFontRecord* font, int width) const {
        titleWidthFont_ = font;
        titleWidth_ = width;
    }
    const PegFontRecord* CellFont(int column) const;
    // The width of the cell's text in font as last kept, or -1 when it is not known for that
    // font; KeepTextWidth keeps it until the text changes.
    int KeptTextWidth(int column, const PegFontRecord* font) const {
        return Has(column) && font != nullptr && cells_[static_cast<size_t>(column)].widthFont == font
                   ? cells_[static_cast<size_t>(column)].width
                   : -1;
    }
    void KeepTextWidth(int column, const PegFontRecord* font, int width) const;
    // Whether the text has ink in the font of the kept width: -1 not known, 0 none, 1 some.
    int KeptInk(int column) const { return Has(column) ? cells_[static_cast<size_t>(column)].ink : -1; }
    void KeepInk(int column, bool ink) const;
    uint16_t CellAttributes(int column) const;
    void SetCellStyle(int column, const PegFontRecord* font, uint16_t attributes);
    int32_t CellCapacity(int column) const;
    // An empty cell at that place (0 to the cell count); a row without cells takes none.
    void InsertCell(int column, const char16_t* text);
    void RemoveCell(int column);

    uint16_t Flags() const { return flags_; }
    void SetFlags(uint16_t flags) { flags_ = flags; }

private:
    bool Has(int column) const { return column >= 0 && column < CellCount(); }

    std::vector<SpreadCell> cells_;
    uint16_t flags_ = 0;
    std::unique_ptr<char16_t[]> title_;
    mutable const PegFontRecord* titleWidthFont_ = nullptr;
    mutable int titleWidth_ = 0;
};
