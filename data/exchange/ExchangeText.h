#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

// The low-level text operations of the exchange files: lines of key and value separated
// by ';', ended by CR (readers also accept LF and CR LF), 8-bit text with UTF-8 inside.

// Longest key, separator included, that FindKey searches.
inline constexpr std::size_t EXCHANGE_KEY_MAX = 79;
// Most field pointers that CountFields counts.
inline constexpr int EXCHANGE_FIELD_MAX = 850;

// The start of the first match of the key (followed by ';' when addSeparator is 1), or null.
// With atLineStart 1 a match counts only at the start of the text or right after CR or LF.
const char* FindKey(const char* text, const char* key, int addSeparator, int atLineStart);

// The block of a file that starts at text, copied: it ends before the first line, after its own
// first line (leading line ends aside), that starts with one of the keys ("RESULT" opens the next run and "CRC;" closes
// the file), so that a line missing from one block is never taken from the next.
std::string BoundedBlock(const char* text, std::initializer_list<const char*> ends = {"RESULT", "CRC;"});

// The position just after the n-th separator; the position itself when a zero byte, or a
// line end when the separator is not one, comes first.
const char* SkipSeparators(const char* position, char separator, int n);

// Cuts the first length bytes into fields at the separator and at ',' and ';', replacing
// them by zeros; fields receives a null-ended array from AllocateBlock that the caller
// releases with FreeAndClear. Returns the number of fields, or -1 without an array.
int SplitFields(char* text, char separator, int length, char*** fields);

// Non-null pointers before the first null, at most EXCHANGE_FIELD_MAX.
int CountFields(char* const* fields);

// Keeps only 0x21 to 0x7E, upper-cased, terminated; returns the length with the zero.
// A negative length stands for the text's own length.
int NormalizeText(char* text, int length);

std::uint16_t ByteSum(const void* data, std::size_t length);

// UTF-8 of the UTF-16 texts; characters above U+FFFF do not occur.
int Utf8CharLength(const char* bytes, int available);
int DecodeUtf8Char(char16_t* character, const char* bytes, int available);
int EncodeUtf8Char(char* bytes, char16_t character);

// Converts at most n characters into at most capacity bytes; at a zero character it writes a
// zero byte (not counted) when there is room and stops. Returns the bytes written, or -1 when
// the output is too small.
int WideToUtf8(char* bytes, std::size_t capacity, const char16_t* text, std::size_t n);

// Converts at most n characters; at a zero byte it writes a zero character and stops.
// Returns the bytes read, or a negative result at an invalid sequence (what was converted
// before it stays).
int Utf8ToWide(const char* bytes, char16_t* text, std::size_t n);
