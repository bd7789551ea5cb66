/*
 * Turns a range, a visible amount and a current value into arrow, track and thumb rectangles, and
 * turns presses and drags back into new values. Layout computes the rectangles afresh from rect_
 * and info_, so painting, hit testing and dragging agree. Input ends in MoveTo, which clamps,
 * stores and then reports the value: to the parent window for a window bar, through PegSendSignal
 * otherwise. Rectangles are inclusive at both ends, hence the many + 1 and - 1 terms.
 */
#include "kit/PegScrollBar.h"

#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegSignal.h"

PegScrollBar::PegScrollBar(bool vertical, const PegRectangle& rect, const PegScrollInfo* info, uint16_t id)
    : PegThing(rect, id, FF_NONE), vertical_(vertical), windowBar_(false) {
    SetType(vertical ? TYPE_VSCROLL : TYPE_HSCROLL);
    // Sets the mask to this one signal, where the slider adds to its mask. PegSendSignal drops any
    // signal whose bit is missing.
    SetSignals(1u << PS_SCROLLED);
    ClearStatusBits(PSF_ACCEPTS_FOCUS | PSF_TAB_STOP);
    SetStatusBits(PSF_SELECTABLE);
    if (info != nullptr) SetScrollState(*info);
}

PegScrollBar::PegScrollBar(bool vertical)
    : PegScrollBar(vertical, PegRectangle(), nullptr, vertical ? PEG_VERTICAL_BAR_ID : PEG_HORIZONTAL_BAR_ID) {
    // Set in the body because a delegating constructor cannot initialise members itself; the other
    // constructor has just set it to false.
    windowBar_ = true;
}

// The current value is the first visible unit, so the last page starts at maximum - visible + 1:
// range 0 to 99 with 10 visible gives 90. The result is never below the minimum, even when
// everything fits.
int32_t PegScrollBar::MaxCurrent() const {
    const int64_t visible = info_.visible > 0 ? info_.visible : 1;
    const int64_t top = static_cast<int64_t>(info_.maximum) - visible + 1;
    return static_cast<int32_t>(top < info_.minimum ? info_.minimum : top);
}

void PegScrollBar::SetScrollState(const PegScrollInfo& info) {
    info_ = info;
    // The maximum must be raised before MaxCurrent is used, so that the clamp below gets its
    // bounds in order.
    if (info_.maximum < info_.minimum) info_.maximum = info_.minimum;
    if (info_.step <= 0) info_.step = 1;
    info_.current = Clamp(info_.current, info_.minimum, MaxCurrent());
    Invalidate();
}

void PegScrollBar::ClearScrollState() {
    info_ = PegScrollInfo();
    dragging_ = false;
    Invalidate();
}

void PegScrollBar::FitToParent() {
    // The cast below relies on the IsWindow test. Free-standing bars keep the rectangle they were
    // given.
    if (!windowBar_ || Parent() == nullptr || !Parent()->IsWindow()) return;
    auto* window = static_cast<PegWindow*>(Parent());
    const PegRectangle& client = window->ClientRect();
    PegRectangle place;
    if (vertical_) {
        // With client.right at 199 the bar covers columns 183 to 199, which is 17 pixels.
        place.Set(client.right - kThickness + 1, client.top, client.right, client.bottom);
        SetScrollState(window->VerticalScrollInfo());
    } else {
        place.Set(client.left, client.bottom - kThickness + 1, client.right, client.bottom);
        SetScrollState(window->HorizontalScrollInfo());
    }
    if (!(place == rect_)) SetRect(place);
}

PegScrollBar::Parts PegScrollBar::Layout() const {
    Parts parts;
    const PegRectangle& r = rect_;
    const int length = vertical_ ? r.Height() : r.Width();
    const int across = vertical_ ? r.Width() : r.Height();
    // On a short bar the arrows share the length: 17 across and 20 long gives two arrows of 10 and
    // no track, so no thumb either.
    const int arrow = std::min(across, length / 2);
    if (vertical_) {
        parts.less.Set(r.left, r.top, r.right, r.top + arrow - 1);
        parts.more.Set(r.left, r.bottom - arrow + 1, r.right, r.bottom);
        parts.track.Set(r.left, r.top + arrow, r.right, r.bottom - arrow);
    } else {
        parts.less.Set(r.left, r.top, r.left + arrow - 1, r.bottom);
        parts.more.Set(r.right - arrow + 1, r.top, r.right, r.bottom);
        parts.track.Set(r.left + arrow, r.top, r.right - arrow, r.bottom);
    }
    const int trackLength = std::max(0, length - 2 * arrow);
    const int64_t range = static_cast<int64_t>(info_.maximum) - info_.minimum + 1;
    const int64_t visible = info_.visible > 0 ? info_.visible : 1;
    if (trackLength <= 0 || range <= visible || info_.maximum == info_.minimum) {
        // Nothing to scroll: no thumb.
        parts.thumb = PegRectangle();
        return parts;
    }
    // Thumb to track is as visible to range. A track of 100 pixels, range 0 to 99 and 20 visible
    // give a thumb of 20; the next line keeps it at 6 pixels or more where the track allows.
    int thumbLength = static_cast<int>(trackLength * visible / range);
    thumbLength = std::clamp(thumbLength, std::min(6, trackLength), trackLength);
    const int64_t positions = static_cast<int64_t>(MaxCurrent()) - info_.minimum;
    // Spreads the scroll positions over the pixels the thumb leaves free. In the same example
    // current 40 gives 40 * 80 / 80, so the thumb starts 40 pixels into the track.
    const int offset = positions <= 0 ? 0
                                      : static_cast<int>((static_cast<int64_t>(info_.current) - info_.minimum) *
                                                         (trackLength - thumbLength) / positions);
    if (vertical_) {
        const int top = parts.track.top + offset;
        parts.thumb.Set(r.left, top, r.right, top + thumbLength - 1);
    } else {
        const int left = parts.track.left + offset;
        parts.thumb.Set(left, r.top, left + thumbLength - 1, r.bottom);
    }
    return parts;
}

// Inverse of the thumb offset in Layout: along is where the thumb's leading edge should be, not
// the pointer itself. Without a thumb the current value stays.
int32_t PegScrollBar::ValueAtThumb(int along) const {
    const Parts parts = Layout();
    if (parts.thumb.IsEmpty()) return info_.current;
    const int trackStart = vertical_ ? parts.track.top : parts.track.left;
    const int free =
        (vertical_ ? parts.track.Height() - parts.thumb.Height() : parts.track.Width() - parts.thumb.Width());
    const int64_t positions = static_cast<int64_t>(MaxCurrent()) - info_.minimum;
    if (free <= 0 || positions <= 0) return info_.minimum;
    const int64_t offset = std::clamp(along - trackStart, 0, free);
    // Adding half the divisor rounds to the nearest value: offset 5 of 10 free pixels over 9
    // positions is 4.5 and gives 5.
    return static_cast<int32_t>(info_.minimum + (offset * positions * 2 + free) / (static_cast<int64_t>(free) * 2));
}

void PegScrollBar::MoveTo(int32_t current) {
    current = Clamp(current, info_.minimum, MaxCurrent());
    // Pushing against either end stops here, so the parent hears only of real changes.
    if (current == info_.current) return;
    const int32_t old = info_.current;
    // Stored before the report goes out, so a handler that reads ScrollState sees the new value.
    // No member is touched after delivery, since the handler may destroy this bar.
    info_.current = current;
    Invalidate();
    if (windowBar_) {
        if (Parent() == nullptr) return;
        PegMessageRecord message(vertical_ ? PM_VSCROLL : PM_HSCROLL, Parent(), old);
        message.source = this;
        message.data[0] = current;
        if (PegPresentationManager* pm = Presentation()) pm->Deliver(Parent(), message);
        else Parent()->HandleMessage(message);
        return;
    }
    PegSendSignal(this, PS_SCROLLED, Id(), current);
}

int32_t PegScrollBar::HandleMessage(const PegMessageRecord& message) {
    PegPresentationManager* pm = Presentation();
    switch (message.type) {
    case PM_SHOW: {
        const int32_t result = PegThing::HandleMessage(message);
        FitToParent();
        return result;
    }
    case PM_LEFT_DOWN: {
        const Parts parts = Layout();
        const int along = vertical_ ? message.point.y : message.point.x;
        const int64_t step = info_.step > 0 ? info_.step : 1;
        const int64_t page = info_.visible > 1 ? info_.visible : 1;
        auto moveBy = [&](int64_t delta) {
            const int64_t target = static_cast<int64_t>(info_.current) + delta;
            // The sum is made in 64 bits and held to the int32_t limits before narrowing; MoveTo
            // then applies the scroll range.
            MoveTo(static_cast<int32_t>(std::clamp<int64_t>(target, INT32_MIN, INT32_MAX)));
        };
        if (parts.less.Contains(message.point)) {
            moveBy(-step);
        } else if (parts.more.Contains(message.point)) {
            moveBy(step);
        } else if (parts.thumb.Contains(message.point)) {
            dragging_ = true;
            // Remembers how far into the thumb the press fell, so the thumb does not jump to the
            // pointer. Pressed at 45 with the thumb at 40, grab_ is 5, and a move to 60 puts the
            // thumb at 55.
            grab_ = along - (vertical_ ? parts.thumb.top : parts.thumb.left);
            if (pm != nullptr) pm->CapturePointer(this);
        } else if (!parts.thumb.IsEmpty()) {
            const int thumbStart = vertical_ ? parts.thumb.top : parts.thumb.left;
            moveBy(along < thumbStart ? -page : page);
        }
        return 0;
    }
    case PM_POINTER_MOVE:
        if (dragging_) MoveTo(ValueAtThumb((vertical_ ? message.point.y : message.point.x) - grab_));
        return 0;
    case PM_LEFT_UP:
        if (dragging_) {
            dragging_ = false;
            if (pm != nullptr) pm->ReleasePointer(this);
        }
        return 0;
    default:
        return PegThing::HandleMessage(message);
    }
}

void PegScrollBar::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    const PegColorRecord line(ink, fill);
    const Parts parts = Layout();
    screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill, CF_FILL), 1);
    screen->DrawRectangle(this, parts.less, line, 1);
    screen->DrawRectangle(this, parts.more, line, 1);
    // Arrow heads: small triangles of lines pointing away from the track.
    auto arrow = [&](const PegRectangle& box, int direction) {
        const int cx = (box.left + box.right) / 2;
        const int cy = (box.top + box.bottom) / 2;
        // Row i reaches i pixels to each side of the centre. For direction -1 the tip is at cy - 2
        // and the widest row at cy + 1; direction 1 mirrors this.
        for (int i = 0; i < 4; ++i) {
            if (vertical_) {
                const int y = cy + (direction < 0 ? i - 2 : 2 - i);
                screen->DrawLine(this, cx - i, y, cx + i, y, line);
            } else {
                const int x = cx + (direction < 0 ? i - 2 : 2 - i);
                screen->DrawLine(this, x, cy - i, x, cy + i, line);
            }
        }
    };
    arrow(parts.less, -1);
    arrow(parts.more, 1);
    if (!parts.thumb.IsEmpty()) screen->DrawRectangle(this, parts.thumb, PegColorRecord(ink, ink, CF_FILL), 1);
    screen->EndDraw();
}
