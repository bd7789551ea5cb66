/*
 * Holds the program's font table and fills the kit's default font slots. InstallProgramFonts
 * gathers the 8-pixel pages of the multilingual chain into a chain of copies for the last table
 * entry; FontPageCopies owns these copies until FreeFontPageCopies releases them.
 */
#include "resources/FontTable.h"

#include "kit/KitDefaultFonts.h"
#include "resources/Fonts.h"

FontTableEntry FontTable[FontTableSize] = {
    {&MultilingualFontChain, 6, 12, 0},
    {&BoldFont8, 6, 8, 0},
    {&AsciiFont8, 6, 8, 0},
    {nullptr, 6, 8, 0},
};

std::vector<std::unique_ptr<PegFontRecord>> FontPageCopies;

// Keeps the order of the source chain and returns null when no page has the height.
PegFontRecord* CopyFontPagesOfHeight(const PegFontRecord* chain, uint8_t height) {
    PegFontRecord* first = nullptr;
    PegFontRecord* last = nullptr;
    for (const PegFontRecord* page = chain; page != nullptr; page = page->next) {
        if (page->height != height) {
            continue;
        }
        auto copy = std::make_unique<PegFontRecord>(*page);
        // The copied link still leads into the source chain, whose next page may have another
        // height.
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
        // Runs before the clear, while the copies' addresses can still be compared.
        for (const auto& copy : FontPageCopies) {
            if (entry.font == copy.get()) {
                entry.font = nullptr;
            }
        }
    }
    FontPageCopies.clear();
}

void InstallProgramFonts() {
    FontTable[3].font = CopyFontPagesOfHeight(&MultilingualFontChain, 8);
    KitDefaultFonts[KIT_FONT_13] = &KitFont13;
    KitDefaultFonts[KIT_FONT_16] = &KitFont16;
    // Controls built outside the form engine take these; the form engine sets its own per field.
    KitDefaultFonts[KIT_FONT_TITLE] = &KitFont16;
    KitDefaultFonts[KIT_FONT_GROUP] = &KitFont13;
    KitDefaultFonts[KIT_FONT_MESSAGE] = &KitFont13;
    for (int slot = KIT_FONT_TEXT_BUTTON; slot <= KIT_FONT_TEXT_BOX; ++slot)
        KitDefaultFonts[slot] = &MultilingualFontChain;
}
