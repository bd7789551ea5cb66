/*
 * Reads a number from the start of a UTF-16 text by copying its characters into a small char
 * buffer and converting that with std::from_chars. The output argument is written only on success,
 * so after a refusal the caller still has its old value.
 */
#include "forms/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsSpace(char16_t c) { return c == u' ' || (c >= 9 && c <= 13); }

const char16_t* SkipSpaces(const char16_t* text) {
    while (IsSpace(*text)) ++text;
    return text;
}

// Copies the leading run of characters a number can hold; anything else ends it.
int CopyNumberCharacters(const char16_t* text, char* out, int capacity) {
    int n = 0;
    // Takes at most 63 characters and leaves a place for the terminator.
    while (n < capacity - 1) {
        char16_t c = text[n];
        bool fits = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-';
        if (!fits) break;
        out[n] = static_cast<char>(c);
        ++n;
    }
    out[n] = 0;
    return n;
}

}  // namespace

bool ParseLeadingReal(const char16_t* text, double& value) {
    if (text == nullptr) return false;
    char buffer[64];
    int n = CopyNumberCharacters(SkipSpaces(text), buffer, sizeof buffer);
    const char* first = buffer;
    bool negative = false;
    if (n > 0 && (buffer[0] == '+' || buffer[0] == '-')) {
        negative = buffer[0] == '-';
        ++first;
    }
    // A second sign would be accepted by from_chars as part of the number; a typed "+-1" is not one.
    if (*first == '+' || *first == '-') return false;
    double parsed = 0.0;
    // The buffer may hold more than the number: from "12e" all three characters are copied, and
    // the conversion stops after 12.
    auto result = std::from_chars(first, buffer + n, parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr == first) return false;
    // 1e39 is a finite double but exceeds the largest float, so it is refused.
    if (!std::isfinite(parsed) || std::fabs(parsed) > std::numeric_limits<float>::max()) return false;
    value = negative ? -parsed : parsed;
    return true;
}

bool ParseLeadingInteger(const char16_t* text, int32_t& value) {
    if (text == nullptr) return false;
    char buffer[64];
    const char16_t* start = SkipSpaces(text);
    int n = 0;
    // A minus stays in the buffer for from_chars, while a plus, which from_chars does not accept,
    // is stepped over below.
    if (*start == u'+' || *start == u'-') buffer[n++] = static_cast<char>(*start++);
    while (n < 63 && *start >= u'0' && *start <= u'9') buffer[n++] = static_cast<char>(*start++);
    buffer[n] = 0;
    const char* first = buffer;
    if (n > 0 && buffer[0] == '+') ++first;
    long long parsed = 0;
    auto result = std::from_chars(first, buffer + n, parsed);
    if (result.ec != std::errc() || result.ptr == first) return false;
    // 2147483648 parses as a long long and is refused here; a number too long even for that
    // already failed above.
    if (parsed < std::numeric_limits<int32_t>::min() || parsed > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}
