/*
 * Exercises the text helpers beneath the exchange format: finding a key, stepping over separators,
 * splitting and normalizing text, summing bytes, and converting between UTF-8 and 16-bit
 * characters. Most cases sit on an edge, such as a key inside a longer word, a full buffer or a
 * broken byte sequence. The conversions report failure with a negative value.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Memory.h"
#include "data/exchange/ExchangeText.h"

// The third argument demands a separator after the key, the fourth a line start before it. So MCH
// skips the MCHC line, and DATE; is found inside XDATE; only when both are 0.
TEST(FindKey, LineStartAndSeparator) {
    const char* text = "XDATE;05/02/2009\rMCHC;33.0\rMCH;29.0\r";
    EXPECT_EQ(FindKey(text, "DATE;", 0, 1), nullptr);
    EXPECT_NE(FindKey(text, "DATE;", 0, 0), nullptr);
    EXPECT_STREQ(FindKey(text, "MCH", 1, 1), "MCH;29.0\r");
    EXPECT_EQ(FindKey(text, "", 0, 0), nullptr);
    EXPECT_EQ(FindKey(nullptr, "MCH", 1, 1), nullptr);
    EXPECT_EQ(FindKey(text, std::string(80, 'A').c_str(), 0, 0), nullptr);
}

TEST(FindKey, AnyLineEnd) {
    for (const char* text : {"A;1\rDATE;2", "A;1\nDATE;2", "A;1\r\nDATE;2"}) {
        EXPECT_NE(FindKey(text, "DATE", 1, 1), nullptr) << text;
    }
}

TEST(SkipSeparators, StopsAtEndOfLine) {
    const char* twelve = "12";
    EXPECT_EQ(SkipSeparators(twelve, ';', 1), twelve);
    const char* line = "A;B;C\rD;E";
    EXPECT_STREQ(SkipSeparators(line, ';', 2), "C\rD;E");
    // The third semicolon lies on the next line, so the call gives back the pointer it was given.
    EXPECT_EQ(SkipSeparators(line, ';', 3), line);
    const char* lf = "A\nB;C";
    EXPECT_EQ(SkipSeparators(lf, ';', 1), lf);
}

// A leading semicolon stays in the first field, while the later comma, semicolon and blank each
// end one.
TEST(SplitFields, CutsAtEverySeparator) {
    char text[] = ";A,B;C D";
    char** fields = nullptr;
    ASSERT_EQ(SplitFields(text, ' ', 8, &fields), 4);
    EXPECT_STREQ(fields[0], ";A");
    EXPECT_STREQ(fields[1], "B");
    EXPECT_STREQ(fields[2], "C");
    EXPECT_STREQ(fields[3], "D");
    EXPECT_EQ(CountFields(fields), 4);
    FreeAndClear(fields);
    EXPECT_EQ(fields, nullptr);
}

// Blanks and tabs are dropped and letters raised. The result counts the terminating zero: five
// characters give 6, and a size of 3 leaves room for AB only.
TEST(NormalizeText, KeepsPrintableUpperCase) {
    char text[] = "a b\tc-1";
    EXPECT_EQ(NormalizeText(text, sizeof text), 6);
    EXPECT_STREQ(text, "ABC-1");
    char full[] = "abc";
    EXPECT_EQ(NormalizeText(full, 3), 3);
    EXPECT_STREQ(full, "AB");
}

TEST(ByteSum, WrapsAt16Bits) {
    unsigned char bytes[300];
    std::memset(bytes, 0xFF, sizeof bytes);
    // 300 x 255 is 76500, which wraps to 10964.
    EXPECT_EQ(ByteSum(bytes, sizeof bytes), (300u * 255u) & 0xFFFFu);
}

TEST(Utf8, CharLengths) {
    // 0 means the terminating zero and -1 a sequence that is cut short, malformed or four bytes
    // long, which one 16-bit character cannot hold.
    struct Case {
        const char* bytes;
        int available;
        int length;
    } cases[] = {
        {"A", 1, 1},
        {"", 1, 0},
        {"\xC3\xA9", 2, 2},
        {"\xC3\xA9", 1, -1},
        {"\xE2\x82\xAC", 3, 3},
        {"\xF0\x9F\x98\x80", 4, -1},
        {"\x80", 1, -1},
        {"\xC3"
         "A",
         2, -1},
        {"A", 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8CharLength(c.bytes, c.available), c.length) << c.bytes;
}

TEST(Utf8, RefusesOverlongAndRoundTrips) {
    char16_t c = 1;
    // These would spell U+0000 in two bytes and a slash in three, longer than needed.
    EXPECT_EQ(DecodeUtf8Char(&c, "\xC0\x80", 2), -1);
    EXPECT_EQ(DecodeUtf8Char(&c, "\xE0\x80\xAF", 3), -1);
    EXPECT_EQ(DecodeUtf8Char(&c, "", 1), 0);
    EXPECT_EQ(c, 0);
    const char16_t text[] = u"K\u00E9\u20AC\u4E2D";
    char bytes[16];
    int written = WideToUtf8(bytes, sizeof bytes, text, 10);
    ASSERT_EQ(written, 1 + 2 + 3 + 3);
    EXPECT_EQ(bytes[written], '\0');
    char16_t back[10] = {};
    // Returns the bytes consumed, 9, and not the 4 characters stored.
    EXPECT_EQ(Utf8ToWide(bytes, back, 10), written);
    EXPECT_EQ(std::u16string(back), std::u16string(text));
    EXPECT_EQ(WideToUtf8(bytes, 4, text, 10), -1);
    EXPECT_EQ(EncodeUtf8Char(nullptr, u'A'), 0);
}

TEST(Utf8, RefusesEncodedSurrogates) {
    struct Case {
        const char* bytes;
        int used;
        char16_t character;
    } cases[] = {
        {"\xED\xA0\x80", -1, 0},         // U+D800, the first high half
        {"\xED\xB0\x80", -1, 0},         // U+DC00, the first low half
        {"\xED\xBF\xBF", -1, 0},         // U+DFFF
        {"\xED\x9F\xBF", 3, u'\uD7FF'},  // the last character before them
        {"\xEE\x80\x80", 3, u'\uE000'},  // the first after them
    };
    for (const Case& c : cases) {
        char16_t out = 0;
        EXPECT_EQ(DecodeUtf8Char(&out, c.bytes, 3), c.used) << c.bytes;
        if (c.used > 0) {
            EXPECT_EQ(out, c.character);
        }
    }
    char16_t back[4] = {};
    // The character decoded before the bad sequence stays in the output.
    EXPECT_LT(Utf8ToWide("A\xED\xA0\x80", back, 4), 0);
    EXPECT_EQ(std::u16string(back), u"A");
}

TEST(Utf8, StopsAtInvalidSequence) {
    char16_t back[8] = {};
    // The literal is split because C is a hex digit and would otherwise join the escape.
    EXPECT_LT(Utf8ToWide("AB\xC0\x80"
                         "C",
                         back, 8),
              0);
    EXPECT_EQ(std::u16string(back), u"AB");
}
