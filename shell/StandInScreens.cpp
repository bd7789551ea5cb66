#include "shell/StandInScreens.h"

#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "resources/FontTable.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"

namespace {
// The work area under the navigation bar's top band.
const PegRectangle WorkArea(0, 30, 239, 319);
}  // namespace

StandInScreen::StandInScreen(const PegRectangle& rect, uint16_t id, int16_t titleText) : PegWindow(rect, FF_THIN) {
    SetId(id);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    AddChild(new PegPrompt(rect.left + 8, rect.top + 8, TextById(titleText), 0, FF_NONE | TJ_LEFT | TT_COPY,
                           FontTable[0].font),
             false);
}

// The titles are the texts of the buttons that open the screens.
WinSetupMain::WinSetupMain() : StandInScreen(WorkArea, WID_MAIN_SETUP, 167) {}
WinServices::WinServices() : StandInScreen(WorkArea, WID_SERVICES, 166) {}
WinReagent::WinReagent() : StandInScreen(WorkArea, WID_REAGENT, 150) {}
WinLogs::WinLogs() : StandInScreen(WorkArea, WID_LOGS, 120) {}
WinCalibration::WinCalibration() : StandInScreen(WorkArea, WID_CALI_MAIN, 49) {}
WinHistory::WinHistory() : StandInScreen(WorkArea, WID_HISTORY, 36) {}
WinContrast::WinContrast() : StandInScreen(WorkArea, WID_CONTRAST, 68) {}
WinCalibTouch::WinCalibTouch() : StandInScreen(PegRectangle(1, 1, 238, 318), WID_CALIBRATION, 214) {}

void WinContrast::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(true);
    screen->DrawBitmap(this, PegPoint(rect_.left, rect_.top), &SplashImage);
    DrawChildren();
    screen->EndDraw();
}
