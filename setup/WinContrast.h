#pragma once
// The LCD contrast screen (window id 254): one slider that writes the contrast byte of the
// setup at every move, with no question and no button of its own; the navigation bar's
// PREVIOUS SCREEN and MENU close it. The slider's range is the stored contrast plus or minus
// 30 within 0 to 255, fixed when the screen is built, so the whole span takes several visits.

#include <cstdint>

#include "kit/PegWindow.h"

class PegSlider;

// The slider's id in the screen.
inline constexpr uint16_t CONTRAST_SLIDER_ID = 2;

class WinContrast : public PegWindow {
public:
    WinContrast();
    int32_t HandleMessage(const PegMessageRecord& message) override;
    // The start-up image shows through behind the slider, placed as on the whole screen.
    void Draw() override;

    PegSlider* Slider() const { return slider_; }

private:
    PegSlider* slider_ = nullptr;
};
