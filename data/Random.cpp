#include "data/Random.h"

namespace {
std::uint32_t State = RANDOM_START_SEED;
}

// The classic linear congruential step with 15 bits of output, computed in unsigned
// 32-bit arithmetic so the sequence is the same on every platform.
std::int32_t NextRandom() {
    State = State * 1103515245u + 12345u;
    return static_cast<std::int32_t>((State >> 16) & 0x7FFFu);
}

void SeedRandom(std::uint32_t seed) { State = seed; }

std::int32_t RandomBetween(std::int32_t low, std::int32_t high) {
    if (high <= low) return low;
    return low + NextRandom() % (high - low + 1);
}
