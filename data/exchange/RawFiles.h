#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/SetupRecord.h"

inline constexpr std::size_t RAW_COUNT_ROWS = 12;

// What ReadRawCounts fills from a raw count file of the counting electronics.
struct RawCountRecord {
    std::uint32_t Gb[RAW_COUNT_ROWS];
    std::uint32_t Gr[RAW_COUNT_ROWS];
    std::uint32_t Pla[RAW_COUNT_ROWS];
    std::uint32_t Hb[RAW_COUNT_ROWS];
    std::uint32_t HbBlanc1;
    std::uint8_t CbcCount1;
    std::uint8_t CbcCount2;
    std::uint32_t MeanGb;
    std::uint32_t MeanGr;
    std::uint32_t MeanPla;
    std::uint32_t MeanHb;
    std::uint32_t AfterHbBlanc;
    std::uint32_t HbBlanc3;
    std::uint32_t HbBlanc4;
    std::uint32_t HbBlanc5;
    std::uint32_t HbBlanc2;
};

using RawMatrix = std::uint16_t[CURVE_CHANNEL_COUNT][CURVE_CHANNEL_COUNT];

// 128 lines of 128 numbers; number j of line i goes to row j, column i. 0 without a matrix.
int ReadRawMatrix(RawMatrix* matrix, const char* text);
// 128 lines of 64 numbers, each split over rows 2j and 2j + 1 of column i.
int ReadRawHalfMatrix(RawMatrix* matrix, const char* text);

void ReadRawCounts(RawCountRecord& record, const char* text);

// The first five coefficients after the "CALI COEF;" line: 1, or 0 without the line or when a
// coefficient given is outside 0.5 to 2.0 (then none is changed).
int ReadCaliCoef(CoefficientRecord& record, const char* text);

// The number of the "END_RESULT;" line: 1, or 0 without the line.
int ReadEndResult(std::int32_t& number, const char* text);
