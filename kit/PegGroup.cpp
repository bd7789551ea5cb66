/*
 * Paints a captioned frame around its child controls and hands pointer presses, releases and moves
 * that reach it to its parent. Drawing works from back to front: fill, border, caption, then
 * children, all between BeginDraw and EndDraw.
 */
#include "kit/PegGroup.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegGroup::PegGroup(const PegRectangle& rect, const char16_t* caption, uint16_t id, uint32_t style)
    : PegTextThing(rect, caption, id, style | TT_COPY, KIT_FONT_GROUP) {
    SetType(TYPE_GROUP);
}

int32_t PegGroup::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_LEFT_DOWN:
    case PM_LEFT_UP:
    case PM_POINTER_MOVE:
        // A touch between the grouped controls belongs to the window behind.
        if (Parent() != nullptr) return Parent()->HandleMessage(message);
        return 0;
    default:
        return PegTextThing::HandleMessage(message);
    }
}

void PegGroup::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    screen->DrawRectangle(this, rect_, PegColorRecord(fill, fill, CF_FILL), 0);

    const bool captioned = !text_.empty() && font_ != nullptr;
    const int textHeight = captioned ? TextHeight() : 0;
    // The caption sits across the top edge, the line running through its middle.
    PegRectangle border = rect_;
    // With a top of 100 and a text height of 14, the line runs at 107 while the caption starts at
    // 100.
    if (captioned) border.top = static_cast<int16_t>(rect_.top + textHeight / 2);
    screen->DrawRectangle(this, border, PegColorRecord(ink, fill), 1);
    if (captioned) {
        const int x = rect_.left + 6;
        const int width = TextWidth();
        // Blanks the border behind the caption, one pixel wider on either side, so it must come
        // after the border and before the text.
        screen->DrawRectangle(this, PegRectangle(x - 1, rect_.top, x + width, rect_.top + textHeight - 1),
                              PegColorRecord(fill, fill, CF_FILL), 0);
        screen->DrawText(this, PegPoint(x, rect_.top), text_.c_str(), PegColorRecord(ink, fill), font_);
    }
    DrawChildren();
    screen->EndDraw();
}
