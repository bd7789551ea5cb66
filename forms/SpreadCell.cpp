#include "forms/SpreadCell.h"

#include <algorithm>

int SpreadTextLength(const char16_t* text) {
    int n = 0;
    if (text != nullptr)
        while (text[n] != 0) ++n;
    return n;
}

void SpreadCell::SetText(const char16_t* value) {
    widthFont = nullptr;
    ink = -1;
    if (value == nullptr) {
        text.reset();
        capacity = 0;
        return;
    }
    const int length = SpreadTextLength(value);
    if (length >= capacity || !text) {
        // Eight characters of slack let a slightly longer text reuse the buffer next time.
        capacity = length + 8;
        text = std::make_unique<char16_t[]>(static_cast<size_t>(capacity) + 1);
    }
    std::copy(value, value + length, text.get());
    text[static_cast<size_t>(length)] = 0;
}
