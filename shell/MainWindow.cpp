#include "shell/MainWindow.h"

#include "data/Reagents.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegTextButton.h"
#include "resources/Images.h"
#include "results/WinAnalyse.h"
#include "shell/ProgramIds.h"
#include "shell/StandInScreens.h"
#include "shell/WinLogin.h"
#include "texts/Languages.h"

const MainMenuButton MainMenuTable[MainMenuButtonCount] = {
    {167, PegRectangle(34, 156, 200, 177), MSG_SET_UP},
    {131, PegRectangle(34, 216, 200, 237), MSG_OPERATOR_LOG_OUT},
    {120, PegRectangle(137, 246, 226, 267), MSG_LOGS},
    {150, PegRectangle(11, 246, 100, 267), MSG_REAGENTS},
    {168, PegRectangle(137, 39, 226, 60), MSG_SHUT_DOWN},
    {169, PegRectangle(11, 39, 100, 60), MSG_START_UP},
    {36, PegRectangle(34, 126, 200, 147), MSG_RESULTS},
    {149, PegRectangle(34, 96, 200, 117), MSG_QUALITY_CONTROL},
    {161, PegRectangle(11, 279, 225, 307), MSG_RUN_SAMPLE},
    {49, PegRectangle(34, 66, 200, 87), MSG_CALIBRATION},
    {166, PegRectangle(34, 186, 200, 207), MSG_SERVICE},
};

MainWindow::MainWindow() : PegWindow(PegRectangle(0, 30, 239, 319), FF_THIN) {
    SetRoleColor(PCI_NTEXT, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&BackgroundPattern);
    for (int i = 0; i < MainMenuButtonCount; ++i) {
        const MainMenuButton& row = MainMenuTable[i];
        AddChild(new PegTextButton(row.rect, TextById(row.text), static_cast<uint16_t>(i + 1)), false);
    }
    SetId(WID_MAIN);
}

MainWindow::~MainWindow() = default;

void MainWindow::OpenScreen(PegThing* screen) {
    if (Parent()) {
        Parent()->AddChild(screen, true);
    } else {
        delete screen;
    }
}

int32_t MainWindow::HandleMessage(const PegMessageRecord& message) {
    if (IsSignal(message.type) && SignalCode(message.type) == PS_CLICKED) {
        uint16_t id = SignalId(message.type);
        if (id >= 1 && id <= MainMenuButtonCount) {
            if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MainMenuTable[id - 1].command, this));
            return 0;
        }
    }
    switch (message.type) {
    case MSG_OPERATOR_LOG_OUT:
        if (Presentation()) Presentation()->AddChild(new WinLogin(0), true);
        return 0;
    case MSG_SET_UP:
        OpenScreen(new WinSetupMain());
        return 0;
    case MSG_LOGS:
        OpenScreen(new WinLogs());
        return 0;
    case MSG_REAGENTS:
        OpenScreen(new WinReagent());
        return 0;
    case MSG_SHUT_DOWN:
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
