/*
 * Checks the built-in fonts against the characters that the message catalogues and keyboards use,
 * and checks the tables that drawing reads. CatalogueCharacters gathers the characters from the
 * text files, and MetCharacters adds the keyboard letters and printable ASCII. Width and Glyph
 * unpack a page's offsets and bits, so that later tests can compare glyphs as rows of '#' and '.'.
 * The first tests cover presence and page layout, the later ones the ink, legibility and likeness
 * of the glyphs.
 */
#include "resources/Fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Decides which page height a character belongs to: the chain must draw these from its 12-pixel
// pages and the others from the 8-pixel ones. U+4E00 is wide, U+0410 is not.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3040 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

// Decodes UTF-8; a malformed sequence gives U+FFFD, which no page covers, so the test names it.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 0xD0 one, 0xE4 two, 0xF0 three. A stray
        // continuation byte such as 0x80 fits no case and gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // i + extra is the index of the sequence's last byte, so this also catches a sequence cut
        // off by the end of the line. One byte is skipped and decoding resumes at the next.
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes. For 0xD0 0x90 that leaves 0x10, and the loop makes (0x10 << 6) | 0x10 = 0x410.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// Every character of every catalogue line's text, with the place it first appears.
std::map<char32_t, std::string> CatalogueCharacters() {
    std::map<char32_t, std::string> used;
    const std::filesystem::path dir = KORVEX_TEXTS_DIR;
    // A missing directory is no error here; the callers get an empty map.
    if (!std::filesystem::is_directory(dir)) {
        return used;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Takes names made of two digits, an underscore and the rest, ending in .txt, such as
        // "07_menu.txt".
        if (entry.path().extension() != ".txt" || name.size() < 4 || !isdigit(name[0]) || !isdigit(name[1]) ||
            name[2] != '_') {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // Blank lines, comments and lines without a tab carry no text; in the others the text
            // is what follows the first tab.
            if (line.empty() || line[0] == '#' || line.find('\t') == std::string::npos) {
                continue;
            }
            const std::u32string text = DecodeUtf8(line.substr(line.find('\t') + 1));
            for (std::size_t i = 0; i < text.size(); ++i) {
                char32_t c = text[i];
                if (c == U'\\' && i + 1 < text.size()) {
                    // The character after the backslash is consumed too, so the "r" of "\r" is not
                    // counted as used. The 0 put in its place falls to the test below, as does a
                    // real carriage return at the end of a line.
                    c = text[++i] == U'\\' ? U'\\' : 0;  // "\r" and the like are never drawn.
                }
                if (c >= 0x20 && c != 0x7F) {
                    // emplace leaves an existing entry alone, which is what keeps the first place.
                    used.emplace(c, name + ":" + std::to_string(number));
                }
            }
        }
    }
    return used;
}

std::vector<const PegFontRecord*> Pages(const PegFontRecord* chain) {
    std::vector<const PegFontRecord*> pages;
    for (const PegFontRecord* p = chain; p != nullptr; p = p->next) {
        pages.push_back(p);
    }
    return pages;
}

// A page has one offset more than it has characters, and a glyph's columns run from its own offset
// up to the next one. Equal offsets mean no glyph, width 0. The character must lie within first to
// last, or the read leaves the table.
int Width(const PegFontRecord* page, unsigned ch) {
    return page->offsets[ch - page->first + 1] - page->offsets[ch - page->first];
}

// The strings may repeat letters: that costs a second look in the coverage test and vanishes in
// MetCharacters' set.
const char16_t* const Alphabets[] = {
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
    u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ",
    u"ÁÉÍÖÓÕÜÚŨ",
    u"ÀÈÉÌÎÍÒÓÙÚ",
    u"ABCDEFGHIJKLMNOPRSTUWYZĄĆĘŁŃÓŚŹŻ",
    u"ABCDEFGHIJLMNOPQRSTUVXZ",
    u"ÀÁÃÂÇÉÊÍKÒÓÔÕÚWY",
    u"ĂÂÎŞŢ",
    u"AÀBCDEÉFGHIÍJKLMNÑOÓPQRSTUÚŨVWXYZ",
};

struct NamedFont {
    const char* name;
    const PegFontRecord* font;
};
// The fonts that must hold every catalogue character. BoldFont8 and AsciiFont8 are left out
// because they end at 0xFF and 0x7F.
const NamedFont DrawingFonts[] = {
    {"MultilingualFontChain", &MultilingualFontChain},
    {"KitFont13", &KitFont13},
    {"KitFont16", &KitFont16},
};

}  // namespace

TEST(Fonts, EveryCatalogueCharacterHasAGlyph) {
    const auto used = CatalogueCharacters();
    if (used.empty()) {
        std::cout << "No message catalogue in " << KORVEX_TEXTS_DIR << "; only the fixed characters are checked.\n";
    }
    for (const auto& [ch, where] : used) {
        // The lookups take a char16_t. A larger character would be cut to 16 bits by the cast and
        // could pass on another character's glyph.
        ASSERT_LE(ch, 0xFFFFu) << where;
        for (const NamedFont& f : DrawingFonts) {
            EXPECT_GT(GlyphWidth(f.font, static_cast<char16_t>(ch)), 0)
                << f.name << " has no glyph for U+" << std::hex << static_cast<unsigned>(ch) << " (" << where
                << "); run tools/make_fonts.sh";
        }
        const PegFontRecord* page = FindGlyphPage(&MultilingualFontChain, static_cast<char16_t>(ch));
        ASSERT_NE(page, nullptr);
        // A glyph of the wrong height means that the character was put on the wrong kind of page,
        // even though it would draw.
        EXPECT_EQ(page->height, IsWide(ch) ? 12 : 8) << where;
    }
}

TEST(Fonts, KeyboardAlphabetsAndPrintableAsciiHaveGlyphs) {
    std::u16string fixed;
    for (const char16_t* a : Alphabets) {
        fixed += a;
    }
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        fixed += c;
    }
    for (const NamedFont& f : DrawingFonts) {
        for (char16_t c : fixed) {
            EXPECT_GT(GlyphWidth(f.font, c), 0) << f.name << " U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST(Fonts, IdeographPagesHoldExactlyTheIdeographsTheCataloguesUse) {
    // The sets are compared for equality, so a glyph that no catalogue uses any more fails the
    // test just as a missing one does.
    std::set<unsigned> expected;
    for (const auto& entry : CatalogueCharacters()) {
        if (IsWide(entry.first)) {
            expected.insert(entry.first);
        }
    }
    std::set<unsigned> held;
    for (const PegFontRecord* page : Pages(&MultilingualFontChain)) {
        if (page->height == 12) {
            for (unsigned c = page->first; c <= page->last; ++c) {
                // A page covers its whole range, but the characters in it without a glyph have
                // width 0 and do not count as held.
                if (Width(page, c) > 0) {
                    held.insert(c);
                }
            }
        }
    }
    EXPECT_EQ(held, expected) << "run tools/make_fonts.sh after a catalogue changes";
}

TEST(Fonts, MultilingualChainPagesInOrder) {
    // The pages' ranges may only have grown to take a further character.
    struct Expected {
        unsigned first, last, height, glyphWidth;
    };
    const Expected expected[] = {
        {0x8D7B, 0x9FB0, 12, 12}, {0x7852, 0x8D7A, 12, 12}, {0x6329, 0x7851, 12, 12},
        {0x4E00, 0x6328, 12, 12}, {0x3300, 0x33FE, 12, 12}, {0x0400, 0x0460, 8, 6},
        {0x0102, 0x017C, 8, 6},   {0x00B5, 0x00FC, 8, 6},   {0x0000, 0x007F, 8, 6},
    };
    const auto pages = Pages(&MultilingualFontChain);
    ASSERT_EQ(pages.size(), std::size(expected));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(pages[i]->first, expected[i].first);
        EXPECT_GE(pages[i]->last, expected[i].last);
        EXPECT_EQ(pages[i]->height, expected[i].height);
        for (unsigned c = pages[i]->first; c <= pages[i]->last; ++c) {
            const int w = Width(pages[i], c);
            // Each page has one glyph width; a character either fills it or is absent.
            EXPECT_TRUE(w == 0 || w == static_cast<int>(expected[i].glyphWidth)) << std::hex << c;
        }
        // A lookup stops at the first page that covers the character, so where two ranges
        // overlapped, the later page's glyphs would never be found.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_TRUE(pages[j]->last < pages[i]->first || pages[i]->last < pages[j]->first) << "overlaps " << j;
        }
    }
}

TEST(Fonts, PageRecordsAreWellFormed) {
    for (const PegFontRecord* font : {&MultilingualFontChain, &KitFont13, &KitFont16, &BoldFont8, &AsciiFont8}) {
        const auto pages = Pages(font);
        for (const PegFontRecord* page : pages) {
            SCOPED_TRACE(page->first);
            EXPECT_EQ(page->type, 1);
            EXPECT_EQ(page->descent, 0);
            EXPECT_EQ(page->ascent, page->height);
            ASSERT_LE(page->first, page->last);
            const unsigned count = page->last - page->first + 1u;
            // There are count + 1 offsets, the last being the end of the last glyph. One out of
            // order would give a negative width.
            EXPECT_TRUE(std::is_sorted(page->offsets, page->offsets + count + 1));
            // The last offset is the page's width in pixels, one bit each: 768 pixels need at
            // least 96 bytes a row.
            EXPECT_LE(page->offsets[count], page->bytesPerRow * 8u);
        }
    }
    EXPECT_EQ(KitFont13.height, 13);
    EXPECT_EQ(KitFont16.height, 16);
}

TEST(Fonts, SmallFontsCoverTheirRangesSixPixelsWide) {
    struct Case {
        const PegFontRecord* font;
        unsigned last;
    };
    for (const Case& c : {Case{&BoldFont8, 0xFF}, Case{&AsciiFont8, 0x7F}}) {
        EXPECT_EQ(c.font->first, 0u);
        EXPECT_EQ(c.font->last, c.last);
        EXPECT_EQ(c.font->height, 8);
        EXPECT_EQ(c.font->next, nullptr);
        for (unsigned ch = 0x20; ch <= c.last; ++ch) {
            // 0x7F to 0x9F are control characters, so their width is left open.
            if (ch < 0x7F || ch >= 0xA0) {
                EXPECT_EQ(Width(c.font, ch), 6) << std::hex << ch;
            }
        }
    }
}

TEST(Fonts, BoldStrokesAreTwoPixelsWide) {
    const PegFontRecord& f = BoldFont8;
    for (unsigned ch = 0x21; ch <= 0xFF; ++ch) {
        if (Width(&f, ch) == 0) {
            continue;
        }
        // Indexed by the character itself, which holds because BoldFont8 starts at 0.
        const unsigned x0 = f.offsets[ch];
        for (unsigned y = 0; y < f.height; ++y) {
            int run = 0;
            // Goes one column past the glyph, where "on" is false, so that a stroke touching the
            // right edge is ended and checked as well.
            for (unsigned x = 0; x <= 6; ++x) {
                const unsigned bit = x0 + x;
                // The leftmost pixel is the highest bit: bit 13 lies in byte 1, shifted down by 2.
                const bool on = x < 6 && ((f.rows[y * f.bytesPerRow + bit / 8] >> (7 - bit % 8)) & 1);
                if (on) {
                    ++run;
                } else {
                    // Only a run of exactly one pixel fails; 0 just means that the column before
                    // was blank too. The row ".##..#" fails at x = 6.
                    EXPECT_NE(run, 1) << "character " << std::hex << ch << " row " << y;
                    run = 0;
                }
            }
        }
    }
}

TEST(Fonts, FindGlyphPageTakesTheFirstCoveringPage) {
    const uint16_t offsetsB[] = {0, 0, 6, 6};  // 0x41 none, 0x42 6 wide, 0x43 none
    const uint16_t offsetsA[] = {0, 12, 12};   // 0x42 12 wide, 0x43 none
    const uint8_t rows[16] = {};
    // b comes before a because a links to it. The rows can stay blank, as only the lookup is
    // tested and nothing is drawn.
    const PegFontRecord b{1, 8, 0, 8, 1, 0x41, 0x43, offsetsB, nullptr, rows};
    const PegFontRecord a{1, 12, 0, 12, 2, 0x42, 0x43, offsetsA, &b, rows};
    struct Case {
        char16_t ch;
        const PegFontRecord* page;
        int width;
    };
    // 'B' is on both pages and must come from a, 12 wide. 'C' has no glyph, yet a covers it and is
    // returned with width 0, so the search does not go on to b. 'D' and '@' lie just outside both
    // ranges.
    const Case cases[] = {
        {u'A', &b, 0}, {u'B', &a, 12}, {u'C', &a, 0}, {u'D', nullptr, 0}, {u'@', nullptr, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindGlyphPage(&a, c.ch), c.page) << static_cast<char>(c.ch);
        EXPECT_EQ(GlyphWidth(&a, c.ch), c.width) << static_cast<char>(c.ch);
    }
    EXPECT_EQ(FindGlyphPage(nullptr, u'A'), nullptr);
}

namespace {

// The characters an operator can meet: the catalogues' texts, the keyboards' letters and what
// a hardware keyboard types (printable ASCII). Blanks are left out: they have no ink to compare.
std::set<char16_t> MetCharacters() {
    std::set<char16_t> met;
    for (const auto& entry : CatalogueCharacters())
        if (entry.first <= 0xFFFF) met.insert(static_cast<char16_t>(entry.first));
    for (const char16_t* a : Alphabets)
        for (; *a; ++a) met.insert(*a);
    for (char16_t c = 0x21; c < 0x7F; ++c) met.insert(c);
    met.erase(u' ');
    met.erase(u'\u00A0');
    return met;
}

// The glyph's rows, each as a string of '#' and '.'.
std::vector<std::string> Glyph(const PegFontRecord* page, char16_t c) {
    // A character without a glyph gives rows that are all empty strings, still one for each line
    // of the page's height.
    std::vector<std::string> rows(page->height);
    const int start = page->offsets[c - page->first];
    const int width = Width(page, c);
    for (int y = 0; y < page->height; ++y) {
        const uint8_t* row = page->rows + static_cast<std::size_t>(y) * page->bytesPerRow;
        // x counts pixels across the whole page row: x = 9 is byte 1, mask 0x40.
        for (int x = start; x < start + width; ++x) rows[y] += (row[x >> 3] & (0x80 >> (x & 7))) ? '#' : '.';
    }
    return rows;
}

// Starts with a line break, so that the glyph stands below the failure message with its columns
// aligned.
std::string Picture(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& row : rows) out += "\n  " + row;
    return out;
}

const NamedFont EveryFont[] = {
    {"MultilingualFontChain", &MultilingualFontChain},
    {"KitFont13", &KitFont13},
    {"KitFont16", &KitFont16},
    {"BoldFont8", &BoldFont8},
    {"AsciiFont8", &AsciiFont8},
};

// Capitals of the 8-pixel pages: Latin, Latin-1, Latin Extended-A and Cyrillic.
bool IsCapital(char16_t c) {
    // In Latin Extended-A capitals and small letters alternate, but the parity changes on the way:
    // U+0104 and U+015A are even capitals, U+0141 an odd one. 0xD7 is the multiplication sign, in
    // the midst of the Latin-1 capitals.
    return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
           (c >= 0x100 && c <= 0x137 && c % 2 == 0) || (c >= 0x139 && c <= 0x148 && c % 2 == 1) ||
           (c >= 0x14A && c <= 0x177 && c % 2 == 0) || c == 0x178 || c == 0x179 || c == 0x17B || c == 0x17D ||
           (c >= 0x400 && c <= 0x42F);
}

}  // namespace

TEST(Fonts, EveryPageTellsTheRowsItsGlyphsInk) {
    // Drawing trusts the table: a row it leaves out would lose ink.
    for (const NamedFont& f : EveryFont) {
        for (const PegFontRecord* page : Pages(f.font)) {
            ASSERT_NE(page->ink, nullptr) << f.name;
            for (unsigned c = page->first; c <= page->last; ++c) {
                // The inked rows as a half-open range: ink in rows 1 to 6 gives top 1 and end 7,
                // and blank rows between them count as inside. No glyph or no ink gives 0 and 0,
                // which the table must hold for those characters too.
                int top = 0, end = 0;
                if (Width(page, static_cast<char16_t>(c)) > 0) {
                    const std::vector<std::string> rows = Glyph(page, static_cast<char16_t>(c));
                    for (int y = 0; y < page->height; ++y) {
                        if (rows[y].find('#') == std::string::npos) continue;
                        // end stays 0 until the first inked row, so top is set just once.
                        if (end == 0) top = y;
                        end = y + 1;
                    }
                }
                const PegGlyphInk& ink = page->ink[c - page->first];
                EXPECT_EQ(ink.top, top) << f.name << " U+" << std::hex << c;
                EXPECT_EQ(ink.end, end) << f.name << " U+" << std::hex << c;
            }
        }
    }
}

TEST(Fonts, EveryNarrowGlyphHasItsRowsAByteEach) {
    // Drawing takes a narrow glyph from these bytes alone; a page of wide glyphs has none.
    for (const NamedFont& f : EveryFont) {
        for (const PegFontRecord* page : Pages(f.font)) {
            bool anyNarrow = false;
            for (unsigned c = page->first; c <= page->last; ++c) {
                const int width = Width(page, static_cast<char16_t>(c));
                if (width == 0 || width > 8) continue;
                anyNarrow = true;
                ASSERT_NE(page->narrowRows, nullptr) << f.name << " U+" << std::hex << page->first;
                ASSERT_NE(page->narrowAt, nullptr) << f.name << " U+" << std::hex << page->first;
                const std::vector<std::string> rows = Glyph(page, static_cast<char16_t>(c));
                // narrowAt gives the place of the glyph's first byte, and its rows follow one
                // after another.
                const uint8_t* bytes = page->narrowRows + page->narrowAt[c - page->first];
                for (int y = 0; y < page->height; ++y) {
                    std::string row;
                    for (int x = 0; x < 8; ++x) row += (bytes[y] & (0x80 >> x)) ? '#' : '.';
                    // The bytes are left-aligned and the unused bits must be clear: the row
                    // "#....#" of a glyph 6 wide is expected as "#....#..".
                    EXPECT_EQ(row, rows[y] + std::string(8 - width, '.'))
                        << f.name << " U+" << std::hex << c << " row " << std::dec << y;
                }
            }
            if (!anyNarrow) {
                EXPECT_EQ(page->narrowRows, nullptr) << f.name << " U+" << std::hex << page->first;
            }
        }
    }
}

TEST(Fonts, TheCharactersAPageDrawsAreToldApart) {
    // Latin "A" and Cyrillic "А" may share a bitmap; they lie in pages of their own today, and
    // no other two characters may.
    const std::set<char16_t> met = MetCharacters();
    for (const NamedFont& f : EveryFont) {
        for (const PegFontRecord* page : Pages(f.font)) {
            // Maps each bitmap to the character that had it first. The map is new for each page,
            // so equal bitmaps on two different pages pass.
            std::map<std::vector<std::string>, char16_t> seen;
            for (char16_t c : met) {
                if (c < page->first || c > page->last || Width(page, c) == 0) continue;
                // On a clash nothing is inserted and "it" points to the earlier character, which
                // the message then names.
                auto [it, fresh] = seen.emplace(Glyph(page, c), c);
                EXPECT_TRUE(fresh) << f.name << ": U+" << std::hex << static_cast<unsigned>(c) << " draws as U+"
                                   << static_cast<unsigned>(it->second) << Picture(it->first)
                                   << "\nmend it in tools/make_fonts.py";
            }
        }
    }
}

TEST(Fonts, EightPixelMarksAndCapitalsKeepToTheirRows) {
    // Row 6 is the base line; row 7 takes only what hangs below it.
    const std::u16string tailed = u"QÇĄĘŞŢДЦЩ";
    const std::set<char16_t> met = MetCharacters();
    for (const NamedFont& f : EveryFont) {
        for (const PegFontRecord* page : Pages(f.font)) {
            if (page->height != 8) continue;
            for (char16_t c : met) {
                if (c < page->first || c > page->last || Width(page, c) == 0) continue;
                const std::vector<std::string> rows = Glyph(page, c);
                // The starting values lie outside any 8-row glyph, so the first inked row replaces
                // them; a glyph without ink keeps top at -1 and fails the checks below.
                int top = -1, bottom = -1, left = 99, right = -1;
                for (int y = 0; y < 8; ++y) {
                    const size_t first = rows[y].find('#');
                    if (first == std::string::npos) continue;
                    if (top < 0) top = y;
                    bottom = y;
                    left = std::min(left, static_cast<int>(first));
                    right = std::max(right, static_cast<int>(rows[y].rfind('#')));
                }
                SCOPED_TRACE(testing::Message()
                             << f.name << " U+" << std::hex << static_cast<unsigned>(c) << Picture(rows));
                if (c == u'.' || c == u',') {
                    // A small mark in the lowest rows.
                    EXPECT_GE(top, 5);
                    // Both columns are included, so a difference of 3 allows a mark four pixels
                    // wide.
                    EXPECT_LE(right - left, 3);
                }
                if (c == u'.') {
                    // A solid dot on the base line, never a cross that reads as "+".
                    EXPECT_EQ(bottom, 6);
                    // Every row of the dot's bounding box must be full: a dot in columns 2 and 3
                    // has to read "##" in each row from top to 6.
                    for (int y = top; y <= bottom; ++y)
                        EXPECT_EQ(rows[y].substr(left, right - left + 1), std::string(right - left + 1, '#'));
                }
                if (IsCapital(c)) {
                    // Only the lower end is checked, since accents may rise above the letter. A
                    // letter listed as tailed must really reach row 7.
                    EXPECT_EQ(bottom, tailed.find(c) == std::u16string::npos ? 6 : 7);
                }
            }
        }
    }
}

TEST(Fonts, LookAlikesOfTheResultPagesDifferInMoreThanAPixel) {
    // Values and their flags stand side by side: "9.5 l" must not read "9.5 1".
    const char16_t pairs[][2] = {{u'l', u'1'}, {u'I', u'1'}, {u'0', u'O'}, {u'0', u'D'}, {u'8', u'B'}, {u'5', u'S'}};
    for (const NamedFont& f : EveryFont) {
        for (const PegFontRecord* page : Pages(f.font)) {
            // A page covering '0' to 'z' holds both characters of each pair, so Glyph stays within
            // the page's tables. Other pages are passed over.
            if (page->height != 8 || page->first > u'0' || page->last < u'z') continue;
            for (const auto& pair : pairs) {
                const auto a = Glyph(page, pair[0]);
                const auto b = Glyph(page, pair[1]);
                int differing = 0;
                // Each unequal pixel adds 1. Columns beyond the narrower glyph are not compared.
                for (std::size_t y = 0; y < a.size(); ++y)
                    for (std::size_t x = 0; x < a[y].size() && x < b[y].size(); ++x) differing += a[y][x] != b[y][x];
                EXPECT_GE(differing, 3) << f.name << " " << static_cast<char>(pair[0]) << Picture(a) << "\n"
                                        << static_cast<char>(pair[1]) << Picture(b);
            }
        }
    }
}
