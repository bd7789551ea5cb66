#pragma once
// The fuzz targets of the readers of outside input. Each takes any bytes as the text of a file,
// reads it and, where the project has a writer for the record, checks the round trip: what it
// writes of the record it read reads back to the same record and writes the same text again.
// A broken check prints what differs and aborts, which libFuzzer and the corpus test both report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FuzzTarget {
    const char* name;
    void (*run)(const std::uint8_t* data, std::size_t size);
    // Inputs written by the project's own writers (and its own text files), the starting corpus.
    std::vector<std::string> (*seeds)();
};

const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

// Settings every target starts from: factory defaults, a serial number and an operator, a clock.
void PrepareFuzzing();
