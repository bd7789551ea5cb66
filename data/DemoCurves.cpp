/*
 * Expands three tables of 64 heights into the 128-channel curves of a result. Entry k gives
 * channel 2k, and entries k and k + 1 together give the odd channel after it. The last entry has
 * no right neighbour, so both helpers write channels 126 and 127 outside their loop.
 */
#include "data/DemoCurves.h"

namespace {

constexpr unsigned TABLE_SIZE = 64;

constexpr std::uint8_t WbcTable[TABLE_SIZE] = {0,  0,  2,  7,  11, 12, 18, 41, 74, 94, 90, 71, 51, 36, 27, 24,
                                               22, 23, 21, 19, 15, 11, 10, 8,  8,  7,  8,  9,  11, 15, 19, 24,
                                               27, 32, 39, 43, 46, 48, 50, 52, 53, 57, 58, 58, 54, 52, 47, 42,
                                               37, 31, 27, 26, 23, 20, 16, 13, 11, 8,  5,  2,  1,  1,  1,  0};

// The peak of 237 would not fit a byte if doubled, so this table goes through Interpolated.
constexpr std::uint8_t RbcTable[TABLE_SIZE] = {
    0,   0,   0,   0,   0,   0,   1,  0,  0,  1,  2,  3,  6,  11, 22, 42, 71, 110, 152, 190, 221, 234,
    237, 224, 207, 180, 154, 123, 98, 71, 53, 39, 29, 22, 17, 13, 11, 9,  8,  8,   8,   7,   4,   2,
    2,   1,   1,   1,   1,   0,   0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   0,   0};

constexpr std::uint8_t PltTable[TABLE_SIZE] = {0,  0,  0,  0,  0,  0,  1,  4,  10, 18, 27, 36, 45, 51, 55, 59,
                                               63, 62, 61, 60, 57, 53, 48, 42, 37, 31, 27, 24, 21, 18, 16, 14,
                                               13, 13, 12, 12, 11, 10, 10, 9,  9,  8,  7,  7,  6,  6,  6,  5,
                                               4,  4,  3,  1,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0};

// WBC and PLT double the table heights; the odd channels take the sum of their neighbours.
void Doubled(const std::uint8_t* t, std::uint8_t* c) {
    for (unsigned k = 0; k + 1 < TABLE_SIZE; ++k) {
        // Fits a byte only while heights stay at 127 or below. The highest WBC entry, 94, gives
        // 188, and the odd channel after it 94 + 90 = 184.
        c[2 * k] = static_cast<std::uint8_t>(2 * t[k]);
        c[2 * k + 1] = static_cast<std::uint8_t>(t[k] + t[k + 1]);
    }
    c[126] = static_cast<std::uint8_t>(2 * t[63]);
    // Counts the missing entry 64 as 0.
    c[127] = t[63];
}

// RBC keeps the heights; the odd channels take the mean of their neighbours.
void Interpolated(const std::uint8_t* t, std::uint8_t* c) {
    for (unsigned k = 0; k + 1 < TABLE_SIZE; ++k) {
        c[2 * k] = t[k];
        // The sum is formed as int, so 237 + 224 = 461 does not overflow and halves to 230.
        c[2 * k + 1] = static_cast<std::uint8_t>((t[k] + t[k + 1]) / 2);
    }
    c[126] = t[63];
    c[127] = t[63];
}

}  // namespace

void FillDemoCurves(SampleResult& result) {
    Doubled(WbcTable, result.WbcCurve);
    Interpolated(RbcTable, result.RbcCurve);
    Doubled(PltTable, result.PltCurve);
}
