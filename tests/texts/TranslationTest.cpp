// The translated tables keep what the program relies on in every text: the format
// directives, the line breaks and caption separators, and a length that fits the
// field the English text fills.
#include "texts/TextCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr int Chinese = 2;
constexpr int Portuguese = 10;
constexpr int Brazilian = 12;
constexpr int Spare = 14;
constexpr int FirstLanguageName = 376;
constexpr int LastLanguageName = 392;
// The language names fill the language combo of the login form, 72 pixels wide.
constexpr std::size_t LanguageNameWidth = 12;
constexpr std::size_t ShortText = 30;
constexpr std::size_t LineWidth = 38;

std::u16string Text(int language, int id) { return CatalogueText(language, id); }

std::string Printable(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c == u'\r') out += "\\r";
        else if (c == u'\n') out += "\\n";
        else if (c < 0x80) out += static_cast<char>(c);
        else out += "\\u" + std::to_string(static_cast<unsigned>(c));
    }
    return out;
}

// The printf directives in their order: "%", flags, width, precision, length
// modifiers and the conversion letter; "%%" is a literal and not listed.
std::vector<std::u16string> Directives(const std::u16string& text) {
    std::vector<std::u16string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') continue;
        if (i + 1 < text.size() && text[i + 1] == u'%') {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        auto within = [&](std::u16string_view set) {
            return end < text.size() && set.find(text[end]) != std::u16string_view::npos;
        };
        while (within(u"-+ #0")) ++end;
        while (within(u"0123456789*")) ++end;
        if (within(u".")) {
            ++end;
            while (within(u"0123456789*")) ++end;
        }
        while (within(u"hlLqjzt")) ++end;
        if (within(u"diouxXeEfFgGaAcspn")) found.push_back(text.substr(i, end + 1 - i));
        i = end;
    }
    return found;
}

std::size_t Count(const std::u16string& text, char16_t c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

bool IsIdeograph(char16_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xffef);
}

// The width on screen in 6-pixel cells: an ideograph is 12 pixels wide.
std::size_t Cells(int language, const std::u16string& text) {
    std::size_t cells = 0;
    for (char16_t c : text) {
        if (c != u'\n') cells += language == Chinese && IsIdeograph(c) ? 2 : 1;
    }
    return cells;
}

std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines(1);
    for (char16_t c : text) {
        if (c == u'\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

TEST(TranslationTest, EveryTextKeepsDirectivesBreaksAndSeparators) {
    for (int language = 1; language <= 13; ++language) {
        for (int id = 0; id < MessageCount; ++id) {
            const std::u16string english = Text(0, id);
            const std::u16string text = Text(language, id);
            SCOPED_TRACE("table " + std::to_string(language) + " id " + std::to_string(id) + " \"" + Printable(text) +
                         "\"");
            if (!english.empty()) {
                EXPECT_FALSE(text.empty());
            }
            EXPECT_EQ(Directives(text), Directives(english));
            EXPECT_EQ(Count(text, u'\r'), Count(english, u'\r'));
            EXPECT_EQ(Count(text, u'\n'), Count(english, u'\n'));
            EXPECT_EQ(Count(text, u'|'), Count(english, u'|'));
            EXPECT_LE(text.size(), static_cast<std::size_t>(MaxTextLength));
        }
    }
}

TEST(TranslationTest, DirectivesAreFoundInOrder) {
    EXPECT_EQ(Directives(u"AT %d%% OF %-8.2f, %ls \"%02d\" %u/%u 0x%x"),
              (std::vector<std::u16string>{u"%d", u"%-8.2f", u"%ls", u"%02d", u"%u", u"%u", u"%x"}));
    EXPECT_TRUE(Directives(u"100 % SURE %%").empty());
}

// A short text fills a field no wider than the English one; a longer message sits
// in a box, where a translation may be a fifth longer but each line must fit the box.
TEST(TranslationTest, EveryTextFitsTheFieldOfTheEnglishOne) {
    for (int language = 1; language <= 13; ++language) {
        for (int id = 0; id < MessageCount; ++id) {
            const std::u16string english = Text(0, id);
            const std::u16string text = Text(language, id);
            SCOPED_TRACE("table " + std::to_string(language) + " id " + std::to_string(id) + " \"" + Printable(text) +
                         "\" against \"" + Printable(english) + "\"");
            const std::size_t width = Cells(language, text);
            const std::size_t englishWidth = Cells(0, english);
            if (id >= FirstLanguageName && id <= LastLanguageName) {
                EXPECT_LE(width, LanguageNameWidth);
            } else if (englishWidth <= ShortText) {
                EXPECT_LE(width, englishWidth);
            } else {
                EXPECT_LE(width, englishWidth * 6 / 5 + 1);
                const std::vector<std::u16string> lines = Lines(text);
                const std::vector<std::u16string> englishLines = Lines(english);
                for (std::size_t k = 0; k < lines.size() && k < englishLines.size(); ++k)
                    EXPECT_LE(Cells(language, lines[k]), std::max(LineWidth, Cells(0, englishLines[k])))
                        << "line " << k + 1;
            }
        }
    }
}

TEST(TranslationTest, AlphabetsAndTheBlankMessageAreTheSameInEveryTable) {
    std::vector<int> ids = {743};
    for (int id = 355; id <= 369; ++id) ids.push_back(id);
    for (int language = 1; language < LanguageCount; ++language) {
        for (int id : ids) EXPECT_EQ(Text(language, id), Text(0, id)) << "table " << language << " id " << id;
    }
}

TEST(TranslationTest, BrazilianIsPortugueseAndTheSpareIsEnglish) {
    for (int id = 0; id < MessageCount; ++id) {
        EXPECT_EQ(Text(Brazilian, id), Text(Portuguese, id)) << "id " << id;
        EXPECT_EQ(Text(Spare, id), Text(0, id)) << "id " << id;
    }
}

}  // namespace
