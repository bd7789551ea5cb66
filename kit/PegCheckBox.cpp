/*
 * Keeps a checked state that a click or SPACE flips, and draws it as a crossed box with a caption.
 * peg_choice::ReadInput classifies an incoming message and maintains held_; only a Clicked result
 * reaches Toggle, which repaints and signals, while SetChecked just stores the state and repaints.
 */
#include "kit/PegCheckBox.h"

#include "kit/KitDefaultFonts.h"
#include "kit/PegChoiceSupport.h"
#include "kit/PegControlTypes.h"
#include "kit/PegKeys.h"
#include "kit/PegScreen.h"

PegCheckBox::PegCheckBox(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style)
    : PegButton(rect, text, id, style & ~FF_MASK, KIT_FONT_CHECK_BOX) {
    SetType(TYPE_CHECK_BOX);
    // The PegButton constructor always sets AF_ENABLED, so the caller's style is applied again
    // here; without this, a box given neither AF_ENABLED nor AF_TAB_STOP would react to input.
    peg_choice::ApplyEnabledStyle(*this, style);
}

PegCheckBox::PegCheckBox(int x, int y, const char16_t* text, uint16_t id, uint32_t style)
    : PegCheckBox(PegRectangle(x, y, x, y), text, id, style) {
    // The one-pixel rectangle was a placeholder: the caption and font needed for measuring exist
    // only once the base is built.
    SetRect(peg_choice::SizeFromCaption(x, y, Text(), font_));
}

void PegCheckBox::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Invalidate();
}

void PegCheckBox::Toggle() {
    checked_ = !checked_;
    Invalidate();
    // The new state is in place before the signal goes out, so a parent that reads IsChecked gets
    // the new value.
    PostSignal(PS_CLICKED);
}

int32_t PegCheckBox::HandleMessage(const PegMessageRecord& message) {
    switch (peg_choice::ReadInput(*this, held_, message)) {
    case peg_choice::ChoiceInput::Clicked:
        Toggle();
        return 0;
    case peg_choice::ChoiceInput::Kept:
        return 0;
    case peg_choice::ChoiceInput::Passed:
        break;
    }
    return PegTextThing::HandleMessage(message);
}

void PegCheckBox::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    screen->DrawRectangle(this, rect_, PegColorRecord(fill, fill, CF_FILL), 0);
    const int box = peg_choice::IndicatorSize(font_);
    const int top = rect_.top + (rect_.Height() - box) / 2;
    const PegRectangle square(rect_.left + 1, top, rect_.left + box, top + box - 1);
    // A held box shows inverted so the touch is seen before the release.
    screen->DrawRectangle(this, square, PegColorRecord(ink, held_ ? ink : fill, CF_FILL), 1);
    if (checked_) {
        // The cross takes the opposite colour of the box, or it would vanish while the box is
        // held.
        const uint8_t mark = held_ ? fill : ink;
        screen->DrawLine(this, square.left + 2, square.top + 2, square.right - 2, square.bottom - 2,
                         PegColorRecord(mark, fill));
        screen->DrawLine(this, square.left + 2, square.bottom - 2, square.right - 2, square.top + 2,
                         PegColorRecord(mark, fill));
    }
    if (hasText_ && font_ != nullptr) {
        const int y = rect_.top + (rect_.Height() - screen->TextHeight(font_)) / 2;
        screen->DrawText(this, PegPoint(square.right + 4, y), text_.c_str(), PegColorRecord(ink, fill), font_);
    }
    if (HasFocus() && IsEnabled()) {
        screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill), 1);
    }
    DrawChildren();
    screen->EndDraw();
}
