#include "shell/StandInScreens.h"

#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/Prompts.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "resources/FontTable.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "qc/WinRepetability.h"
#include "texts/Languages.h"

namespace {
// The work area under the navigation bar's top band.
const PegRectangle WorkArea(0, 30, 239, 319);
constexpr int16_t TEXT_REPEATABILITY = 153;
}  // namespace

// REPEATABILITY is the fifth of the menu's column of equal buttons.
FieldDescriptor ServicesStandInTable[] = {
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 34,
     .y = 160,
     .labelText = TEXT_REPEATABILITY,
     .flags = FLAG_PIXELS,
     .min = 200,
     .max = 181,
     .command = MSG_REPEATABILITY},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration ServicesStandInRegistration("ServicesStandInTable", ServicesStandInTable, 0);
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
WinServices::WinServices() : StandInScreen(WorkArea, WID_SERVICES, 166) {
    // Below the stand-in's title.
    const PegRectangle menu(0, 50, 239, 319);
    auto* form = new Editor(&menu, ServicesStandInTable, nullptr, 0);
    form->SetBackground(&BackgroundPattern);
    AddChild(form, false);
}

int32_t WinServices::HandleMessage(const PegMessageRecord& message) {
    if (message.type != MSG_REPEATABILITY) return StandInScreen::HandleMessage(message);
    // The screen reads the whole store while it is built.
    WinPrompt* wait = ShowWaitBox();
    if (Parent() != nullptr) Parent()->AddChild(new WinRepetability(), true);
    if (wait != nullptr && Presentation() != nullptr) Presentation()->DestroyThing(wait);
    return 0;
}
WinReagent::WinReagent() : StandInScreen(WorkArea, WID_REAGENT, 150) {}
WinLogs::WinLogs() : StandInScreen(WorkArea, WID_LOGS, 120) {}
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
