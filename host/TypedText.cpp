#include "host/TypedText.h"

#include "kit/PegWideText.h"

std::u16string TypedCharacters(std::string_view utf8) {
    std::u16string characters;
    // The kit's key messages carry one UTF-16 unit, so a surrogate pair has no key to become.
    for (char16_t c : Utf8ToUtf16(utf8)) {
        if (c < 0xD800 || c > 0xDFFF) characters.push_back(c);
    }
    return characters;
}
