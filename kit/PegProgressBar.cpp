/*
 * Shows a value as the filled share of its range, with an optional percentage on top. The
 * constructor and the range and value setters keep the minimum at or below the maximum and the
 * value between them, which Percent and Draw rely on. Setters store and invalidate; the bar's
 * length and its label are worked out from the fields at each paint.
 */
#include "kit/PegProgressBar.h"

#include <string>

#include "kit/KitDefaultFonts.h"
#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegProgressBar::PegProgressBar(const PegRectangle& rect, uint32_t style, int32_t minimum, int32_t maximum,
                               int32_t value)
    : PegThing(rect, 0, style),
      minimum_(std::min(minimum, maximum)),
      maximum_(std::max(minimum, maximum)),
      value_(std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum))),
      font_(KitDefaultFont(KIT_FONT_MESSAGE)) {
    SetType(TYPE_PROGRESS_BAR);
    ClearStatusBits(PSF_ACCEPTS_FOCUS | PSF_TAB_STOP | PSF_SELECTABLE);
}

void PegProgressBar::SetValue(int32_t value) {
    // Clamped before the comparison, so a value past the end costs no repaint once the bar is
    // full: at 100 of 100, 150 becomes 100 and returns.
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    Invalidate();
}

void PegProgressBar::SetRange(int32_t minimum, int32_t maximum) {
    minimum_ = std::min(minimum, maximum);
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    Invalidate();
}

int PegProgressBar::Percent() const {
    // Widened to 64 bits because a range such as -2000000000 to 2000000000 has a span that 32 bits
    // cannot hold.
    const int64_t span = static_cast<int64_t>(maximum_) - minimum_;
    if (span <= 0) return 0;
    // Rounds down: 2 in a range of 0 to 3 gives 66, and 100 appears only at the maximum.
    return static_cast<int>((static_cast<int64_t>(value_) - minimum_) * 100 / span);
}

void PegProgressBar::SetFont(const PegFontRecord* font) {
    font_ = font;
    Invalidate();
}

void PegProgressBar::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t bar = RoleColor(PCI_SELECTED);
    screen->DrawRectangle(this, rect_, PegColorRecord(RoleColor(PCI_NTEXT), fill, CF_FILL), FrameWidth());
    const PegRectangle& client = ClientRect();
    const int64_t span = static_cast<int64_t>(maximum_) - minimum_;
    const int64_t done = span <= 0 ? 0 : static_cast<int64_t>(value_) - minimum_;
    PegRectangle filled = client;
    const bool vertical = client.Height() > client.Width();
    if (span > 0 && done > 0) {
        if (vertical) {
            // The bar grows up from the bottom: with client rows 10 to 29 and a quarter done, 30 -
            // 5 puts its top at 25, so five rows are filled.
            filled.top = static_cast<int16_t>(client.bottom + 1 - done * client.Height() / span);
        } else {
            filled.right = static_cast<int16_t>(client.left - 1 + done * client.Width() / span);
        }
        screen->DrawRectangle(this, filled, PegColorRecord(bar, bar, CF_FILL), 0);
    } else {
        // Left as the whole client area, it would give the label the ink meant for the bar
        // although no bar was drawn.
        filled = PegRectangle();
    }
    if ((style_ & PS_SHOW_VALUE_STYLE) && font_ != nullptr) {
        const std::string digits = std::to_string(Percent()) + "%";
        const std::u16string label(digits.begin(), digits.end());
        const int width = screen->TextWidth(label.c_str(), font_);
        const int height = screen->TextHeight(font_);
        const int x = client.left + (client.Width() - width) / 2;
        const int y = client.top + (client.Height() - height) / 2;
        // The text takes the colour that stands out from what lies under its middle.
        const bool overBar = filled.Contains(PegPoint(x + width / 2, y + height / 2));
        const uint8_t ink = RoleColor(overBar ? PCI_STEXT : PCI_NTEXT);
        screen->DrawText(this, PegPoint(x, y), label.c_str(), PegColorRecord(ink, fill), font_);
    }
    DrawChildren();
    screen->EndDraw();
}
