#pragma once
// The message catalogue: one table of texts per language index, compiled from the
// catalogue files of this folder by the build.

#include <cstdint>

inline constexpr int LanguageCount = 15;
inline constexpr int MessageCount = 894;  // message ids 0 to 893
inline constexpr int MaxTextLength = 112;

// LanguageTextTables[language][id]: a zero-terminated UTF-16 text, never null.
extern const char16_t* const* const LanguageTextTables[LanguageCount];
