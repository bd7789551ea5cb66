/*
 * Draws a button as a frame, a centred bitmap and then its children, between BeginDraw and
 * EndDraw; the rest of its behaviour comes from PegButton.
 */
#include "kit/PegBitmapButton.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegBitmapButton::PegBitmapButton(const PegRectangle& rect, const PegBitmapRecord* bitmap, uint16_t id, uint32_t style)
    : PegButton(rect, nullptr, id, style, KIT_FONT_TEXT_BUTTON), bitmap_(bitmap) {
    SetType(TYPE_BITMAP_BUTTON);
}

// Only the pointer is kept, so the record must outlive its use here; null leaves just the frame
// and children.
void PegBitmapButton::SetBitmap(const PegBitmapRecord* bitmap) {
    bitmap_ = bitmap;
    Invalidate();
}

void PegBitmapButton::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    DrawButtonFrame(true);
    if (bitmap_ != nullptr) {
        const PegRectangle& client = ClientRect();
        // A held button shows its picture one pixel down and right, as if pushed in.
        const int shift = held_ ? 1 : 0;
        // A 4-pixel bitmap in a 20-pixel client starts 8 pixels in, or 9 while held.
        const int x = client.left + (client.Width() - bitmap_->width) / 2 + shift;
        const int y = client.top + (client.Height() - bitmap_->height) / 2 + shift;
        screen->DrawBitmap(this, PegPoint(x, y), bitmap_);
    }
    DrawChildren();
    screen->EndDraw();
}
