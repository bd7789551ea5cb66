#pragma once
// A window that may carry a title bar; this kit draws it like a plain window.

#include "kit/PegWindow.h"

class PegDecoratedWindow : public PegWindow {
public:
    explicit PegDecoratedWindow(uint32_t style = FF_THIN);
    PegDecoratedWindow(const PegRectangle& rect, uint32_t style = FF_THIN);
};
