#pragma once

#include <cstddef>
#include <cstdint>

#include "data/DateStamp.h"
#include "data/exchange/ExchangeStream.h"

// One record field as one key line. In write mode a codec appends the line and returns the
// end of the buffer written so far (null when the buffer is full); in read mode it looks for
// the key at a line start from io.Text on and returns the value's position, or null when the
// key is missing or its value is refused, leaving the field as it was.
// Keys end with ';' ("LOT;", "DATE;"), except the unit line's, which is built in.

// Longest value line a reader takes; the rest of a longer line is ignored.
inline constexpr std::size_t EXCHANGE_VALUE_MAX = 199;
// Longest word CodecWord reads.
inline constexpr std::size_t EXCHANGE_WORD_MAX = 59;

// "UNIT;%d" with the unit system + 1. Reading gives 0 (STANDARD) when the line is missing or
// names no unit system.
const char* CodecUnit(ExchangeStream& io, std::int8_t& unit);
// A UTF-16 text of a field of the given capacity (characters and terminator), as UTF-8.
const char* CodecText(ExchangeStream& io, const char* key, char16_t* field, std::size_t capacity);
template <std::size_t N>
const char* CodecText(ExchangeStream& io, const char* key, char16_t (&field)[N]) {
    return CodecText(io, key, field, N);
}
// An 8-bit word, read up to the first blank.
const char* CodecWord(ExchangeStream& io, const char* key, char* field, std::size_t capacity);
const char* CodecChar(ExchangeStream& io, const char* key, std::uint8_t& field);
const char* CodecDate(ExchangeStream& io, const char* key, DateStamp& date);
const char* CodecTime(ExchangeStream& io, const char* key, DateStamp& date);
// Integers in the width of their field; a number that does not fit is refused.
const char* CodecInteger(ExchangeStream& io, const char* key, std::uint8_t& field);
const char* CodecInteger(ExchangeStream& io, const char* key, std::uint16_t& field);
const char* CodecInteger(ExchangeStream& io, const char* key, std::int32_t& field);
const char* CodecFloat(ExchangeStream& io, const char* key, float& field);

// Number readers shared by the exchange readers. Each skips blanks, reads one number and
// returns the position after it, or null when there is none or it is refused: integers
// outside [min, max], floats that are not finite or beyond EXCHANGE_FLOAT_LIMIT.
inline constexpr double EXCHANGE_FLOAT_LIMIT = 1.0e7;
const char* ScanInteger(const char* p, long min, long max, long& value);
const char* ScanFloat(const char* p, float& value);
