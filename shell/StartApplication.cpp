#include "shell/StartApplication.h"

#include <algorithm>
#include <ctime>

#include "data/Defaults.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "kit/PegPresentationManager.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "shell/NavigWin.h"
#include "shell/WinLogin.h"
#include "texts/Languages.h"

namespace {
StartupPresetHook presetHook = nullptr;
bool presetHookRan = false;
}  // namespace

void SetStartupPresetHook(StartupPresetHook hook) {
    presetHook = hook;
    presetHookRan = false;
}

void RunStartupPresetHook() {
    if (presetHookRan) return;
    presetHookRan = true;
    if (presetHook) presetHook();
}

bool StartupPresetHookRan() { return presetHookRan; }

void StartApplication(PegPresentationManager* manager) {
    InitDefaults();
    LoadDemoResults();
    LoadDemoDailyLog();
    LoadDemoErrorLog();
    LoadDemoReagents();
    SetupData.Printer.Printer = 1;
    // The clock copy is read once; nothing advances it during the run.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    ClockCopy = DateStamp{};
    ClockCopy.Minute = static_cast<uint8_t>(local.tm_min);
    ClockCopy.Hour = static_cast<uint8_t>(local.tm_hour);
    ClockCopy.Day = static_cast<uint8_t>(local.tm_mday);
    ClockCopy.Month = static_cast<uint8_t>(local.tm_mon + 1);
    ClockCopy.Year = static_cast<uint8_t>(std::clamp(local.tm_year + 1900 - 2000, 0, 255));

    // Presets come after every setting the start-up itself writes, so that each one holds.
    RunStartupPresetHook();

    if (!FontTable[3].font) FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
    if (SetupData.Ident.Language > MaxListedLanguage()) SetupData.Ident.Language = 0;
    SetCurrentLanguage(SetupData.Ident.Language);

    if (!manager) return;
    manager->AddChild(CreateNavigWin(), false);
    manager->AddChild(new WinLogin(1), true);
}
