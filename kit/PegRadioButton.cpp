/*
 * Offers a choice of one among the radio buttons of a parent. HandleMessage has
 * peg_choice::ReadInput interpret the input; a click goes through SelectByUser, which selects and
 * then signals, while a direct call of SetSelected changes the same state silently. Draw shows
 * that state together with held_.
 */
#include "kit/PegRadioButton.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegChoiceSupport.h"
#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegScreen.h"

// The base gets the style without its frame bits, while ApplyEnabledStyle reads the style as the
// caller gave it.
PegRadioButton::PegRadioButton(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style)
    : PegButton(rect, text, id, (style & ~FF_MASK) | TT_COPY, KIT_FONT_RADIO_BUTTON) {
    SetType(TYPE_RADIO_BUTTON);
    peg_choice::ApplyEnabledStyle(*this, style);
}

PegRadioButton::PegRadioButton(int x, int y, const char16_t* text, uint16_t id, uint32_t style)
    : PegRadioButton(PegRectangle(x, y, x, y), text, id, style) {
    // The size depends on the caption and font, which are set only once the other constructor has
    // run, so its placeholder rectangle is replaced here.
    SetRect(peg_choice::SizeFromCaption(x, y, Text(), font_));
}

void PegRadioButton::SetSelected(bool selected) {
    if (selected && Parent() != nullptr) {
        for (PegThing* sibling : Parent()->Children()) {
            if (sibling != this && sibling->Type() == TYPE_RADIO_BUTTON) {
                // Clearing a sibling skips this loop, so the calls go only one level deep.
                static_cast<PegRadioButton*>(sibling)->SetSelected(false);
            }
        }
    }
    if (selected_ == selected) return;
    selected_ = selected;
    Invalidate();
}

void PegRadioButton::SelectByUser() {
    // Read first, because selected_ is true after SetSelected; a click on the button already
    // chosen posts nothing.
    const bool changed = !selected_;
    SetSelected(true);
    if (changed) PostSignal(PS_CLICKED);
}

int32_t PegRadioButton::HandleMessage(const PegMessageRecord& message) {
    switch (peg_choice::ReadInput(*this, held_, message)) {
    case peg_choice::ChoiceInput::Clicked:
        SelectByUser();
        return 0;
    case peg_choice::ChoiceInput::Kept:
        return 0;
    case peg_choice::ChoiceInput::Passed:
        break;
    }
    // Calls PegTextThing rather than the direct base, so PegButton's own message handling is
    // bypassed.
    return PegTextThing::HandleMessage(message);
}

void PegRadioButton::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    screen->DrawRectangle(this, rect_, PegColorRecord(fill, fill, CF_FILL), 0);
    const int size = peg_choice::IndicatorSize(font_);
    const int top = rect_.top + (rect_.Height() - size) / 2;
    const int left = rect_.left + 1;
    // A round outline of short lines: the corners cut by one pixel.
    const PegColorRecord line(ink, fill);
    screen->DrawLine(this, left + 1, top, left + size - 2, top, line);
    screen->DrawLine(this, left + 1, top + size - 1, left + size - 2, top + size - 1, line);
    screen->DrawLine(this, left, top + 1, left, top + size - 2, line);
    screen->DrawLine(this, left + size - 1, top + 1, left + size - 1, top + size - 2, line);
    if (selected_ || held_) {
        // With a size of 9 the dot covers offsets 2 to 6, leaving one pixel of ground between it
        // and the outline at 0 and 8.
        const PegRectangle dot(left + 2, top + 2, left + size - 3, top + size - 3);
        screen->DrawRectangle(this, dot, PegColorRecord(ink, ink, CF_FILL), 0);
    }
    if (hasText_ && font_ != nullptr) {
        const int y = rect_.top + (rect_.Height() - screen->TextHeight(font_)) / 2;
        screen->DrawText(this, PegPoint(left + size + 3, y), text_.c_str(), PegColorRecord(ink, fill), font_);
    }
    // Comes after the ground fill, which would otherwise cover it.
    if (HasFocus() && IsEnabled()) screen->DrawRectangle(this, rect_, line, 1);
    DrawChildren();
    screen->EndDraw();
}
