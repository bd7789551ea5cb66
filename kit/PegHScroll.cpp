/*
 * Builds a PegScrollBar with its first constructor argument fixed to false.
 */
#include "kit/PegHScroll.h"

PegHScroll::PegHScroll(const PegRectangle& rect, const PegScrollInfo* info, uint16_t id)
    : PegScrollBar(false, rect, info, id) {}

PegHScroll::PegHScroll() : PegScrollBar(false) {}
