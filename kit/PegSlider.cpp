/*
 * Maps a value range onto a pixel track and back, and lets pointer and keys change the value.
 * Track gives the run in pixels, PositionOf places thumb and ticks on it, and ValueAt reads a
 * touch. User input goes through ChangeByUser, which signals the parent, while the setters change
 * the same value_ silently. minimum_ <= value_ <= maximum_ holds after each change.
 */
#include "kit/PegSlider.h"

#include <cstdlib>

#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegSignal.h"

namespace {
// Track is inset by this much at both ends, so the thumb, which reaches 3 pixels to each side of
// its position, stays inside the client area.
constexpr int kThumbHalf = 4;
}

int PegSlider::DrawnTicks(int start, int end) const {
    // More ticks than pixels would only paint the track black, and a tiny interval over a wide
    // range would take long to draw.
    const int count = TickCount();
    // The absolute value is needed because a vertical track runs from a larger y to a smaller one.
    // A run from 4 to 104 has 101 pixels, so 101 ticks are drawn but 102 are not.
    return count > std::abs(end - start) + 1 ? 0 : count;
}

// The bounds may come in either order; the value starts at the lower one. A negative tick interval
// counts as none.
PegSlider::PegSlider(const PegRectangle& rect, int32_t minimum, int32_t maximum, uint16_t id, uint32_t style,
                     int32_t tickInterval)
    : PegThing(rect, id, style),
      minimum_(std::min(minimum, maximum)),
      maximum_(std::max(minimum, maximum)),
      value_(std::min(minimum, maximum)),
      tick_(tickInterval > 0 ? tickInterval : 0) {
    SetType(TYPE_SLIDER);
    SetSignals(Signals() | (1u << PS_SLIDER_CHANGE));
    SetStatusBits(PSF_SELECTABLE | PSF_ACCEPTS_FOCUS | PSF_TAB_STOP);
}

void PegSlider::SetValue(int32_t value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    Invalidate();
}

void PegSlider::SetMinimum(int32_t minimum) {
    minimum_ = minimum;
    // The other bound must move before the clamp, which needs its limits in order. With range 0 to
    // 10, a new minimum of 20 gives 20 to 20 and value 20.
    if (maximum_ < minimum_) maximum_ = minimum_;
    value_ = std::clamp(value_, minimum_, maximum_);
    Invalidate();
}

void PegSlider::SetMaximum(int32_t maximum) {
    maximum_ = maximum;
    if (minimum_ > maximum_) minimum_ = maximum_;
    value_ = std::clamp(value_, minimum_, maximum_);
    Invalidate();
}

int PegSlider::TickCount() const {
    if (tick_ <= 0) return 0;
    // Counts a tick at the minimum and one per whole interval: 0 to 100 by 30 gives 4 ticks, the
    // last at 90. The cap below keeps the count within an int.
    const int64_t count = (static_cast<int64_t>(maximum_) - minimum_) / tick_ + 1;
    return static_cast<int>(std::min<int64_t>(count, 1 << 20));
}

void PegSlider::Track(int& start, int& end) const {
    const PegRectangle& client = ClientRect();
    if (IsVertical()) {
        // Vertical tracks start at the bottom, so end - start is negative; PositionOf and ValueAt
        // work with that sign.
        start = client.bottom - kThumbHalf;
        end = client.top + kThumbHalf;
    } else {
        start = client.left + kThumbHalf;
        end = client.right - kThumbHalf;
    }
}

int PegSlider::PositionOf(int32_t value) const {
    int start = 0;
    int end = 0;
    Track(start, end);
    const int64_t span = static_cast<int64_t>(maximum_) - minimum_;
    if (span <= 0) return start;
    // With a track from 4 to 104 and range 0 to 50, value 25 lands at 4 + 25 * 100 / 50 = 54.
    return start + static_cast<int>((static_cast<int64_t>(value) - minimum_) * (end - start) / span);
}

int32_t PegSlider::ValueAt(PegPoint point) const {
    int start = 0;
    int end = 0;
    Track(start, end);
    const int length = end - start;
    const int64_t span = static_cast<int64_t>(maximum_) - minimum_;
    // Guards the division below, and an empty range has only one value to give.
    if (length == 0 || span <= 0) return minimum_;
    const int along = (IsVertical() ? point.y : point.x) - start;
    // Rounded to the nearest value so that a touch on a tick lands on it.
    const int64_t scaled = (static_cast<int64_t>(along) * span * 2 + length) / (static_cast<int64_t>(length) * 2);
    return static_cast<int32_t>(std::clamp<int64_t>(minimum_ + scaled, minimum_, maximum_));
}

void PegSlider::ChangeByUser(int32_t value) {
    value = std::clamp(value, minimum_, maximum_);
    // Dragging within the pixels of one value sends no repeated signals.
    if (value == value_) return;
    value_ = value;
    Invalidate();
    // Sent last, when the value is stored and the repaint requested, because the parent's handler
    // runs inside this call.
    PegSendSignal(this, PS_SLIDER_CHANGE, Id(), value_);
}

int32_t PegSlider::HandleMessage(const PegMessageRecord& message) {
    PegPresentationManager* pm = Presentation();
    switch (message.type) {
    case PM_LEFT_DOWN:
        if (!(style_ & AF_ENABLED)) return 0;
        dragging_ = true;
        if (pm != nullptr) pm->CapturePointer(this);
        // The thumb goes straight to the touched point; unlike the scroll bar, no grab offset is
        // kept.
        ChangeByUser(ValueAt(message.point));
        return 0;
    case PM_POINTER_MOVE:
        if (dragging_) ChangeByUser(ValueAt(message.point));
        return 0;
    case PM_LEFT_UP:
        if (dragging_) {
            dragging_ = false;
            if (pm != nullptr) pm->ReleasePointer(this);
        }
        return 0;
    case PM_KEY: {
        // Page keys move by one tick interval, arrow keys by 1. At value 10 with interval 25, page
        // up gives 35 if the maximum allows it.
        const int32_t step = tick_ > 0 ? tick_ : 1;
        switch (message.param) {
        case PK_RIGHT:
        case PK_UP:
            // Added in 64 bits, since value_ + 1 would overflow when the value is already the
            // largest int32_t.
            ChangeByUser(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(value_) + 1, maximum_)));
            return 0;
        case PK_LEFT:
        case PK_DOWN:
            ChangeByUser(static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(value_) - 1, minimum_)));
            return 0;
        case PK_PGUP:
            ChangeByUser(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(value_) + step, maximum_)));
            return 0;
        case PK_PGDN:
            ChangeByUser(static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(value_) - step, minimum_)));
            return 0;
        default:
            return PegThing::HandleMessage(message);
        }
    }
    default:
        return PegThing::HandleMessage(message);
    }
}

void PegSlider::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    const PegColorRecord line(ink, fill);
    screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill, CF_FILL), FrameWidth());
    const PegRectangle& client = ClientRect();
    int start = 0;
    int end = 0;
    Track(start, end);
    const int thumb = PositionOf(value_);
    if (IsVertical()) {
        const int mid = (client.left + client.right) / 2;
        screen->DrawRectangle(this, PegRectangle(mid - 1, end, mid + 1, start), line, 1);
        for (int i = 0, count = DrawnTicks(start, end); i < count; ++i) {
            // The last index times the interval never passes the maximum, so the narrowed value
            // stays within the range.
            const int y = PositionOf(static_cast<int32_t>(minimum_ + static_cast<int64_t>(i) * tick_));
            screen->DrawLine(this, client.left + 1, y, client.left + 3, y, line);
        }
        // Drawn after track and ticks so that it covers the track; it begins one pixel beyond the
        // tick marks.
        screen->DrawRectangle(
            this, PegRectangle(client.left + 4, thumb - kThumbHalf + 1, client.right - 4, thumb + kThumbHalf - 1),
            PegColorRecord(ink, ink, CF_FILL), 1);
    } else {
        const int mid = (client.top + client.bottom) / 2;
        screen->DrawRectangle(this, PegRectangle(start, mid - 1, end, mid + 1), line, 1);
        for (int i = 0, count = DrawnTicks(start, end); i < count; ++i) {
            const int x = PositionOf(static_cast<int32_t>(minimum_ + static_cast<int64_t>(i) * tick_));
            screen->DrawLine(this, x, client.bottom - 3, x, client.bottom - 1, line);
        }
        screen->DrawRectangle(
            this, PegRectangle(thumb - kThumbHalf + 1, client.top + 2, thumb + kThumbHalf - 1, client.bottom - 5),
            PegColorRecord(ink, ink, CF_FILL), 1);
    }
    DrawChildren();
    screen->EndDraw();
}
