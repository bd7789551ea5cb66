/*
 * Turns a press and a release of the pointer into one PS_CLICKED signal and draws the frame around
 * a button. held_ links the two halves: HandleMessage sets it on the press, the release or a loss
 * of focus clears it, and DrawButtonFrame reads it to choose the fill. SetPressed and ClearPressed
 * switch the style bit and the status bits together, so that painting and input agree.
 */
#include "kit/PegButton.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"

#include <vector>

PegButton::PegButton(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style, int fontSlot)
    : PegTextThing(rect, text, id, style | AF_ENABLED, fontSlot) {
    // Buttons are built enabled; ClearPressed disables them.
    SetType(TYPE_BUTTON);
    SetStatusBits(PSF_ACCEPTS_FOCUS | PSF_SELECTABLE);
    if (style & AF_TAB_STOP) SetStatusBits(PSF_TAB_STOP);
}

int32_t PegButton::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_LEFT_DOWN:
        if (!IsEnabled()) return 0;
        held_ = true;
        if (Presentation()) Presentation()->FocusThing(this);
        Invalidate();
        return 0;
    case PM_LEFT_UP:
        // A release whose press began elsewhere, or was dropped by a focus loss or by
        // ClearPressed, is no click.
        if (!held_) return 0;
        held_ = false;
        Invalidate();
        // A click is a press and a release on the button.
        if (IsEnabled() && rect_.Contains(message.point)) return PostSignal(PS_CLICKED);
        return 0;
    case PM_LOSE_FOCUS:
        if (held_) {
            held_ = false;
            Invalidate();
        }
        return PegTextThing::HandleMessage(message);
    default:
        return PegTextThing::HandleMessage(message);
    }
}

void PegButton::SetPressed() {
    style_ |= AF_ENABLED;
    SetStatusBits(PSF_SELECTABLE | PSF_TAB_STOP);
    Invalidate();
}

void PegButton::ClearPressed() {
    style_ &= ~AF_ENABLED;
    ClearStatusBits(PSF_SELECTABLE | PSF_TAB_STOP);
    // Without this, a button disabled and enabled again during a press would still click on the
    // release.
    held_ = false;
    Invalidate();
}

void PegButton::DrawButtonFrame(bool fillBackground) {
    PegScreen* screen = Screen();
    if (!screen) return;
    uint8_t fill = held_ ? RoleColor(PCI_SELECTED) : RoleColor(PCI_NORMAL);
    int frame = FrameWidth();
    if (!IsEnabled()) {
        // A button that takes no touch is drawn flat in a dotted frame; its caption stays whole.
        if (fillBackground) screen->DrawRectangle(this, rect_, PegColorRecord(fill, fill, CF_FILL), 0);
        std::vector<PegPoint> dots;
        // Takes every second pixel: a rectangle from 10 to 14 gets dots at x 10, 12 and 14. The
        // side loop starts two rows down because this one has already dotted the top row.
        for (int x = rect_.left; x <= rect_.right; x += 2) {
            dots.emplace_back(x, rect_.top);
            dots.emplace_back(x, rect_.bottom);
        }
        for (int y = rect_.top + 2; y < rect_.bottom; y += 2) {
            dots.emplace_back(rect_.left, y);
            dots.emplace_back(rect_.right, y);
        }
        screen->PutPixels(this, dots.data(), dots.size(), BLACK);
        return;
    }
    screen->DrawRectangle(this, rect_, PegColorRecord(BLACK, fill, fillBackground ? CF_FILL : CF_NONE), frame);
    // A raised button has a shadow along its right and bottom edges.
    if ((style_ & FF_MASK) == FF_RAISED && !held_) {
        // The lines run one pixel inside the edges, and are left out while held so that the button
        // looks pushed in.
        PegColorRecord shadow(BLACK, BLACK);
        screen->DrawLine(this, rect_.left + 1, rect_.bottom - 1, rect_.right - 1, rect_.bottom - 1, shadow);
        screen->DrawLine(this, rect_.right - 1, rect_.top + 1, rect_.right - 1, rect_.bottom - 1, shadow);
    }
}
