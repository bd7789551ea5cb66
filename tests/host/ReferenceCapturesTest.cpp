/*
 * Checks the black and white reference pictures that screen captures are compared with. A bitmap
 * file is decoded to one black or white value per pixel, packed into a PBM file and read back, and
 * two pictures can be turned into a bitmap of their differences.
 */
#include "host/ReferenceCaptures.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/PegBitmapFile.h"

namespace {

TEST(ReferenceCaptures, ACaptureKeepsEveryPixelThroughItsReference) {
    // 11 x 3: a width that is neither a whole byte nor a multiple of 4, with palette indices
    // beyond black and white (the unused entries of the palette are black).
    const std::vector<uint8_t> pixels = {0, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0,  //
                                         1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                         7, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0};
    MonoPicture capture;
    ASSERT_TRUE(DecodeCaptureFile(BuildBitmapFile(pixels.data(), 11, 3), capture));
    ASSERT_EQ(capture.width, 11);
    ASSERT_EQ(capture.height, 3);
    // Only index 1 is white; every other index, such as the 7 that starts the third row, reads as
    // black.
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(capture.black[i], pixels[i] != 1 ? 1 : 0) << i;
    const std::vector<uint8_t> pbm = EncodePbm(capture);
    EXPECT_EQ(pbm.size(), 8u + 2 * 3);  // "P4\n11 3\n" and two bytes a row
    MonoPicture back;
    ASSERT_TRUE(DecodePbm(pbm, back));
    EXPECT_EQ(back, capture);
}

TEST(ReferenceCaptures, AFullScreenReferenceIsUnderTenKilobytes) {
    MonoPicture screen{240, 320, std::vector<uint8_t>(240 * 320, 1)};
    // The header "P4\n240 320\n" takes 11 bytes and each row 240 / 8 = 30, so the file has 11 +
    // 9600 = 9611 bytes.
    EXPECT_EQ(EncodePbm(screen).size(), 11u + 240 / 8 * 320);
}

TEST(ReferenceCaptures, DamagedFilesAreRefused) {
    MonoPicture picture{8, 2, {1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
    std::vector<uint8_t> pbm = EncodePbm(picture);
    MonoPicture back;
    // Besides the short file: the P1 kind, a width of zero and no bytes at all.
    const std::vector<std::vector<uint8_t>> damaged = {
        {pbm.begin(), pbm.end() - 1},  // a row short
        {'P', '1', '\n', '8', ' ', '2', '\n', 0, 0},
        {'P', '4', '\n', '0', ' ', '2', '\n', 0, 0},
        {},
    };
    for (const auto& bytes : damaged) EXPECT_FALSE(DecodePbm(bytes, back));
    EXPECT_FALSE(DecodeCaptureFile(pbm, back));
}

TEST(ReferenceCaptures, TheDifferenceMarksWhatChangedAndWhatOnlyOneReaches) {
    MonoPicture reference{2, 1, {1, 0}};
    MonoPicture capture{3, 1, {1, 1, 0}};
    MonoPicture difference;
    ASSERT_TRUE(DecodeCaptureFile(DifferenceFile(reference, capture), difference));
    // The first pixel agrees and the second differs. The third exists only in the capture and is
    // marked although it is white there.
    EXPECT_EQ(difference.black, (std::vector<uint8_t>{0, 1, 1}));
}

}  // namespace
