/*
 * Fixes PegScrollBar's first argument to true, which makes the bar vertical.
 */
#include "kit/PegVScroll.h"

PegVScroll::PegVScroll(const PegRectangle& rect, const PegScrollInfo* info, uint16_t id)
    : PegScrollBar(true, rect, info, id) {}

PegVScroll::PegVScroll() : PegScrollBar(true) {}
