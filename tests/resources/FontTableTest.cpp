/*
 * Checks the font table's entries and the functions that copy a chain's pages of one height and
 * free those copies again. Copies are recorded in the global FontPageCopies, and freeing must both
 * empty that list and clear the table entry that used them. The list and the table are shared by
 * the tests, so the fixture frees and clears after each one. Expected pages are taken from the
 * live chain by PagesOfHeight.
 */
#include "resources/FontTable.h"

#include "resources/Fonts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<const PegFontRecord*> Pages(const PegFontRecord* chain) {
    std::vector<const PegFontRecord*> pages;
    for (const PegFontRecord* p = chain; p != nullptr; p = p->next) {
        pages.push_back(p);
    }
    return pages;
}

// The originals of the chain's pages of one height, in chain order.
std::vector<const PegFontRecord*> PagesOfHeight(uint8_t height) {
    std::vector<const PegFontRecord*> out;
    for (const PegFontRecord* p : Pages(&MultilingualFontChain)) {
        if (p->height == height) {
            out.push_back(p);
        }
    }
    return out;
}

class FontTableTest : public ::testing::Test {
protected:
    void TearDown() override {
        FreeFontPageCopies();
        // Cleared here as well, so that a test that stops early at an ASSERT cannot hand its font
        // to the next one.
        FontTable[3].font = nullptr;
    }
};

}  // namespace

TEST_F(FontTableTest, EntriesAsTheFormsChooseThem) {
    struct Expected {
        const PegFontRecord* font;
        int width, height;
    };
    const Expected expected[FontTableSize] = {
        {&MultilingualFontChain, 6, 12}, {&BoldFont8, 6, 8}, {&AsciiFont8, 6, 8}, {nullptr, 6, 8}};
    for (int i = 0; i < FontTableSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FontTable[i].font, expected[i].font);
        EXPECT_EQ(FontTable[i].charWidth, expected[i].width);
        EXPECT_EQ(FontTable[i].charHeight, expected[i].height);
        EXPECT_EQ(FontTable[i].reserved, 0);
    }
}

TEST_F(FontTableTest, CopiesThePagesOfOneHeightInChainOrder) {
    struct Case {
        uint8_t height;
        std::vector<unsigned> firsts;  // The first characters of the unchanged layout.
    };
    const Case cases[] = {
        {8, {0x0400, 0x0102, 0x00B5, 0x0000}},
        {12, {0x8D7B, 0x7852, 0x6329, 0x4E00, 0x3300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const auto originals = PagesOfHeight(c.height);
        // Also keeps firsts[i] in range in the loop below.
        ASSERT_EQ(originals.size(), c.firsts.size());
        const auto copies = Pages(CopyFontPagesOfHeight(&MultilingualFontChain, c.height));
        ASSERT_EQ(copies.size(), originals.size());
        for (std::size_t i = 0; i < copies.size(); ++i) {
            EXPECT_NE(copies[i], originals[i]);
            // A page may have grown downwards: with 0x0102 listed, a page starting at 0x0100 still
            // passes.
            EXPECT_LE(copies[i]->first, c.firsts[i]);
            EXPECT_EQ(copies[i]->first, originals[i]->first);
            EXPECT_EQ(copies[i]->last, originals[i]->last);
            EXPECT_EQ(copies[i]->height, c.height);
            // Pointers are compared, not contents: a copy is a new record over the same glyph
            // tables.
            EXPECT_EQ(copies[i]->offsets, originals[i]->offsets);
            EXPECT_EQ(copies[i]->rows, originals[i]->rows);
            EXPECT_EQ(copies[i]->ink, originals[i]->ink);  // the constant table, shared
        }
        EXPECT_EQ(FontPageCopies.size(), copies.size());
        // Freed on each round, or the second case would count 4 + 5 records instead of its own 5.
        FreeFontPageCopies();
    }
}

TEST_F(FontTableTest, NoMatchingPageGivesNullAndRecordsNothing) {
    // The chain's pages are 8 or 12 high, so 9 matches none.
    EXPECT_EQ(CopyFontPagesOfHeight(&MultilingualFontChain, 9), nullptr);
    EXPECT_EQ(CopyFontPagesOfHeight(nullptr, 8), nullptr);
    EXPECT_TRUE(FontPageCopies.empty());
}

TEST_F(FontTableTest, FreeingAfterAFourPageCopyFreesThoseFour) {
    FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
    ASSERT_EQ(FontPageCopies.size(), 4u);
    FreeFontPageCopies();
    EXPECT_TRUE(FontPageCopies.empty());
    // The entry no longer points at freed memory.
    EXPECT_EQ(FontTable[3].font, nullptr);
    // The originals are untouched.
    EXPECT_EQ(PagesOfHeight(8).size(), 4u);
}

TEST_F(FontTableTest, RepeatedCopiesAreAllRecordedAndFreed) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(CopyFontPagesOfHeight(&MultilingualFontChain, 8), nullptr);
    }
    // Three copies of four pages each.
    EXPECT_EQ(FontPageCopies.size(), 12u);
    FreeFontPageCopies();
    EXPECT_TRUE(FontPageCopies.empty());
    // A second free must do no harm, since TearDown frees once more after every test.
    FreeFontPageCopies();
    EXPECT_TRUE(FontPageCopies.empty());
}
