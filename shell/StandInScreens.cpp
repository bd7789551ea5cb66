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
#include "service/MenuScreen.h"
#include "service/WinErrLogs.h"
#include "service/WinHydraulic.h"
#include "service/WinMechanic.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {
// The work area under the navigation bar's top band.
const PegRectangle WorkArea(0, 30, 239, 319);

// The buttons' area, below the stand-in's title.
const PegRectangle ButtonArea(0, 54, 239, 319);

// A form of buttons only: the bar keeps PREVIOUS SCREEN and MENU.
void AddButtons(PegWindow* screen, FieldDescriptor* table) {
    auto* form = new Editor(&ButtonArea, table, nullptr, 0);
    form->SetBackground(&BackgroundPattern);
    screen->AddChild(form, false);
}
}  // namespace

// HYDRAULICS, MECHANICS and REPEATABILITY are the third to fifth of the services menu's column of
// equal buttons; LOG ERRORS stands apart below them.
FieldDescriptor ServicesStandInTable[] = {
    MenuButton(205, TEXT_LOG_ERRORS, MSG_LOG_ERRORS), MenuButton(160, TEXT_REPEATABILITY, MSG_REPEATABILITY),
    MenuButton(100, TEXT_HYDRAULICS, MSG_HYDRAULICS), MenuButton(130, TEXT_MECHANICS, MSG_MECHANICS),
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
WinServices::WinServices() : StandInScreen(WorkArea, WID_SERVICES, 166) { AddButtons(this, ServicesStandInTable); }

namespace {
PegThing* NewRepetability() { return new WinRepetability(); }
PegThing* NewErrorLogs() { return new WinErrLogs(); }
}  // namespace

void WinServices::Open(PegThing* screen) {
    if (Parent() != nullptr) {
        Parent()->AddChild(screen, true);
    } else {
        delete screen;
    }
}

void WinServices::OpenBehindWaitBox(PegThing* (*build)()) {
    WinPrompt* wait = ShowWaitBox();
    Open(build());
    if (wait != nullptr && Presentation() != nullptr) Presentation()->DestroyThing(wait);
}

// Every level that reaches the services menu may open these screens.
int32_t WinServices::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_REPEATABILITY:
        // The screen reads the whole store while it is built.
        OpenBehindWaitBox(NewRepetability);
        return 0;
    case MSG_LOG_ERRORS:
        OpenBehindWaitBox(NewErrorLogs);
        return 0;
    case MSG_HYDRAULICS:
        Open(new WinHydraulic());
        return 0;
    case MSG_MECHANICS:
        Open(new WinMechanic());
        return 0;
    default:
        return StandInScreen::HandleMessage(message);
    }
}
