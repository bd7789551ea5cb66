#pragma once
// The base of the kit's buttons: pressed while the pointer is held on it, PS_CLICKED on release.

#include "kit/PegTextThing.h"

class PegButton : public PegTextThing {
public:
    PegButton(const PegRectangle& rect, const char16_t* text, uint16_t id, uint32_t style, int fontSlot);
    int32_t HandleMessage(const PegMessageRecord& message) override;
    // Enables the button (style bit AF_ENABLED, status bits PSF_SELECTABLE | PSF_TAB_STOP) and
    // repaints it; ClearPressed disables it.
    void SetPressed();
    void ClearPressed();
    bool IsEnabled() const { return (style_ & AF_ENABLED) != 0; }
    bool IsHeldDown() const { return held_; }

protected:
    void DrawButtonFrame(bool fillBackground);
    bool held_ = false;
};
