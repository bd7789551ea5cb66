#include "forms/WideFormat.h"

#include <gtest/gtest.h>

namespace {

struct OneCase {
    const char* conversion;
    FormatArg arg;
    const char16_t* expected;
};

TEST(WideFormatTest, ConversionsOfTheTables) {
    const OneCase cases[] = {
        {"-5d", 42, u"42   "},
        {"5d", -42, u"  -42"},
        {"02d", 7, u"07"},
        {"02d", 123, u"123"},
        {"5.1f", 3.14159, u"  3.1"},
        {"-5.1f", 2.25, u"2.2  "},
        {"-5.3f", 1.5, u"1.500"},
        {".2f", 0.005, u"0.01"},
        {"-10s", u"ABC", u"ABC       "},
        {"ls", u"PASSWORD", u"PASSWORD"},
        {"4s", "ab", u"  ab"},
        {"c", u'P', u"P"},
        {"u", -1, u"4294967295"},
        {"05d", -42, u"-0042"},
        {".0f", 2.5, u"2"},
    };
    for (const OneCase& c : cases) {
        FormatSpec conv = ParseFormatSpec(c.conversion);
        EXPECT_EQ(FormatOne(conv, c.arg), std::u16string(c.expected)) << c.conversion;
    }
}

TEST(WideFormatTest, MismatchedArgumentsConvertInsteadOfMisreading) {
    EXPECT_EQ(FormatOne(ParseFormatSpec("d"), 12.9), u"12");
    EXPECT_EQ(FormatOne(ParseFormatSpec("5.1f"), 3), u"  3.0");
    EXPECT_EQ(FormatOne(ParseFormatSpec("s"), 3), u"");
    EXPECT_EQ(FormatOne(ParseFormatSpec("d"), 1e300), u"9223372036854775807");
}

TEST(WideFormatTest, InvalidConversionsAreRecognised) {
    EXPECT_EQ(ParseFormatSpec("5.1q").conversion, 0);
    EXPECT_EQ(ParseFormatSpec("").conversion, 0);
    EXPECT_EQ(ParseFormatSpec(nullptr).conversion, 0);
    int used = 0;
    EXPECT_EQ(ParseFormatSpec("-10s tail", &used).conversion, 's');
    EXPECT_EQ(used, 4);
}

TEST(WideFormatTest, RangeMessagePattern) {
    std::u16string text =
        WideFormat(u"INPUT PARAMETER %ls IS WRONG.\rIT MUST BE BETWEEN %.2f AND %.2f.", {u"WBC", 0.0, 500.0});
    EXPECT_EQ(text, u"INPUT PARAMETER WBC IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 500.00.");
    EXPECT_EQ(WideFormat(u"100%% %d", {5}), u"100% 5");
    EXPECT_EQ(WideFormat(u"%d and %d", {1}), u"1 and ");
    EXPECT_EQ(WideFormat(u"%ls", {static_cast<const char16_t*>(nullptr)}), u"");
}

TEST(WideFormatTest, IntoABufferKeepsTheTerminator) {
    char16_t buffer[6];
    EXPECT_EQ(WideFormatInto(buffer, 6, u"%d", {1234567}), 5u);
    EXPECT_EQ(std::u16string(buffer), u"12345");
    EXPECT_EQ(WideFormatInto(buffer, 0, u"%d", {1}), 0u);
}

TEST(WideFormatTest, NonFiniteValuesAreWrittenNotCrashed) {
    EXPECT_EQ(FormatOne(ParseFormatSpec("5.1f"), 1.0 / 0.0), u"  inf");
    EXPECT_EQ(FormatOne(ParseFormatSpec("f"), -1e30).substr(0, 4), u"-100");
}

}  // namespace
