#pragma once

#include <cstdint>

#include "data/BloodType.h"
#include "data/RecordTraits.h"
#include "data/SampleResult.h"

// The data of the last measurement; zero for the whole run, since nothing measures.
struct MeasurementRecord {
    std::int32_t Counts[8];    // WBC, LYM, MON, GRA, FL1, FL2, FL3, FL5.
    std::uint32_t BlankValue;  // Shown beside BLANK HGB.
    std::uint8_t LatexMeanWbc;
    std::uint8_t LatexMeanRbc;
    std::uint8_t LatexMeanPlt;
    SampleResult Result;
    TypeProfile Profile;
    std::uint8_t TypeIndex;
};
KORVEX_PLAIN_RECORD(MeasurementRecord);
