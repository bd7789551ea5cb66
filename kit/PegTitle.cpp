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

namespace {

// The blank columns before the first ink of the text's first glyph.
int LeftBearing(const PegFontRecord* font, const std::u16string& text) {
    if (font == nullptr || text.empty()) return 0;
    const PegFontRecord* page = PegScreen::PageFor(font, text[0]);
    if (page == nullptr || page->offsets == nullptr || page->rows == nullptr) return 0;
    const int start = page->offsets[text[0] - page->first];
    const int width = page->offsets[text[0] - page->first + 1] - start;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < page->height; ++row) {
            const int bit = start + column;
            if (page->rows[static_cast<size_t>(row) * page->bytesPerRow + bit / 8] & (0x80 >> (bit % 8))) return column;
        }
    }
    return width;
}

// The columns a title keeps clear between the window's frame and its first ink, as the 16-pixel
// font of the Latin titles gives them by its own bearing; the smaller font of the other scripts
// starts flush on its cell, so it is moved in to the same margin.
constexpr int TITLE_MARGIN = 3;

}  // namespace

void PegTitle::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    screen->DrawRectangle(this, rect_, PegColorRecord(fill, fill, CF_FILL), 0);
    const PegRectangle client = client_;
    if (!(style_ & (TJ_CENTER | TJ_RIGHT)) && font_ != nullptr && font_->height < 16) {
        // The text is drawn one column in from the client area.
        const int shift = TITLE_MARGIN - 1 - LeftBearing(font_, text_);
        if (shift > 0) client_.left = static_cast<int16_t>(client_.left + shift);
    }
    DrawText(ink, fill, false);
    client_ = client;
    // A rule under the text parts the bar from the window's content.
    screen->DrawLine(this, rect_.left, rect_.bottom, rect_.right, rect_.bottom, PegColorRecord(ink, fill));
    DrawChildren();
    screen->EndDraw();
}
