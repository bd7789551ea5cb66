// korvex-fuzz-seeds DIR: writes the starting corpus of every fuzz target, what the project's own
// writers produce, into DIR/<target>/seed-N.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fuzz/FuzzTargets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvex-fuzz-seeds DIR\n");
        return 2;
    }
    PrepareFuzzing();
    for (const FuzzTarget& target : FuzzTargets()) {
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / target.name;
        std::filesystem::create_directories(folder);
        int n = 0;
        for (const std::string& seed : target.seeds()) {
            std::ofstream(folder / ("seed-" + std::to_string(n++)), std::ios::binary) << seed;
        }
    }
    return 0;
}
