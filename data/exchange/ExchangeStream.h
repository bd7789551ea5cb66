#pragma once

#include <cstddef>
#include <cstdint>

// Direction of a field codec or block function.
enum ExchangeMode : std::uint8_t { EXCHANGE_READ = 0, EXCHANGE_WRITE = 1 };

// What a codec works on: in write mode the caller's buffer, filled from Length on and never
// beyond Capacity; in read mode the zero-terminated text searched from Text on.
struct ExchangeStream {
    ExchangeMode Mode;
    char* Buffer;
    std::size_t Capacity;
    std::size_t Length;
    bool Overflow;  // Set once something did not fit; every later write is dropped.
    const char* Text;

    static ExchangeStream ForWriting(char* buffer, std::size_t capacity) {
        return {EXCHANGE_WRITE, buffer, buffer != nullptr ? capacity : 0, 0, buffer == nullptr, nullptr};
    }
    static ExchangeStream ForReading(const char* text) { return {EXCHANGE_READ, nullptr, 0, 0, false, text}; }
    bool Writing() const { return Mode == EXCHANGE_WRITE; }
    // The written text's length, or 0 when any of it was lost for want of room.
    std::size_t Result() const { return Overflow ? 0 : Length; }
};

// Appends bytes, a zero-terminated text or a formatted text; false (and Overflow) when the
// buffer is full, in which case nothing of that piece is kept.
bool Append(ExchangeStream& out, const char* bytes, std::size_t length);
bool AppendText(ExchangeStream& out, const char* text);
bool AppendFormat(ExchangeStream& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool AppendLineEnd(ExchangeStream& out);

// Appends a text as it may stand inside a field: ';', CR, LF and the other control
// characters, which would split the field or the line, are written as blanks.
bool AppendFieldText(ExchangeStream& out, const char* text, std::size_t max);
bool AppendFieldWide(ExchangeStream& out, const char16_t* text, std::size_t max);
