#pragma once
// The grid widget of the paged tables: up to four header lines, the body rows with their
// titles and up to four footer lines; per column a width, a font and a flag word; selection of
// rows, columns or single cells reported to an owner; its own scroll bars only when the table
// does not fit, and peers that follow its scrolling.

#include <cstdint>
#include <memory>
#include <vector>

#include "forms/SpreadRow.h"
#include "kit/PegWindow.h"

class PegVScroll;
class PegHScroll;

// Column flags.
inline constexpr uint16_t COL_SUNKEN = 0x0002;
inline constexpr uint16_t COL_RIGHT = 0x0020;
inline constexpr uint16_t COL_CENTER = 0x0080;
inline constexpr uint16_t COL_SELECTABLE = 0x0100;
inline constexpr uint16_t COL_SELECTED = 0x0200;
inline constexpr uint16_t COL_SEPARATOR = 0x0400;
inline constexpr uint16_t COL_CELL_CLICK = 0x0800;
inline constexpr uint16_t COL_DEFAULT = 0x0882;

// Style bits of the sheet besides the frame.
inline constexpr uint32_t SHEET_CELL_CLICKS = 0x0400;
inline constexpr uint32_t SHEET_PARTIAL_COLUMN = 0x0800;
inline constexpr uint32_t SHEET_MULTI_ROWS = 0x1000;
inline constexpr uint32_t SHEET_MULTI_COLUMNS = 0x2000;

// Signals to the owner.
inline constexpr uint16_t SHEET_COLUMN_SELECTED = 8;
inline constexpr uint16_t SHEET_COLUMN_UNSELECTED = 9;
inline constexpr uint16_t SHEET_ROW_SELECTED = 10;
inline constexpr uint16_t SHEET_ROW_UNSELECTED = 11;
inline constexpr uint16_t SHEET_CELL_TOUCHED = 12;

// Ids of the sheet's own scroll bars.
inline constexpr uint16_t SHEET_VBAR_ID = PEG_VERTICAL_BAR_ID;
inline constexpr uint16_t SHEET_HBAR_ID = PEG_HORIZONTAL_BAR_ID;

// Extra colour roles of the sheet.
enum : uint8_t {
    SHEET_HEADER_FILL = 4,
    SHEET_HEADER_TEXT = 5,
    SHEET_TITLE_FILL = 6,
    SHEET_TITLE_TEXT = 7,
    SHEET_SEPARATOR_FILL = 8,
    SHEET_BACKGROUND = 9,
};

class C2PegSpreadSheet : public PegWindow {
public:
    C2PegSpreadSheet(const PegRectangle& rect, int rowCount, int columnCount, uint16_t id, uint32_t style,
                     PegThing* owner);
    ~C2PegSpreadSheet() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
    // Moves and sizes the sheet, goes back to the first unfrozen column and lays it out again;
    // the kit of this system has no parent-sized notice for the children.
    void SetRect(const PegRectangle& rect) override;

    // Content.
    void SetSize(int rowCount, int columnCount);
    void SetColumnFonts(const PegFontRecord* font);
    void SetColumnFont(int column, const PegFontRecord* font);
    void SetHeaderFont(const PegFontRecord* font);
    void SetColumnFlags(int column, uint16_t flags);
    void SetColumnWidth(int column, int pixels);
    void EnsureColumnWidth(int column, int pixels);
    void FitColumnToText(int column, const char16_t* text, const PegFontRecord* font);
    void SetHeaderText(int line, int column, const char16_t* text);
    void SetFooterText(int line, int column, const char16_t* text);
    void SetRowTitle(int row, const char16_t* text);
    void SetCellText(int row, int column, const char16_t* text, int redraw = 0, const PegFontRecord* font = nullptr,
                     uint16_t attributes = 0);
    uint16_t RowFlags(int row) const;
    void SetRowFlags(int row, uint16_t flags);
    int InsertRow(int row, const char16_t* title);
    int AppendRow(const char16_t* title) { return InsertRow(rowCount_, title); }
    int RemoveRow(int row);
    int InsertColumn(int column, int width);
    int AppendColumn(int width) { return InsertColumn(columnCount_, width); }
    int RemoveColumn(int column);

    // Read-back.
    const char16_t* CellText(int row, int column) const;
    const char16_t* RowTitle(int row) const;
    const char16_t* HeaderText(int column) const;
    const SpreadRow* Row(int row) const;
    const SpreadRow* HeaderLine(int line) const;
    uint16_t ColumnFlags(int column) const;
    int ColumnWidth(int column) const;
    const PegFontRecord* ColumnFont(int column) const;

    // Selection.
    void SelectRow(int row, bool on);
    void SelectColumn(int column, bool on);
    void SelectCell(int row, int column, bool on);
    void ClearSelection();
    int UnselectAllRows();
    int UnselectAllColumns();
    int UnselectFirstCell();
    bool IsRowSelected(int row) const;
    bool IsColumnSelected(int column) const;
    int NthSelectedRow(int n) const;
    int NthSelectedColumn(int n) const;

    // Layout and scrolling.
    int HeaderHeight() const;
    int ComputeVisibleRows(int forceVertBar, int allowHorzBar);
    int ComputeVisibleColumns();
    void Layout();
    void ScrollRowsTo(int first);
    void ScrollColumnsTo(int first);
    void ScrollToRow(int row);
    void ScrollToColumn(int column);
    void SetHorzScrollPeer(PegThing* peer);
    void SetVertScrollPeer(PegThing* peer);
    PegThing* HorzScrollPeer() const { return horzPeer_; }
    PegThing* VertScrollPeer() const { return vertPeer_; }
    void ShowHorzScrollBar(int show) { showHorzBar_ = show; }
    void ShowVertScrollBar(int show) { showVertBar_ = show; }
    void SyncHorzScroll();
    void SetFrozenColumns(int n);
    PegRectangle CornerCellRect() const;
    PegRectangle HorzScrollBarRect();
    PegRectangle VertScrollBarRect();
    int FullWidth() const;
    int FullHeight() const;

    // Drawing and input.
    PegRectangle CellRect(int row, int column) const;
    // Repaints one body cell (marks it for the paint pass); 0 when it is not shown or lies right
    // of or below the grid clip, else 1.
    int DrawCell(int row, int column);
    void PointerDown(PegPoint point);
    int ClickRowTitle(PegPoint point);
    int ClickHeader(PegPoint point);
    void ClickCell(PegPoint point);
    void ToggleColumn(int column);

    // State.
    int RowCount() const { return rowCount_; }
    int ColumnCount() const { return columnCount_; }
    int RowHeight() const { return rowHeight_; }
    int HeaderLineHeight() const { return headerLineHeight_; }
    int HeaderLineCount() const { return static_cast<int>(headerLines_.size()); }
    int FooterLineCount() const { return static_cast<int>(footerLines_.size()); }
    int TitleWidth() const { return titleWidth_; }
    int FirstRow() const { return firstRow_; }
    int LastRow() const { return lastRow_; }
    int ShownRows() const { return shownRows_; }
    int FirstColumn() const { return firstColumn_; }
    int LastColumn() const { return lastColumn_; }
    int ShownColumns() const { return shownColumns_; }
    int ShownWidth() const { return shownWidth_; }
    int PartialColumn() const { return partialColumn_; }
    int HorzOverflow() const { return horzOverflow_; }
    int FrozenColumns() const { return frozenColumns_; }
    PegVScroll* VertBar() const { return vertBar_; }
    PegHScroll* HorzBar() const { return horzBar_; }
    PegThing* Owner() const { return owner_; }
    void SetOwner(PegThing* owner) { owner_ = owner; }

private:
    // Colours and clipping.
    uint8_t CellFillColor(bool selected, uint16_t columnFlags) const;
    uint8_t CellTextColor(bool selected) const;
    void ClipToGrid();
    void RestoreClip();
    bool ClipEmpty() const { return clipEmpty_; }
    const PegRectangle& Clip() const { return clip_; }

    // The four layers of Draw.
    void DrawHeaderLines();
    void DrawBody();
    void DrawFooterLines();
    void DrawRowTitles();
    void PaintCell(int row, int column, const PegRectangle& rect);
    // The width of a cell's text (the row's title's for column -1) in font, kept in the row.
    int KeptWidth(const SpreadRow& row, int column, const PegFontRecord* font) const;
    void DrawCellFrame(const PegRectangle& rect, uint8_t fill, uint16_t columnFlags);
    void FillFlat(const PegRectangle& rect, uint8_t color);
    void FillSunken(const PegRectangle& rect, uint8_t fill, uint16_t columnFlags);
    void FillRaised(const PegRectangle& rect, uint8_t fill, int column);
    // The text is placed in the rectangle and kept to it, or to inkBelow rows more below it;
    // its width is measured unless it is given.
    void DrawCellText(const PegRectangle& rect, const char16_t* text, uint16_t flags, const PegFontRecord* font,
                      uint8_t color, int inkBelow = 0, int textWidth = -1);

    void Notify(uint16_t signal, int word1, int word2);
    void EnsureHeaderLines(int count);
    void EnsureFooterLines(int count);
    void UpdateRowHeight();
    void RedrawRow(int row);
    void RedrawColumn(int column);
    PegScrollInfo HorzBarState() const;
    bool ValidRow(int row) const { return row >= 0 && row < rowCount_; }
    bool ValidColumn(int column) const { return column >= 0 && column < columnCount_; }
    int Width(int column) const { return ValidColumn(column) ? widths_[static_cast<size_t>(column)] : 0; }
    int X0() const { return client_.left + 6 + titleWidth_; }
    int SafeRowHeight() const { return rowHeight_ > 0 ? rowHeight_ : 1; }

    std::vector<std::unique_ptr<SpreadRow>> rows_;
    std::vector<std::unique_ptr<SpreadRow>> headerLines_;
    std::vector<std::unique_ptr<SpreadRow>> footerLines_;
    std::vector<uint16_t> flags_;
    std::vector<const PegFontRecord*> fonts_;
    const PegFontRecord* headerFont_ = nullptr;
    std::vector<int32_t> widths_;
    PegThing* owner_ = nullptr;
    PegVScroll* vertBar_ = nullptr;
    PegHScroll* horzBar_ = nullptr;
    int rowCount_ = 0;
    int columnCount_ = 0;
    int clipDepth_ = 0;
    int frozenColumns_ = 0;
    int frozenWidth_ = 0;
    int firstRow_ = 0;
    int lastRow_ = 0;
    int firstColumn_ = 0;
    int lastColumn_ = 0;
    int shownRows_ = 0;
    int shownColumns_ = 0;
    int shownWidth_ = 0;
    int titleWidth_ = 0;
    int partialColumn_ = 0;
    int horzOverflow_ = 0;
    int rowHeight_ = 0;
    int headerLineHeight_ = 0;
    PegRectangle savedClip_;
    PegRectangle clip_;
    bool clipEmpty_ = false;
    PegThing* horzPeer_ = nullptr;
    PegThing* vertPeer_ = nullptr;
    int showHorzBar_ = 1;
    int showVertBar_ = 1;
};
