#include "kit/PegTextThing.h"

#include <algorithm>

#include "kit/KitDefaultFonts.h"
#include "kit/PegScreen.h"

namespace {
bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }
}  // namespace

PegTextThing::PegTextThing(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style, int fontSlot)
    : PegThing(rect, id, style), font_(KitDefaultFont(fontSlot)), textRevision_(NewRevision()) {
    SetType(TYPE_TEXT_THING);
    // Static texts do not take the focus; the controls that do set the bit again.
    ClearStatusBits(PSF_ACCEPTS_FOCUS);
    if (text) {
        text_ = text;
        hasText_ = true;
    }
}

void PegTextThing::SetText(const char16_t* text) {
    if (text) {
        text_ = text;
        hasText_ = true;
    } else {
        text_.clear();
        hasText_ = false;
    }
    textRevision_ = NewRevision();
    Invalidate();
}

void PegTextThing::SetFont(const PegFontRecord* font) {
    font_ = font;
    textRevision_ = NewRevision();
    Invalidate();
}

// Called for every value a form shows: the marking it ends in is put in its place (flatten).
[[gnu::flatten]] void PegTextThing::ShowText(std::u16string_view text, const PegFontRecord* font) {
    const size_t n = text.size();
    if (n == text_.size()) {
        // Texts shown this way are a few characters (a number, a flag, a short line): they are
        // compared and copied in place one by one, which costs less than a library call.
        char16_t* held = text_.data();
        size_t same = 0;
        while (same < n && held[same] == text[same]) ++same;
        if (same == n && hasText_ && font_ == font) return;
        // A text of the same length (a number whose digits changed) is written over the old one.
        for (size_t i = same; i < n; ++i) held[i] = text[i];
    } else {
        text_.assign(text);
    }
    hasText_ = true;
    font_ = font;
    textRevision_ = NewRevision();
    Invalidate();
}

int PegTextThing::TextWidth() const {
    PegScreen* screen = Screen();
    if (!screen || !hasText_) return 0;
    // The widest line.
    int widest = 0;
    size_t start = 0;
    while (start <= text_.size()) {
        size_t end = start;
        while (end < text_.size() && !IsLineBreak(text_[end])) ++end;
        widest = std::max(widest, screen->TextWidth(text_.c_str() + start, font_, static_cast<int>(end - start)));
        start = end + 1;
    }
    return widest;
}

int PegTextThing::TextHeight() const {
    if (!font_) return 0;
    int lines = 1 + static_cast<int>(std::count_if(text_.begin(), text_.end(), IsLineBreak));
    return lines * font_->height;
}

void PegTextThing::DrawText(uint8_t foreground, uint8_t background, bool fill, const PegRectangle* alone) {
    PegScreen* screen = Screen();
    if (!screen || !hasText_ || !font_) return;
    const PegRectangle& area = client_;
    const int lineHeight = font_->height;
    const PegColorRecord color(foreground, background, fill ? CF_FILL : CF_NONE);
    auto drawLine = [&](size_t start, int count, int y) {
        // Only a centred or right-aligned line needs its width.
        int x = area.left + 1;
        if (style_ & (TJ_CENTER | TJ_RIGHT)) {
            const int width = screen->TextWidth(text_.c_str() + start, font_, count);
            x = (style_ & TJ_CENTER) ? area.left + (area.Width() - width) / 2 : area.right - width;
        }
        if (alone) screen->DrawTextWithin(*alone, PegPoint(x, y), text_.c_str() + start, color, font_, count);
        else screen->DrawText(this, PegPoint(x, y), text_.c_str() + start, color, font_, count);
    };
    // One line, as most texts are: its height is the font's, and the text is looked over once.
    if (std::none_of(text_.begin(), text_.end(), IsLineBreak)) {
        drawLine(0, static_cast<int>(text_.size()), area.top + std::max(0, (area.Height() - lineHeight) / 2));
        return;
    }
    int y = area.top + std::max(0, (area.Height() - TextHeight()) / 2);
    size_t start = 0;
    while (start <= text_.size()) {
        size_t end = start;
        while (end < text_.size() && !IsLineBreak(text_[end])) ++end;
        drawLine(start, static_cast<int>(end - start), y);
        y += lineHeight;
        start = end + 1;
    }
}
