#pragma once
// A button with a one-line caption.

#include "kit/PegButton.h"

class PegTextButton : public PegButton {
public:
    PegTextButton(const PegRectangle& rect, const char16_t* text, uint16_t id = 0,
                  uint32_t style = AF_ENABLED | FF_RAISED | TJ_CENTER);
    void Draw() override;
};
