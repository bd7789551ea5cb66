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
    const std::string start = "inline constexpr int16_t ";
    const std::string namePrefix = "TEXT_";
    if (line.rfind(start + namePrefix, 0) != 0) return false;
    // From at, the characters that pass, up to the line's end.
    auto scan = [&](size_t at, auto passes) {
        while (at < line.size() && passes(static_cast<unsigned char>(line[at]))) ++at;
        return at;
    };
    const size_t nameStart = start.size();
    const size_t nameEnd = scan(nameStart + namePrefix.size(),
                                [](unsigned char c) { return std::isupper(c) || std::isdigit(c) || c == '_'; });
    if (nameEnd == nameStart + namePrefix.size() || line.compare(nameEnd, 3, " = ") != 0) return false;
    const size_t digits = nameEnd + 3;
    const size_t digitsEnd = scan(digits, [](unsigned char c) { return std::isdigit(c) != 0; });
    if (digitsEnd == digits || digitsEnd - digits > 5 || line.compare(digitsEnd, std::string::npos, ";") != 0)
        return false;
    name = line.substr(nameStart, nameEnd - nameStart);
    id = std::stoi(line.substr(digits, digitsEnd - digits));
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
        EXPECT_NE(CatalogueText(0, id)[0], u'\0') << name << " has no English text";
        previous = id;
        previousName = name;
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
