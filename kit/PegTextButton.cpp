/*
 * Paints the button as frame, caption and children, in that order, between BeginDraw and EndDraw;
 * the caption takes the PCI_STEXT colour while held_ is set.
 */
#include "kit/PegTextButton.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegScreen.h"

PegTextButton::PegTextButton(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style)
    : PegButton(rect, text, id, style, KIT_FONT_TEXT_BUTTON) {
    SetType(TYPE_TEXT_BUTTON);
}

void PegTextButton::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawButtonFrame(true);
    DrawText(held_ ? RoleColor(PCI_STEXT) : RoleColor(PCI_NTEXT), 0, false);
    DrawChildren();
    screen->EndDraw();
}
