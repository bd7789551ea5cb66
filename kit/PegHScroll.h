#pragma once
// The horizontal scroll bar.

#include "kit/PegScrollBar.h"

class PegHScroll : public PegScrollBar {
public:
    PegHScroll(const PegRectangle& rect, const PegScrollInfo* info, uint16_t id = PEG_HORIZONTAL_BAR_ID);
    // The window bar of the parent window (id PEG_HORIZONTAL_BAR_ID).
    PegHScroll();
};
