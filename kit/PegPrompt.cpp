#include "kit/PegPrompt.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegPrompt::PegPrompt(int x, int y, const char16_t* text, uint16_t id, uint32_t style, const PegFontRecord* font)
    : PegTextThing(PegRectangle(x, y, x, y), text, id, style, KIT_FONT_PROMPT) {
    SetType(TYPE_PROMPT);
    // Static text never holds the input focus (nor takes it from a focused combo box).
    ClearStatusBits(PSF_ACCEPTS_FOCUS);
    if (font != nullptr) font_ = font;
    const int frame = FrameWidth();
    const int width = TextWidth() + frame * 2 + 2;
    const int height = TextHeight() + frame * 2;
    PegTextThing::SetRect(PegRectangle(x, y, x + std::max(width, 1) - 1, y + std::max(height, 1) - 1));
}

PegPrompt::PegPrompt(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style,
                     const PegFontRecord* font)
    : PegTextThing(rect, text, id, style, KIT_FONT_PROMPT) {
    SetType(TYPE_PROMPT);
    // Static text never holds the input focus (nor takes it from a focused combo box).
    ClearStatusBits(PSF_ACCEPTS_FOCUS);
    if (font != nullptr) font_ = font;
}

int32_t PegPrompt::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_LEFT_DOWN:
    case PM_LEFT_UP:
    case PM_POINTER_MOVE:
    case PM_RIGHT_DOWN:
    case PM_RIGHT_UP:
        // Static text is transparent to the pointer.
        if (Parent() != nullptr) return Parent()->HandleMessage(message);
        return 0;
    default:
        return PegTextThing::HandleMessage(message);
    }
}

void PegPrompt::SetHighlight(bool on) {
    if (highlight_ == on) return;
    highlight_ = on;
    Invalidate();
}

// The most frequent drawing of all: the fill and the glyph setup it calls are put in place
// (flatten); the glyph loop stays a function of its own.
[[gnu::flatten]] void PegPrompt::DrawAlone(PegScreen& screen, const PegRectangle& clip, bool ground, uint8_t fill,
                                           uint8_t ink) {
    if (ground) screen.FillWithin(clip, rect_, fill);
    DrawText(ink, fill, false, &clip);
}

void PegPrompt::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    const uint8_t fill = RoleColor(highlight_ ? PCI_SELECTED : PCI_NORMAL);
    const uint8_t ink = RoleColor(highlight_ ? PCI_STEXT : PCI_NTEXT);
    const int frame = FrameWidth();
    // A ground is not filled again that the parent has just laid in the same colour.
    const bool onGround = frame == 0 && Parent() != nullptr && Parent()->PlainGroundUnder(this, fill);
    // A plain prompt the paint pass draws alone, as nearly every prompt a screen repaints is
    // (a value that changed): its ground and its text within the clip the screen knows for it.
    PegRectangle clip;
    if (frame == 0 && Children().empty() && screen->AloneClip(this, clip)) {
        DrawAlone(*screen, clip, !onGround, fill, ink);
        return;
    }
    screen->BeginDraw(this);
    // A page starts white, and the rows of a printout are closer than its font is high: a plain
    // prompt lays no white ground there, which would wipe the foot of the row above.
    const bool plainOnPage = screen->DrawingToBitmap() && frame == 0 && fill == WHITE;
    if (!plainOnPage && !onGround) screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill, CF_FILL), frame);
    DrawText(ink, fill, false);
    DrawChildren();
    screen->EndDraw();
}
