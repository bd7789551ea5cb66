#pragma once
// A slider over a value range: horizontal when wider than tall, else vertical (minimum at the
// bottom). A change by the user reports PS_SLIDER_CHANGE (9) with the value in data word 0.

#include "kit/PegThing.h"

class PegSlider : public PegThing {
public:
    // tickInterval 0 draws no tick marks.
    PegSlider(const PegRectangle& rect, int32_t minimum, int32_t maximum, uint16_t id = 0,
              uint32_t style = FF_RAISED | AF_ENABLED, int32_t tickInterval = 0);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // The setters keep the value within the range and send no signal.
    void SetValue(int32_t value);
    // A new bound beyond the other one moves the other one with it.
    void SetMinimum(int32_t minimum);
    void SetMaximum(int32_t maximum);
    int32_t Value() const { return value_; }
    int32_t Minimum() const { return minimum_; }
    int32_t Maximum() const { return maximum_; }
    int32_t TickInterval() const { return tick_; }
    // The number of tick marks drawn.
    int TickCount() const;
    bool IsVertical() const { return rect_.Height() > rect_.Width(); }

private:
    // The track's run in pixels along the slider's axis.
    void Track(int& start, int& end) const;
    int DrawnTicks(int start, int end) const;
    int32_t ValueAt(PegPoint point) const;
    int PositionOf(int32_t value) const;
    void ChangeByUser(int32_t value);

    int32_t minimum_;
    int32_t maximum_;
    int32_t value_;
    int32_t tick_;
    bool dragging_ = false;
};
