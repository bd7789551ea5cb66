#pragma once
// The goals the benchmarks are held to. Drawing costs are stated as multiples of a plain copy of
// the 240 x 320 frame measured in the same run, so that the figures mean the same on a fast and
// on a slow machine; a few costs have a bound in time of their own.

#include <string>

struct BenchBound {
    double frameCopies = 0;   // At most this many frame copies; 0 when there is no such bound.
    double microseconds = 0;  // At most this long; 0 when there is no such bound.
};

// Registers the bound of the benchmark of that name; the summary after the run shows it.
bool RegisterBenchBound(const std::string& name, BenchBound bound);

#define KORVEX_BENCH_BOUND(name, ...) static const bool name##Bound = RegisterBenchBound(#name, BenchBound{__VA_ARGS__})
