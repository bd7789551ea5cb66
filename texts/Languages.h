#pragma once
// Text lookup by message id in the current language, the language records with
// their keyboard alphabets, and the order in which the languages are offered.

#include "texts/TextCatalogue.h"

#include <cstdint>

#include "texts/TextIds.h"
#include <memory>

// Language indices of the tables.
inline constexpr uint32_t LANGUAGE_ENGLISH = 0;
inline constexpr uint32_t LANGUAGE_ROMANIAN = 11;
inline constexpr uint32_t LANGUAGE_SPARE = 14;

// Index of the table that TextById reads; changed only by SetCurrentLanguage.
extern uint32_t CurrentLanguage;

struct LanguageRecord {
    int32_t nameId;                  // message id of the language's name; -1 ends the table
    const char16_t* alphabet;        // first keyboard alphabet
    const char16_t* secondAlphabet;  // national letters or the Latin alphabet, or null
    uint8_t latinScript;
};

inline constexpr int LanguageRecordCount = 14;

// The records in language-index order, ended by a record whose nameId is -1. The
// alphabets stay null until InitLanguageRecords has run.
extern LanguageRecord KeyboardAlphabetTable[LanguageRecordCount + 1];

// Fills the alphabet texts of the records. Called once at the start of the program,
// before any keyboard is shown; calling it again changes nothing.
void InitLanguageRecords();

// The language indices in the order the language selectors offer them, ended by 14.
inline constexpr int LanguageDisplayCount = 13;
extern const uint8_t LanguageDisplayOrder[LanguageDisplayCount + 1];

// The text of id in the current language; null for a negative id ("no text") or an
// id above the catalogue.
const char16_t* TextById(int16_t id);

// As TextById, but the English text while the current language is Chinese or
// Japanese; report pages and list tables stay in English under those.
const char16_t* TextByIdOrBase(int16_t id);

// The text of id in the given table; null for an id or a language outside the catalogue.
const char16_t* TextByIdInLanguage(int16_t id, uint32_t language);

// Selects the table that TextById reads. A language outside the catalogue selects English.
void SetCurrentLanguage(uint32_t language);

// The name message ids of the offered languages in display order, ended by 255.
std::unique_ptr<uint16_t[]> BuildLanguageList();
inline constexpr uint16_t LanguageListEnd = 0xFF;

int LastLanguageListIndex();  // the last selector position (12)
int MaxListedLanguage();      // the largest offered language index (13)
int LastLanguageIndex();      // the index of the last language record (13)

// The language at a selector position; English for a position outside the list.
uint8_t LanguageFromListIndex(int position);

// The selector position of a language, or the list length (13) when it is not offered.
uint8_t ListIndexFromLanguage(uint8_t language);

bool IsLatinScriptLanguage();
bool IsChineseLanguage();
bool IsJapaneseLanguage();
