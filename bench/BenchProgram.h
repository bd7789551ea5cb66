#pragma once
// The program as the benchmarks drive it: started with its demonstration data, logged in, a
// screen opened under the navigation bar, redrawn whole, and stopped again.

#include <memory>

#include "data/AnalysisResults.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/FontTable.h"
#include "results/WinAnalyse.h"
#include "shell/StartApplication.h"

namespace korvex_bench {

struct Program {
    PegWinScreen screen{nullptr, PegRectangle(0, 0, 239, 319)};
    PegEventQueue queue;
    std::unique_ptr<PegPresentationManager> manager;

    void Start() {
        manager = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        StartApplication(manager.get());
        screen.Invalidate(PegRectangle(0, 0, 239, 319));
        manager->DispatchPending();
    }
    // The login screen goes as a login takes it away, and the main menu is in front.
    void LogIn() {
        if (PegThing* login = manager->FindWindowById(WID_LOGIN)) manager->DestroyThing(login);
        manager->DispatchPending();
    }
    // RUN SAMPLE on the main menu, then one run: a result with its three curves on show.
    WinAnalyse* OpenAnalysis() {
        queue.Post(PegMessageRecord(MSG_RUN_SAMPLE, manager->FindWindowById(WID_MAIN)));
        manager->DispatchPending();
        auto* analyse = dynamic_cast<WinAnalyse*>(manager->FindWindowById(WID_ANALYSE));
        if (analyse) Run(analyse);
        return analyse;
    }
    void Run(WinAnalyse* analyse) {
        // The memory boxes would stop the screen at its eighth run; the bench keeps it young.
        AnalysisRunCount = 0;
        manager->Deliver(analyse, PegMessageRecord(PM_TIMER, analyse, ANALYSIS_RUN_TIMER));
        manager->PaintInvalid();
    }
    // Opens a screen under the navigation bar; false (the screen deleted) when there is none.
    bool Open(PegThing* screen) {
        PegThing* bar = manager->FindWindowById(WID_NAVIG);
        if (!bar) {
            delete screen;
            return false;
        }
        bar->AddChild(screen, true);
        manager->DispatchPending();
        return true;
    }
    void FullRedraw() {
        screen.Invalidate(PegRectangle(0, 0, 239, 319));
        manager->PaintInvalid();
    }
    void Stop() {
        manager.reset();
        queue.Clear();
        FreeFontPageCopies();
    }
};

}  // namespace korvex_bench
