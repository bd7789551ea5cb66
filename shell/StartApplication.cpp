#include "shell/StartApplication.h"

#include <algorithm>
#include <ctime>

#include "calibration/WinCalibration.h"
#include "data/Defaults.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/RunReset.h"
#include "data/SerialUtils.h"
#include "data/Random.h"
#include "kit/PegHost.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegPresentationManager.h"
#include "reports/AnalysisReports.h"
#include "reports/CalibrationReports.h"
#include "reports/HistoryLogReports.h"
#include "reports/QcReports.h"
#include "reports/ReportTypes.h"
#include "reports/SetupReport.h"
#include "resources/FontTable.h"
#include "forms/dialogs/ErrorMessage.h"
#include "shell/NavigWin.h"
#include "shell/StartupSettings.h"
#include "shell/WinLogin.h"
#include "texts/Languages.h"

PegScreen* FormScreen = nullptr;

namespace {
StartupPresetHook presetHook = nullptr;
bool presetHookRan = false;

PegLocalTime HostLocalTime() {
    if (PegHost* host = KitHost()) return host->LocalTime();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return PegLocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
}

void SetClockCopy(const PegLocalTime& t) {
    ClockCopy = DateStamp{};
    ClockCopy.Minute = static_cast<uint8_t>(t.minute);
    ClockCopy.Hour = static_cast<uint8_t>(t.hour);
    ClockCopy.Day = static_cast<uint8_t>(t.day);
    ClockCopy.Month = static_cast<uint8_t>(t.month);
    // The stamp holds years 2000 to 2255; a host clock outside them is held at the nearest end.
    ClockCopy.Year = static_cast<uint8_t>(std::clamp(t.year - 2000, 0, 255));
}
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
    FormScreen = PegThing::Screen();

    // A faulty descriptor table stops a debug build here rather than misdrawing a form later.
    AssertFieldTablesAtStartup();
    // The data routines raise their alarms in the shell's boxes; the print job finds its reports.
    InstallShellMessageHooks();
    RegisterAnalysisReports();
    RegisterHistoryAndLogReports();
    RegisterQcReports();
    RegisterCalibrationReports();
    RegisterSetupReport();

    InitDefaults();
    LoadDemoResults();
    // The calibration record starts cleared, and the calibration screens with it.
    ResetCalibrationScreens();
    LoadDemoDailyLog();
    LoadDemoErrorLog();
    LoadDemoReagents();
    // The screens' run-wide state starts afresh, so a second run in one process behaves alike.
    ResetRunState();
    // The printouts print the printable serial from the first page on, before any serial commit.
    BuildPrintableSerial();
    SetupData.Printer.Printer = PRINTER_LX300;
    // The generated lists start over with every run, also when one process runs the program
    // twice, as the in-process tests do.
    SeedRandom(RANDOM_START_SEED);
    // The clock copy is read once; nothing advances it during the run.
    SetClockCopy(HostLocalTime());

    // Presets come after every setting the start-up itself writes, so that each one holds.
    RegisterStartupSettings();
    RunStartupPresetHook();

    InstallProgramFonts();

    if (SetupData.Ident.Language > MaxListedLanguage()) SetupData.Ident.Language = 0;
    SetCurrentLanguage(SetupData.Ident.Language);

    if (!manager) return;
    NavigWin* bar = CreateNavigWin();
    manager->AddChild(bar, false);
    manager->AddChild(new WinLogin(1), true);
}
