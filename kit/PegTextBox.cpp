/*
 * Breaks one stored string into lines and shows as many as fit, starting at topLine_. Lines does
 * the breaking afresh from text, font and width on each call, so LineCount, the scroll limits and
 * Draw follow the same rules. Text changes pass through StoreText, which enforces the length limit
 * and keeps topLine_ on an existing line.
 */
#include "kit/PegTextBox.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegScreen.h"

PegTextBox::PegTextBox(const PegRectangle& rect, uint16_t id, uint32_t style, const char16_t* text, int maxChars)
    : PegTextThing(rect, nullptr, id, style | TT_COPY, KIT_FONT_TEXT_BOX), maxChars_(maxChars > 0 ? maxChars : 1000) {
    SetType(TYPE_TEXT_BOX);
    if (text != nullptr) StoreText(text);
}

void PegTextBox::StoreText(std::u16string text) {
    if (text.size() > static_cast<size_t>(maxChars_)) text.resize(static_cast<size_t>(maxChars_));
    text_ = std::move(text);
    hasText_ = !text_.empty();
    // Must follow the assignment to text_, which LineCount reads. Even an empty text counts as one
    // line, so topLine_ can fall back to 0.
    topLine_ = std::clamp(topLine_, 0, std::max(0, LineCount() - 1));
    Invalidate();
}

void PegTextBox::SetText(const char16_t* text) {
    topLine_ = 0;
    StoreText(text != nullptr ? std::u16string(text) : std::u16string());
}

void PegTextBox::SetFont(const PegFontRecord* font) {
    PegTextThing::SetFont(font);
    Invalidate();
}

void PegTextBox::AppendText(const char16_t* text, bool redraw) {
    if (text == nullptr) return;
    // The limit applies to the joined text: with a maximum of 10 and 8 characters held, only 2 of
    // 5 new ones are kept.
    StoreText(text_ + text);
    if (!redraw) return;
    Invalidate();
}

void PegTextBox::Rewind(const char16_t* text) {
    if (text != nullptr) StoreText(text);
    topLine_ = 0;
    Invalidate();
}

std::vector<std::u16string> PegTextBox::Lines() const {
    std::vector<std::u16string> lines;
    const PegScreen* screen = Screen();
    const int room = ClientRect().Width() - 2;
    size_t start = 0;
    // The <= lets an empty text, or one ending in a carriage return, still yield a final empty
    // line.
    while (start <= text_.size()) {
        size_t end = text_.find(u'\r', start);
        if (end == std::u16string::npos) end = text_.size();
        std::u16string paragraph = text_.substr(start, end - start);
        // Wrap at the last blank that fits; a word wider than the box is cut where it overflows.
        while (screen != nullptr && font_ != nullptr && room > 0 && !paragraph.empty() &&
               screen->TextWidth(paragraph.c_str(), font_) > room) {
            size_t fit = 0;
            int width = 0;
            while (fit < paragraph.size()) {
                width += PegScreen::GlyphWidth(font_, paragraph[fit]);
                if (width > room) break;
                ++fit;
            }
            // Takes at least one character even if it is too wide; otherwise the paragraph would
            // never shrink and the loop never end.
            if (fit == 0) fit = 1;
            // The search includes the character just after the fitting ones. For "one two three"
            // with 7 fitting, the blank at 7 gives "one two"; with 6 fitting, the blank at 3 gives
            // "one".
            size_t cut = paragraph.rfind(u' ', fit);
            if (cut == std::u16string::npos || cut == 0) cut = fit;
            lines.push_back(paragraph.substr(0, cut));
            // The blank at the break is dropped, while a cut inside a word loses nothing.
            paragraph.erase(0, cut < paragraph.size() && paragraph[cut] == u' ' ? cut + 1 : cut);
        }
        lines.push_back(paragraph);
        if (end >= text_.size()) break;
        start = end + 1;
    }
    return lines;
}

int PegTextBox::VisibleLines() const {
    const PegScreen* screen = Screen();
    if (screen == nullptr || font_ == nullptr) return 0;
    return std::max(1, ClientRect().Height() / std::max(1, screen->TextHeight(font_)));
}

void PegTextBox::SetTopLine(int line) {
    // Stops at the last full page: 10 lines with 4 visible allow 0 to 6. Key handling relies on
    // this clamp and passes unchecked sums.
    line = std::clamp(line, 0, std::max(0, LineCount() - VisibleLines()));
    if (line == topLine_) return;
    topLine_ = line;
    Invalidate();
}

int32_t PegTextBox::HandleMessage(const PegMessageRecord& message) {
    if (message.type == PM_KEY) {
        if (message.param == PK_DOWN || message.param == PK_PGDN) {
            SetTopLine(topLine_ + (message.param == PK_DOWN ? 1 : VisibleLines()));
            return 0;
        }
        if (message.param == PK_UP || message.param == PK_PGUP) {
            SetTopLine(topLine_ - (message.param == PK_UP ? 1 : VisibleLines()));
            return 0;
        }
    }
    return PegTextThing::HandleMessage(message);
}

void PegTextBox::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill, CF_FILL), FrameWidth());
    if (font_ != nullptr) {
        const PegRectangle& client = ClientRect();
        const int height = std::max(1, screen->TextHeight(font_));
        const std::vector<std::u16string> lines = Lines();
        int y = client.top;
        // Only whole lines are drawn: in a client area from 0 to 49 with height 16, they start at
        // 0, 16 and 32.
        for (size_t i = static_cast<size_t>(topLine_); i < lines.size() && y + height - 1 <= client.bottom; ++i) {
            const int width = screen->TextWidth(lines[i].c_str(), font_);
            int x = client.left + 1;
            if (style_ & TJ_CENTER) x = client.left + (client.Width() - width) / 2;
            else if (style_ & TJ_RIGHT) x = client.right - width;
            screen->DrawText(this, PegPoint(x, y), lines[i].c_str(), PegColorRecord(ink, fill), font_);
            y += height;
        }
    }
    DrawChildren();
    screen->EndDraw();
}
