#pragma once
// The horizontal scroll bar.

#include "kit/PegScrollBar.h"

class PegHScroll : public PegScrollBar {
public:
    PegHScroll(const PegRectangle& rect, const PegScrollInfo* info, uint16_t id = 1001);
    // The window bar of the parent window (id 1001).
    PegHScroll();
};
