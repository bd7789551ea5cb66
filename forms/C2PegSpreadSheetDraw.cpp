// The sheet's painting on the two-colour screen and its touch input.

#include <algorithm>

#include "forms/C2PegSpreadSheet.h"
#include "kit/PegScreen.h"
#include "kit/PegVScroll.h"

namespace {
// Paints the sheet and turns touches into selection changes. Draw fills the frame, narrows the
// screen's paint area, then lays down header lines, body cells, footer band and row titles before
// the children. Painting and hit testing both add up column widths from X0(), first the frozen
// columns and then firstColumn_ to lastColumn_, so they rely on the counts left by the layout
// methods. DrawCell marks a cell's area for a later paint instead of painting it. PointerDown
// offers a touch to the row titles, the header and the cells in turn.
constexpr int kMargin = 6;
// A header text is placed two rows below its line's top, so a glyph as high as the line reaches two
// rows past it; the band between the last line and the body leaves room for them.
constexpr int kHeaderInkBelow = 2;
}  // namespace

// Rows count down from firstRow_; frozen columns add up from X0(), the others from behind
// frozenWidth_ beginning at firstColumn_. A column of width 40 at x 100 gets left 100 and right
// 138 while the next begins at 140, which leaves a gap between cells. The arguments are not
// checked against what is shown; DrawCell does that first.
PegRectangle C2PegSpreadSheet::CellRect(int row, int column) const {
    const int top = client_.top + HeaderHeight() + (row - firstRow_) * rowHeight_;
    int x = X0();
    if (frozenColumns_ > 0 && column >= 0 && column < frozenColumns_) {
        for (int c = 0; c < column; ++c) x += Width(c);
    } else {
        x += frozenWidth_;
        for (int c = firstColumn_; c < column; ++c) x += Width(c);
    }
    return PegRectangle(x, top, x + Width(column) - 2, top + rowHeight_ - 2);
}

uint8_t C2PegSpreadSheet::CellFillColor(bool selected, uint16_t columnFlags) const {
    if (selected && !(columnFlags & COL_SEPARATOR)) return RoleColor(PCI_SELECTED);
    return RoleColor(PCI_NORMAL);
}

uint8_t C2PegSpreadSheet::CellTextColor(bool selected) const { return RoleColor(selected ? PCI_STEXT : PCI_NTEXT); }

// Calls nest: the outermost saves the paint area and sets the narrower one, inner calls just raise
// clipDepth_ and keep clip_. DrawBody relies on this, as Draw has clipped before. A call without
// its RestoreClip would leave the screen narrowed.
void C2PegSpreadSheet::ClipToGrid() {
    if (clipDepth_++ > 0) return;
    PegScreen* screen = Screen();
    savedClip_ = screen != nullptr ? screen->PaintArea() : PegRectangle();
    const PegRectangle& c = client_;
    // The midpoints keep the rectangle from turning inside out in a client area smaller than two
    // margins: from 0 to 8 the left edge becomes min(6, 4) = 4 and the right edge max(2, 4) = 4.
    const int midX = (c.left + c.right) / 2;
    const int midY = (c.top + c.bottom) / 2;
    PegRectangle inner(std::min(c.left + kMargin, midX), std::min(c.top + kMargin, midY),
                       std::max(c.right - kMargin, midX), std::max(c.bottom - kMargin, midY));
    PegRectangle clip = savedClip_.IsEmpty() ? inner : savedClip_.Intersect(inner);
    if (vertBar_ != nullptr && clip.right >= vertBar_->Rect().left)
        clip.right = static_cast<int16_t>(vertBar_->Rect().left - 3);
    clip_ = clip;
    clipEmpty_ = clip.IsEmpty();
    // An empty paint area would lift every limit, so an empty clip draws nothing instead.
    if (screen != nullptr && !clipEmpty_) screen->SetPaintArea(clip);
}

void C2PegSpreadSheet::RestoreClip() {
    if (clipDepth_ == 0 || --clipDepth_ > 0) return;
    if (PegScreen* screen = Screen()) screen->SetPaintArea(savedClip_);
    clipEmpty_ = false;
}

void C2PegSpreadSheet::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    // The background colour takes the normal role for the frame alone. The normal colour must be
    // back before the cells are painted, because CellFillColor asks for that same role.
    const uint8_t normal = colors_[PCI_NORMAL];
    colors_[PCI_NORMAL] = colors_[SHEET_BACKGROUND];
    DrawFrame(true);
    colors_[PCI_NORMAL] = normal;
    ClipToGrid();
    if (!ClipEmpty()) {
        DrawHeaderLines();
        DrawBody();
        DrawFooterLines();
        DrawRowTitles();
    }
    RestoreClip();
    // Children come after RestoreClip: the clip ends left of the vertical bar and would cut it
    // away.
    DrawChildren();
    screen->EndDraw();
}

void C2PegSpreadSheet::DrawHeaderLines() {
    // The fill reaches as low as the glyphs, with one row to spare, so that the base row of a
    // capital keeps fill below it and a tail is not cut off. Every fill comes first: a line's
    // lower rows lie under the next line's top, and must not cover the texts above them.
    for (int pass = 0; pass < 2; ++pass) {
        for (int n = 0; n < HeaderLineCount(); ++n) {
            const SpreadRow& line = *headerLines_[static_cast<size_t>(n)];
            const int top = client_.top + kMargin + n * headerLineHeight_;
            const int bottom = top + headerLineHeight_;
            auto drawOne = [&](int column, int& x) {
                const PegRectangle cell(x, top, x + Width(column) - 2, bottom);
                if (pass == 0) {
                    FillFlat(PegRectangle(cell.left, cell.top, cell.right, cell.bottom + kHeaderInkBelow),
                             RoleColor(SHEET_HEADER_FILL));
                } else {
                    DrawCellText(cell, line.CellText(column), COL_CENTER, headerFont_, RoleColor(SHEET_HEADER_TEXT),
                                 kHeaderInkBelow, KeptWidth(line, column, headerFont_));
                }
                x += Width(column);
            };
            // Header cells start one pixel right of the body columns. drawOne advances x by
            // reference, so the columns must be visited in order.
            int x = X0() + 1;
            for (int c = 0; c < frozenColumns_; ++c) drawOne(c, x);
            x = X0() + frozenWidth_ + 1;
            for (int c = firstColumn_; c <= lastColumn_ && c < columnCount_; ++c) drawOne(c, x);
        }
    }
}

// Goes column by column, moving one rectangle along instead of calling CellRect for each cell.
// Cells outside the clip are skipped, so a small paint area costs few cells. The steps must match
// CellRect, or DrawCell would mark an area other than the one painted here.
void C2PegSpreadSheet::DrawBody() {
    ClipToGrid();
    const PegRectangle& clip = Clip();
    auto drawColumns = [&](int from, int to) {
        if (from > to) return;
        PegRectangle rect = CellRect(firstRow_, from);
        for (int c = from; c <= to && c < columnCount_ && rect.left < clip.right; ++c) {
            rect.right = static_cast<int16_t>(rect.left + Width(c) - 2);
            if (rect.right > clip.left) {
                PegRectangle cell = rect;
                for (int r = firstRow_; r <= lastRow_ && r < rowCount_ && cell.top < clip.bottom; ++r) {
                    if (cell.bottom > clip.top && r >= 0) PaintCell(r, c, cell);
                    cell.Shift(0, rowHeight_);
                }
            }
            rect.left = static_cast<int16_t>(rect.left + Width(c));
        }
    };
    if (!ClipEmpty()) {
        drawColumns(0, frozenColumns_ - 1);
        drawColumns(firstColumn_, lastColumn_);
    }
    RestoreClip();
}

void C2PegSpreadSheet::PaintCell(int row, int column, const PegRectangle& rect) {
    const SpreadRow& line = *rows_[static_cast<size_t>(row)];
    // The cell and its column's flags are read once for all the paint needs of them.
    const SpreadCell* cell = line.Cell(column);
    const uint16_t columnFlags = ColumnFlags(column);
    const bool selected = cell != nullptr && cell->selected != 0;
    uint8_t fill = CellFillColor(selected, columnFlags);
    uint8_t text = CellTextColor(selected);
    if (cell != nullptr && (cell->attributes & CELL_INVERTED)) {
        fill = BLACK;
        text = WHITE;
    }
    // The frame comes before the return for texts without ink, since a blank cell still needs its
    // fill to cover what was there.
    DrawCellFrame(rect, fill, columnFlags);
    const PegFontRecord* font = cell != nullptr && cell->font != nullptr ? cell->font : ColumnFont(column);
    const char16_t* cellText = cell != nullptr ? cell->Text() : nullptr;
    // The width is measured once for a text and a font, not at every paint. A text painted again
    // is looked at once for ink, and one without (the blank cells of a log) is not drawn at all; a
    // table painted once (a printout page) never pays for the look.
    int width = line.KeptTextWidth(column, font);
    if (width < 0) {
        width = KeptWidth(line, column, font);
    } else if (line.KeptInk(column) < 0) {
        if (PegScreen* screen = Screen()) line.KeepInk(column, screen->TextHasInk(cellText, font));
    }
    // Kept ink is negative while unknown, so a text not yet looked at is still drawn. A width of
    // -1 goes on to DrawCellText, which gives up on the same missing text, font or screen.
    if (width >= 0 && line.KeptInk(column) == 0) return;
    DrawCellText(rect, cellText, columnFlags, font, text, 0, width);
}

// The band follows the last shown row, so it moves up when the table is short: a header of 24 and
// five rows of 20 put it 124 below the client top. Lines take the header's height and font.
void C2PegSpreadSheet::DrawFooterLines() {
    if (footerLines_.empty()) return;
    const int bandTop = client_.top + HeaderHeight() + shownRows_ * rowHeight_;
    FillFlat(PegRectangle(X0() + frozenWidth_, bandTop, X0() + frozenWidth_ + shownWidth_ - 1,
                          bandTop + FooterLineCount() * headerLineHeight_ - 1),
             WHITE);
    for (int n = 0; n < FooterLineCount(); ++n) {
        const SpreadRow& line = *footerLines_[static_cast<size_t>(n)];
        const int top = bandTop + n * headerLineHeight_;
        const int bottom = top + headerLineHeight_;
        auto drawOne = [&](int column, int& x) {
            DrawCellText(PegRectangle(x, top, x + Width(column), bottom), line.CellText(column), COL_CENTER,
                         headerFont_, RoleColor(SHEET_HEADER_TEXT));
            x += Width(column);
        };
        int x = X0();
        for (int c = 0; c < frozenColumns_; ++c) drawOne(c, x);
        x = X0() + frozenWidth_;
        for (int c = firstColumn_; c <= lastColumn_ && c < columnCount_; ++c) drawOne(c, x);
    }
}

// Titles use the same row top as CellRect and stand between the margin and X0(), so column
// scrolling does not move them. A row without a title gets no fill either and shows the sheet's
// background.
void C2PegSpreadSheet::DrawRowTitles() {
    for (int r = std::max(firstRow_, 0); r <= lastRow_ && r < rowCount_; ++r) {
        const SpreadRow& row = *rows_[static_cast<size_t>(r)];
        const char16_t* title = row.Title();
        if (title == nullptr) continue;
        const int top = client_.top + HeaderHeight() + (r - firstRow_) * rowHeight_;
        const PegRectangle cell(client_.left + kMargin, top, client_.left + kMargin + titleWidth_ - 2,
                                top + rowHeight_ - 2);
        FillFlat(cell, RoleColor(SHEET_TITLE_FILL));
        DrawCellText(cell, title, COL_RIGHT, headerFont_, RoleColor(SHEET_TITLE_TEXT), 0,
                     KeptWidth(row, -1, headerFont_));
    }
}

// Column -1 stands for the row's title. A negative result means that text, font or screen is
// missing, and DrawCellText takes a negative width as a request to measure for itself.
int C2PegSpreadSheet::KeptWidth(const SpreadRow& row, int column, const PegFontRecord* font) const {
    // A text's width is measured once for its text and font, a cell's, a header's or a title's.
    const char16_t* text = column < 0 ? row.Title() : row.CellText(column);
    PegScreen* screen = Screen();
    if (text == nullptr || font == nullptr || screen == nullptr) return -1;
    int width = column < 0 ? row.KeptTitleWidth(font) : row.KeptTextWidth(column, font);
    if (width >= 0) return width;
    width = screen->TextWidth(text, font);
    if (column < 0) row.KeepTitleWidth(font, width);
    else row.KeepTextWidth(column, font, width);
    return width;
}

// COL_SEPARATOR is looked at inside FillSunken, so a separator column needs COL_SUNKEN as well;
// without it the cell is filled flat like a plain one.
void C2PegSpreadSheet::DrawCellFrame(const PegRectangle& rect, uint8_t fill, uint16_t columnFlags) {
    if (columnFlags & COL_SUNKEN) FillSunken(rect, fill, columnFlags);
    else FillFlat(rect, fill);
}

void C2PegSpreadSheet::FillFlat(const PegRectangle& rect, uint8_t color) {
    if (PegScreen* screen = Screen()) screen->DrawRectangle(this, rect, PegColorRecord(color, color, CF_FILL), 0);
}

void C2PegSpreadSheet::FillSunken(const PegRectangle& rect, uint8_t fill, uint16_t columnFlags) {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    if (columnFlags & COL_SEPARATOR) {
        // Widened by one on both sides to reach into the gaps CellRect leaves: 100 to 138 is
        // filled from 99 to 139. The passed fill is not used, so a selection does not show here.
        FillFlat(PegRectangle(rect.left - 1, rect.top, rect.right + 1, rect.bottom), RoleColor(SHEET_SEPARATOR_FILL));
        return;
    }
    screen->DrawBevel(this, rect, BLACK, WHITE, fill);
}

void C2PegSpreadSheet::FillRaised(const PegRectangle& rect, uint8_t fill, int column) {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    if (ColumnFlags(column) & COL_SEPARATOR) {
        FillFlat(PegRectangle(rect.left - 1, rect.top, rect.right + 1, rect.bottom), RoleColor(SHEET_SEPARATOR_FILL));
        return;
    }
    screen->DrawBevel(this, rect, WHITE, BLACK, fill);
}

// COL_RIGHT wins when COL_CENTER is set too; with neither, the text starts 2 from the left. A
// centred text wider than its cell loses both ends to the limit: width 50 in a cell 38 wide at 100
// gives x = 94.
void C2PegSpreadSheet::DrawCellText(const PegRectangle& rect, const char16_t* text, uint16_t flags,
                                    const PegFontRecord* font, uint8_t color, int inkBelow, int textWidth) {
    PegScreen* screen = Screen();
    if (text == nullptr || font == nullptr || screen == nullptr) return;
    // Centred in height, then lowered by 2: a font 12 high in a rectangle 16 high with top 100
    // starts at 104.
    const int y = rect.top + (rect.Height() - font->height) / 2 + 2;
    const int width = textWidth >= 0 ? textWidth : screen->TextWidth(text, font);
    int x = rect.left + 2;
    if (flags & COL_RIGHT) x = rect.right - 2 - width;
    else if (flags & COL_CENTER) x = rect.left + (rect.Width() - width) / 2;
    const PegRectangle& paintArea = screen->PaintArea();
    const PegRectangle inked(rect.left, rect.top, rect.right, rect.bottom + inkBelow);
    const PegRectangle limit = paintArea.IsEmpty() ? inked : paintArea.Intersect(inked);
    if (limit.IsEmpty()) return;
    screen->DrawText(this, PegPoint(x, y), text, PegColorRecord(color, color), font, -1, limit);
}

// A cell wholly left of or above the clip gives 1 although nothing is marked. ClipToGrid changes
// the screen's paint area even here, so both outcomes pass through RestoreClip.
int C2PegSpreadSheet::DrawCell(int row, int column) {
    if (row < firstRow_ || row > lastRow_ || !ValidRow(row) || column < 0 || column >= columnCount_) return 0;
    if (column >= frozenColumns_ && (column < firstColumn_ || column > lastColumn_)) return 0;
    const PegRectangle rect = CellRect(row, column);
    ClipToGrid();
    int result = 1;
    const PegRectangle& clip = Clip();
    if (ClipEmpty() || rect.left > clip.right || rect.top > clip.bottom) {
        result = 0;
    } else if (!(rect.right < clip.left || rect.bottom < clip.top)) {
        // The paint pass repaints the cell; only its own rectangle is marked.
        Invalidate(rect.Intersect(clip));
    }
    RestoreClip();
    return result;
}

// The first handler that owns the area ends the touch, even when nothing there can be selected.
// Cells come last and need SHEET_CELL_CLICKS.
void C2PegSpreadSheet::PointerDown(PegPoint point) {
    if (ClickRowTitle(point)) return;
    if (ClickHeader(point)) return;
    if (StyleBits() & SHEET_CELL_CLICKS) ClickCell(point);
}

int C2PegSpreadSheet::ClickRowTitle(PegPoint point) {
    const int left = client_.left + kMargin;
    if (point.x < left || point.x >= left + titleWidth_) return 0;
    const int dy = point.y - (client_.top + HeaderHeight());
    if (dy < 0) return 0;
    // With firstRow_ 10, rows 20 high and a touch 45 below the header, 45 / 20 = 2 gives row 12. A
    // touch below the last row counts as that row; in an empty table lastRow_ is -1, which
    // ValidRow rejects.
    int row = firstRow_ + dy / SafeRowHeight();
    if (row > lastRow_) row = lastRow_;
    if (ValidRow(row) && (RowFlags(row) & ROW_SELECTABLE)) SelectRow(row, !IsRowSelected(row));
    return 1;
}

// Returns 1 for the whole header area, so a touch on a separator or an unselectable column goes no
// further. shownWidth_ includes the frozen columns, which makes X0() + shownWidth_ the right edge.
int C2PegSpreadSheet::ClickHeader(PegPoint point) {
    const int top = client_.top + kMargin;
    if (point.x < X0() || point.x > X0() + shownWidth_ || point.y < top ||
        point.y > top + HeaderLineCount() * headerLineHeight_)
        return 0;
    int found = -1;
    int x = X0();
    for (int c = 0; c < frozenColumns_ && found < 0; ++c) {
        // The range is half open, so a shared edge belongs to the right-hand column: with widths
        // 40 and 60 from x 20, a touch at 60 is column 1.
        if (point.x >= x && point.x < x + Width(c)) found = c;
        x += Width(c);
    }
    x = X0() + frozenWidth_;
    for (int c = firstColumn_; c <= lastColumn_ && c < columnCount_ && found < 0; ++c) {
        if (point.x >= x && point.x < x + Width(c)) found = c;
        x += Width(c);
    }
    if (found >= 0 && !(ColumnFlags(found) & COL_SEPARATOR)) ToggleColumn(found);
    return 1;
}

void C2PegSpreadSheet::ToggleColumn(int column) {
    if (!(ColumnFlags(column) & COL_SELECTABLE)) return;
    SelectColumn(column, !IsColumnSelected(column));
}

// The column's COL_CELL_CLICK decides whether a cell answers; the row's flags are not asked. The
// signal carries column, then row, and is sent for a touch that unselects too, so the owner must
// read the selection to tell the two apart.
void C2PegSpreadSheet::ClickCell(PegPoint point) {
    const int top = client_.top + HeaderHeight();
    if (point.y < top || point.y > top + shownRows_ * rowHeight_) return;
    int found = -1;
    if (point.x >= X0() && point.x <= X0() + frozenWidth_) {
        int x = X0();
        for (int c = 0; c < frozenColumns_ && found < 0; ++c) {
            if (point.x >= x && point.x < x + Width(c)) found = c;
            x += Width(c);
        }
    } else if (point.x >= X0() + frozenWidth_ && point.x <= X0() + shownWidth_) {
        int x = X0() + frozenWidth_;
        for (int c = firstColumn_; c <= lastColumn_ && c < columnCount_ && found < 0; ++c) {
            if (point.x >= x && point.x < x + Width(c)) found = c;
            x += Width(c);
        }
    }
    if (found < 0 || !(ColumnFlags(found) & COL_CELL_CLICK)) return;
    int row = (point.y - top) / SafeRowHeight() + firstRow_;
    // A touch exactly on the bottom edge divides to one row too many: four rows of 20 from row 5
    // give 80 / 20 + 5 = 9, brought back to 8.
    if (row > lastRow_) row = lastRow_;
    if (!ValidRow(row)) return;
    // Read before ClearSelection wipes it: touching the selected cell leaves it unselected,
    // touching another selects that one.
    const bool wasSelected = rows_[static_cast<size_t>(row)]->IsCellSelected(found);
    ClearSelection();
    if (!wasSelected) {
        rows_[static_cast<size_t>(row)]->SetCellSelected(found, true);
        DrawCell(row, found);
    }
    Notify(SHEET_CELL_TOUCHED, found, row);
}
