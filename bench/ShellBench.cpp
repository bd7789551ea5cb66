// Speed of the program's own screens: the start-up (defaults, demonstration data, navigation
// bar and login screen built and drawn), a full redraw of the main menu and of the analysis
// screen showing a result with its curves, of the two log screens and of the blood-type limits,
// a run arriving on the analysis screen, a turn of the limits' pages, and a page of the analysis
// and of the history printouts.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchBounds.h"
#include "bench/BenchProgram.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "kit/PegScreen.h"
#include "reports/PrintReportManager.h"
#include "ids/ProgramIds.h"
#include "results/WinAnalyse.h"
#include "service/WinErrLogs.h"
#include "setup/WinTypeLimit.h"
#include "service/WinLogs.h"

namespace {

using korvex_bench::Program;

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
    program.LogIn();
    for (auto _ : state) {
        program.FullRedraw();
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
    }
    program.Stop();
}
BENCHMARK(MainMenuRedraw);
KORVEX_BENCH_BOUND(MainMenuRedraw, .frameCopies = 15);

void AnalysisRedraw(benchmark::State& state) {
    Program program;
    program.Start();
    program.LogIn();
    if (!program.OpenAnalysis()) state.SkipWithError("no analysis screen");
    for (auto _ : state) {
        program.FullRedraw();
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
    }
    program.Stop();
}
BENCHMARK(AnalysisRedraw);
KORVEX_BENCH_BOUND(AnalysisRedraw, .frameCopies = 25);

// One timer expiry: the next built-in result comes into the forms and the screen is repainted.
void AnalysisRunArrives(benchmark::State& state) {
    Program program;
    program.Start();
    program.LogIn();
    WinAnalyse* analyse = program.OpenAnalysis();
    if (!analyse) state.SkipWithError("no analysis screen");
    for (auto _ : state) {
        program.Run(analyse);
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
    }
    program.Stop();
}
BENCHMARK(AnalysisRunArrives);
KORVEX_BENCH_BOUND(AnalysisRunArrives, .frameCopies = 5);

// A screen built by make opened under the navigation bar after the login, then redrawn whole.
template <class Make>
void ScreenRedraw(benchmark::State& state, Make make) {
    Program program;
    program.Start();
    program.LogIn();
    if (!program.Open(make())) state.SkipWithError("no navigation bar");
    for (auto _ : state) {
        program.FullRedraw();
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
    }
    program.Stop();
}

// A full redraw of a log screen showing the end of its table: the daily log's 365 days as
// columns, or the error log's 250 errors as rows.
template <class Screen>
void LogScreenRedraw(benchmark::State& state) {
    ScreenRedraw(state, [] { return new Screen(); });
}

void DailyLogRedraw(benchmark::State& state) { LogScreenRedraw<WinLogs>(state); }
BENCHMARK(DailyLogRedraw);
KORVEX_BENCH_BOUND(DailyLogRedraw, .frameCopies = 25);

void ErrorLogRedraw(benchmark::State& state) { LogScreenRedraw<WinErrLogs>(state); }
BENCHMARK(ErrorLogRedraw);
KORVEX_BENCH_BOUND(ErrorLogRedraw, .frameCopies = 25);

// The blood-type limits, the busiest form of the setup screens: a full redraw of page 1 (48
// entries), and a turn to page 2 and back (two pages built and drawn, every entry of page 1
// carried across), held to the cost of about four full redraws.
void LimitsRedraw(benchmark::State& state) {
    ScreenRedraw(state, [] { return new WinTypeLimit(5); });
}
BENCHMARK(LimitsRedraw);
KORVEX_BENCH_BOUND(LimitsRedraw, .frameCopies = 25);

void LimitsPageTurn(benchmark::State& state) {
    Program program;
    program.Start();
    program.LogIn();
    auto* limits = new WinTypeLimit(5);
    if (!program.Open(limits)) {
        state.SkipWithError("no navigation bar");
        limits = nullptr;
    }
    for (auto _ : state) {
        if (!limits) break;
        for (uint16_t id : {LIMIT_NEXT_PAGE_ID, LIMIT_PREV_PAGE_ID}) {
            program.manager->Deliver(limits, PegMessageRecord(SignalType(id, PS_CLICKED), limits));
            program.manager->PaintInvalid();
        }
        benchmark::DoNotOptimize(program.screen.FrameBuffer()[1000]);
    }
    program.Stop();
}
BENCHMARK(LimitsPageTurn);
KORVEX_BENCH_BOUND(LimitsPageTurn, .frameCopies = 120);

// One page of a print job built and drawn into its page bitmap, as the job does before the
// preview shows it.
void PrintoutPage(benchmark::State& state, ReportRequest request) {
    Program program;
    program.Start();
    SetupData.Printer.Printer = PRINTER_LX300;
    SetupData.Printer.PaperSize = PAPER_A4_12;
    PrintCopyResult = BuiltinResults[2];
    {
        PrintReportManager job;
        if (job.StartJob(request) != 1) state.SkipWithError("no print job");
        for (auto _ : state) {
            PegBitmapRecord* page = job.RenderPage(1);
            benchmark::DoNotOptimize(page);
            program.screen.DeleteBitmap(page);
        }
    }
    program.Stop();
}

void AnalysisPrintoutPage(benchmark::State& state) {
    PrintoutPage(state, ReportRequest{.kind = REPORT_ANALYSIS, .firstLineNumber = 1});
}
BENCHMARK(AnalysisPrintoutPage);
KORVEX_BENCH_BOUND(AnalysisPrintoutPage, .microseconds = 300);

// The history of the demonstration results, one landscape page of them.
void HistoryPrintoutPage(benchmark::State& state) {
    PrintoutPage(state, ReportRequest{.kind = REPORT_HISTORY,
                                      .firstIndex = 0,
                                      .lastIndex = static_cast<int32_t>(BUILTIN_RESULT_COUNT) - 1,
                                      .firstLineNumber = 1,
                                      .rangeFlag = 1});
}
BENCHMARK(HistoryPrintoutPage);
KORVEX_BENCH_BOUND(HistoryPrintoutPage, .microseconds = 300);

}  // namespace
