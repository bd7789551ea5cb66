#pragma once
// Texts a font can draw. The 8-pixel pages hold no ideographs: a label of a Chinese catalogue in
// that font would show nothing, so it is shown in its English form, as report pages and list
// tables already are.

#include <cstdint>

#include "kit/PegFont.h"

// Whether the font has a glyph for every character of the text (line breaks and controls aside).
bool FontDrawsText(const PegFontRecord* font, const char16_t* text);

// The text of the id in the current language, or in English when the font cannot draw it; null
// for an id without a text.
const char16_t* TextForFont(int16_t id, const PegFontRecord* font);
