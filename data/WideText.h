#pragma once

#include <cstddef>

// Copies a narrow text into a UTF-16 field of the given capacity, widening each character,
// and always leaves the field terminated; the rest of the field is cleared.
void CopyWide(char16_t* field, std::size_t capacity, const char* text);

// Copies a narrow text into a narrow field of the given capacity, always terminated.
void CopyNarrow(char* field, std::size_t capacity, const char* text);

// Copies a UTF-16 text into a UTF-16 field of the given capacity, cut to fit and always
// terminated; the rest of the field is cleared. A capacity of n + 1 keeps at most n characters.
void CopyWideText(char16_t* field, std::size_t capacity, const char16_t* text);

template <std::size_t N>
void CopyWide(char16_t (&field)[N], const char* text) {
    CopyWide(field, N, text);
}

template <std::size_t N>
void CopyNarrow(char (&field)[N], const char* text) {
    CopyNarrow(field, N, text);
}
