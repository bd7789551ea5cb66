/*
 * Table tests for two parsers that read a number from the start of a UTF-16 text and ignore what
 * follows it. Each returns whether a number was found and hands it back through its second
 * argument.
 */
#include "forms/NumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, RealsAsPercentFReadsThem) {
    struct Case {
        const char16_t* text;
        bool ok;
        double value;
    };
    // 1e39 would fit a double but is refused, being above the largest float, about 3.4e38. A comma
    // ends the number, so "1,5" gives 1.
    const Case cases[] = {
        {u"12.5", true, 12.5}, {u"  -3", true, -3.0}, {u"+4.25x", true, 4.25}, {u"12abc", true, 12.0},
        {u"1e2", true, 100.0}, {u".5", true, 0.5},    {u"abc", false, 0},      {u"", false, 0},
        {u"nan", false, 0},    {u"inf", false, 0},    {u"-inf", false, 0},     {u"1e39", false, 0},
        {u"+-1", false, 0},    {u"1,5", true, 1.0},
    };
    for (const Case& c : cases) {
        double value = -99;
        EXPECT_EQ(ParseLeadingReal(c.text, value), c.ok) << static_cast<int>(c.text[0]);
        // The value is compared only on success; what a refused text leaves in it is not fixed
        // here.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
    double value = 0;
    EXPECT_FALSE(ParseLeadingReal(nullptr, value));
}

TEST(NumberTextTest, IntegersAsPercentDReadsThemWithoutOverflow) {
    struct Case {
        const char16_t* text;
        bool ok;
        int32_t value;
    };
    // 2147483648 is one more than an int32_t holds and is refused, neither wrapped nor clamped.
    const Case cases[] = {
        {u"42", true, 42},
        {u" -7", true, -7},
        {u"+9", true, 9},
        {u"12abc", true, 12},
        {u"2147483647", true, 2147483647},
        {u"2147483648", false, 0},
        {u"99999999999999999999", false, 0},
        {u"x1", false, 0},
        {u"-", false, 0},
        {u"3.9", true, 3},
    };
    for (const Case& c : cases) {
        int32_t value = -99;
        EXPECT_EQ(ParseLeadingInteger(c.text, value), c.ok);
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

}  // namespace
