#pragma once
// The common part of the vertical and horizontal scroll bars: two arrow buttons and a thumb
// over a track. A free-standing bar reports each new position to its parent as PS_SCROLLED (8)
// with the new current value as data word 0. A window's own bar (made without a rectangle)
// instead hands PM_VSCROLL or PM_HSCROLL to the window: parameter the old position, data word 0
// the new one. Neither ever reports PS_CLICKED, so the window bars (PEG_VERTICAL_BAR_ID, PEG_HORIZONTAL_BAR_ID) never close
// the window that holds them.

#include "kit/PegThing.h"
#include "kit/PegWindow.h"

class PegScrollBar : public PegThing {
public:
    PegScrollBar(bool vertical, const PegRectangle& rect, const PegScrollInfo* info, uint16_t id);
    // The window bar of the parent window: placed along its client edge and fed from its extent.
    explicit PegScrollBar(bool vertical);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // Takes the new state (current kept within the range) and repaints.
    void SetScrollState(const PegScrollInfo& info);
    const PegScrollInfo& ScrollState() const { return info_; }
    // Empties the bar: no range, nothing to scroll.
    void ClearScrollState();
    // The largest current value: the range less what is visible.
    int32_t MaxCurrent() const;
    bool IsVertical() const { return vertical_; }
    bool IsWindowBar() const { return windowBar_; }
    // Window bars: the bar's place along the parent's client area and its state from the parent.
    void FitToParent();

    // Width of a bar across its axis.
    static constexpr int kThickness = 17;

private:
    struct Parts {
        PegRectangle less;
        PegRectangle more;
        PegRectangle track;
        PegRectangle thumb;
    };
    Parts Layout() const;
    int32_t ValueAtThumb(int along) const;
    void MoveTo(int32_t current);
    static int32_t Clamp(int32_t value, int32_t low, int32_t high) {
        return value < low ? low : (value > high ? high : value);
    }

    PegScrollInfo info_;
    bool vertical_;
    bool windowBar_;
    bool dragging_ = false;
    int grab_ = 0;
};
