#pragma once
// A button showing a 1-bit or 8-bit bitmap, centred; it presses and clicks like a text button.

#include "kit/PegButton.h"

class PegBitmapButton : public PegButton {
public:
    PegBitmapButton(const PegRectangle& rect, const PegBitmapRecord* bitmap, uint16_t id = 0,
                    uint32_t style = AF_ENABLED | FF_RAISED);
    void Draw() override;

    void SetBitmap(const PegBitmapRecord* bitmap);
    const PegBitmapRecord* Bitmap() const { return bitmap_; }

private:
    const PegBitmapRecord* bitmap_;
};
