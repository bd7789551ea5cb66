#include "resources/FontTable.h"

#include "resources/Fonts.h"

FontTableEntry FontTable[FontTableSize] = {
    {&MultilingualFontChain, 6, 12, 0},
    {&BoldFont8, 6, 8, 0},
    {&AsciiFont8, 6, 8, 0},
    {nullptr, 6, 8, 0},
};

std::vector<std::unique_ptr<PegFontRecord>> FontPageCopies;

PegFontRecord* CopyFontPagesOfHeight(const PegFontRecord* chain, uint8_t height) {
    PegFontRecord* first = nullptr;
    PegFontRecord* last = nullptr;
    for (const PegFontRecord* page = chain; page != nullptr; page = page->next) {
        if (page->height != height) {
            continue;
        }
        auto copy = std::make_unique<PegFontRecord>(*page);
        copy->next = nullptr;
        PegFontRecord* added = copy.get();
        FontPageCopies.push_back(std::move(copy));
        if (last != nullptr) {
            last->next = added;
        } else {
            first = added;
        }
        last = added;
    }
    return first;
}

void FreeFontPageCopies() {
    // A table entry left pointing at a freed copy would be read by the next form drawn.
    for (FontTableEntry& entry : FontTable) {
        for (const auto& copy : FontPageCopies) {
            if (entry.font == copy.get()) {
                entry.font = nullptr;
            }
        }
    }
    FontPageCopies.clear();
}
