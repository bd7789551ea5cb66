// Speed of the program's own start: the defaults, the demonstration data, the navigation bar and
// the login screen built and drawn; and a full redraw of the main menu after the login.

#include <benchmark/benchmark.h>

#include <memory>

#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/FontTable.h"
#include "ids/ProgramIds.h"
#include "shell/StartApplication.h"

namespace {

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
    void Stop() {
        manager.reset();
        queue.Clear();
        FreeFontPageCopies();
    }
};

void StartUp(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        program.Start();
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
        state.PauseTiming();
        program.Stop();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp);

void MainMenuRedraw(benchmark::State& state) {
    Program program;
    program.Start();
    // The login screen goes as a login takes it away, and the main menu is in front.
    if (PegThing* login = program.manager->FindWindowById(WID_LOGIN)) program.manager->DestroyThing(login);
    program.manager->DispatchPending();
    for (auto _ : state) {
        program.screen.Invalidate(PegRectangle(0, 0, 239, 319));
        program.manager->PaintInvalid();
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
    }
    program.Stop();
}
BENCHMARK(MainMenuRedraw);

}  // namespace
