#pragma once
// The message catalogue: one table of texts per language index, compiled from the
// catalogue files of this folder by the build.

#include <cstdint>

inline constexpr int LanguageCount = 15;
inline constexpr int MessageCount = 894;  // message ids 0 to 893
inline constexpr int MaxTextLength = 112;

// The texts of every table, each zero-terminated, one after another, and where each table's
// text of each id starts among them. Offsets, not pointers: a table of pointers would have every
// one of its entries fixed up, and its pages written, each time the program is loaded.
extern const char16_t CataloguePool[];
extern const uint32_t CatalogueOffsets[LanguageCount][MessageCount];

// The text of an id in a table: zero-terminated UTF-16, never null. Both must be in range.
inline const char16_t* CatalogueText(int language, int id) { return CataloguePool + CatalogueOffsets[language][id]; }
