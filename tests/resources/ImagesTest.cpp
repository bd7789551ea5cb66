/*
 * Checks the built-in bitmaps by their decoded bits: the two 8 x 8 patterns byte for byte, the two
 * full-screen images by their size and by where black pixels fall. One helper reads a single
 * pixel, the other uses it to count the black ones in a box whose corners are included.
 */
#include "resources/Images.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

bool White(const PegBitmapRecord& image, int x, int y) {
    // Rows are padded to whole bytes with the leftmost pixel in the top bit: x = 10 is in byte 1
    // of its row, shifted right by 5.
    const int stride = (image.width + 7) / 8;
    return (image.pixels[y * stride + x / 8] >> (7 - x % 8)) & 1;
}

int BlackPixels(const PegBitmapRecord& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            count += White(image, x, y) ? 0 : 1;
        }
    }
    return count;
}

}  // namespace

TEST(Images, PatternsAreTheGivenRows) {
    struct Case {
        const PegBitmapRecord* image;
        std::vector<uint8_t> rows;
    };
    const Case cases[] = {
        {&CheckerPattern, {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}},
        {&BackgroundPattern, {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.image->bitsPerPixel, 1);
        EXPECT_EQ(c.image->transparent, 0);
        ASSERT_EQ(c.image->width, 8);
        ASSERT_EQ(c.image->height, 8);
        EXPECT_EQ(std::vector<uint8_t>(c.image->pixels, c.image->pixels + 8), c.rows);
    }
}

TEST(Images, ScreenImagesFillTheScreen) {
    for (const PegBitmapRecord* image : {&SplashImage, &LoginBackground}) {
        EXPECT_EQ(image->bitsPerPixel, 1);
        EXPECT_EQ(image->width, 240);
        EXPECT_EQ(image->height, 320);
        EXPECT_GT(BlackPixels(*image, 0, 0, 239, 319), 0);
    }
}

TEST(Images, LoginBackgroundIsWhiteWithAPictureInTheLowerMiddle) {
    EXPECT_EQ(BlackPixels(LoginBackground, 0, 0, 239, 239), 0);
    const int all = BlackPixels(LoginBackground, 0, 0, 239, 319);
    // Equal counts mean that no black pixel lies outside this box.
    EXPECT_EQ(BlackPixels(LoginBackground, 60, 240, 179, 319), all);
}
