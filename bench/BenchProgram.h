#pragma once
// The program as the benchmarks drive it: started with its demonstration data, logged in, a
// screen opened under the navigation bar, redrawn whole, and stopped again.

#include <memory>
#include <string>

#include "data/AnalysisResults.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegHost.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/FontTable.h"
#include "results/WinAnalyse.h"
#include "shell/StartApplication.h"

namespace korvex_bench {

// The host the benchmarks run the program on. Its clock stands where the scenarios' does, so
// that the demonstration lots are in date whatever day the benchmarks run; each turn of its loop
// is one timer tick, so a modal box that works on timers (the archive's progress box) runs to its
// end as it would on the instrument. A box waiting for a touch would never end: after ticks
// enough for any work of the program the host's loop ends, and the program with it.
class BenchHost : public PegHost {
public:
    explicit BenchHost(PegEventQueue& queue) : queue_(queue) {}
    bool Pump(bool) override {
        queue_.TimerTick();
        return ++ticks_ < kMostTicks;
    }
    void Present(const PegScreen&, const PegRectangle&) override {}
    PegPoint ClientSize() const override { return PegPoint(240, 320); }
    void SetClientSize(int, int) override {}
    void Sleep(unsigned) override {}
    PegLocalTime LocalTime() const override { return PegLocalTime{2004, 7, 1, 10, 0, 0}; }
    PegWriteResult WriteFile(const std::string&, const uint8_t*, size_t) override { return PegWriteResult::Failed; }
    bool CreateFolder(const std::string&) override { return false; }

private:
    static constexpr long kMostTicks = 100000;  // more than an hour and a half of 50 ms ticks
    PegEventQueue& queue_;
    long ticks_ = 0;
};

struct Program {
    PegWinScreen screen{nullptr, PegRectangle(0, 0, 239, 319)};
    PegEventQueue queue;
    BenchHost host{queue};
    std::unique_ptr<PegPresentationManager> manager;

    void Start() {
        SetKitHost(&host);
        manager = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        manager->SetHost(&host);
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
    bool Open(PegThing* opened) {
        PegThing* bar = manager->FindWindowById(WID_NAVIG);
        if (!bar) {
            delete opened;
            return false;
        }
        bar->AddChild(opened, true);
        manager->DispatchPending();
        return true;
    }
    void FullRedraw() {
        screen.Invalidate(PegRectangle(0, 0, 239, 319));
        manager->PaintInvalid();
    }
    // Whether only the navigation bar stands at the top: no box was left over what is measured.
    bool NothingOnTop() const { return manager->Children().size() == 1; }
    void Stop() {
        manager.reset();
        SetKitHost(nullptr);
        queue.Clear();
        FreeFontPageCopies();
    }
};

}  // namespace korvex_bench
