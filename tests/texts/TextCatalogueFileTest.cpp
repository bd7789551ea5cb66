/*
 * Tests the catalogue generator on small in-memory files. ParseCatalogue turns one file into
 * entries or stops at the first fault, ResolveSameAs then copies entries between parsed tables,
 * and EmitCatalogueSource writes the text pool and the offsets. Faults are compared as whole
 * messages, so rewording one in the generator means changing it here too.
 */
#include "tools/textgen/TextCatalogueFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using textgen::ParseCatalogue;

TEST(TextCatalogueFileTest, ReadsTextsCommentsAndEscapes) {
    textgen::CatalogueFile file =
        ParseCatalogue("t.txt", "# comment\n0\tOK\n\n2\tA\\rB\\\\C\\n\r\n5\t\n7\tÀ€\xf0\x9f\x98\x80\n");
    ASSERT_TRUE(file.error.empty()) << file.error;
    ASSERT_EQ(file.entries.size(), 4u);
    EXPECT_EQ(file.entries[0].text, u"OK");
    EXPECT_EQ(file.entries[1].id, 2);
    EXPECT_EQ(file.entries[1].text, u"A\rB\\C\n");
    // An id followed by a TAB and nothing else is an entry with an empty text, which differs from
    // an id that is not listed.
    EXPECT_EQ(file.entries[2].text, u"");
    EXPECT_EQ(file.entries[3].text, u"À€\U0001F600");
    EXPECT_EQ(file.entries[3].line, 6);
}

TEST(TextCatalogueFileTest, ByteOrderMarkIsSkipped) {
    // The literal is split after the mark because a hex escape takes every hex digit that follows,
    // so the 3 would otherwise become part of \xbf.
    textgen::CatalogueFile file = ParseCatalogue("t.txt",
                                                 "\xef\xbb\xbf"
                                                 "3\tX\n");
    ASSERT_TRUE(file.error.empty()) << file.error;
    EXPECT_EQ(file.entries[0].id, 3);
}

TEST(TextCatalogueFileTest, FaultsNameFileAndLine) {
    struct Case {
        const char* contents;
        const char* error;
    };
    // One character over the limit of 112 and exactly at it. Both strings must outlive the table
    // below, which keeps only a pointer into the first.
    const std::string tooLong = "1\t" + std::string(113, 'A') + "\n";
    const std::string longest = "1\t" + std::string(112, 'A') + "\n";
    // The four UTF-8 faults each reach a different check: \xc3 lacks its second byte, \xc0\xaf
    // spells 0x2f in two bytes where one is enough, \xed\xa0\x80 gives the surrogate 0xd800, and
    // \xf4\x90\x80\x80 gives 0x110000, just above the last code point 0x10ffff.
    const Case cases[] = {
        {"0\tA\n894\tB\n", "t.txt:2: id 894 is outside 0 to 893"},
        {"0\tA\n0\tB\n", "t.txt:2: id 0 is listed twice"},
        {"5\tA\n# note\n4\tB\n", "t.txt:3: id 4 follows id 5 (ids must ascend)"},
        {"-1\tA\n", "t.txt:1: the id \"-1\" is not a number"},
        {"12 A\n", "t.txt:1: no TAB between the id and the text"},
        {"1\tA\\tB\n", "t.txt:1: unknown escape \\t (only \\r, \\n and \\\\ are escapes)"},
        {"1\tAB\\\n", "t.txt:1: backslash at the end of the text (write \\\\ for a backslash)"},
        {"1\t\xc3\n", "t.txt:1: the text is not valid UTF-8"},
        {"1\t\xc0\xaf\n", "t.txt:1: the text is not valid UTF-8"},
        {"1\t\xed\xa0\x80\n", "t.txt:1: the text is not valid UTF-8"},
        {"1\t\xf4\x90\x80\x80\n", "t.txt:1: the text is not valid UTF-8"},
        {"1\tA\x01"
         "B\n",
         "t.txt:1: control character 1 in the text"},
        {tooLong.c_str(), "t.txt:1: the text has 113 UTF-16 characters, more than 112"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCatalogue("t.txt", c.contents).error, c.error) << c.contents;
    EXPECT_TRUE(ParseCatalogue("t.txt", longest).error.empty());
}

TEST(TextCatalogueFileTest, CharactersAboveTheBasicPlaneCountTwice) {
    std::string text = "1\t";
    // Each of these characters is four bytes in UTF-8 and a surrogate pair in UTF-16, so 57 of
    // them count as 114. The limit applies to UTF-16 units, neither to bytes nor to visible
    // characters.
    for (int i = 0; i < 57; ++i) text += "\xf0\x9f\x98\x80";
    EXPECT_EQ(ParseCatalogue("t.txt", text).error, "t.txt:1: the text has 114 UTF-16 characters, more than 112");
}

TEST(TextCatalogueFileTest, MissingIdsTakeTheEnglishText) {
    std::vector<textgen::CatalogueFile> tables(2);
    tables[0] = ParseCatalogue("e.txt", "0\tA\n1\tB\n");
    tables[1] = ParseCatalogue("f.txt", "1\tC\n");
    std::string source = textgen::EmitCatalogueSource(tables);
    // English's texts, then the other table's own; its id 0 starts where English's does.
    EXPECT_NE(source.find("const char16_t CataloguePool[] = {\n    65,0,66,0,67,0,\n};"), std::string::npos) << source;
    // Offsets count the terminating zeros: A is at 0, B at 2 and C at 4. Table 1 starts as a copy
    // of table 0's offsets and replaces only id 1, giving 0 and 4.
    EXPECT_NE(source.find("    { // table 0\n        0,2,"), std::string::npos) << source;
    EXPECT_NE(source.find("    { // table 1\n        0,4,"), std::string::npos) << source;
}

TEST(TextCatalogueFileTest, SameAsTakesTheTextsOfTheNamedTable) {
    std::vector<textgen::CatalogueFile> tables = {
        ParseCatalogue("00_e.txt", "0\tA\n1\tB\n"),
        ParseCatalogue("01_p.txt", "1\tC\n"),
        ParseCatalogue("02_b.txt", "# same texts\n@same-as 01_p.txt\n\n"),
    };
    ASSERT_TRUE(tables[2].error.empty()) << tables[2].error;
    EXPECT_EQ(tables[2].sameAs, "01_p.txt");
    std::string error;
    // The names must be in the same order as the tables, since the index at which a name is found
    // is used to pick the table.
    ASSERT_TRUE(textgen::ResolveSameAs(tables, {"00_e.txt", "01_p.txt", "02_b.txt"}, error)) << error;
    // Only the named table's own entries are copied. Id 0 is still missing here and takes the
    // English text when the source is emitted.
    ASSERT_EQ(tables[2].entries.size(), 1u);
    EXPECT_EQ(tables[2].entries[0].id, 1);
    EXPECT_EQ(tables[2].entries[0].text, u"C");
}

TEST(TextCatalogueFileTest, SameAsFaults) {
    struct Case {
        const char* contents;
        const char* error;
    };
    // The first case has neither the space nor a file name after the directive. Entries and a
    // directive exclude each other in either order, and the line reported is the one that came
    // second.
    const Case cases[] = {
        {"@same-as\n", "t.txt:1: unknown directive (only \"@same-as <file>\" is one)"},
        {"@include x.txt\n", "t.txt:1: unknown directive (only \"@same-as <file>\" is one)"},
        {"1\tA\n@same-as p.txt\n", "t.txt:2: a table that is \"@same-as\" another lists nothing else"},
        {"@same-as p.txt\n1\tA\n", "t.txt:2: a table that is \"@same-as\" another lists nothing else"},
        {"@same-as p.txt\n@same-as q.txt\n", "t.txt:2: a table that is \"@same-as\" another lists nothing else"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCatalogue("t.txt", c.contents).error, c.error) << c.contents;

    const std::vector<std::string> names = {"00_e.txt", "01_p.txt", "02_b.txt"};
    struct Resolve {
        const char* second;
        const char* third;
        const char* error;
    };
    // A name has to match another file, not the table itself, and that file must hold its own
    // texts. In the last case 01_p.txt has already received its entries, but its sameAs is still
    // set, so the chain is refused.
    const Resolve resolves[] = {
        {"1\tC\n", "@same-as 09_x.txt\n", "02_b.txt: \"@same-as 09_x.txt\" names no other catalogue file"},
        {"1\tC\n", "@same-as 02_b.txt\n", "02_b.txt: \"@same-as 02_b.txt\" names no other catalogue file"},
        {"@same-as 00_e.txt\n", "@same-as 01_p.txt\n",
         "02_b.txt: \"@same-as 01_p.txt\" names a file that is itself \"@same-as\" another"},
    };
    for (const Resolve& r : resolves) {
        std::vector<textgen::CatalogueFile> tables = {ParseCatalogue("00_e.txt", "0\tA\n"),
                                                      ParseCatalogue("01_p.txt", r.second),
                                                      ParseCatalogue("02_b.txt", r.third)};
        std::string error;
        EXPECT_FALSE(textgen::ResolveSameAs(tables, names, error));
        EXPECT_EQ(error, r.error);
    }
}

}  // namespace
