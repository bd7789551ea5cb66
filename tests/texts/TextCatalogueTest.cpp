/*
 * Checks the compiled catalogue itself, as opposed to the generator that makes it. The quoted
 * texts are read with the generator's own parser, so both sides have had the same escapes and
 * UTF-8 decoding applied before they are compared.
 */
#include "texts/TextCatalogue.h"
#include "tools/textgen/TextCatalogueFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty string, which parses without an error; the minimum
// entry count in the first test is what catches that.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) out += static_cast<char>(c);
        else out += "\\u" + std::to_string(static_cast<unsigned>(c));
    }
    return out;
}

// Every text that a screen, box, table or printout quotes with its id is the
// English table's text, character for character.
TEST(TextCatalogueTest, EnglishHoldsEveryQuotedText) {
    textgen::CatalogueFile quoted = textgen::ParseCatalogue(KORVEX_QUOTED_TEXTS, ReadFile(KORVEX_QUOTED_TEXTS));
    ASSERT_TRUE(quoted.error.empty()) << quoted.error;
    ASSERT_GT(quoted.entries.size(), 600u);
    // CatalogueText does no range check, but the parser has already refused any id above 893.
    for (const textgen::CatalogueEntry& entry : quoted.entries)
        EXPECT_EQ(std::u16string(CatalogueText(0, entry.id)), entry.text)
            << "id " << entry.id << " should be \"" << Utf8(entry.text) << "\"";
}

TEST(TextCatalogueTest, EveryTableHoldsEveryIdWithinTheLengthLimit) {
    for (int language = 0; language < LanguageCount; ++language) {
        for (int id = 0; id < MessageCount; ++id) {
            const char16_t* text = CatalogueText(language, id);
            ASSERT_NE(text, nullptr) << "table " << language << " id " << id;
            EXPECT_LE(std::u16string(text).size(), static_cast<std::size_t>(MaxTextLength))
                << "table " << language << " id " << id;
        }
    }
}

TEST(TextCatalogueTest, RomanianDiffersFromEnglishOnlyInItsName) {
    for (int id = 0; id < MessageCount; ++id) {
        // Id 389 is the Romanian language's own name, the one text for which the two tables must
        // differ.
        bool same = std::u16string(CatalogueText(11, id)) == CatalogueText(0, id);
        EXPECT_EQ(same, id != 389) << "id " << id;
    }
}

TEST(TextCatalogueTest, EscapesBecomeControlCharacters) {
    EXPECT_EQ(std::u16string(CatalogueText(0, 506)), u"ACCESS DENIED.\rYOU ARE NOT ALLOWED TO ACCESS TO THIS MENU.");
    EXPECT_EQ(std::u16string(CatalogueText(0, 291)), u"BACKUP: PARTIAL NUM DELETED.\r\n");
}

}  // namespace
