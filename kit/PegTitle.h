#pragma once
// The title bar of a window: one line of text across the top of its parent's client area.

#include "kit/PegTextThing.h"

class PegTitle : public PegTextThing {
public:
    // Laid across the top of the parent when it is added to one.
    explicit PegTitle(const char16_t* text, uint32_t style = TT_COPY | TJ_CENTER, uint16_t id = 0);
    PegTitle(const PegRectangle& rect, const char16_t* text, uint32_t style = TT_COPY | TJ_CENTER, uint16_t id = 0);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // Fits the bar to the top of the parent's client area.
    void FitToParent();

private:
    bool fitted_;
};
