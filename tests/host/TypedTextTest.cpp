/*
 * Checks the conversion of typed UTF-8 to 16-bit characters: a character beyond U+FFFF is left
 * out, while an invalid byte gives U+FFFD.
 */
#include "host/TypedText.h"

#include <gtest/gtest.h>

TEST(TypedTextTest, KeepsTheBasicPlaneOnly) {
    struct Case {
        const char* utf8;
        std::u16string characters;
    } cases[] = {
        {"a", u"a"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xD0\xAF\xE4\xB8\x80", u"\u042F\u4E00"},
        {"x\xF0\x9F\x98\x80y", u"xy"},  // U+1F600 has no key
        {"\xFF", u"\uFFFD"},
        {"", u""},
    };
    for (const Case& c : cases) EXPECT_TRUE(TypedCharacters(c.utf8) == c.characters) << c.utf8;
}
