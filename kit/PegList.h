#pragma once
// A vertical list of items (its children, in the order they were added), one under the other,
// with a selection. Items out of view get an empty rectangle, so they are neither drawn nor
// touched. With scroll mode 1 a vertical scroll bar appears while items lie out of view.

#include <vector>

#include "kit/PegThing.h"

class PegVScroll;

class PegList : public PegThing {
public:
    PegList(const PegRectangle& rect, uint16_t id = 0, uint32_t style = FF_THIN);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
    // Both add the item at the end of the list.
    void AddChild(PegThing* child, bool draw = true) override;
    void AddChildLast(PegThing* child, bool draw = true) override;
    PegThing* RemoveChild(PegThing* child) override;
    void SetRect(const PegRectangle& rect) override;

    // 0: no scroll bar; 1: a vertical bar while not every item is in view.
    void SetScrollMode(uint32_t mode);
    uint32_t ScrollMode() const { return scrollMode_; }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    // The item at the index, or null.
    PegThing* ItemAt(int index) const;
    int IndexOf(const PegThing* item) const;
    // -1 clears the selection; an index out of range is ignored. No signal is sent.
    void SelectIndex(int index);
    // -1 when nothing is selected.
    int SelectedIndex() const { return selected_; }
    // How many items the list area shows at a time (at most the item count).
    int VisibleItemCount() const;
    int TopIndex() const { return top_; }
    void SetTopIndex(int index);
    int ItemHeight() const;

    // The blank columns between the list's left edge and its entries.
    static constexpr int kItemMargin = 2;

protected:
    // The area the items are laid out in; a combo box shows it only while open.
    virtual PegRectangle ListArea() const;
    // A touch or key chose the item.
    virtual void ChosenByUser(int index);
    // Places the items and the bar in the list area.
    void Layout();
    void EnsureVisible(int index);
    PegVScroll* Bar() const { return bar_; }
    int Capacity() const;

private:
    void AppendItem(PegThing* child, bool draw);

    std::vector<PegThing*> items_;
    std::vector<int> heights_;
    PegVScroll* bar_ = nullptr;
    uint32_t scrollMode_ = 0;
    int selected_ = -1;
    int top_ = 0;
};
