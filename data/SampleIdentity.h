#pragma once

#include <cstdint>

#include "data/RecordTraits.h"

// The analysis modes kept in SampleIdentity::Mode.
enum RunMode : std::uint8_t {
    RUN_MODE_NORMAL = 0,
    RUN_MODE_CALIBRATION = 1,
    RUN_MODE_QC = 2,
    RUN_MODE_REPETABILITY = 3,
    RUN_MODE_START_UP = 4
};

// The identity of one analysis; the analysis screen also keeps one alone as its entry block.
struct SampleIdentity {
    char16_t Pid[17];
    char16_t Id[21];
    char16_t Sid[17];
    char16_t Type[11];
    std::uint8_t TestKind;
    std::uint8_t Mode;
    std::uint32_t RunNumber;
};
KORVEX_PLAIN_RECORD(SampleIdentity);
