/*
 * Exercises the language module through its public functions: text lookup by id, selector
 * positions, the per-language records and their keyboard alphabets. The current language and the
 * record table are globals, so the fixture fills the alphabets and selects English before each
 * test and puts English back afterwards. Expected ids and positions are written out as literals,
 * so a change to the record table or the display order must be repeated here.
 */
#include "texts/Languages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Constructing a std::u16string from a null pointer is undefined, so a refused lookup becomes the
// visible marker "<null>" and shows up as an ordinary mismatch.
std::u16string Text(const char16_t* text) { return text ? std::u16string(text) : std::u16string(u"<null>"); }

class LanguagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitLanguageRecords();
        SetCurrentLanguage(LANGUAGE_ENGLISH);
    }
    void TearDown() override { SetCurrentLanguage(LANGUAGE_ENGLISH); }
};

// The loop takes in the spare table 14 as well. The ids sit on both sides of the limit: with 894
// messages, 893 is the last id accepted and 894 the first refused.
TEST_F(LanguagesTest, IdsOutsideTheCatalogueGiveNoText) {
    for (uint32_t language = 0; language < LanguageCount; ++language) {
        SetCurrentLanguage(language);
        EXPECT_EQ(TextById(-1), nullptr);
        EXPECT_EQ(TextById(-32768), nullptr);
        EXPECT_EQ(TextById(894), nullptr);
        EXPECT_EQ(TextById(32767), nullptr);
        ASSERT_NE(TextById(0), nullptr);
        ASSERT_NE(TextById(893), nullptr);
    }
    EXPECT_EQ(TextByIdInLanguage(380, LanguageCount), nullptr);
    EXPECT_EQ(TextByIdOrBase(894), nullptr);
}

TEST_F(LanguagesTest, ChineseKeepsEnglishForTheBaseLookup) {
    SetCurrentLanguage(2);
    EXPECT_TRUE(IsChineseLanguage());
    EXPECT_EQ(Text(TextByIdOrBase(380)), u"ENGLISH");
    EXPECT_NE(Text(TextById(380)), u"ENGLISH");
    SetCurrentLanguage(3);
    EXPECT_FALSE(IsChineseLanguage());
    // This compares addresses, not characters: outside Chinese and Japanese both calls must end at
    // the same place in the pool.
    EXPECT_EQ(TextByIdOrBase(381), TextById(381));
}

TEST_F(LanguagesTest, NoRecordIsJapanese) {
    for (uint32_t language = 0; language < LanguageCount; ++language) {
        SetCurrentLanguage(language);
        EXPECT_FALSE(IsJapaneseLanguage());
    }
}

TEST_F(LanguagesTest, ALanguageOutsideTheCatalogueSelectsEnglish) {
    // Starting from 8 makes the fallback visible, since 15, the first index past the tables, has
    // to move the selection back to 0.
    SetCurrentLanguage(8);
    SetCurrentLanguage(15);
    EXPECT_EQ(CurrentLanguage, LANGUAGE_ENGLISH);
    SetCurrentLanguage(0xffffffffu);
    EXPECT_EQ(CurrentLanguage, LANGUAGE_ENGLISH);
}

TEST_F(LanguagesTest, SelectorPositions) {
    struct Case {
        int position;
        uint8_t language;
    };
    // Position 13 holds the end marker 14 in the display order, yet it must give English like -1
    // and 255, because only positions 0 to 12 are offered.
    const Case cases[] = {{0, 0}, {1, 12}, {2, 1}, {9, 10}, {10, 8}, {11, 13}, {12, 9}, {13, 0}, {-1, 0}, {255, 0}};
    for (const Case& c : cases) EXPECT_EQ(LanguageFromListIndex(c.position), c.language) << "position " << c.position;
    EXPECT_EQ(ListIndexFromLanguage(0), 0);
    EXPECT_EQ(ListIndexFromLanguage(9), 12);
    // Language 11 has a record but is not offered, so it gets the list length 13, as does an index
    // with no record such as 200.
    EXPECT_EQ(ListIndexFromLanguage(11), 13);
    EXPECT_EQ(ListIndexFromLanguage(14), 13);
    EXPECT_EQ(ListIndexFromLanguage(200), 13);
    // The round trip holds only while no language occurs twice in the display order, as the
    // reverse search stops at the first match.
    for (int position = 0; position <= LastLanguageListIndex(); ++position)
        EXPECT_EQ(ListIndexFromLanguage(LanguageFromListIndex(position)), position);
}

TEST_F(LanguagesTest, ListBounds) {
    EXPECT_EQ(LastLanguageListIndex(), 12);
    EXPECT_EQ(MaxListedLanguage(), 13);
    EXPECT_EQ(LastLanguageIndex(), 13);
    EXPECT_EQ(KeyboardAlphabetTable[LanguageRecordCount].nameId, -1);
}

TEST_F(LanguagesTest, LanguageListNamesTheOfferedLanguagesInOrder) {
    // These are name ids, not language indices: position 1 offers language 12, whose record
    // carries 376. Id 389 is absent because language 11 is not offered, and 255 ends the list.
    const uint16_t expected[] = {380, 376, 377, 378, 381, 382, 383, 384, 387, 388, 390, 391, 392, 255};
    auto list = BuildLanguageList();
    for (int i = 0; i < 14; ++i) EXPECT_EQ(list[i], expected[i]) << "entry " << i;
}

TEST_F(LanguagesTest, LatinScriptFlag) {
    for (uint32_t language = 0; language < LanguageRecordCount; ++language) {
        SetCurrentLanguage(language);
        bool cyrillicOrIdeographs = language == 1 || language == 2 || language == 8;
        EXPECT_EQ(IsLatinScriptLanguage(), !cyrillicOrIdeographs) << "language " << language;
    }
    // The spare table has no record, so the flag comes from the terminator, where it is 0.
    SetCurrentLanguage(LANGUAGE_SPARE);
    EXPECT_FALSE(IsLatinScriptLanguage());
}

TEST_F(LanguagesTest, KeyboardAlphabets) {
    const std::u16string latin = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    EXPECT_EQ(Text(KeyboardAlphabetTable[0].alphabet), latin);
    EXPECT_EQ(KeyboardAlphabetTable[0].secondAlphabet, nullptr);
    EXPECT_EQ(Text(KeyboardAlphabetTable[1].alphabet), u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ");
    EXPECT_EQ(Text(KeyboardAlphabetTable[1].secondAlphabet), latin);
    EXPECT_EQ(Text(KeyboardAlphabetTable[8].alphabet), u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    EXPECT_EQ(Text(KeyboardAlphabetTable[11].secondAlphabet), u"ĂÂÎŞŢ");
    EXPECT_EQ(Text(KeyboardAlphabetTable[12].secondAlphabet), u"ÀÁÃÂÇÉÊÍKÒÓÔÕÚWY");
    EXPECT_EQ(Text(KeyboardAlphabetTable[9].alphabet), u"AÀBCDEÉFGHIÍJKLMNÑOÓPQRSTUÚŨVWXYZ");
    // The alphabets do not follow the current language.
    SetCurrentLanguage(2);
    InitLanguageRecords();
    EXPECT_EQ(Text(KeyboardAlphabetTable[5].secondAlphabet), u"ÁÉÍÖÓÕÜÚŨ");
}

TEST_F(LanguagesTest, EachLanguageNamesItselfInItsOwnTable) {
    for (uint32_t language = 0; language < LanguageRecordCount; ++language) {
        // The record keeps the id in 32 bits while the lookup takes 16. The loop stops before the
        // terminator, whose -1 would give null.
        auto id = static_cast<int16_t>(KeyboardAlphabetTable[language].nameId);
        ASSERT_NE(TextByIdInLanguage(id, language), nullptr);
        if (language != LANGUAGE_ENGLISH) {
            EXPECT_NE(Text(TextByIdInLanguage(id, language)), Text(TextByIdInLanguage(id, LANGUAGE_ENGLISH)))
                << "language " << language;
        }
    }
    EXPECT_EQ(Text(TextByIdInLanguage(389, LANGUAGE_ROMANIAN)), u"ROMÂN");
}

}  // namespace
