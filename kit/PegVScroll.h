#pragma once
// The vertical scroll bar.

#include "kit/PegScrollBar.h"

class PegVScroll : public PegScrollBar {
public:
    PegVScroll(const PegRectangle& rect, const PegScrollInfo* info, uint16_t id = PEG_VERTICAL_BAR_ID);
    // The window bar of the parent window (id PEG_VERTICAL_BAR_ID).
    PegVScroll();
};
