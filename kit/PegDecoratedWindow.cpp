/*
 * Both constructors pass their arguments to PegWindow and change only the type code.
 */
#include "kit/PegDecoratedWindow.h"

PegDecoratedWindow::PegDecoratedWindow(uint32_t style) : PegWindow(style) { SetType(TYPE_DECORATED_WINDOW); }

PegDecoratedWindow::PegDecoratedWindow(const PegRectangle& rect, uint32_t style) : PegWindow(rect, style) {
    SetType(TYPE_DECORATED_WINDOW);
}
