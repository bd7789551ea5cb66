// Full redraws of the screens that show a paged table, each with its table filled as a user
// would see it: the results archive and the list of one day, the results of a QC lot, the
// repeatability runs and the calibration runs. They are held to the analysis screen's bound.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/BenchBounds.h"
#include "bench/BenchProgram.h"
#include "calibration/CalibWin.h"
#include "data/CalibrationSelection.h"
#include "data/Counts.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "qc/WinQcResult.h"
#include "qc/WinRepetability.h"
#include "results/ArchiveCommands.h"
#include "results/WinDayList.h"
#include "results/WinHistory.h"

namespace {

using korvex_bench::Program;

// The screen made by open after the login, given runs timer expiries (each the next built-in
// result arriving), then redrawn whole; filled says whether the runs reached the table.
template <class Open>
void TableRedraw(benchmark::State& state, Open open, int runs = 0, bool (*filled)() = nullptr) {
    Program program;
    program.Start();
    program.LogIn();
    PegThing* screen = open();
    if (!program.Open(screen)) {
        state.SkipWithError("no navigation bar");
        return;
    }
    for (int run = 0; run < runs; ++run) {
        program.manager->Deliver(screen, PegMessageRecord(PM_TIMER, screen, 1));
        program.manager->DispatchPending();
    }
    if (filled && !filled()) state.SkipWithError("the runs did not reach the table");
    if (!program.NothingOnTop()) state.SkipWithError("a box stands over the table");
    for (auto _ : state) {
        program.FullRedraw();
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
    }
    program.Stop();
}

// The archive of the demonstration results, newest first.
void HistoryRedraw(benchmark::State& state) {
    TableRedraw(state, [] { return new WinHistory(); });
}
BENCHMARK(HistoryRedraw);
KORVEX_BENCH_BOUND(HistoryRedraw, .frameCopies = 25);

// The demonstration results of 5 November 2004.
void DayListRedraw(benchmark::State& state) {
    TableRedraw(state, [] { return new WinDayList(SOURCE_INTERNAL, 5, 11, 4); });
}
BENCHMARK(DayListRedraw);
KORVEX_BENCH_BOUND(DayListRedraw, .frameCopies = 25);

// The runs of the first demonstration QC lot.
void QcResultRedraw(benchmark::State& state) {
    static QcTarget slots[QC_LOT_SLOT_COUNT];
    LoadDemoQcLots(nullptr, slots, 0);
    TableRedraw(state, [] { return new WinQcResult(slots, 0); });
}
BENCHMARK(QcResultRedraw);
KORVEX_BENCH_BOUND(QcResultRedraw, .frameCopies = 25);

// Fifteen repeatability runs with their statistics.
void RepeatabilityRedraw(benchmark::State& state) {
    Repeatability = RepeatabilityStore{};
    TableRedraw(
        state, [] { return new WinRepetability(); }, 15);
    Repeatability = RepeatabilityStore{};
}
BENCHMARK(RepeatabilityRedraw);
KORVEX_BENCH_BOUND(RepeatabilityRedraw, .frameCopies = 25);

// Nine runs of a calibration on a lot that has not expired, with their coefficients.
void CalibrationRunsRedraw(benchmark::State& state) {
    static CalibrationRecord* record = &Calibration;
    // The start-up clears the calibration record: the lot is given after it, as the screen opens.
    TableRedraw(
        state,
        [] {
            Calibration = CalibrationRecord{};
            const char16_t lot[] = u"CS224";
            std::memcpy(Calibration.Lot.Lot, lot, sizeof lot);
            Calibration.Lot.Expiry = DateStamp{0, 0, 0, 0, 6, 1, 99};
            const float targets[5] = {9.5f, 4.25f, 16.5f, 46.9f, 375.0f};
            for (int k = 0; k < 5; ++k) Calibration.Lot.Target[k] = targets[k];
            ResetCalibrationSelection();
            return new CalibWin(&record);
        },
        9, [] { return Calibration.RunCount == 9; });
    Calibration = CalibrationRecord{};
    ResetCalibrationSelection();
}
BENCHMARK(CalibrationRunsRedraw);
KORVEX_BENCH_BOUND(CalibrationRunsRedraw, .frameCopies = 25);

}  // namespace
