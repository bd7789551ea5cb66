/*
 * Holds the measuring, enabling and pointer tracking of a choice control, working on a button
 * passed in by the caller. ReadInput sends presses and releases through TrackPointer, which keeps
 * its own state between messages only in the caller's held flag.
 */
#include "kit/PegChoiceSupport.h"

#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegWideText.h"

namespace peg_choice {

int IndicatorSize(const PegFontRecord* font) {
    const int height = font != nullptr ? font->height : 8;
    return std::max(height, 7);
}

PegRectangle SizeFromCaption(int x, int y, const char16_t* text, const PegFontRecord* font) {
    const int box = IndicatorSize(font);
    int width = box + 2;
    if (text != nullptr && font != nullptr && PegThing::Screen() != nullptr) {
        // With a box of 12 and a text of 40 the width is 14 + 3 + 40 = 57: the check box starts
        // its caption at x + 16, which leaves one free column at the right.
        width += 3 + PegThing::Screen()->TextWidth(text, font);
    }
    return PegRectangle(x, y, x + width - 1, y + box + 1);
}

void ApplyEnabledStyle(PegButton& button, uint32_t style) {
    if (style & (AF_ENABLED | AF_TAB_STOP)) {
        button.SetStyleBits(button.StyleBits() | AF_ENABLED);
        button.SetStatusBits(PSF_SELECTABLE | PSF_TAB_STOP | PSF_ACCEPTS_FOCUS);
    } else {
        button.SetStyleBits(button.StyleBits() & ~AF_ENABLED);
        button.ClearStatusBits(PSF_SELECTABLE | PSF_TAB_STOP | PSF_ACCEPTS_FOCUS);
    }
}

bool TrackPointer(PegButton& button, bool& held, const PegMessageRecord& message) {
    PegPresentationManager* pm = PegThing::Presentation();
    if (message.type == PM_LEFT_DOWN) {
        if (!button.IsEnabled()) return false;
        held = true;
        // The capture brings the release here even when the pointer has left the control, so held
        // does not stay set.
        if (pm != nullptr) pm->CapturePointer(&button);
        button.Invalidate();
        return false;
    }
    if (message.type == PM_LEFT_UP && held) {
        held = false;
        if (pm != nullptr) pm->ReleasePointer(&button);
        button.Invalidate();
        return button.Rect().Contains(message.point);
    }
    return false;
}

ChoiceInput ReadInput(PegButton& button, bool& held, const PegMessageRecord& message) {
    switch (message.type) {
    case PM_LEFT_DOWN:
    case PM_LEFT_UP:
        return TrackPointer(button, held, message) ? ChoiceInput::Clicked : ChoiceInput::Kept;
    case PM_KEY:
        // A disabled control passes SPACE on instead of swallowing it.
        return button.IsEnabled() && message.param == u' ' ? ChoiceInput::Clicked : ChoiceInput::Passed;
    default:
        return ChoiceInput::Passed;
    }
}

}  // namespace peg_choice
