/*
 * Builds the kit's screen, queue and presentation manager over one host, lets the start step
 * create the windows and runs the main loop until it ends. The objects are then taken down in
 * reverse order, and the global handler and host pointer are cleared.
 */
#include "shell/WinMain.h"

#include <memory>

#include "kit/PegEventQueue.h"
#include "kit/PegHost.h"
#include "kit/PegHostInput.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/FontTable.h"
#include "shell/ScreenCapture.h"
#include "shell/StartApplication.h"
#include "texts/Languages.h"

namespace {
ApplicationStart applicationStart = nullptr;

void CaptureOnPrintScreen() { CaptureScreenToFile(); }
}  // namespace

void SetApplicationStart(ApplicationStart start) { applicationStart = start; }

int WinMain(PegHost* host) {
    // The language records come before any text is fetched.
    InitLanguageRecords();
    SetKitHost(host);
    PegHostInput::SetPrintScreenHandler(&CaptureOnPrintScreen);
    {
        const PegRectangle rect(0, 0, 239, 319);
        auto screen = std::make_unique<PegWinScreen>(host, rect);
        auto queue = std::make_unique<PegEventQueue>();
        auto manager = std::make_unique<PegPresentationManager>(rect);
        manager->SetHost(host);

        (applicationStart ? applicationStart : &StartApplication)(manager.get());
        // Serves a replaced start step that does not run the hook itself; after StartApplication
        // the hook has already had its one run.
        RunStartupPresetHook();

        screen->Invalidate(rect);
        manager->RunModal();

        // The presentation manager goes first: its windows may still stop timers in the queue.
        manager.reset();
        queue.reset();
        screen.reset();
    }
    // Freed after the windows and the screen, which may draw with these pages, are gone.
    FreeFontPageCopies();
    PegHostInput::SetPrintScreenHandler(nullptr);
    SetKitHost(nullptr);
    return 0;
}
