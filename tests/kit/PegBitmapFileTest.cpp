/*
 * Checks the bytes of the 8-bit BMP files built from screen or raw pixels: header fields, palette,
 * row order and padding.
 */
#include "kit/PegBitmapFile.h"

#include <gtest/gtest.h>

#include "kit/PegScreen.h"

namespace {
// Reads little-endian. The top byte is cast first because a value from 0x80 up, shifted by 24,
// would reach the sign bit of an int.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
}  // namespace

TEST(PegBitmapFile, ScreenLayout) {
    PegScreen screen(240, 320);
    // Marks the bottom left pixel alone, which must become the first pixel byte of the file.
    screen.DrawRectangle(nullptr, PegRectangle(0, 319, 0, 319), PegColorRecord(BLACK, WHITE), 1);
    std::vector<uint8_t> file = BuildScreenBitmapFile(screen);
    // 14 and 40 header bytes plus 256 palette entries of 4 bytes make 1078; 240 x 320 one-byte
    // pixels make 76800.
    ASSERT_EQ(file.size(), 1078u + 76800u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    struct Field {
        size_t offset;
        uint32_t value;
    } fields[] = {{2, 77878}, {6, 0},  {10, 1078},  {14, 40},  {18, 240},
                  {22, 320},  {30, 0}, {34, 76800}, {46, 256}, {50, 256}};
    for (const Field& f : fields) EXPECT_EQ(Read32(file, f.offset), f.value) << f.offset;
    EXPECT_EQ(file[26], 1);
    EXPECT_EQ(file[28], 8);
    EXPECT_EQ(Read32(file, 54), 0u);           // black
    EXPECT_EQ(Read32(file, 58), 0x00FFFFFFu);  // white
    EXPECT_EQ(file[1078], BLACK);              // the last screen row comes first
    EXPECT_EQ(file[1079], WHITE);
}

// Three pixels are filled up to 4 bytes, so two rows take 8 and row 0 starts at 1078 + 4 = 1082.
TEST(PegBitmapFile, RowsArePaddedToFourBytes) {
    const uint8_t pixels[] = {1, 0, 1, 0, 1, 0};
    std::vector<uint8_t> file = BuildBitmapFile(pixels, 3, 2);
    ASSERT_EQ(file.size(), 1078u + 8u);
    EXPECT_EQ(Read32(file, 34), 8u);
    EXPECT_EQ(file[1078], 0);  // row 1 first: 0, 1, 0, pad
    EXPECT_EQ(file[1079], 1);
    EXPECT_EQ(file[1081], 0);
    EXPECT_EQ(file[1082], 1);
}
