/*
 * Keeps the items in the order they were added and gives a rectangle to those in view. Changes of
 * items, top index, rectangle or scroll mode go through Layout, which places the items and creates
 * or destroys the bar. Touches and keys enter at HandleMessage and reach ChosenByUser, which
 * selects the item and then sends the signal. items_ and heights_ match index for index, so both
 * must change together.
 */
#include "kit/PegList.h"

#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "kit/PegSignal.h"
#include "kit/PegVScroll.h"

namespace {
constexpr uint16_t kBarId = PEG_VERTICAL_BAR_ID;
}

PegList::PegList(const PegRectangle& rect, uint16_t id, uint32_t style) : PegThing(rect, id, style) {
    SetType(TYPE_LIST);
    SetSignals(Signals() | (1u << PS_LIST_SELECT));
    SetStatusBits(PSF_SELECTABLE | PSF_ACCEPTS_FOCUS | PSF_TAB_STOP);
}

void PegList::AddChild(PegThing* child, bool draw) { AppendItem(child, draw); }
void PegList::AddChildLast(PegThing* child, bool draw) { AppendItem(child, draw); }

void PegList::AppendItem(PegThing* child, bool draw) {
    if (child == nullptr || child == this) return;
    if (child->Parent() == this) return;
    // The base version is named outright, because the override would lead straight back here.
    PegThing::AddChildLast(child, false);
    items_.push_back(child);
    heights_.push_back(std::max(1, child->Rect().Height()));
    Layout();
    if (draw) Invalidate();
}

PegThing* PegList::RemoveChild(PegThing* child) {
    const int index = IndexOf(child);
    // Children that are not items, such as the scroll bar, are left to the base class.
    if (index < 0) return PegThing::RemoveChild(child);
    items_.erase(items_.begin() + index);
    heights_.erase(heights_.begin() + index);
    // The selection follows its item: with item 5 selected, removing item 2 makes it 4. Removing
    // the selected item itself clears the selection.
    if (selected_ == index) selected_ = -1;
    else if (selected_ > index) --selected_;
    PegThing* removed = PegThing::RemoveChild(child);
    Layout();
    Invalidate();
    return removed;
}

void PegList::SetRect(const PegRectangle& rect) {
    PegThing::SetRect(rect);
    Layout();
}

void PegList::SetScrollMode(uint32_t mode) {
    scrollMode_ = mode;
    Layout();
    Invalidate();
}

PegThing* PegList::ItemAt(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    return items_[static_cast<size_t>(index)];
}

int PegList::IndexOf(const PegThing* item) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i] == item) return static_cast<int>(i);
    }
    return -1;
}

void PegList::SelectIndex(int index) {
    // -1 passes this test, and ItemAt(-1) is null, so the old prompt loses its highlight and no
    // other gets one.
    if (index < -1 || index >= ItemCount()) return;
    if (PegThing* old = ItemAt(selected_); old != nullptr && old->Type() == TYPE_PROMPT) {
        static_cast<PegPrompt*>(old)->SetHighlight(false);
    }
    selected_ = index;
    if (PegThing* item = ItemAt(selected_); item != nullptr && item->Type() == TYPE_PROMPT) {
        static_cast<PegPrompt*>(item)->SetHighlight(true);
    }
    EnsureVisible(index);
    Invalidate();
}

// All rows share the height of the tallest item, and at least 1, so Capacity can divide by it.
int PegList::ItemHeight() const {
    // The heights are taken when the items arrive: items out of view have an empty rectangle.
    int height = 1;
    for (const int h : heights_) height = std::max(height, h);
    return height;
}

int PegList::Capacity() const {
    const PegRectangle area = ListArea();
    // 0 means there is no list area. Any other area counts for at least one row, even when it is
    // lower than an item; 100 rows of pixels with items of 30 give 3.
    if (area.IsEmpty()) return 0;
    return std::max(1, area.Height() / ItemHeight());
}

int PegList::VisibleItemCount() const { return std::min(Capacity(), ItemCount()); }

PegRectangle PegList::ListArea() const { return ClientRect(); }

void PegList::SetTopIndex(int index) {
    // The last page stays full: 10 items with room for 4 give 6 as the highest top index.
    const int highest = std::max(0, ItemCount() - Capacity());
    index = std::clamp(index, 0, highest);
    if (index == top_) return;
    top_ = index;
    Layout();
    Invalidate();
}

void PegList::EnsureVisible(int index) {
    if (index < 0) return;
    const int capacity = Capacity();
    if (capacity <= 0) return;
    // Scrolls no further than needed: with top 0 and room for 4, index 5 sets the top to 2, which
    // shows items 2 to 5.
    if (index < top_) SetTopIndex(index);
    else if (index >= top_ + capacity) SetTopIndex(index - capacity + 1);
}

void PegList::Layout() {
    const PegRectangle area = ListArea();
    const int capacity = Capacity();
    const int count = ItemCount();
    // Clamped directly, since SetTopIndex would call Layout again.
    top_ = std::clamp(top_, 0, std::max(0, count - capacity));
    const bool needBar = scrollMode_ == 1 && capacity > 0 && count > capacity;
    if (needBar && bar_ == nullptr) {
        bar_ = new PegVScroll(PegRectangle(), nullptr, kBarId);
        // The list's own AddChild would make the bar an item.
        PegThing::AddChild(bar_, false);
    } else if (!needBar && bar_ != nullptr) {
        PegVScroll* bar = bar_;
        // Cleared first, so that nothing reached during the destruction finds the old bar through
        // bar_.
        bar_ = nullptr;
        DestroyThing(bar);
    }
    const int right = needBar ? area.right - PegScrollBar::kThickness : area.right;
    const int height = ItemHeight();
    for (int i = 0; i < count; ++i) {
        PegThing* item = items_[static_cast<size_t>(i)];
        if (i >= top_ && i < top_ + capacity) {
            const int y = area.top + (i - top_) * height;
            item->SetRect(PegRectangle(area.left + kItemMargin, y, right, y + height - 1));
        } else {
            item->SetRect(PegRectangle());
        }
    }
    if (bar_ != nullptr) {
        bar_->SetRect(PegRectangle(right + 1, area.top, area.right, area.bottom));
        PegScrollInfo info;
        info.minimum = 0;
        // The range runs over item indexes, while current is the top index and visible the size of
        // a page.
        info.maximum = count - 1;
        info.current = top_;
        info.step = 1;
        info.visible = capacity;
        bar_->SetScrollState(info);
    }
}

void PegList::ChosenByUser(int index) {
    // Selecting comes before the signal, so a receiver that asks for SelectedIndex gets the new
    // item.
    SelectIndex(index);
    PegThing* item = ItemAt(index);
    PegSendSignal(this, PS_LIST_SELECT, item != nullptr ? item->Id() : 0);
}

int32_t PegList::HandleMessage(const PegMessageRecord& message) {
    if (bar_ != nullptr && message.source == bar_ && message.type == SignalType(kBarId, PS_SCROLLED)) {
        SetTopIndex(static_cast<int>(message.data[0]));
        return 0;
    }
    switch (message.type) {
    case PM_LEFT_DOWN: {
        // Items scrolled out below have empty rectangles and cannot be hit. A touch beside the
        // items is still used up here.
        for (int i = top_; i < ItemCount(); ++i) {
            if (ItemAt(i)->Rect().Contains(message.point)) {
                ChosenByUser(i);
                return 0;
            }
        }
        return 0;
    }
    case PM_LEFT_UP:
    case PM_POINTER_MOVE:
        return 0;
    case PM_KEY:
        // With nothing selected, -1 + 1 makes Down choose item 0. At either end of the list the
        // key goes on to the base class.
        if (message.param == PK_DOWN && selected_ + 1 < ItemCount()) {
            ChosenByUser(selected_ + 1);
            return 0;
        }
        if (message.param == PK_UP && selected_ > 0) {
            ChosenByUser(selected_ - 1);
            return 0;
        }
        return PegThing::HandleMessage(message);
    default:
        return PegThing::HandleMessage(message);
    }
}

void PegList::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    screen->DrawRectangle(this, rect_, PegColorRecord(RoleColor(PCI_NTEXT), RoleColor(PCI_NORMAL), CF_FILL),
                          FrameWidth());
    DrawChildren();
    screen->EndDraw();
}
