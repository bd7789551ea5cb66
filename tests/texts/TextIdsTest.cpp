#include "texts/TextIds.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>

#include "texts/TextCatalogue.h"

namespace {

// A declaration line "inline constexpr int16_t TEXT_NAME = 123;" and nothing else: its name and
// its id, or false.
bool ReadDeclaration(const std::string& line, std::string& name, int& id) {
    const std::string start = "inline constexpr int16_t TEXT_";
    if (line.rfind(start, 0) != 0) return false;
    size_t at = start.size() - 5;
    size_t end = at + 5;
    while (end < line.size() && (std::isupper(static_cast<unsigned char>(line[end])) ||
                                 std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '_'))
        ++end;
    if (end == at + 5 || line.compare(end, 3, " = ") != 0) return false;
    name = line.substr(at, end - at);
    size_t digits = end + 3, last = digits;
    while (last < line.size() && std::isdigit(static_cast<unsigned char>(line[last]))) ++last;
    if (last == digits || last - digits > 5 || line.compare(last, std::string::npos, ";") != 0) return false;
    id = std::stoi(line.substr(digits, last - digits));
    return true;
}

// The header is kept by hand: every declaration must follow the one pattern, the ids must rise
// from line to line (so that no id has two names and additions land in one place), and each id
// must be a text of the English table.
TEST(TextIdsTest, OneNameForEachIdSortedAndInTheCatalogue) {
    std::ifstream header(KORVEX_TEXT_IDS_HEADER);
    ASSERT_TRUE(header.is_open()) << KORVEX_TEXT_IDS_HEADER;
    std::string line;
    std::string previousName;
    int previous = -1;
    int count = 0;
    while (std::getline(header, line)) {
        if (line.rfind("inline", 0) != 0) continue;
        std::string name;
        int id = 0;
        ASSERT_TRUE(ReadDeclaration(line, name, id)) << line;
        EXPECT_GT(id, previous) << name << " follows " << previousName;
        ASSERT_LT(id, MessageCount) << name;
        EXPECT_NE(LanguageTextTables[0][id][0], u'\0') << name << " has no English text";
        previous = id;
        previousName = name;
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
