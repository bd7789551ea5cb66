// The sheet's geometry: how many rows and columns it shows, its own scroll bars and the peers
// that follow its scrolling.

#include <algorithm>

#include "forms/C2PegSpreadSheet.h"
#include "kit/PegHScroll.h"
#include "kit/PegVScroll.h"
#include "ids/ProgramIds.h"

namespace {
// Works out which rows and columns fit, creates or deletes the scroll bars to match, and moves the
// view when a bar, a peer or a caller asks. Layout runs ComputeVisibleRows before
// ComputeVisibleColumns, because the width left for columns depends on whether all rows fit. Their
// results stay in shared members that painting and hit testing read. HandleMessage routes scroll
// signals to ScrollRowsTo and ScrollColumnsTo and then forwards the position to the peer.
constexpr int kMargin = 6;
constexpr int kBar = 16;
}  // namespace

// The 10 is the margin of 6 above the lines plus a band of 4 below them: two lines of 14 give 38,
// with the last line ending at 34.
int C2PegSpreadSheet::HeaderHeight() const {
    return headerLines_.empty() ? kMargin : HeaderLineCount() * headerLineHeight_ + 10;
}

// Sets firstRow_, lastRow_, shownRows_ and horzOverflow_; the returned header height does not
// depend on them. A second round runs when rows overflow and no vertical bar was counted, since
// its width may push the columns into overflow, and a horizontal bar then costs height.
// forceVertBar is set by then, so there is no third.
int C2PegSpreadSheet::ComputeVisibleRows(int forceVertBar, int allowHorzBar) {
    const PegRectangle& c = client_;
    for (;;) {
        horzOverflow_ = 0;
        int x = c.left + kMargin + titleWidth_ + ((vertBar_ != nullptr || forceVertBar) ? kBar : 0);
        for (int column = 0; column < columnCount_ && x < c.right; ++column) x += Width(column);
        if (x > c.right - kMargin) horzOverflow_ = 1;
        if (!allowHorzBar) horzOverflow_ = 0;
        const int room =
            c.Height() - HeaderHeight() - kMargin - FooterLineCount() * headerLineHeight_ - (horzOverflow_ ? kBar : 0);
        // A sheet lower than one row shows none rather than a negative count.
        const int n = std::max(room / SafeRowHeight(), 0);
        if (n < rowCount_) {
            shownRows_ = n;
            lastRow_ = firstRow_ + n - 1;
        } else {
            shownRows_ = rowCount_;
            firstRow_ = 0;
            lastRow_ = rowCount_ - 1;
        }
        // Pulls the view back after the table shrank or the sheet grew: with 20 rows, 8 fitting
        // and firstRow_ 15, lastRow_ would be 22, so both move back 3 to 12 and 19.
        if (lastRow_ > rowCount_ - 1) {
            const int back = lastRow_ - rowCount_ + 1;
            firstRow_ -= back;
            lastRow_ -= back;
            shownRows_ = lastRow_ - firstRow_ + 1;
        }
        if (shownRows_ < rowCount_ && vertBar_ == nullptr && !forceVertBar) {
            // The bar to come takes its width from the columns.
            forceVertBar = 1;
            allowHorzBar = 1;
            continue;
        }
        return HeaderHeight();
    }
}

// Positions here are relative to the client's left edge. The result is where the first scrolled
// column begins, which Layout uses for the horizontal bar. shownRows_ must be current, as it
// decides whether room is kept for a vertical bar.
int C2PegSpreadSheet::ComputeVisibleColumns() {
    frozenWidth_ = 0;
    for (int column = 0; column < frozenColumns_; ++column) frozenWidth_ += Width(column);
    int x = kMargin + titleWidth_ + frozenWidth_;
    const int result = x;
    const int available = client_.Width() - kMargin - (shownRows_ < rowCount_ ? kBar : 0);
    shownWidth_ = frozenWidth_;
    partialColumn_ = 1;
    int taken = 0;
    int last = firstColumn_ - 1;
    for (int column = firstColumn_;; ++column) {
        if (x > available) break;
        if (column >= columnCount_) {
            partialColumn_ = 0;
            break;
        }
        x += Width(column);
        shownWidth_ += Width(column);
        ++taken;
        last = column;
    }
    shownColumns_ = taken + frozenColumns_;
    // The overhang of the cut column is taken off. From x 46 with 200 available, three columns of
    // 60 reach 226, so 180 shrinks to 154 and ends at 200. shownColumns_ still counts the cut
    // column; lastColumn_ leaves it out unless SHEET_PARTIAL_COLUMN is set.
    if (partialColumn_ && x > available) shownWidth_ -= x - available;
    lastColumn_ = last;
    if (!(StyleBits() & SHEET_PARTIAL_COLUMN) && partialColumn_) --lastColumn_;
    return result;
}

PegScrollInfo C2PegSpreadSheet::HorzBarState() const {
    PegScrollInfo info;
    info.minimum = frozenColumns_;
    info.maximum = columnCount_ - 1;
    info.current = firstColumn_;
    info.step = 1;
    // Counts whole scrolled columns: five shown, two of them frozen and one cut, give 2.
    info.visible = shownColumns_ - frozenColumns_ - (partialColumn_ ? 1 : 0);
    return info;
}

void C2PegSpreadSheet::Layout() {
    ComputeVisibleRows(0, 1);
    const int columnsLeft = ComputeVisibleColumns();
    const PegRectangle& c = client_;
    if (shownRows_ >= rowCount_) {
        if (vertBar_ != nullptr) {
            // With showVertBar_ at 0 the bar exists without being a child, hence the test before
            // RemoveChild. The sheet deletes it in both cases. A bar kept this way still takes its
            // room and lets the scroll methods work.
            if (vertBar_->Parent() == this) RemoveChild(vertBar_);
            delete vertBar_;
            vertBar_ = nullptr;
        }
    } else {
        PegRectangle rect;
        rect.left = static_cast<int16_t>(X0() + shownWidth_ + 1);
        rect.right = static_cast<int16_t>(rect.left + kBar);
        rect.top = static_cast<int16_t>(c.top + HeaderHeight());
        rect.bottom = static_cast<int16_t>(rect.top + shownRows_ * rowHeight_);
        PegScrollInfo info{0, rowCount_ - 1, firstRow_, 1, shownRows_};
        if (vertBar_ == nullptr) {
            vertBar_ = new PegVScroll(rect, &info, SHEET_VBAR_ID);
            if (showVertBar_) AddChild(vertBar_);
        } else {
            vertBar_->SetRect(rect);
            vertBar_->SetScrollState(info);
        }
    }
    if (!horzOverflow_) {
        if (horzBar_ != nullptr) {
            if (horzBar_->Parent() == this) RemoveChild(horzBar_);
            delete horzBar_;
            horzBar_ = nullptr;
        }
        return;
    }
    PegRectangle rect;
    rect.top = static_cast<int16_t>(c.top + HeaderHeight() + shownRows_ * rowHeight_ +
                                    FooterLineCount() * headerLineHeight_ + 1);
    rect.bottom = static_cast<int16_t>(rect.top + kBar);
    rect.left = static_cast<int16_t>(c.left + columnsLeft);
    rect.right = static_cast<int16_t>(rect.left + shownWidth_ - (vertBar_ != nullptr ? kBar : 0));
    const PegScrollInfo info = HorzBarState();
    if (horzBar_ == nullptr) {
        horzBar_ = new PegHScroll(rect, &info, SHEET_HBAR_ID);
        if (showHorzBar_) AddChild(horzBar_);
    } else {
        horzBar_->SetRect(rect);
        horzBar_->SetScrollState(info);
    }
}

void C2PegSpreadSheet::ScrollRowsTo(int first) {
    // Values come from the sheet's own bars or a peer of the same shape; an index outside the
    // table is still kept inside it, so that no row past the array is ever read.
    first = std::clamp(first, 0, std::max(rowCount_ - std::max(shownRows_, 0), 0));
    // lastRow_ moves by the same distance, so it must be computed before firstRow_ is overwritten.
    // With 20 rows, 8 shown and firstRow_ 0, a request for 30 is clamped to 12 and lastRow_ goes
    // from 7 to 19.
    lastRow_ = std::min(lastRow_ + (first - firstRow_), rowCount_ - 1);
    firstRow_ = first;
    const PegRectangle& c = client_;
    PegRectangle area(c.left, c.top + HeaderHeight(), c.right, c.bottom - kMargin);
    if (horzBar_ != nullptr) area.bottom = static_cast<int16_t>(horzBar_->Rect().top - 1);
    if (vertBar_ != nullptr) area.right = static_cast<int16_t>(vertBar_->Rect().left - 1);
    Invalidate(area);
}

void C2PegSpreadSheet::ScrollColumnsTo(int first) {
    if (horzBar_ == nullptr) return;
    // The inner max keeps the upper bound from falling below the lower one when all columns are
    // frozen, which std::clamp does not allow.
    first = std::clamp(first, frozenColumns_, std::max(columnCount_ - 1, frozenColumns_));
    if (first == firstColumn_) return;
    firstColumn_ = first;
    // Widths differ, so the number of columns that fit changes with the position; it must be
    // counted again before HorzBarState reports it.
    ComputeVisibleColumns();
    horzBar_->SetScrollState(HorzBarState());
    const PegRectangle& c = client_;
    PegRectangle area(X0() + frozenWidth_, c.top + kMargin, c.right - kMargin, horzBar_->Rect().top - 1);
    if (vertBar_ != nullptr) area.right = static_cast<int16_t>(vertBar_->Rect().left - 1);
    Invalidate(area);
}

void C2PegSpreadSheet::ScrollToRow(int row) {
    if (vertBar_ == nullptr) return;
    // Aims to put the row in the middle: of 20 rows with 8 shown, row 10 gives first 6, row 2
    // gives 0 and row 19 gives 12. ScrollRowsTo does not touch the bar, so its state is set here.
    int first = row - shownRows_ / 2;
    if (first < 0) first = 0;
    else if (first + shownRows_ - 1 >= rowCount_) first = std::max(rowCount_ - shownRows_, 0);
    PegScrollInfo info = vertBar_->ScrollState();
    info.current = first;
    vertBar_->SetScrollState(info);
    ScrollRowsTo(first);
}

void C2PegSpreadSheet::ScrollToColumn(int column) {
    if (horzBar_ == nullptr) return;
    // A column cut at the right edge is not shown: the column must be one of the whole ones.
    const int whole = std::max(shownColumns_ - (partialColumn_ ? 1 : 0), 1);
    int first = column - whole + 1;
    if (first < 0) first = 0;
    if (first + whole - 1 >= columnCount_) first = std::max(columnCount_ - whole, 0);
    // A start below frozenColumns_ would paint frozen columns a second time in the scrolled part.
    first = std::max(first, frozenColumns_);
    PegScrollInfo info = horzBar_->ScrollState();
    info.current = first;
    horzBar_->SetScrollState(info);
    ScrollColumnsTo(first);
}

// Null is ignored, so a peer can be replaced but not removed. The pointer is used at later scrolls
// and must stay valid.
void C2PegSpreadSheet::SetHorzScrollPeer(PegThing* peer) {
    if (peer != nullptr) horzPeer_ = peer;
}

void C2PegSpreadSheet::SetVertScrollPeer(PegThing* peer) {
    if (peer != nullptr) vertPeer_ = peer;
}

// Acts as if the bar had reported position 0: the sheet returns to its first unfrozen column if it
// has a horizontal bar, and the peer is told in either case.
void C2PegSpreadSheet::SyncHorzScroll() {
    PegMessageRecord message(SignalType(SHEET_HBAR_ID, PS_SCROLLED), this);
    message.data[0] = 0;
    HandleMessage(message);
}

// A count outside the table is ignored. A hidden sheet is laid out later, on PM_SHOW.
void C2PegSpreadSheet::SetFrozenColumns(int n) {
    if (n < 0 || n > columnCount_) return;
    frozenColumns_ = n;
    firstColumn_ = n;
    if (IsVisible()) Layout();
}

// The base call comes first because Layout measures client_.
void C2PegSpreadSheet::SetRect(const PegRectangle& rect) {
    PegWindow::SetRect(rect);
    firstColumn_ = frozenColumns_;
    Layout();
}

PegRectangle C2PegSpreadSheet::CornerCellRect() const {
    const PegRectangle& c = client_;
    const int bottom = c.top + HeaderHeight();
    return PegRectangle(c.left + kMargin, bottom - rowHeight_, c.left + kMargin + titleWidth_, bottom);
}

// Not a plain query: it recomputes the shown rows and columns and may move firstRow_. The formula
// must stay equal to the one in Layout.
PegRectangle C2PegSpreadSheet::VertScrollBarRect() {
    ComputeVisibleRows(0, 1);
    ComputeVisibleColumns();
    const int left = X0() + shownWidth_ + 1;
    const int top = client_.top + HeaderHeight();
    return PegRectangle(left, top, left + kBar, top + shownRows_ * rowHeight_);
}

PegRectangle C2PegSpreadSheet::HorzScrollBarRect() {
    ComputeVisibleRows(0, 1);
    const int columnsLeft = ComputeVisibleColumns();
    const int top = client_.top + HeaderHeight() + shownRows_ * rowHeight_ + FooterLineCount() * headerLineHeight_ + 1;
    const int left = client_.left + columnsLeft;
    return PegRectangle(left, top, left + shownWidth_ - (vertBar_ != nullptr ? kBar : 0), top + kBar);
}

int C2PegSpreadSheet::FullWidth() const {
    int width = titleWidth_ + kBar;
    for (int column = 0; column < columnCount_; ++column) width += Width(column);
    return width;
}

int C2PegSpreadSheet::FullHeight() const {
    return rowCount_ * rowHeight_ + HeaderHeight() + FooterLineCount() * headerLineHeight_ + 10;
}

int32_t C2PegSpreadSheet::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        PegWindow::HandleMessage(message);
        Layout();
        if (owner_ == nullptr) owner_ = Parent();
        return 0;
    case PM_LEFT_DOWN:
        PointerDown(message.point);
        return 0;
    // The two peer messages move this sheet without calling its own peers, so sheets that name
    // each other do not pass a scroll back and forth.
    case MSG_SHEET_HSCROLL:
        if (message.target != this && horzBar_ != nullptr) ScrollColumnsTo(static_cast<int>(message.data[0]));
        return 0;
    case MSG_SHEET_VSCROLL:
        if (message.target != this && vertBar_ != nullptr) ScrollRowsTo(static_cast<int>(message.data[0]));
        return 0;
    default:
        break;
    }
    if (message.type == SignalType(SHEET_VBAR_ID, PS_SCROLLED)) {
        ScrollRowsTo(static_cast<int>(message.data[0]));
        if (vertPeer_ != nullptr) {
            PegMessageRecord follow(MSG_SHEET_VSCROLL, vertPeer_);
            // The peer gets the position as reported, not as clamped here; a peer sheet limits it
            // by its own row count.
            follow.data[0] = message.data[0];
            vertPeer_->HandleMessage(follow);
        }
        return 0;
    }
    if (message.type == SignalType(SHEET_HBAR_ID, PS_SCROLLED)) {
        ScrollColumnsTo(static_cast<int>(message.data[0]));
        if (horzPeer_ != nullptr) {
            PegMessageRecord follow(MSG_SHEET_HSCROLL, horzPeer_);
            follow.source = this;
            follow.data[0] = message.data[0];
            horzPeer_->HandleMessage(follow);
        }
        return 0;
    }
    return PegWindow::HandleMessage(message);
}
