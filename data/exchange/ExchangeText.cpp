/*
 * Searches, cuts and converts the raw text of exchange files. FindKey locates key lines, and
 * BoundedBlock builds on it to end a block at the next line that opens with a given key. The UTF-8
 * functions are layered: Utf8CharLength measures a character, DecodeUtf8Char checks and decodes
 * it, and the two whole-text converters loop over the single-character functions. Nothing is
 * remembered between calls, but SplitFields and NormalizeText rewrite the caller's text in place.
 */
#include "data/exchange/ExchangeText.h"

#include <algorithm>
#include <cstring>

#include "data/Memory.h"

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

const char* FindKey(const char* text, const char* key, int addSeparator, int atLineStart) {
    if (text == nullptr || key == nullptr || key[0] == '\0') return nullptr;
    char pattern[EXCHANGE_KEY_MAX + 1];
    std::size_t length = std::strlen(key);
    // The added separator counts against the limit: a key of 79 characters passes without it, but
    // with addSeparator 1 the longest is 78. A longer key is reported as not found.
    if (length + (addSeparator == 1 ? 1 : 0) > EXCHANGE_KEY_MAX) return nullptr;
    std::memcpy(pattern, key, length);
    if (addSeparator == 1) pattern[length++] = ';';
    pattern[length] = '\0';
    // After a rejected match the search resumes one character on, not after the whole pattern, so
    // that an overlapping match is not missed.
    for (const char* match = std::strstr(text, pattern); match != nullptr; match = std::strstr(match + 1, pattern)) {
        if (atLineStart != 1 || match == text || IsLineEnd(match[-1])) return match;
    }
    return nullptr;
}

std::string BoundedBlock(const char* text, std::initializer_list<const char*> ends) {
    if (text == nullptr) return {};
    std::size_t length = std::strlen(text);
    // The block's own first line (line ends before it aside) may open with one of the keys.
    const char* first = text;
    while (IsLineEnd(*first)) ++first;
    for (const char* key : ends) {
        // Starting at first + 1 keeps the key that opens the block from ending it, and makes
        // match[-1] a character of the text. In "RESULT;1\rLOT;5\rRESULT;2" the block is cut
        // before the second RESULT and holds 15 characters.
        const char* match = *first != '\0' ? FindKey(first + 1, key, 0, 0) : nullptr;
        while (match != nullptr && !IsLineEnd(match[-1])) match = FindKey(match + 1, key, 0, 0);
        // The nearest key decides, whatever the order of ends; without a match the block runs to
        // the end of the text.
        if (match != nullptr) length = std::min(length, static_cast<std::size_t>(match - text));
    }
    return std::string(text, length);
}

const char* SkipSeparators(const char* position, char separator, int n) {
    if (position == nullptr) return nullptr;
    const char* p = position;
    // Failure returns the starting position and not the place the scan reached, so callers detect
    // it by comparing pointers. With ';' and n = 1, "12;3" gives the position of the 3, while
    // "12\r3;" gives back the start.
    for (int found = 0; found < n; ++p) {
        if (*p == '\0') return position;
        // A separator never lies beyond the end of its line, whichever line end the file uses.
        if (!IsLineEnd(separator) && IsLineEnd(*p)) return position;
        if (*p == separator) ++found;
    }
    return p;
}

int SplitFields(char* text, char separator, int length, char*** fields) {
    if (fields == nullptr) return -1;
    *fields = nullptr;
    if (text == nullptr || length < 0) return -1;
    auto isSeparator = [separator](char c) { return c == separator || c == ',' || c == ';'; };
    // This pass must test the same positions as the cutting loop below, since it sizes the array;
    // the extra entry is for the closing null.
    int count = length > 0 ? 1 : 0;
    for (int i = 1; i < length; ++i) {
        if (isSeparator(text[i])) ++count;
    }
    auto** array = static_cast<char**>(AllocateBlock(sizeof(char*) * static_cast<std::size_t>(count + 1)));
    if (array == nullptr) return -1;
    int field = 0;
    if (length > 0) array[field++] = text;
    for (int i = 1; i < length; ++i) {
        if (isSeparator(text[i])) {
            text[i] = '\0';
            // The fields point into text and are not copies, so text must outlive the array.
            // Nothing here ends the last field, which runs on to the zero that the caller's text
            // already holds.
            array[field++] = text + i + 1;
        }
    }
    array[field] = nullptr;
    *fields = array;
    return field;
}

int CountFields(char* const* fields) {
    if (fields == nullptr) return 0;
    int n = 0;
    while (n < EXCHANGE_FIELD_MAX && fields[n] != nullptr) ++n;
    return n;
}

int NormalizeText(char* text, int length) {
    if (text == nullptr) return 0;
    if (length < 0) length = static_cast<int>(std::strlen(text));
    if (length == 0) return 0;
    int out = 0;
    // The write position never passes the read position, so packing in place loses nothing unread.
    // At most length - 1 characters are kept to leave room for the zero: "a b" with length 4
    // becomes "AB" and gives 3.
    for (int in = 0; in < length && text[in] != '\0' && out < length - 1; ++in) {
        char c = text[in];
        // Bytes from 0x80 up are dropped whether char is signed or not: they are either negative
        // and below 0x21, or above 0x7E.
        if (c < 0x21 || c > 0x7E) continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        text[out++] = c;
    }
    text[out] = '\0';
    return out + 1;
}

std::uint16_t ByteSum(const void* data, std::size_t length) {
    if (data == nullptr) return 0;
    const auto* bytes = static_cast<const unsigned char*>(data);
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += bytes[i];
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

int Utf8CharLength(const char* bytes, int available) {
    if (bytes == nullptr || available <= 0) return -1;
    auto b = [bytes](int i) { return static_cast<unsigned char>(bytes[i]); };
    if (b(0) == 0) return 0;
    if (b(0) < 0x80) return 1;
    if ((b(0) & 0xE0) == 0xC0) {
        // Testing the high bit is enough to notice a text that ends inside a character, because
        // its zero byte fails the test. The three-byte case below reads its third byte only after
        // the second has passed, so it does not read beyond that zero. DecodeUtf8Char makes the
        // stricter test.
        if (available < 2 || (b(1) & 0x80) == 0) return -1;
        return 2;
    }
    if ((b(0) & 0xF0) == 0xE0) {
        if (available < 3 || (b(1) & 0x80) == 0 || (b(2) & 0x80) == 0) return -1;
        return 3;
    }
    // Refuses stray continuation bytes and the lead bytes of four-byte characters, whose values do
    // not fit one char16_t.
    return -1;
}

int DecodeUtf8Char(char16_t* character, const char* bytes, int available) {
    int length = Utf8CharLength(bytes, available);
    if (length < 0 || character == nullptr) return -1;
    auto b = [bytes](int i) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[i])); };
    unsigned value = 0;
    switch (length) {
    case 0:
        value = 0;
        break;
    case 1:
        value = b(0);
        break;
    case 2:
        if ((b(1) & 0xC0) != 0x80) return -1;
        // Five bits come from the lead byte and six from the next: C3 A9 gives (3 << 6) | 0x29 =
        // 0xE9.
        value = ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        if (value < 0x80) return -1;  // Overlong, such as C0 80 for zero.
        break;
    default:
        if ((b(1) & 0xC0) != 0x80 || (b(2) & 0xC0) != 0x80) return -1;
        value = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        // Overlong as well: a value below 0x800 has a shorter form.
        if (value < 0x800) return -1;
        // Surrogate halves are no characters of their own; UTF-8 never encodes them.
        if (value >= 0xD800 && value <= 0xDFFF) return -1;
        break;
    }
    *character = static_cast<char16_t>(value);
    return length;
}

int EncodeUtf8Char(char* bytes, char16_t character) {
    if (bytes == nullptr) return 0;
    unsigned c = character;
    if (c < 0x80) {
        bytes[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    // The 16 bits are split 4, 6 and 6: U+20AC becomes E2 82 AC.
    bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
}

int WideToUtf8(char* bytes, std::size_t capacity, const char16_t* text, std::size_t n) {
    if (bytes == nullptr || text == nullptr) return -1;
    std::size_t written = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (text[i] == 0) {
            if (written < capacity) bytes[written] = '\0';
            break;
        }
        char encoded[3];
        int length = EncodeUtf8Char(encoded, text[i]);
        // A character is written whole or not at all. What was converted before the failure stays
        // in bytes.
        if (written + static_cast<std::size_t>(length) > capacity) return -1;
        std::memcpy(bytes + written, encoded, static_cast<std::size_t>(length));
        written += static_cast<std::size_t>(length);
    }
    // When no zero character occurs among the n, no zero byte is written and the count alone marks
    // the end.
    return static_cast<int>(written);
}

int Utf8ToWide(const char* bytes, char16_t* text, std::size_t n) {
    if (bytes == nullptr || text == nullptr) return -1;
    std::size_t read = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Three bytes at most make one character; a zero byte ends the text before them.
        int length = DecodeUtf8Char(&text[i], bytes + read, 3);
        if (length < 0) return -1;
        // DecodeUtf8Char has already stored the zero character. If n runs out first, the output
        // has no terminator and the caller must supply it, as CodecText does.
        if (length == 0) break;
        read += static_cast<std::size_t>(length);
    }
    return static_cast<int>(read);
}
