/*
 * Checks that a zero-size block is still non-null, and that FreeAndClear nulls the caller's
 * pointer and accepts it again afterwards.
 */
#include <gtest/gtest.h>

#include "data/Memory.h"

TEST(Memory, AllocateNeverGivesNull) {
    void* zero = AllocateBlock(0);
    EXPECT_NE(zero, nullptr);
    FreeAndClear(zero);
    EXPECT_EQ(zero, nullptr);
}

TEST(Memory, FreeAndClearTwiceDoesNothingMore) {
    int* block = static_cast<int*>(AllocateBlock(4 * sizeof(int)));
    block[3] = 7;
    FreeAndClear(block);
    EXPECT_EQ(block, nullptr);
    FreeAndClear(block);
    EXPECT_EQ(block, nullptr);
}
