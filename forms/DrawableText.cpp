/*
 * Scans a text glyph by glyph and swaps it whole for English at the first gap.
 */
#include "forms/DrawableText.h"

#include "kit/PegScreen.h"
#include "texts/Languages.h"

bool FontDrawsText(const PegFontRecord* font, const char16_t* text) {
    // Null counts as drawable, so TextForFont returns a null text without trying English.
    if (font == nullptr || text == nullptr) return true;
    for (; *text; ++text)
        if (*text >= 0x20 && PegScreen::GlyphWidth(font, *text) <= 0) return false;
    return true;
}

const char16_t* TextForFont(int16_t id, const PegFontRecord* font) {
    const char16_t* text = TextById(id);
    if (FontDrawsText(font, text)) return text;
    const char16_t* english = TextByIdInLanguage(id, LANGUAGE_ENGLISH);
    // The English text is not itself checked against the font.
    return english != nullptr ? english : text;
}
