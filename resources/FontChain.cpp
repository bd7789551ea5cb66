/*
 * Finds the page of a linked font chain that covers a character, and from it the character's
 * width.
 */
#include "resources/Fonts.h"

const PegFontRecord* FindGlyphPage(const PegFontRecord* chain, char16_t ch) {
    for (const PegFontRecord* page = chain; page != nullptr; page = page->next) {
        if (ch >= page->first && ch <= page->last) {
            return page;
        }
    }
    return nullptr;
}

int GlyphWidth(const PegFontRecord* chain, char16_t ch) {
    const PegFontRecord* page = FindGlyphPage(chain, ch);
    if (page == nullptr) {
        return 0;
    }
    const unsigned index = ch - page->first;
    // A glyph ends where the next begins, so offsets needs one entry beyond the last character.
    return page->offsets[index + 1] - page->offsets[index];
}
