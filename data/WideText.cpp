/*
 * Bounded copies into fixed-size text fields: each stops at the terminator or one element short of
 * the capacity and zeroes the rest, so a null text clears the field.
 */
#include "data/WideText.h"

void CopyWide(char16_t* field, std::size_t capacity, const char* text) {
    if (capacity == 0) return;
    std::size_t i = 0;
    for (; text != nullptr && text[i] != '\0' && i + 1 < capacity; ++i) {
        // Through unsigned char, byte 0xE9 widens to 0x00E9; a signed char would give 0xFFE9.
        field[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    }
    for (; i < capacity; ++i) field[i] = 0;
}

void CopyNarrow(char* field, std::size_t capacity, const char* text) {
    if (capacity == 0) return;
    std::size_t i = 0;
    for (; text != nullptr && text[i] != '\0' && i + 1 < capacity; ++i) field[i] = text[i];
    for (; i < capacity; ++i) field[i] = 0;
}

void CopyWideText(char16_t* field, std::size_t capacity, const char16_t* text) {
    if (capacity == 0) return;
    std::size_t i = 0;
    for (; text != nullptr && text[i] != 0 && i + 1 < capacity; ++i) field[i] = text[i];
    for (; i < capacity; ++i) field[i] = 0;
}
