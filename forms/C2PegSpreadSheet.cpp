/*
 * Holds a grid of text cells with row titles, header and footer lines, and keeps its sizes and
 * selection. Columns are described by parallel vectors of flags, widths and fonts, while each row
 * or header line is a SpreadRow with one cell per column, so inserting or removing a column must
 * touch them all. Setters widen columns to fit their text and lay the sheet out again when it is
 * visible. Row and column selection goes through SelectRow and SelectColumn, which drop
 * conflicting selections, redraw and then notify the owner.
 */
#include "forms/C2PegSpreadSheet.h"

#include <algorithm>

#include "kit/KitDefaultFonts.h"
#include "kit/PegHScroll.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegVScroll.h"

namespace {

// Without a screen the font's own height is used, so row heights can be computed before there is
// anything to draw on. A null font counts as 0.
int TextHeightOf(const PegFontRecord* font) {
    if (font == nullptr) return 0;
    PegScreen* screen = PegThing::Screen();
    return screen != nullptr ? screen->TextHeight(font) : font->height;
}

// Without a screen the width is 0, and columns fitted to text then get only their 8 pixels of
// padding.
int TextWidthOf(const char16_t* text, const PegFontRecord* font) {
    if (text == nullptr || font == nullptr) return 0;
    PegScreen* screen = PegThing::Screen();
    return screen != nullptr ? screen->TextWidth(text, font) : 0;
}

const char16_t kSpace[] = u" ";

}  // namespace

C2PegSpreadSheet::C2PegSpreadSheet(const PegRectangle& rect, int rowCount, int columnCount, uint16_t id, uint32_t style,
                                   PegThing* owner)
    : PegWindow(rect, style) {
    headerFont_ = KitDefaultFont(KIT_FONT_16);
    headerLineHeight_ = TextHeightOf(headerFont_);
    // Notifications go to this owner, which is stored apart from the window's parent.
    owner_ = owner;
    SetId(id);
    SetType(TYPE_SPREADSHEET);
    const uint8_t roles[PEG_COLOR_ROLES] = {WHITE, BLACK, BLACK, WHITE, WHITE, WHITE, WHITE, BLACK, BLACK, WHITE};
    for (uint8_t role = 0; role < PEG_COLOR_ROLES; ++role) colors_[role] = roles[role];
    const int h = TextHeightOf(KitDefaultFont(KIT_FONT_13));
    // A row is one and a half text heights, in whole pixels: a height of 13 gives 13 + 6 = 19.
    rowHeight_ = h + h / 2;
    SetSize(rowCount, columnCount);
}

C2PegSpreadSheet::~C2PegSpreadSheet() {
    // A bar kept out of view is no child, so the window's destructor would not free it.
    if (vertBar_ != nullptr && vertBar_->Parent() != this) delete vertBar_;
    if (horzBar_ != nullptr && horzBar_->Parent() != this) delete horzBar_;
}

// Starts the grid afresh: cell texts, row titles, column flags, fonts and widths are lost, and
// with them the selection, without a notification. Negative counts are taken as 0.
void C2PegSpreadSheet::SetSize(int rowCount, int columnCount) {
    rowCount = std::max(rowCount, 0);
    columnCount = std::max(columnCount, 0);
    rows_.clear();
    flags_.assign(static_cast<size_t>(columnCount), COL_DEFAULT);
    fonts_.assign(static_cast<size_t>(columnCount), KitDefaultFont(KIT_FONT_13));
    widths_.assign(static_cast<size_t>(columnCount), 0);
    rowCount_ = rowCount;
    columnCount_ = columnCount;
    // An empty column is as wide as one space plus 8 pixels of padding until text widens it.
    for (int c = 0; c < columnCount; ++c)
        widths_[static_cast<size_t>(c)] = TextWidthOf(kSpace, fonts_[static_cast<size_t>(c)]) + 8;
    for (int r = 0; r < rowCount; ++r) rows_.push_back(std::make_unique<SpreadRow>(columnCount));
    // Header and footer lines must keep one cell per column.
    for (auto& line : headerLines_) line = std::make_unique<SpreadRow>(columnCount);
    for (auto& line : footerLines_) line = std::make_unique<SpreadRow>(columnCount);
}

// The tallest column font sets the height of every row: fonts of 13 and 16 pixels give 16 + 8 =
// 24. Without columns the height is 0.
void C2PegSpreadSheet::UpdateRowHeight() {
    int tallest = 0;
    for (const PegFontRecord* font : fonts_) tallest = std::max(tallest, TextHeightOf(font));
    rowHeight_ = tallest + tallest / 2;
}

// With one font for all columns the height follows from it directly. Column widths are not
// measured again.
void C2PegSpreadSheet::SetColumnFonts(const PegFontRecord* font) {
    std::fill(fonts_.begin(), fonts_.end(), font);
    const int h = TextHeightOf(font);
    rowHeight_ = h + h / 2;
    if (IsVisible()) Layout();
}

void C2PegSpreadSheet::SetColumnFont(int column, const PegFontRecord* font) {
    if (!ValidColumn(column)) return;
    fonts_[static_cast<size_t>(column)] = font;
    // The old font may have been the tallest, so the height is found again over all columns and
    // can shrink as well as grow.
    UpdateRowHeight();
    if (IsVisible()) Layout();
}

void C2PegSpreadSheet::SetHeaderFont(const PegFontRecord* font) {
    headerFont_ = font;
    headerLineHeight_ = TextHeightOf(font);
    if (IsVisible()) Layout();
}

void C2PegSpreadSheet::SetColumnFlags(int column, uint16_t flags) {
    if (!ValidColumn(column)) return;
    // Replaces the whole word, which also holds the selected bit. To change one flag, read
    // ColumnFlags first and combine; otherwise a selected column loses its mark without a
    // notification.
    flags_[static_cast<size_t>(column)] = flags;
    if (flags & COL_SEPARATOR) widths_[static_cast<size_t>(column)] = 4;
}

void C2PegSpreadSheet::SetColumnWidth(int column, int pixels) {
    if (ValidColumn(column)) widths_[static_cast<size_t>(column)] = pixels;
}

// Only widens, so the widest text seen so far decides; SetColumnWidth is the way to make a column
// narrower.
void C2PegSpreadSheet::EnsureColumnWidth(int column, int pixels) {
    if (ValidColumn(column) && widths_[static_cast<size_t>(column)] < pixels)
        widths_[static_cast<size_t>(column)] = pixels;
}

void C2PegSpreadSheet::FitColumnToText(int column, const char16_t* text, const PegFontRecord* font) {
    EnsureColumnWidth(column, TextWidthOf(text, font) + 8);
}

// Adds missing lines and removes none. Each new line gets a cell for every present column.
void C2PegSpreadSheet::EnsureHeaderLines(int count) {
    while (static_cast<int>(headerLines_.size()) < count)
        headerLines_.push_back(std::make_unique<SpreadRow>(columnCount_));
}

void C2PegSpreadSheet::EnsureFooterLines(int count) {
    while (static_cast<int>(footerLines_.size()) < count)
        footerLines_.push_back(std::make_unique<SpreadRow>(columnCount_));
}

void C2PegSpreadSheet::SetHeaderText(int line, int column, const char16_t* text) {
    if (line < 1 || line > 4 || !ValidColumn(column)) return;
    EnsureHeaderLines(line);
    const int before = Width(column);
    FitColumnToText(column, text, headerFont_);
    headerLines_[static_cast<size_t>(line - 1)]->SetCellText(column, text);
    // Layout is repeated only if the text widened the column, so rewriting a header of the same or
    // smaller width costs no new layout.
    if (IsVisible() && Width(column) != before) Layout();
}

void C2PegSpreadSheet::SetFooterText(int line, int column, const char16_t* text) {
    if (line < 1 || line > 4 || !ValidColumn(column)) return;
    EnsureFooterLines(line);
    // Footers are measured in the header font. Unlike SetHeaderText, this does not lay out a
    // visible sheet again.
    FitColumnToText(column, text, headerFont_);
    footerLines_[static_cast<size_t>(line - 1)]->SetCellText(column, text);
}

void C2PegSpreadSheet::SetRowTitle(int row, const char16_t* text) {
    if (!ValidRow(row)) return;
    rows_[static_cast<size_t>(row)]->SetTitle(text);
    // All row titles share one width, which grows to the widest title and does not shrink. A null
    // text sets the title but leaves the width alone.
    const int wanted = TextWidthOf(text, headerFont_) + 8;
    if (text != nullptr && wanted > titleWidth_) {
        titleWidth_ = wanted;
        if (IsVisible()) Layout();
    }
}

void C2PegSpreadSheet::SetCellText(int row, int column, const char16_t* text, int redraw, const PegFontRecord* font,
                                   uint16_t attributes) {
    if (!ValidRow(row) || !ValidColumn(column)) return;
    SpreadRow& line = *rows_[static_cast<size_t>(row)];
    line.SetCellText(column, text);
    // With no font and no attributes given, the cell keeps the style it had.
    if (font != nullptr || attributes != 0) line.SetCellStyle(column, font, attributes);
    // On a visible sheet the column keeps its width and the cell is drawn only on request. Before
    // that, while cells are being filled, each text that is not empty may widen its column.
    if (IsVisible()) {
        if (redraw) DrawCell(row, column);
    } else if (text != nullptr && text[0] != 0) {
        FitColumnToText(column, text, fonts_[static_cast<size_t>(column)]);
    }
}

uint16_t C2PegSpreadSheet::RowFlags(int row) const {
    return ValidRow(row) ? rows_[static_cast<size_t>(row)]->Flags() : 0;
}

void C2PegSpreadSheet::SetRowFlags(int row, uint16_t flags) {
    if (ValidRow(row)) rows_[static_cast<size_t>(row)]->SetFlags(flags);
}

// Inserts before the given row; a row equal to the count appends. The result is the row count,
// which stays unchanged when the position is refused.
int C2PegSpreadSheet::InsertRow(int row, const char16_t* title) {
    if (rowCount_ == 0) {
        if (row != 0) return 0;
    } else if (row < 0 || row > rowCount_) {
        return rowCount_;
    }
    rows_.insert(rows_.begin() + row, std::make_unique<SpreadRow>(columnCount_));
    ++rowCount_;
    // The title comes before Layout because it may widen the title column.
    if (title != nullptr) SetRowTitle(row, title);
    Layout();
    return rowCount_;
}

// The row's cells are freed with it, so a pointer obtained from Row for it becomes invalid.
// Removing a selected row sends no notification.
int C2PegSpreadSheet::RemoveRow(int row) {
    if (!ValidRow(row)) return rowCount_;
    rows_.erase(rows_.begin() + row);
    --rowCount_;
    Layout();
    return rowCount_;
}

// Returns the new column count, or -1 for a position outside 0 to the present count.
int C2PegSpreadSheet::InsertColumn(int column, int width) {
    if (column < 0 || column > columnCount_) return -1;
    const uint16_t flags = (StyleBits() & SHEET_CELL_CLICKS) ? COL_CELL_CLICK : 0;
    flags_.insert(flags_.begin() + column, flags);
    widths_.insert(widths_.begin() + column, width);
    fonts_.insert(fonts_.begin() + column, KitDefaultFont(KIT_FONT_13));
    // Rows, header lines and footer lines get an empty cell at the same place; skipping one would
    // shift its later texts against the columns.
    for (auto* lines : {&rows_, &headerLines_, &footerLines_})
        for (auto& line : *lines) line->InsertCell(column, nullptr);
    ++columnCount_;
    Layout();
    return columnCount_;
}

int C2PegSpreadSheet::RemoveColumn(int column) {
    // The last remaining column cannot be removed.
    if (columnCount_ < 2 || !ValidColumn(column)) return -1;
    flags_.erase(flags_.begin() + column);
    widths_.erase(widths_.begin() + column);
    fonts_.erase(fonts_.begin() + column);
    for (auto* lines : {&rows_, &headerLines_, &footerLines_})
        for (auto& line : *lines) line->RemoveCell(column);
    --columnCount_;
    // Both positions are brought back into range before Layout uses them. With 5 columns, 1 of
    // them frozen and firstColumn_ at 4, removing one gives min(4, max(3, 1)) = 3.
    frozenColumns_ = std::min(frozenColumns_, columnCount_);
    firstColumn_ = std::min(firstColumn_, std::max(columnCount_ - 1, frozenColumns_));
    Layout();
    return columnCount_;
}

const char16_t* C2PegSpreadSheet::CellText(int row, int column) const {
    return ValidRow(row) ? rows_[static_cast<size_t>(row)]->CellText(column) : nullptr;
}

const char16_t* C2PegSpreadSheet::RowTitle(int row) const {
    return ValidRow(row) ? rows_[static_cast<size_t>(row)]->Title() : nullptr;
}

const char16_t* C2PegSpreadSheet::HeaderText(int column) const {
    if (headerLines_.empty() || !ValidColumn(column)) return nullptr;
    return headerLines_.front()->CellText(column);
}

// The sheet keeps ownership of the row; the pointer holds only until that row is removed or
// SetSize is called.
const SpreadRow* C2PegSpreadSheet::Row(int row) const {
    return ValidRow(row) ? rows_[static_cast<size_t>(row)].get() : nullptr;
}

const SpreadRow* C2PegSpreadSheet::HeaderLine(int line) const {
    return line >= 1 && line <= HeaderLineCount() ? headerLines_[static_cast<size_t>(line - 1)].get() : nullptr;
}

uint16_t C2PegSpreadSheet::ColumnFlags(int column) const {
    return ValidColumn(column) ? flags_[static_cast<size_t>(column)] : 0;
}

int C2PegSpreadSheet::ColumnWidth(int column) const { return Width(column); }

const PegFontRecord* C2PegSpreadSheet::ColumnFont(int column) const {
    return ValidColumn(column) ? fonts_[static_cast<size_t>(column)] : nullptr;
}

// A sheet with id 0 or without an owner stays silent. The column travels in data[0] and the row in
// data[1], and receivers depend on that order.
void C2PegSpreadSheet::Notify(uint16_t signal, int word1, int word2) {
    if (Id() == 0 || owner_ == nullptr) return;
    PegMessageRecord message(SignalType(Id(), signal));
    message.data[0] = word1;
    message.data[1] = word2;
    if (PegPresentationManager* pm = Presentation()) pm->Deliver(owner_, message);
    else owner_->HandleMessage(message);
}

void C2PegSpreadSheet::RedrawRow(int row) {
    ClipToGrid();
    // Frozen columns are drawn first, then the scrolled range from firstColumn_ to lastColumn_;
    // columns scrolled out between them are skipped. A false result from DrawCell ends its loop.
    for (int c = 0; c < frozenColumns_; ++c)
        if (!DrawCell(row, c)) break;
    for (int c = firstColumn_; c <= lastColumn_; ++c)
        if (!DrawCell(row, c)) break;
    RestoreClip();
}

void C2PegSpreadSheet::RedrawColumn(int column) {
    ClipToGrid();
    for (int r = firstRow_; r <= lastRow_; ++r)
        if (!DrawCell(r, column)) break;
    RestoreClip();
}

// Selecting in single-row style clears the whole selection first, so selecting the selected row
// again reports it unselected and then selected. Unselecting notifies even if the row was not
// selected.
void C2PegSpreadSheet::SelectRow(int row, bool on) {
    if (!ValidRow(row)) return;
    if (on) {
        if (!(StyleBits() & SHEET_MULTI_ROWS)) {
            // With several rows allowed, other rows stay selected but columns do not. If no column
            // was unselected and no row is selected, a single cell may still be, and it is
            // cleared.
            ClearSelection();
        } else if (!UnselectAllColumns() && NthSelectedRow(0) < 0) {
            UnselectFirstCell();
        }
    }
    rows_[static_cast<size_t>(row)]->SetSelected(on);
    RedrawRow(row);
    Notify(on ? SHEET_ROW_SELECTED : SHEET_ROW_UNSELECTED, 0, row);
}

void C2PegSpreadSheet::SelectColumn(int column, bool on) {
    if (!ValidColumn(column)) return;
    uint16_t& flags = flags_[static_cast<size_t>(column)];
    if (!on) {
        // A column that is not selected is left without redraw or notification.
        if (!(flags & COL_SELECTED)) return;
        flags = static_cast<uint16_t>(flags & ~COL_SELECTED);
    } else {
        if (!(StyleBits() & SHEET_MULTI_COLUMNS)) {
            ClearSelection();
        } else if (!UnselectAllRows() && NthSelectedColumn(0) < 0) {
            UnselectFirstCell();
        }
        // The unselecting above notifies the owner, and a handler that inserts or removes columns
        // may reallocate flags_, so the reference taken earlier is not used here.
        flags_[static_cast<size_t>(column)] |= COL_SELECTED;
    }
    // A selected column is recorded twice, in its flags and in each row's cell, and the two must
    // change together.
    for (auto& line : rows_) line->SetCellSelected(column, on);
    RedrawColumn(column);
    Notify(on ? SHEET_COLUMN_SELECTED : SHEET_COLUMN_UNSELECTED, column, 0);
}

// Clears the present selection in either case; with on false nothing is selected afterwards in its
// place. The cell itself is selected without a notification.
void C2PegSpreadSheet::SelectCell(int row, int column, bool on) {
    if (!ValidRow(row) || !ValidColumn(column)) return;
    ClearSelection();
    if (on) {
        rows_[static_cast<size_t>(row)]->SetCellSelected(column, true);
        DrawCell(row, column);
    }
}

// The select methods keep rows, columns and a single cell from being selected together, so the
// first kind found is the only one to clear.
void C2PegSpreadSheet::ClearSelection() {
    if (UnselectAllRows()) return;
    if (UnselectAllColumns()) return;
    UnselectFirstCell();
}

// Goes through SelectRow, so each row is redrawn and reported. Since the row just handled is no
// longer selected, asking for the first one again finds the next. Returns 1 if there was one.
int C2PegSpreadSheet::UnselectAllRows() {
    int any = 0;
    // Bounded by the count: an owner that selects again in its handler must not keep this going.
    for (int pass = 0; pass < rowCount_; ++pass) {
        const int row = NthSelectedRow(0);
        if (row < 0) break;
        SelectRow(row, false);
        any = 1;
    }
    return any;
}

int C2PegSpreadSheet::UnselectAllColumns() {
    int any = 0;
    // Bounded by the count, as UnselectAllRows.
    for (int pass = 0; pass < columnCount_; ++pass) {
        const int column = NthSelectedColumn(0);
        if (column < 0) break;
        SelectColumn(column, false);
        any = 1;
    }
    return any;
}

// Searches row by row and stops at the first hit, which is enough because SelectCell leaves at
// most one cell selected. Returns 1 if it cleared one.
int C2PegSpreadSheet::UnselectFirstCell() {
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < columnCount_; ++c) {
            if (rows_[static_cast<size_t>(r)]->IsCellSelected(c)) {
                rows_[static_cast<size_t>(r)]->SetCellSelected(c, false);
                DrawCell(r, c);
                return 1;
            }
        }
    }
    return 0;
}

bool C2PegSpreadSheet::IsRowSelected(int row) const {
    return ValidRow(row) && (rows_[static_cast<size_t>(row)]->Flags() & ROW_SELECTED) != 0;
}

bool C2PegSpreadSheet::IsColumnSelected(int column) const {
    return ValidColumn(column) && (flags_[static_cast<size_t>(column)] & COL_SELECTED) != 0;
}

// Counts from 0, and n goes down only at selected rows: with rows 2, 5 and 7 selected, n = 1
// passes row 2 and returns 5. Returns -1 when fewer are selected.
int C2PegSpreadSheet::NthSelectedRow(int n) const {
    for (int r = 0; r < rowCount_; ++r)
        if (IsRowSelected(r) && n-- == 0) return r;
    return -1;
}

int C2PegSpreadSheet::NthSelectedColumn(int n) const {
    for (int c = 0; c < columnCount_; ++c)
        if (IsColumnSelected(c) && n-- == 0) return c;
    return -1;
}
