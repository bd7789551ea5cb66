#include "kit/PegMLTextButton.h"

#include <algorithm>

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegMLTextButton::PegMLTextButton(const PegRectangle& rect, const char16_t* text, char16_t separator, uint16_t id,
                                 uint32_t style)
    : PegButton(rect, text, id, style, KIT_FONT_TEXT_BUTTON), separator_(separator) {
    SetType(TYPE_ML_TEXT_BUTTON);
}

void PegMLTextButton::LineViews(std::vector<std::u16string_view>& lines) const {
    lines.clear();
    if (!hasText_) return;
    const std::u16string_view caption(text_);
    for (size_t start = 0;;) {
        const size_t end = caption.find(separator_, start);
        lines.push_back(caption.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
}

std::vector<std::u16string> PegMLTextButton::Lines() const {
    std::vector<std::u16string_view> views;
    LineViews(views);
    return std::vector<std::u16string>(views.begin(), views.end());
}

PegMLTextButton::InkRows PegMLTextButton::LineInk(std::u16string_view line) const {
    // Rows of the line's cell (from the top of the first page) that its glyphs cover.
    InkRows ink{font_->height, 0};
    PegScreen::PageCursor pages(font_, line.size() <= 1);
    for (char16_t c : line) {
        const PegFontRecord* page = pages.Find(c);
        if (!page) continue;
        const int top = std::max(0, font_->ascent - page->ascent);
        ink.top = std::min(ink.top, top);
        ink.bottom = std::max(ink.bottom, top + page->height);
    }
    if (ink.bottom <= ink.top) return InkRows{0, font_->height};
    return ink;
}

void PegMLTextButton::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    DrawButtonFrame(true);
    if (font_ != nullptr && hasText_) {
        const bool selected = held_;
        const uint8_t ink = RoleColor(selected ? PCI_STEXT : PCI_NTEXT);
        const uint8_t fill = RoleColor(selected ? PCI_SELECTED : PCI_NORMAL);
        // The lines are views of the caption, and the lists are kept between paints, so that
        // a paint takes nothing from the heap.
        thread_local std::vector<std::u16string_view> lines;
        thread_local std::vector<InkRows> rows;
        LineViews(lines);
        const PegRectangle& client = ClientRect();
        // Lines are stacked by the rows their glyphs really use: a chain whose first page is taller
        // (ideographs) would otherwise leave its Latin captions too far apart for the button.
        rows.clear();
        int total = 0;
        for (std::u16string_view line : lines) {
            rows.push_back(LineInk(line));
            total += rows.back().bottom - rows.back().top;
        }
        total += static_cast<int>(lines.size()) - 1;
        // Lines too high for the button (two lines of ideographs) are joined into one line when
        // it fits the width, rather than losing their top and bottom rows to the frame.
        std::u16string joined;
        if (lines.size() > 1 && total > client.Height()) {
            for (std::u16string_view line : lines) joined += line;
            if (screen->TextWidth(joined.c_str(), font_) <= client.Width()) {
                lines.assign(1, joined);
                rows.assign(1, LineInk(joined));
                total = rows[0].bottom - rows[0].top;
            }
        }
        int y = client.top + (client.Height() - total) / 2;
        for (size_t i = 0; i < lines.size(); ++i) {
            const int count = static_cast<int>(lines[i].size());
            const int width = screen->TextWidth(lines[i].data(), font_, count);
            int x = client.left + (client.Width() - width) / 2;
            if (style_ & TJ_LEFT) x = client.left + 1;
            if (style_ & TJ_RIGHT) x = client.right - width;
            screen->DrawText(this, PegPoint(x, y - rows[i].top), lines[i].data(), PegColorRecord(ink, fill), font_,
                             count);
            y += rows[i].bottom - rows[i].top + 1;
        }
    }
    DrawChildren();
    screen->EndDraw();
}
