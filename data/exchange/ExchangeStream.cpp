/*
 * Builds exchange text in a buffer that the caller owns. Plain text, formatted pieces, line ends
 * and field characters all reach the buffer through Append, the one place that checks the room and
 * moves Length. The overflow mark stays set once raised, so a caller can make a run of appends,
 * ignore their results and ask Result once at the end.
 */
#include "data/exchange/ExchangeStream.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/exchange/ExchangeText.h"

bool Append(ExchangeStream& out, const char* bytes, std::size_t length) {
    if (out.Overflow || out.Buffer == nullptr) {
        out.Overflow = true;
        return false;
    }
    // Subtracting keeps the test from wrapping for a huge length; it relies on Length staying at
    // or below Capacity. With Capacity 10 and Length 8, a piece of 2 bytes fits and one of 3 is
    // refused.
    if (length > out.Capacity - out.Length) {
        out.Overflow = true;
        return false;
    }
    // No terminating zero is added, so Length alone marks the end of the text.
    if (length > 0) std::memcpy(out.Buffer + out.Length, bytes, length);
    out.Length += length;
    return true;
}

bool AppendText(ExchangeStream& out, const char* text) {
    return Append(out, text, text != nullptr ? std::strlen(text) : 0);
}

bool AppendFormat(ExchangeStream& out, const char* format, ...) {
    char piece[512];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    // vsnprintf returns the length the whole text needs, so 512 or more means that piece was cut;
    // 511 characters is the longest that passes.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof piece) {
        out.Overflow = true;
        return false;
    }
    return Append(out, piece, static_cast<std::size_t>(length));
}

bool AppendLineEnd(ExchangeStream& out) { return Append(out, "\r", 1); }

namespace {

char FieldSafe(char c) {
    auto u = static_cast<unsigned char>(c);
    return (u < 0x20 || c == ';' || u == 0x7F) ? ' ' : c;
}

}  // namespace

bool AppendFieldText(ExchangeStream& out, const char* text, std::size_t max) {
    if (text == nullptr) return true;
    for (std::size_t i = 0; i < max && text[i] != '\0'; ++i) {
        char c = FieldSafe(text[i]);
        if (!Append(out, &c, 1)) return false;
    }
    return true;
}

bool AppendFieldWide(ExchangeStream& out, const char16_t* text, std::size_t max) {
    if (text == nullptr) return true;
    for (std::size_t i = 0; i < max && text[i] != 0; ++i) {
        char16_t c = text[i];
        // Only ASCII may be narrowed for FieldSafe: U+013B cut to one byte would be 0x3B, a ';',
        // and be blanked by mistake.
        if (c < 0x80) c = static_cast<char16_t>(static_cast<unsigned char>(FieldSafe(static_cast<char>(c))));
        char encoded[3];
        int length = EncodeUtf8Char(encoded, c);
        if (!Append(out, encoded, static_cast<std::size_t>(length))) return false;
    }
    return true;
}
