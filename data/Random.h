#pragma once

#include <cstdint>

// The one pseudo-random generator of the system. It starts from a fixed seed, so every run
// and every platform generates the same demonstration lists; the host's rand is never used.
inline constexpr std::int32_t RANDOM_MAX = 32767;
inline constexpr std::uint32_t RANDOM_START_SEED = 1;

// The next number, 0 to RANDOM_MAX.
std::int32_t NextRandom();

// Restarts the sequence; the start-up state equals SeedRandom(RANDOM_START_SEED).
void SeedRandom(std::uint32_t seed);

// A number from low to high inclusive (high at least low, the span at most RANDOM_MAX + 1):
// low + NextRandom() modulo the span.
std::int32_t RandomBetween(std::int32_t low, std::int32_t high);
