#include "kit/PegMLTextButton.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegMLTextButton::PegMLTextButton(const PegRectangle& rect, const char16_t* text, char16_t separator, uint16_t id,
                                 uint32_t style)
    : PegButton(rect, text, id, style, KIT_FONT_TEXT_BUTTON), separator_(separator) {
    SetType(TYPE_ML_TEXT_BUTTON);
}

std::vector<std::u16string> PegMLTextButton::Lines() const {
    std::vector<std::u16string> lines;
    if (!hasText_) return lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text_.find(separator_, start);
        lines.push_back(text_.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start));
        if (end == std::u16string::npos) break;
        start = end + 1;
    }
    return lines;
}

void PegMLTextButton::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    DrawButtonFrame(true);
    if (font_ != nullptr) {
        const bool selected = held_;
        const uint8_t ink = RoleColor(selected ? PCI_STEXT : PCI_NTEXT);
        const uint8_t fill = RoleColor(selected ? PCI_SELECTED : PCI_NORMAL);
        const std::vector<std::u16string> lines = Lines();
        const PegRectangle& client = ClientRect();
        const int lineHeight = screen->TextHeight(font_);
        int y = client.top + (client.Height() - lineHeight * static_cast<int>(lines.size())) / 2;
        for (const std::u16string& line : lines) {
            const int width = screen->TextWidth(line.c_str(), font_);
            int x = client.left + (client.Width() - width) / 2;
            if (style_ & TJ_LEFT) x = client.left + 1;
            if (style_ & TJ_RIGHT) x = client.right - width;
            screen->DrawText(this, PegPoint(x, y), line.c_str(), PegColorRecord(ink, fill), font_);
            y += lineHeight;
        }
    }
    DrawChildren();
    screen->EndDraw();
}
