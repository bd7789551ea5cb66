// The libFuzzer entry of one target, named by KORVEX_FUZZ_TARGET at build time.

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

namespace {
const FuzzTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    PrepareFuzzing();
    target = FindFuzzTarget(KORVEX_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target %s\n", KORVEX_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(data, size);
    return 0;
}
