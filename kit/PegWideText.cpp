/*
 * Copies and measures null-terminated UTF-16 text, and converts between UTF-8 and UTF-16. Both
 * converters work through one code point at a time: gather it from its input units, put U+FFFD in
 * place of what cannot be decoded, then write it in the other encoding.
 */
#include "kit/PegWideText.h"

void PegWideCopyN(char16_t* destination, const char16_t* source, size_t n) {
    if (!destination) return;
    size_t i = 0;
    if (source) {
        for (; i < n && source[i]; ++i) destination[i] = source[i];
    }
    // With n = 4, "abc" is terminated in slot 3, but "abcd" fills the buffer and stays
    // unterminated. A null source leaves an empty string if n is not 0.
    if (i < n) destination[i] = 0;
}

size_t PegWideLength(const char16_t* text) {
    size_t n = 0;
    if (text) {
        while (text[n]) ++n;
    }
    return n;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t code = 0xFFFD;
        size_t extra = 0;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            extra = 3;
        }
        ++i;
        bool bad = (c >= 0x80 && extra == 0);
        for (size_t k = 0; k < extra; ++k, ++i) {
            // The offending byte is not consumed, so the outer loop reads it again as a lead byte:
            // E2 41 gives U+FFFD, then "A".
            if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        }
        if (bad || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here, whose upper and lower ten bits give the pair D83D DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t code = text[i];
        // A high surrogate counts only with a low one right after it, and both are then consumed;
        // a lone surrogate of either kind falls to the next branch.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            // U+20AC is split into 4, 6 and 6 bits: E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}
