#pragma once
// A bar that fills from the left (from the bottom when taller than wide) as its value goes from
// the minimum to the maximum; with PS_SHOW_VALUE it writes the percentage in the bar.

#include "kit/PegFont.h"
#include "kit/PegThing.h"

class PegProgressBar : public PegThing {
public:
    PegProgressBar(const PegRectangle& rect, uint32_t style = FF_THIN | PS_SHOW_VALUE_STYLE, int32_t minimum = 0,
                   int32_t maximum = 100, int32_t value = 0);

    void Draw() override;

    // Kept within the range; repaints when it changes.
    void SetValue(int32_t value);
    void SetRange(int32_t minimum, int32_t maximum);
    int32_t Value() const { return value_; }
    int32_t Minimum() const { return minimum_; }
    int32_t Maximum() const { return maximum_; }
    // 0 to 100; 0 for an empty range.
    int Percent() const;
    void SetFont(const PegFontRecord* font);

    static constexpr uint32_t PS_SHOW_VALUE_STYLE = 0x0100;

private:
    int32_t minimum_;
    int32_t maximum_;
    int32_t value_;
    const PegFontRecord* font_;
};
