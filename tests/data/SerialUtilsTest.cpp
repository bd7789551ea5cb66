/*
 * Checks the pattern tests for serials and board numbers, and how BuildPrintableSerial combines
 * the two from the global SetupData into the global PrintableSerial.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/Globals.h"
#include "data/SerialUtils.h"
#include "data/WideText.h"

TEST(IsSixDigits, WholeCharacterIsTested) {
    // Six leading digits are enough; the hyphen and what follows do not fail the test.
    EXPECT_EQ(IsSixDigits(u"010203-080900"), 1);
    EXPECT_EQ(IsSixDigits(u"12345"), 0);
    EXPECT_EQ(IsSixDigits(u"12a456"), 0);
    const char16_t dotlessI[] = {u'1', u'2', u'3', 0x0131, u'5', u'6', 0};  // Low byte 0x31 is '1'.
    EXPECT_EQ(IsSixDigits(dotlessI), 0);
    EXPECT_EQ(IsSixDigits(nullptr), 0);
}

TEST(IsBoardNumberPattern, Cases) {
    EXPECT_EQ(IsBoardNumberPattern("123-456789"), 1);
    EXPECT_EQ(IsBoardNumberPattern("123-456789X"), 1);
    EXPECT_EQ(IsBoardNumberPattern("123456789"), 0);
    EXPECT_EQ(IsBoardNumberPattern("12-3456789"), 0);
    EXPECT_EQ(IsBoardNumberPattern(""), 0);
}

TEST(BuildPrintableSerial, FromSerialOrBoardNumber) {
    CopyWide(SetupData.InstrumentSerial, "010203-080900");
    // A board number left in the shared SetupData would change the first result.
    std::memset(SetupData.BoardNumber, 0, sizeof SetupData.BoardNumber);
    BuildPrintableSerial();
    EXPECT_STREQ(PrintableSerial, "010203-080900");
    CopyNarrow(SetupData.BoardNumber, "555-123456");
    BuildPrintableSerial();
    // The board number's last six digits replace those after the serial's hyphen.
    EXPECT_STREQ(PrintableSerial, "010203-123456");
    std::memset(SetupData.BoardNumber, 0, sizeof SetupData.BoardNumber);
}
