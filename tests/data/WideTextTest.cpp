/*
 * Checks that the text copies stay within the capacity, always end in a terminator and turn a null
 * source into an empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/WideText.h"

TEST(CopyWide, BoundedAndTerminated) {
    char16_t field[4];
    CopyWide(field, "ABCDEF");
    EXPECT_EQ(std::u16string(field), u"ABC");
    CopyWide(field, "\xE9");
    // The byte must widen as unsigned; sign extension would give 0xFFE9.
    EXPECT_EQ(field[0], 0x00E9);
    EXPECT_EQ(field[3], 0);
    CopyWide(field, nullptr);
    EXPECT_EQ(field[0], 0);
}

TEST(CopyNarrow, BoundedAndTerminated) {
    char field[5];
    CopyNarrow(field, "192.168");
    EXPECT_STREQ(field, "192.");
}

TEST(CopyWideText, CutToTheCapacityTerminatedAndCleared) {
    char16_t field[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
    CopyWideText(field, 4, u"MEAN VALUE");
    EXPECT_EQ(std::u16string(field), u"MEA");
    EXPECT_EQ(field[4], u'x');  // Beyond the capacity nothing is written.
    CopyWideText(field, 6, u"CV");
    EXPECT_EQ(std::u16string(field), u"CV");
    // This cell still held 'x', so the 0 shows that the copy clears the rest of the capacity.
    EXPECT_EQ(field[5], 0);
    CopyWideText(field, 6, nullptr);
    EXPECT_EQ(field[0], 0);
}
