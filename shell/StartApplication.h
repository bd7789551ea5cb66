#pragma once
// The system's start-up: builds the data of the run and the first windows.

class PegPresentationManager;

void StartApplication(PegPresentationManager* manager);

// A step run right after the start-up defaults are set and before the first window is built;
// the script runner installs its setting presets here. Null removes it.
using StartupPresetHook = void (*)();
void SetStartupPresetHook(StartupPresetHook hook);
// Runs the installed step once; StartApplication calls it after the defaults.
void RunStartupPresetHook();
bool StartupPresetHookRan();
