#pragma once
// The system's start-up: builds the data of the run and the first windows.

class PegPresentationManager;
class PegScreen;

// The screen the form engine measures and draws text with; the start-up sets it.
extern PegScreen* FormScreen;

// In this order: the defaults and the demonstration data, the printer, the clock copy from the
// host's local time, the copied 8-pixel font pages and the kit's fonts, the language (a stored
// language beyond the offered ones becomes English), then the navigation bar and the login
// screen in front of it.
void StartApplication(PegPresentationManager* manager);

// A step run right after the start-up defaults are set and before the first window is built;
// the script runner installs its setting presets here. Null removes it.
using StartupPresetHook = void (*)();
void SetStartupPresetHook(StartupPresetHook hook);
// Runs the installed step once; StartApplication calls it after the defaults.
void RunStartupPresetHook();
bool StartupPresetHookRan();
