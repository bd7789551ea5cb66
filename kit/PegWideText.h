#pragma once
// UTF-16 text helpers of the kit.

#include <cstddef>
#include <string>
#include <string_view>

// Copies at most n characters; the terminator only when fewer than n were copied.
void PegWideCopyN(char16_t* destination, const char16_t* source, size_t n);
// Length up to the terminator; 0 for null.
size_t PegWideLength(const char16_t* text);
// UTF-8 to UTF-16 and back; malformed bytes become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
