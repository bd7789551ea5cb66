#include "kit/PegTitle.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegTitle::PegTitle(const char16_t* text, uint32_t style, uint16_t id)
    : PegTextThing(PegRectangle(), text, id, style | TT_COPY, KIT_FONT_TITLE), fitted_(true) {
    SetType(TYPE_TITLE);
    ClearStatusBits(PSF_ACCEPTS_FOCUS);
}

PegTitle::PegTitle(const PegRectangle& rect, const char16_t* text, uint32_t style, uint16_t id)
    : PegTextThing(rect, text, id, style | TT_COPY, KIT_FONT_TITLE), fitted_(false) {
    SetType(TYPE_TITLE);
    ClearStatusBits(PSF_ACCEPTS_FOCUS);
}

void PegTitle::FitToParent() {
    if (Parent() == nullptr) return;
    const PegRectangle& client = Parent()->ClientRect();
    const int height = TextHeight() + 4;
    SetRect(PegRectangle(client.left, client.top, client.right, client.top + height - 1));
}

int32_t PegTitle::HandleMessage(const PegMessageRecord& message) {
    if (message.type == PM_SHOW && fitted_) FitToParent();
    if (message.type == PM_LEFT_DOWN || message.type == PM_LEFT_UP || message.type == PM_POINTER_MOVE) {
        if (Parent() != nullptr) return Parent()->HandleMessage(message);
        return 0;
    }
    return PegTextThing::HandleMessage(message);
}

void PegTitle::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    screen->DrawRectangle(this, rect_, PegColorRecord(fill, fill, CF_FILL), 0);
    DrawText(ink, fill, false);
    // A rule under the text parts the bar from the window's content.
    screen->DrawLine(this, rect_.left, rect_.bottom, rect_.right, rect_.bottom, PegColorRecord(ink, fill));
    DrawChildren();
    screen->EndDraw();
}
