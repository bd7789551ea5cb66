#pragma once
// The vertical scroll bar.

#include "kit/PegScrollBar.h"

class PegVScroll : public PegScrollBar {
public:
    PegVScroll(const PegRectangle& rect, const PegScrollInfo* info, uint16_t id = 1000);
    // The window bar of the parent window (id 1000).
    PegVScroll();
};
