/*
 * Pins the pseudo-random generator and its range helper. Both draw from one shared state that
 * SeedRandom sets and each draw advances, so every test seeds before it draws.
 */
#include <gtest/gtest.h>

#include "data/Random.h"

// The sequence is pinned so that every platform builds the same demonstration lists.
TEST(Random, FixedSequenceFromTheStartSeed) {
    SeedRandom(RANDOM_START_SEED);
    const std::int32_t expected[] = {16838, 5758, 10113, 17515, 31051};
    for (std::int32_t value : expected) EXPECT_EQ(NextRandom(), value);
}

TEST(Random, StaysWithinFifteenBits) {
    SeedRandom(12345);
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t value = NextRandom();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, RANDOM_MAX);
    }
}

TEST(Random, ReseedingRepeats) {
    SeedRandom(7);
    const std::int32_t first = NextRandom();
    // Moves the state on, so that only reseeding can bring the first value back.
    NextRandom();
    SeedRandom(7);
    EXPECT_EQ(NextRandom(), first);
}

TEST(Random, BetweenStaysWithinBothEnds) {
    SeedRandom(RANDOM_START_SEED);
    // Both ends belong to the range; these flags prove that each is reached.
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t value = RandomBetween(1, 12);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 12);
        sawLow |= value == 1;
        sawHigh |= value == 12;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // The first draw from the start seed: 16838 modulo 51.
    SeedRandom(RANDOM_START_SEED);
    // 0 to 50 holds 51 values, and 16838 % 51 is 8.
    EXPECT_EQ(RandomBetween(0, 50), 16838 % 51);
    EXPECT_EQ(RandomBetween(5, 5), 5);
}
