// The benchmark program: the frame copy every figure is measured against, and a summary after
// the usual report that gives each benchmark as a multiple of that copy beside its bound.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchBounds.h"

namespace {

constexpr const char* FRAME_COPY = "FrameCopy";

std::map<std::string, BenchBound>& Bounds() {
    static std::map<std::string, BenchBound> bounds;
    return bounds;
}

// The 240 x 320 frame of one byte a pixel, copied as a host would take it for the window.
void FrameCopy(benchmark::State& state) {
    std::vector<unsigned char> from(240 * 320, 1);
    std::vector<unsigned char> to(240 * 320, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(from.data());
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameCopy);

// Keeps the console report as it is and remembers the time of each benchmark for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred) continue;
            seconds_[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                           static_cast<double>(run.iterations));
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto copy = seconds_.find(FRAME_COPY);
        if (copy == seconds_.end()) return;
        const double base = Median(copy->second);
        std::printf("\nAs multiples of the frame copy (%.3f us in this run):\n", base * 1e6);
        std::printf("%-28s %12s %10s %12s  %s\n", "benchmark", "time (us)", "copies", "bound", "");
        for (auto& [name, times] : seconds_) {
            if (name == FRAME_COPY) continue;
            const double t = Median(times);
            std::string bound;
            bool over = false;
            if (auto it = Bounds().find(name); it != Bounds().end()) {
                char text[64];
                if (it->second.frameCopies > 0) {
                    std::snprintf(text, sizeof text, "<= %g x", it->second.frameCopies);
                    over = t / base > it->second.frameCopies;
                } else {
                    std::snprintf(text, sizeof text, "<= %g us", it->second.microseconds);
                    over = t * 1e6 > it->second.microseconds;
                }
                bound = text;
            }
            std::printf("%-28s %12.3f %10.1f %12s  %s\n", name.c_str(), t * 1e6, t / base, bound.c_str(),
                        bound.empty() ? "" : (over ? "OVER" : "ok"));
        }
    }

private:
    static double Median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
    std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace

bool RegisterBenchBound(const std::string& name, BenchBound bound) {
    Bounds()[name] = bound;
    return true;
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
