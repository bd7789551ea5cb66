#include "texts/TextIds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "texts/TextCatalogue.h"

namespace {

// The header is kept by hand: every declaration must follow the one pattern, the ids must rise
// from line to line (so that no id has two names and additions land in one place), and each id
// must be a text of the English table.
TEST(TextIdsTest, OneNameForEachIdSortedAndInTheCatalogue) {
    std::ifstream header(KORVEX_TEXT_IDS_HEADER);
    ASSERT_TRUE(header.is_open()) << KORVEX_TEXT_IDS_HEADER;
    const std::regex declaration(R"(inline constexpr int16_t (TEXT_[A-Z0-9_]+) = (\d+);)");
    std::string line;
    std::string previousName;
    int previous = -1;
    int count = 0;
    while (std::getline(header, line)) {
        if (line.rfind("inline", 0) != 0) continue;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, declaration)) << line;
        const int id = std::stoi(match[2].str());
        EXPECT_GT(id, previous) << match[1] << " follows " << previousName;
        ASSERT_LT(id, MessageCount) << match[1];
        EXPECT_NE(LanguageTextTables[0][id][0], u'\0') << match[1] << " has no English text";
        previous = id;
        previousName = match[1];
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
