#include "shell/StartApplication.h"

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

void StartApplication(PegPresentationManager*) {
    // The data of the run and the first windows come here; the presets follow the defaults.
    RunStartupPresetHook();
}
