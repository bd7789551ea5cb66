/*
 * Tests a printf-like formatter for UTF-16 text whose arguments carry their own type.
 * ParseFormatSpec reads one conversion, FormatOne applies it to one argument, and WideFormat and
 * WideFormatInto run whole patterns. The last test compares FixedText, which writes decimals, with
 * std::to_chars over many values.
 */
#include "forms/WideFormat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct OneCase {
    const char* conversion;
    FormatArg arg;
    const char16_t* expected;
};

TEST(WideFormatTest, ConversionsOfTheTables) {
    // Exact ties go to the even digit, so 2.25 gives 2.2 and 2.5 gives 2. 0.005 is no tie: the
    // nearest double lies slightly above it, hence 0.01. A minus sign counts towards the width, so
    // -42 with 05d is -0042.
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
    // The argument's real type decides how it is read. 12.9 is truncated to 12, a number given to
    // s yields nothing, and 1e300 is clamped to the largest int64_t.
    EXPECT_EQ(FormatOne(ParseFormatSpec("d"), 12.9), u"12");
    EXPECT_EQ(FormatOne(ParseFormatSpec("5.1f"), 3), u"  3.0");
    EXPECT_EQ(FormatOne(ParseFormatSpec("s"), 3), u"");
    EXPECT_EQ(FormatOne(ParseFormatSpec("d"), 1e300), u"9223372036854775807");
}

TEST(WideFormatTest, InvalidConversionsAreRecognised) {
    EXPECT_EQ(ParseFormatSpec("5.1q").conversion, 0);
    EXPECT_EQ(ParseFormatSpec("").conversion, 0);
    EXPECT_EQ(ParseFormatSpec(nullptr).conversion, 0);
    // The count runs up to and including the conversion letter: "-10s" is four characters, and the
    // tail is left to the caller.
    int used = 0;
    EXPECT_EQ(ParseFormatSpec("-10s tail", &used).conversion, 's');
    EXPECT_EQ(used, 4);
}

TEST(WideFormatTest, RangeMessagePattern) {
    std::u16string text =
        WideFormat(u"INPUT PARAMETER %ls IS WRONG.\rIT MUST BE BETWEEN %.2f AND %.2f.", {u"WBC", 0.0, 500.0});
    EXPECT_EQ(text, u"INPUT PARAMETER WBC IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 500.00.");
    EXPECT_EQ(WideFormat(u"100%% %d", {5}), u"100% 5");
    // A conversion without an argument writes nothing, so the pattern's fixed text stays.
    EXPECT_EQ(WideFormat(u"%d and %d", {1}), u"1 and ");
    EXPECT_EQ(WideFormat(u"%ls", {static_cast<const char16_t*>(nullptr)}), u"");
}

TEST(WideFormatTest, IntoABufferKeepsTheTerminator) {
    char16_t buffer[6];
    // Six places hold five characters and the terminator, and the return value counts only the
    // characters. With a size of 0 nothing may be written.
    EXPECT_EQ(WideFormatInto(buffer, 6, u"%d", {1234567}), 5u);
    EXPECT_EQ(std::u16string(buffer), u"12345");
    EXPECT_EQ(WideFormatInto(buffer, 0, u"%d", {1}), 0u);
}

TEST(WideFormatTest, NonFiniteValuesAreWrittenNotCrashed) {
    EXPECT_EQ(FormatOne(ParseFormatSpec("5.1f"), 1.0 / 0.0), u"  inf");
    EXPECT_EQ(FormatOne(ParseFormatSpec("f"), -1e30).substr(0, 4), u"-100");
}

// The short decimals are worked out in integers; they must give what the library gives, ties to
// even included, for any value: halves and near-halves, whole numbers, tiny and huge values.
TEST(WideFormatTest, FixedTextWritesWhatTheLibraryWrites) {
    std::vector<double> values = {0.0,    -0.0,  0.5,      1.5,   2.5,   0.125, 0.375,
                                  2.25,   0.005, 1e-320,   1e-30, 0.049, 0.051, 4503599627370495.5,
                                  9.1e15, 1e300, 123.4567, 99.995};
    // The fixed seed makes each run test the same values, so a failure can be repeated.
    uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // Shifting by 11 leaves 53 bits, and dividing by 2^53 maps them into 0 to 1 before scaling
        // to 1000.
        const float f = static_cast<float>(static_cast<double>(state >> 11) / 9007199254740992.0 * 1000.0);
        values.push_back(f);
        values.push_back(-f / 1000.0f);
        values.push_back(std::ldexp(static_cast<double>(state >> 20), -static_cast<int>(state % 60)));
    }
    for (double value : values) {
        for (int precision = 0; precision <= 4; ++precision) {
            char expected[400];
            std::size_t n = 0;
            // The sign is taken from the sign bit, so -0.0 and small negatives that round to zero
            // keep their minus: -0.0 with no decimals is "-0".
            if (std::signbit(value)) expected[n++] = '-';
            std::to_chars_result r = std::to_chars(expected + n, expected + sizeof expected, std::fabs(value),
                                                   std::chars_format::fixed, precision);
            char got[400];
            const std::size_t count = FixedText(got, sizeof got, value, precision);
            ASSERT_EQ(std::string(got, count), std::string(expected, r.ptr)) << value << " " << precision;
        }
    }
}

}  // namespace
