/*
 * Builds the main menu and turns its buttons into screens. One form made from MainMenuTable covers
 * the window, and the messages of its buttons arrive in HandleMessage, which creates the matching
 * screen and passes it to OpenScreen. That adds it to the menu's own parent, so the new screen
 * becomes a sibling of the menu. The login window goes to the presentation manager instead.
 */
#include "shell/MainWindow.h"

#include "calibration/WinCalibration.h"
#include "data/Reagents.h"
#include "forms/Editor.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegPresentationManager.h"
#include "qc/WinQualityControl.h"
#include "resources/Images.h"
#include "results/WinAnalyse.h"
#include "results/WinHistory.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "service/WinLogs.h"
#include "setup/WinReagent.h"
#include "service/WinServices.h"
#include "setup/WinSetupMain.h"
#include "shell/WinLogin.h"

namespace {

const PegRectangle MenuRect(0, 30, 239, 319);

// A button from (left, top) to (right, bottom) in pixels.
constexpr FieldDescriptor MenuButton(int16_t text, uint16_t left, uint16_t top, float right, float bottom,
                                     uint16_t command) {
    return Button(Pixel(left, top), text, command, right, bottom);
}

}  // namespace

// The extra element holds the terminator, so a new button must also raise MainMenuButtonCount.
FieldDescriptor MainMenuTable[MainMenuButtonCount + 1] = {
    MenuButton(167, 34, 156, 200, 177, MSG_SET_UP),     MenuButton(131, 34, 216, 200, 237, MSG_OPERATOR_LOG_OUT),
    MenuButton(120, 137, 246, 226, 267, MSG_LOGS),      MenuButton(150, 11, 246, 100, 267, MSG_REAGENTS),
    MenuButton(168, 137, 39, 226, 60, MSG_SHUT_DOWN),   MenuButton(169, 11, 39, 100, 60, MSG_START_UP),
    MenuButton(36, 34, 126, 200, 147, MSG_RESULTS),     MenuButton(149, 34, 96, 200, 117, MSG_QUALITY_CONTROL),
    MenuButton(161, 11, 279, 225, 307, MSG_RUN_SAMPLE), MenuButton(49, 34, 66, 200, 87, MSG_CALIBRATION),
    MenuButton(166, 34, 186, 200, 207, MSG_SERVICE),    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration MainMenuRegistration("MainMenuTable", MainMenuTable, 0);
}  // namespace

MainWindow::MainWindow() : PegWindow(MenuRect, FF_THIN) {
    SetRoleColor(PCI_NTEXT, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    // The menu edits no data, hence the null record and the size of 0.
    form_ = new Editor(&MenuRect, MainMenuTable, nullptr, 0);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, true);
    SetId(WID_MAIN);
}

MainWindow::~MainWindow() = default;

// Takes over the screen it is given: the parent receives it, or it is deleted here when there is
// none. Callers must not use the pointer afterwards.
void MainWindow::OpenScreen(PegThing* screen) {
    if (Parent()) {
        Parent()->AddChild(screen, true);
    } else {
        delete screen;
    }
}

int32_t MainWindow::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_OPERATOR_LOG_OUT:
        // Added beside the navigation bar and not under it, so it does not become one of the bar's
        // screens. Without a manager no login window is made.
        if (Presentation()) Presentation()->AddChild(new WinLogin(0), true);
        return 0;
    case MSG_SET_UP:
        OpenScreen(new WinSetupMain());
        return 0;
    case MSG_LOGS: {
        // The log browser builds its whole list while it is made.
        WinPrompt* wait = ShowWaitBox();
        OpenScreen(new WinLogs());
        // The wait box stays up until the browser has been built and added.
        if (wait && Presentation()) Presentation()->DestroyThing(wait);
        return 0;
    }
    case MSG_REAGENTS:
        OpenScreen(new WinReagent());
        return 0;
    case MSG_SHUT_DOWN:
        // Opens no screen; the press only books the reagents that a shutdown cycle uses.
        ConsumeCycleReagents("SHUT_DOWN");
        return 0;
    case MSG_START_UP:
        return 0;
    case MSG_RESULTS:
        OpenScreen(new WinHistory());
        return 0;
    case MSG_QUALITY_CONTROL:
        OpenScreen(new WinQualityControl());
        return 0;
    case MSG_RUN_SAMPLE:
        OpenScreen(new WinAnalyse());
        return 0;
    case MSG_CALIBRATION:
        OpenScreen(new WinCalibration());
        return 0;
    case MSG_SERVICE:
        OpenScreen(new WinServices());
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}
