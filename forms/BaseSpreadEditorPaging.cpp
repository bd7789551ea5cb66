// The paged table's pages, selection, included words and message handling.

#include <algorithm>

#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/EditField.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegTextButton.h"
#include "resources/FontTable.h"
#include "ids/ProgramIds.h"

// A table without a parent reports nothing. With a presentation manager the message goes through
// its Deliver; without one the parent's handler runs directly inside this call.
void BaseSpreadEditor::HandToParent(uint32_t type, int32_t param, PegThing* source) {
    PegThing* parent = Parent();
    if (parent == nullptr) return;
    PegMessageRecord message(type, parent, param);
    message.source = source;
    if (PegPresentationManager* pm = Presentation()) pm->Deliver(parent, message);
    else parent->HandleMessage(message);
}

void BaseSpreadEditor::ApplyPageSize() {
    // The page size sits in the low 16 bits of the labelStyle of the descriptor that ends the
    // table. It can lower rowsPerPage_ but not raise it, and it fills shownRows_ only while that
    // still holds its starting value of -1.
    const int32_t size = static_cast<int32_t>(Terminator().labelStyle & 0xFFFF);
    if (size <= rowsPerPage_) {
        rowsPerPage_ = size;
        if (shownRows_ == -1) shownRows_ = size;
    }
    ComputeLastPage();
}

void BaseSpreadEditor::ComputeLastPage() {
    // A page size of 0 or an empty array leaves one page, page 0.
    if (rowsPerPage_ <= 0) {
        lastPage_ = 0;
        return;
    }
    // Rounds up, then counts from 0: 25 records at 10 a page give 34 / 10 - 1 = 2, so pages 0 to
    // 2. With no records the result would be -1, which max turns into page 0.
    lastPage_ = std::max((recordCount_ + rowsPerPage_ - 1) / rowsPerPage_ - 1, 0);
}

// Brings the sheet into line with page_. Callers set page_ first and may leave it out of range,
// since it is clamped here against lastPage_, which must already be computed for the current
// record count.
void BaseSpreadEditor::ApplyPage() {
    pageApplied_ = 1;
    page_ = std::clamp(page_, 0, lastPage_);
    int32_t rows = rowsPerPage_;
    // The last page may be short: with 25 records at 10 a page, page 2 gives 30 >= 25 and shows 25
    // - 20 = 5 rows.
    if ((page_ + 1) * rowsPerPage_ >= recordCount_) rows = recordCount_ - page_ * rowsPerPage_;
    rows = std::max(rows, 0);
    // A new sheet is created only when the number of shown records changes; otherwise the present
    // one is kept, loses its selection and gets the new page's records.
    const bool rebuild = rows != shownRows_;
    if (rebuild) shownRows_ = rows;
    unsigned char* data = AbsoluteRecord(page_ * rowsPerPage_);
    // Numbering runs on across pages, counted from 1: page 2 at 10 a page starts with 21. It is
    // set before the sheet is filled below.
    if (numberedRows_) firstRowNumber_ = page_ * rowsPerPage_ + 1;
    if (rebuild) {
        pageData_ = data;
        CreateSheet(0, rows);
    } else {
        ClearSheetSelection();
        if (data != nullptr) SetPageData(data);
    }
    // Comes after the sheet is settled, because the buttons are attached to whatever sheet_ points
    // to now.
    UpdatePageButtons();
}

// Only detaches the button. The object stays in its member, so a later page can attach it again
// without building a new one.
void BaseSpreadEditor::TakeOffSheet(PegTextButton* button) {
    if (button != nullptr && sheet_ != nullptr && button->Parent() == sheet_) sheet_->RemoveChild(button);
}

void BaseSpreadEditor::UpdatePageButtons() {
    // With a single page both page_ and lastPage_ are 0, so neither button is shown.
    if (page_ == 0) TakeOffSheet(prevButton_);
    else ShowPrevPageButton();
    if (page_ >= lastPage_) TakeOffSheet(nextButton_);
    else ShowNextPageButton();
}

namespace {

PegTextButton* MakePageButton(const PegRectangle& rect, const char16_t* text, uint16_t id) {
    // This writes to the kit's shared default font table, and the entry keeps the new font after
    // the button is made.
    KitDefaultFonts[KIT_FONT_TEXT_BUTTON] = FontTable[3].font;
    auto* button = new PegTextButton(rect, text, id, AF_ENABLED | FF_RAISED | TJ_CENTER | TT_COPY);
    button->SetRoleColor(PCI_NORMAL, WHITE);
    button->SetFont(FontTable[3].font);
    // Without tab stop and focus, clicking a page button does not make it the focused control.
    button->ClearStatusBits(PSF_ALWAYS_ON_TOP | PSF_TAB_STOP | PSF_ACCEPTS_FOCUS);
    return button;
}

}  // namespace

void BaseSpreadEditor::ShowPrevPageButton() {
    if (sheet_ == nullptr) return;
    // The place is worked out once, when the button is first made; later calls only attach the
    // existing button to the current sheet.
    if (prevButton_ == nullptr) {
        PegRectangle r = byRow_ ? sheet_->VertScrollBarRect().Shifted(-15, -15) : sheet_->HorzScrollBarRect();
        // Each edge builds on the one set before it. For rows, a scroll bar at left 300, top 20
        // gives left 285, top 5 + 5 = 10, right 305 and bottom 28.
        r.top = static_cast<int16_t>(r.top + 5);
        r.right = static_cast<int16_t>(r.left + 20);
        r.bottom = static_cast<int16_t>(r.top + 18);
        prevButton_ = MakePageButton(r, byRow_ ? u"UP" : u"<<", TABLE_PREV_PAGE_ID);
    }
    if (prevButton_->Parent() != sheet_) sheet_->AddChild(prevButton_);
}

void BaseSpreadEditor::ShowNextPageButton() {
    if (sheet_ == nullptr) return;
    if (nextButton_ == nullptr) {
        PegRectangle r = byRow_ ? sheet_->VertScrollBarRect().Shifted(-10, -10) : sheet_->HorzScrollBarRect();
        r.bottom = static_cast<int16_t>(r.bottom + 6);
        // The left edge is taken from the right one before that is moved: a shifted right edge of
        // 310 gives left 293 and then right 313, a width step of 20 as on the other button.
        r.left = static_cast<int16_t>(r.right - 17);
        r.top = static_cast<int16_t>(r.bottom - 18);
        r.right = static_cast<int16_t>(r.right + 3);
        nextButton_ = MakePageButton(r, byRow_ ? u"DW" : u">>", TABLE_NEXT_PAGE_ID);
    }
    if (nextButton_->Parent() != sheet_) sheet_->AddChild(nextButton_);
}

void BaseSpreadEditor::DeletePageButtons() {
    // Both members are cleared in either case. A button that is a child of the current sheet is
    // not deleted here, because the sheet owns its children and frees them with itself.
    for (PegTextButton** button : {&prevButton_, &nextButton_}) {
        PegTextButton* b = *button;
        *button = nullptr;
        if (b == nullptr || (sheet_ != nullptr && b->Parent() == sheet_)) continue;
        // A button still on an old sheet is taken off it first, so that it is freed only once.
        if (b->Parent() != nullptr) b->Parent()->RemoveChild(b);
        delete b;
    }
}

// Expects page_ to be changed already. It selects the last row of the new page and reports it by
// absolute index: page 1 with 10 full rows reports 19.
void BaseSpreadEditor::TurnPage() {
    ApplyPage();
    const int32_t row = shownRows_ - 1;
    HandToParent(MSG_ROW_SELECTED, page_ * rowsPerPage_ + row, nullptr);
    // With a selection column the sheet is left alone: selecting a row there comes back through
    // OnSheetSelection, which would flip that record's included word.
    if (!selectionColumn_ && sheet_ != nullptr) {
        if (byRow_) sheet_->SelectRow(row, true);
        else sheet_->SelectColumn(row, true);
    }
    selectedRow_ = page_ * rowsPerPage_ + row;
}

void BaseSpreadEditor::SelectRow(int32_t row, int stayOnPage) {
    int32_t place = row;
    if (paged_ && rowsPerPage_ > 0) {
        // In a paged table the row is an index into the whole array: row 23 at 10 a page is place
        // 3 on page 2.
        const int32_t page = row / rowsPerPage_;
        place = row % rowsPerPage_;
        if (page != page_ && !stayOnPage) page_ = page;
        ApplyPage();
        // The pages still differ when the caller asked to stay, or when ApplyPage clamped a row
        // beyond the last page. The row is then reported to the parent but neither selected in the
        // sheet nor stored in selectedRow_.
        if (page != page_) {
            HandToParent(MSG_ROW_SELECTED, row, nullptr);
            return;
        }
    }
    if (!selectionColumn_ && sheet_ != nullptr) {
        if (byRow_) {
            sheet_->SelectRow(place, true);
            sheet_->ScrollToRow(place);
        } else {
            sheet_->SelectColumn(place, true);
            sheet_->ScrollToColumn(place);
        }
    }
    selectedRow_ = row;
}

// Asks the sheet rather than selectedRow_, and gives the first selected place or -1. With absolute
// set, place 3 on page 2 of 10 rows becomes 23; an unpaged table returns the place itself.
int32_t BaseSpreadEditor::SelectedRow(int absolute) const {
    if (sheet_ == nullptr) return -1;
    const int32_t row = byRow_ ? sheet_->NthSelectedRow(0) : sheet_->NthSelectedColumn(0);
    if (row < 0) return -1;
    return (absolute && paged_) ? page_ * rowsPerPage_ + row : row;
}

int BaseSpreadEditor::HasSelection() const {
    if (sheet_ == nullptr) return 0;
    for (int32_t i = 0; i < rowsPerPage_; ++i)
        if (byRow_ ? sheet_->IsRowSelected(i) : sheet_->IsColumnSelected(i)) return 1;
    return 0;
}

// Each row or column unselected here makes the sheet notify its owner, so the parent can receive
// MSG_ROW_UNSELECTED during a page change.
void BaseSpreadEditor::ClearSheetSelection() {
    if (sheet_ == nullptr) return;
    if (byRow_) sheet_->UnselectAllRows();
    else sheet_->UnselectAllColumns();
}

void BaseSpreadEditor::SelectFirstRow() {
    if (sheet_ == nullptr) return;
    if (byRow_) sheet_->SelectRow(0, true);
    else sheet_->SelectColumn(0, true);
}

// The included word is the variable of the first descriptor, looked up in the record at an
// absolute index. Callers must expect null for an index out of range or a table without
// descriptors.
int32_t* BaseSpreadEditor::IncludedWord(int32_t index) const {
    if (descriptorCount_ == 0 || index < 0 || index >= recordCount_) return nullptr;
    return static_cast<int32_t*>(FieldVariable(descriptors_[0], AbsoluteRecord(index)));
}

// Returns 0 when the words are all 1, 1 when they are all 0 or there are no records, and 2 when
// they are mixed. Words 1, 1, 0 combine to 0, which differs from the first word and gives 2.
int BaseSpreadEditor::IncludedState() const {
    const int32_t* first = IncludedWord(0);
    if (first == nullptr) return 1;
    const int32_t w0 = *first;
    int32_t combined = w0;
    for (int32_t i = 1; i < recordCount_; ++i) {
        const int32_t* word = IncludedWord(i);
        if (word == nullptr) break;
        // Starting from 1 the words are combined with AND, otherwise with OR, so the first word
        // that disagrees settles the result and ends the loop.
        if (w0 == 1) {
            combined = (combined && *word) ? 1 : 0;
            if (combined == 0) break;
        } else {
            combined = (combined || *word) ? 1 : 0;
            if (combined != 0) break;
        }
    }
    if (combined == w0) return w0 == 1 ? 0 : 1;
    return 2;
}

void BaseSpreadEditor::EndSelectMode() {
    selectionColumn_ = 0;
    selectable_ = 0;
    if (selButton_ != nullptr) {
        // The member is cleared right after the button is destroyed, so that BeginSelectMode sees
        // null and creates a new one.
        DestroyThing(selButton_);
        selButton_ = nullptr;
    }
    if (sheet_ == nullptr) return;
    const int n = byRow_ ? sheet_->RowCount() : sheet_->ColumnCount();
    for (int i = 0; i < n; ++i) {
        // Only the selectable bit is removed; the other flags, including a selected state, stay as
        // they were.
        if (byRow_) sheet_->SetRowFlags(i, static_cast<uint16_t>(sheet_->RowFlags(i) & ~ROW_SELECTABLE));
        else sheet_->SetColumnFlags(i, static_cast<uint16_t>(sheet_->ColumnFlags(i) & ~COL_SELECTABLE));
    }
}

void BaseSpreadEditor::BeginSelectMode() {
    selectionColumn_ = 1;
    selectable_ = 1;
    // Without a sheet the mode is still recorded in both members, but no button is made and no
    // flags are set.
    if (sheet_ == nullptr) return;
    if (selButton_ == nullptr) CreateSelButton();
    const int n = byRow_ ? sheet_->RowCount() : sheet_->ColumnCount();
    for (int i = 0; i < n; ++i) {
        if (byRow_) sheet_->SetRowFlags(i, static_cast<uint16_t>(sheet_->RowFlags(i) | ROW_SELECTABLE));
        else sheet_->SetColumnFlags(i, static_cast<uint16_t>(sheet_->ColumnFlags(i) | COL_SELECTABLE));
    }
}

void BaseSpreadEditor::ScrollToStart(int row) {
    if (sheet_ != nullptr) {
        if (byRow_) sheet_->ScrollToRow(row + 1);
        else sheet_->ScrollToColumn(row + 1);
    }
    // Drops a pending request for the end, which would otherwise undo this scroll when it is
    // served.
    scrollToEnd_ = 0;
}

void BaseSpreadEditor::ScrollToEnd() {
    if (!paged_) {
        if (sheet_ != nullptr) {
            if (byRow_) sheet_->ScrollToRow(sheetRows_);
            else sheet_->ScrollToColumn(sheetColumns_);
        }
        return;
    }
    // A paged table goes through its own show handling, which moves to the last page only if a
    // request is pending and no page has been applied yet.
    if (rowsPerPage_ > 0) HandleMessage(PegMessageRecord(PM_SHOW, this));
}

void BaseSpreadEditor::SetScrollPeer(BaseSpreadEditor* peer) {
    if (sheet_ == nullptr) return;
    scrollPeer_ = peer;
    sheet_->SetHorzScrollPeer(peer);
}

void BaseSpreadEditor::HideHorzScrollBar() {
    if (sheet_ == nullptr) return;
    horzBarHidden_ = 1;
    sheet_->ShowHorzScrollBar(0);
}

void BaseSpreadEditor::SyncHorzScroll() {
    if (sheet_ != nullptr) sheet_->SyncHorzScroll();
}

// The sheet puts the column in data[0] and the row in data[1], so the layout decides which one
// names the record. A place outside the sheet becomes -1, which changes no word but is still
// reported.
void BaseSpreadEditor::OnSheetSelection(const PegMessageRecord& message) {
    // The row the sheet reports, not the first selected one: with several rows selected they differ.
    int32_t row = static_cast<int32_t>(byRow_ ? message.data[1] : message.data[0]);
    const int32_t places = sheet_ == nullptr ? 0 : byRow_ ? sheet_->RowCount() : sheet_->ColumnCount();
    if (row < 0 || row >= places) row = -1;
    if (selectionColumn_ && row >= 0) {
        // IncludedWord needs an absolute index. A paged table computes it from the page; an
        // unpaged one divides the record's byte distance from recordsBase_ by the record size,
        // with max guarding against division by zero.
        int32_t* word = IncludedWord(
            paged_ ? page_ * rowsPerPage_ + row
                   : static_cast<int32_t>((PageRecord(row) - recordsBase_) / std::max<uint32_t>(recordSize_, 1)));
        if (word != nullptr) {
            *word = *word == 0 ? 1 : 0;
            EditField field(&descriptors_[0], 0, word);
            field.FormatValue();
            if (field.Text() != nullptr && sheet_ != nullptr) {
                if (byRow_) {
                    sheet_->SetRowTitle(row, field.Text());
                    sheet_->SetRowFlags(row, static_cast<uint16_t>(sheet_->RowFlags(row) | ROW_SELECTABLE));
                } else {
                    sheet_->SetHeaderText(1, row, field.Text());
                    sheet_->SetColumnFlags(
                        row, static_cast<uint16_t>(sheet_->ColumnFlags(row) | COL_SELECTABLE | COL_CELL_CLICK));
                }
            }
            Refresh(0, 1);
        }
    }
    int32_t param = row;
    if (paged_ && row >= 0) {
        param = page_ * rowsPerPage_ + row;
        selectedRow_ = param;
    }
    HandToParent(MSG_ROW_SELECTED, param, this);
}

void BaseSpreadEditor::OnSelClick() {
    // The state must be read before the words are overwritten. If all are included the click
    // clears them; a mixed or empty selection becomes fully included.
    const int32_t value = IncludedState() == 0 ? 0 : 1;
    for (int32_t i = 0; i < recordCount_; ++i)
        if (int32_t* word = IncludedWord(i)) *word = value;
    if (descriptorCount_ > 0) {
        // The words of the whole array change, but only the titles on view need new text, and one
        // value serves for each of them.
        const int32_t shown = std::min(rowsPerPage_, recordCount_);
        for (int32_t i = 0; i < shown; ++i) {
            int32_t copy = value;
            EditField field(&descriptors_[0], 0, &copy);
            field.FormatValue();
            if (field.Text() != nullptr) SetTitlePlace(i, field.Text());
        }
    }
    Refresh(0, 1);
    HandToParent(MSG_ROW_SELECTED, 0, this);
}

int32_t BaseSpreadEditor::HandleMessage(const PegMessageRecord& message) {
    const uint32_t type = message.type;
    if (type == PM_SHOW) {
        // The first show applies the page; pageApplied_ keeps later shows from doing it again. A
        // pending request for the end is used up here by starting on the last page.
        if (paged_ && !pageApplied_) {
            if (scrollToEnd_) {
                page_ = lastPage_;
                scrollToEnd_ = 0;
            }
            ApplyPage();
        }
        return PegWindow::HandleMessage(message);
    }
    if (type == SignalType(TABLE_SHEET_ID, SHEET_COLUMN_SELECTED) ||
        type == SignalType(TABLE_SHEET_ID, SHEET_ROW_SELECTED)) {
        OnSheetSelection(message);
        return 0;
    }
    if (type == SignalType(TABLE_SHEET_ID, SHEET_COLUMN_UNSELECTED) ||
        type == SignalType(TABLE_SHEET_ID, SHEET_ROW_UNSELECTED)) {
        HandToParent(MSG_ROW_UNSELECTED, 0, nullptr);
        return 0;
    }
    if (type == SignalType(TABLE_SEL_ID, PS_CLICKED)) {
        OnSelClick();
        return 0;
    }
    if (type == SignalType(TABLE_PREV_PAGE_ID, PS_CLICKED)) {
        // The range is checked here as well, so a click arriving on the first page changes
        // nothing.
        if (paged_ && page_ > 0) {
            --page_;
            TurnPage();
        }
        return 0;
    }
    if (type == SignalType(TABLE_NEXT_PAGE_ID, PS_CLICKED)) {
        if (paged_ && page_ < lastPage_) {
            ++page_;
            TurnPage();
        }
        return 0;
    }
    if (type == MSG_SHEET_HSCROLL || type == MSG_SHEET_VSCROLL) {
        if (sheet_ == nullptr) return 0;
        // A scroll message is passed on to this table's own sheet as a new message, with the thing
        // it concerns taken from target for horizontal and from source for vertical scrolling.
        PegMessageRecord follow(type, type == MSG_SHEET_HSCROLL ? message.target : message.source);
        follow.data[0] = message.data[0];
        return sheet_->HandleMessage(follow);
    }
    return PegWindow::HandleMessage(message);
}
