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
#include "texts/TextIds.h"

namespace {
// The work area under the navigation bar's top band.
const PegRectangle WorkArea(0, 30, 239, 319);

constexpr FieldDescriptor StandInButton(int16_t text, uint16_t left, uint16_t top, float right, float bottom,
                                        uint16_t command) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = left,
                           .y = top,
                           .labelText = text,
                           .flags = FLAG_PIXELS,
                           .min = right,
                           .max = bottom,
                           .command = command};
}

// The buttons' area, below the stand-in's title.
const PegRectangle ButtonArea(0, 54, 239, 319);

// A form of buttons only: the bar keeps PREVIOUS SCREEN and MENU.
void AddButtons(PegWindow* screen, FieldDescriptor* table) {
    auto* form = new Editor(&ButtonArea, table, nullptr, 0);
    form->SetBackground(&BackgroundPattern);
    screen->AddChild(form, false);
}
}  // namespace

// REPEATABILITY is the fifth of the services menu's column of equal buttons.
FieldDescriptor ServicesStandInTable[] = {
    StandInButton(TEXT_REPEATABILITY, 34, 160, 200, 181, MSG_REPEATABILITY),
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

int32_t WinServices::HandleMessage(const PegMessageRecord& message) {
    if (message.type != MSG_REPEATABILITY) return StandInScreen::HandleMessage(message);
    // The screen reads the whole store while it is built.
    WinPrompt* wait = ShowWaitBox();
    if (Parent() != nullptr) Parent()->AddChild(new WinRepetability(), true);
    if (wait != nullptr && Presentation() != nullptr) Presentation()->DestroyThing(wait);
    return 0;
}
WinLogs::WinLogs() : StandInScreen(WorkArea, WID_LOGS, 120) {}
