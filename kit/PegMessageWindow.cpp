/*
 * Builds a message box whose size follows from its content. The constructor makes the text
 * prompts, measures them in their fonts, lays the box out with its corner at 0,0 and only then
 * centres it. Drawing paints the frame, the children and last the icon, which is no child but a
 * bitmap at an offset kept from the layout.
 */
#include "kit/PegMessageWindow.h"

#include <algorithm>

#include "kit/KitDefaultFonts.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "kit/PegWideText.h"

namespace {
// Null when neither slot has a font, which is why FontHeight takes a height to use instead.
const PegFontRecord* FirstFont(int slot, int fallback) {
    const PegFontRecord* font = KitDefaultFont(slot);
    return font ? font : KitDefaultFont(fallback);
}

int FontHeight(const PegFontRecord* font, int otherwise) { return font ? font->height : otherwise; }

const char16_t* OkText() { return u"OK"; }
}  // namespace

PegMessageWindow::PegMessageWindow(const char16_t* title, const char16_t* text, uint32_t style, PegThing* owner,
                                   const PegBitmapRecord* icon)
    : PegWindow(PegRectangle(0, 0, 179, 99), style & FF_MASK ? style & FF_MASK : FF_THICK),
      title_(title ? title : u""),
      message_(text ? text : u""),
      icon_(icon) {
    SetType(TYPE_MESSAGE_WINDOW);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    const PegFontRecord* titleFont = FirstFont(KIT_FONT_MESSAGE, KIT_FONT_16);
    const PegFontRecord* textFont = FirstFont(KIT_FONT_MESSAGE, KIT_FONT_13);

    auto* titleThing = new PegPrompt(PegRectangle(), title_.c_str(), 0, FF_NONE | TJ_CENTER);
    titleThing->SetFont(titleFont);
    titleThing->SetRoleColor(PCI_NORMAL, BLACK);
    titleThing->SetRoleColor(PCI_NTEXT, WHITE);
    auto* textThing = new PegPrompt(PegRectangle(), message_.c_str(), 0, FF_NONE | TJ_CENTER);
    textThing->SetFont(textFont);

    // The box is as wide as its widest line (within the screen) and as high as its lines.
    PegScreen* screen = Screen();
    int screenWidth = screen ? screen->Width() : 240;
    int iconWidth = icon_ ? icon_->width + 6 : 0;
    // The fonts must be set by now, as the widths are measured with them. A title of 100 pixels
    // and a text of 150 beside an icon of 20 give max(120, 116, 192) = 192.
    int width = std::max({120, titleThing->TextWidth() + 16, textThing->TextWidth() + 16 + iconWidth});
    width = std::min(width, screenWidth - 8);
    int frame = FrameWidth();
    int titleHeight = FontHeight(titleFont, 12) + 4;
    int textHeight = std::max(textThing->TextHeight(), icon_ ? static_cast<int>(icon_->height) : 0) + 8;
    // Zero stands for no button, and the box height then leaves out the 8 rows around it as well.
    int buttonHeight = (style & MW_OK) ? FontHeight(KitDefaultFont(KIT_FONT_13), 12) + 8 : 0;
    int height = frame * 2 + titleHeight + textHeight + (buttonHeight ? buttonHeight + 8 : 0);
    PegRectangle box(0, 0, width - 1, height - 1);
    SetRect(box);

    int top = frame;
    titleThing->SetRect(PegRectangle(frame, top, width - 1 - frame, top + titleHeight - 1));
    top += titleHeight;
    textThing->SetRect(PegRectangle(frame + 4 + iconWidth, top, width - 1 - frame - 4, top + textHeight - 1));
    iconAt_ = PegPoint(frame + 4, top + 4);
    top += textHeight;
    AddChild(textThing, false);
    AddChild(titleThing, false);
    if (style & MW_OK) {
        int buttonWidth = 48;
        // Edges are inclusive: in a box 120 wide the button runs from 36 to 83, which is 48
        // pixels.
        PegRectangle r(width / 2 - buttonWidth / 2, top + 2, width / 2 + buttonWidth / 2 - 1,
                       top + 2 + buttonHeight - 1);
        auto* ok = new PegTextButton(r, OkText(), PEG_BUTTON_CLOSE, AF_ENABLED | FF_RAISED | TJ_CENTER);
        ok->SetFont(KitDefaultFont(KIT_FONT_13));
        AddChild(ok, false);
    }
    // Centred on the owner, or on the whole screen.
    PegThing* centre = owner ? owner : static_cast<PegThing*>(Presentation());
    if (centre) {
        centre->CenterChild(this);
    } else {
        // With neither owner nor presentation manager, a 240 by 320 screen is assumed.
        ShiftBy((240 - width) / 2, (320 - height) / 2);
    }
}

void PegMessageWindow::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(true);
    DrawChildren();
    // iconAt_ counts from the box's corner, so the current position is added here.
    if (icon_) screen->DrawBitmap(this, PegPoint(rect_.left + iconAt_.x, rect_.top + iconAt_.y), icon_);
    screen->EndDraw();
}
