/*
 * Lets the user shift the LCD contrast with one slider whose range is laid around the stored
 * value. The constructor sets that range once; HandleMessage then writes each slider change into
 * SetupData and still passes the message on to the base class.
 */
#include "setup/WinContrast.h"

#include <algorithm>

#include "data/Globals.h"
#include "ids/ProgramIds.h"
#include "kit/PegScreen.h"
#include "kit/PegSlider.h"
#include "resources/Images.h"

namespace {
// How far one visit may move the contrast either way.
constexpr int32_t CONTRAST_STEP_RANGE = 30;
constexpr int32_t CONTRAST_TICK = 5;
}  // namespace

WinContrast::WinContrast() : PegWindow(PegRectangle(0, 30, 239, 419)) {
    SetId(WID_CONTRAST);
    SetStatusBits(PSF_MOVEABLE | PSF_SIZEABLE | PSF_ALWAYS_ON_TOP);
    slider_ =
        new PegSlider(PegRectangle(15, 50, 224, 89), 0, 100, CONTRAST_SLIDER_ID, FF_RAISED | AF_ENABLED, CONTRAST_TICK);
    const int32_t stored = SetupData.Ident.LcdContrast;
    // The maximum goes first: for a stored 200, a minimum of 170 would pass the 100 the slider was
    // built with. The range becomes 170 to 230; a stored 240 gives 210 to 255.
    slider_->SetMaximum(std::min(stored + CONTRAST_STEP_RANGE, 255));
    slider_->SetMinimum(std::max(stored - CONTRAST_STEP_RANGE, 0));
    slider_->SetValue(stored);
    AddChild(slider_, false);
}

int32_t WinContrast::HandleMessage(const PegMessageRecord& message) {
    if (message.type == SignalType(CONTRAST_SLIDER_ID, PS_SLIDER_CHANGE)) {
        // The slider's range lies within 0 to 255, so the byte takes the value unchanged.
        SetupData.Ident.LcdContrast = static_cast<uint8_t>(slider_->Value());
    }
    return PegWindow::HandleMessage(message);
}

void WinContrast::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(true);
    screen->TileBitmap(this, PegRectangle(0, 0, 239, 319), rect_, &SplashImage);
    DrawChildren();
    screen->EndDraw();
}
