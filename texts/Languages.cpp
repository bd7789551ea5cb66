/*
 * Keeps the current language and answers text lookups, selector positions and script questions
 * from it. Lookups by id end in TextByIdInLanguage, the one place where id and language are
 * checked before the unchecked catalogue access. The alphabets in the records are null until
 * InitLanguageRecords has run, while names, flags and display order are there from the start.
 */
#include "texts/Languages.h"

uint32_t CurrentLanguage = LANGUAGE_ENGLISH;

namespace {

// Message ids of each record's alphabets (-1: none); the alphabet texts are the same
// in every table.
struct AlphabetIds {
    int16_t first;
    int16_t second;
};

// Indexed by language, in the same order as KeyboardAlphabetTable, since InitLanguageRecords pairs
// the two by position.
constexpr AlphabetIds RecordAlphabets[LanguageRecordCount] = {
    {355, -1},   // ENGLISH
    {357, 355},  // BULGARIAN
    {355, -1},   // CHINESE
    {355, -1},   // FRENCH
    {355, -1},   // ALLEMAND
    {359, 360},  // HUNGARIAN
    {361, 362},  // ITALIAN
    {363, 364},  // POLISH
    {356, 355},  // RUSSIAN
    {369, -1},   // SPANISH
    {365, 366},  // PORTUGUESE
    {367, 368},  // RUMANIAN
    {365, 366},  // BRAZIL.
    {355, -1},   // SERBIAN
};

// The record that describes the current language; the spare table has none and reads
// the terminator, which names no language and has no Latin-script flag.
const LanguageRecord& CurrentRecord() {
    uint32_t index = CurrentLanguage < LanguageRecordCount ? CurrentLanguage : LanguageRecordCount;
    return KeyboardAlphabetTable[index];
}

}  // namespace

// The name ids do not rise with the index: record 12 carries 376 and record 0 carries 380.
LanguageRecord KeyboardAlphabetTable[LanguageRecordCount + 1] = {
    {380, nullptr, nullptr, 1}, {377, nullptr, nullptr, 0}, {378, nullptr, nullptr, 0}, {381, nullptr, nullptr, 1},
    {382, nullptr, nullptr, 1}, {383, nullptr, nullptr, 1}, {384, nullptr, nullptr, 1}, {387, nullptr, nullptr, 1},
    {390, nullptr, nullptr, 0}, {392, nullptr, nullptr, 1}, {388, nullptr, nullptr, 1}, {389, nullptr, nullptr, 1},
    {376, nullptr, nullptr, 1}, {391, nullptr, nullptr, 1}, {-1, nullptr, nullptr, 0},
};

// Maps a selector position to a language index. Language 11 is left out, and the closing 14 lies
// outside LanguageDisplayCount, so the loops over the list never reach it.
const uint8_t LanguageDisplayOrder[LanguageDisplayCount + 1] = {0, 12, 1, 2, 3, 4, 5, 6, 7, 10, 8, 13, 9, 14};

void InitLanguageRecords() {
    for (int i = 0; i < LanguageRecordCount; ++i) {
        // Reading the English table keeps the result independent of the current language. An id of
        // -1 comes back as null, which marks a record without a second alphabet.
        KeyboardAlphabetTable[i].alphabet = TextByIdInLanguage(RecordAlphabets[i].first, LANGUAGE_ENGLISH);
        KeyboardAlphabetTable[i].secondAlphabet = TextByIdInLanguage(RecordAlphabets[i].second, LANGUAGE_ENGLISH);
    }
}

const char16_t* TextByIdInLanguage(int16_t id, uint32_t language) {
    // Ids above the catalogue are refused as negative ones are, never read past the table.
    if (id < 0 || id >= MessageCount || language >= LanguageCount) return nullptr;
    return CatalogueText(static_cast<int>(language), id);
}

const char16_t* TextById(int16_t id) { return TextByIdInLanguage(id, CurrentLanguage); }

const char16_t* TextByIdOrBase(int16_t id) {
    if (IsChineseLanguage() || IsJapaneseLanguage()) return TextByIdInLanguage(id, LANGUAGE_ENGLISH);
    return TextById(id);
}

void SetCurrentLanguage(uint32_t language) { CurrentLanguage = language < LanguageCount ? language : LANGUAGE_ENGLISH; }

std::unique_ptr<uint16_t[]> BuildLanguageList() {
    // The extra element holds the end marker 255, which cannot be taken for a name because the
    // smallest name id in the records is 376.
    auto list = std::make_unique<uint16_t[]>(LanguageDisplayCount + 1);
    for (int position = 0; position < LanguageDisplayCount; ++position)
        list[position] = static_cast<uint16_t>(KeyboardAlphabetTable[LanguageDisplayOrder[position]].nameId);
    list[LanguageDisplayCount] = LanguageListEnd;
    return list;
}

int LastLanguageListIndex() { return LanguageDisplayCount - 1; }

// The largest index need not be in the last position: 13 is at position 11, while position 12
// holds 9.
int MaxListedLanguage() {
    int largest = 0;
    for (int position = 0; position < LanguageDisplayCount; ++position)
        if (LanguageDisplayOrder[position] > largest) largest = LanguageDisplayOrder[position];
    return largest;
}

int LastLanguageIndex() { return LanguageRecordCount - 1; }

uint8_t LanguageFromListIndex(int position) {
    // Without this check position 13 would return the end marker 14 as if it were a language.
    if (position < 0 || position > LastLanguageListIndex()) return static_cast<uint8_t>(LANGUAGE_ENGLISH);
    return LanguageDisplayOrder[position];
}

uint8_t ListIndexFromLanguage(uint8_t language) {
    for (int position = 0; position < LanguageDisplayCount; ++position)
        if (LanguageDisplayOrder[position] == language) return static_cast<uint8_t>(position);
    // The list length is one past the last position, so callers can tell "not offered" from
    // position 0, which is English.
    return LanguageDisplayCount;
}

bool IsLatinScriptLanguage() { return CurrentRecord().latinScript == 1; }

bool IsChineseLanguage() { return CurrentRecord().nameId == TEXT_CHINESE; }

bool IsJapaneseLanguage() { return CurrentRecord().nameId == TEXT_JAPANESE; }
