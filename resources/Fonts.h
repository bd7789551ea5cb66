#pragma once
// The system's bitmap fonts: the multilingual chain of the forms, the two small 8-pixel
// fonts and the kit's own 13-pixel and 16-pixel fonts. The glyph pages are generated
// data (resources/generated/, made by tools/make_fonts.sh).

#include "kit/PegFont.h"

#include <cstdint>

// 12-pixel ideograph pages, an empty 12-pixel page, then the 8-pixel Cyrillic,
// Latin Extended-A, Latin-1 and ASCII pages; every 8-pixel glyph is 6 pixels wide.
extern const PegFontRecord MultilingualFontChain;

// Characters 0 to 0xFF with strokes two pixels wide, 8 pixels high, 6 pixels wide.
extern const PegFontRecord BoldFont8;

// Characters 0 to 0x7F, 8 pixels high, 6 pixels wide.
extern const PegFontRecord AsciiFont8;

// The kit's fonts for title bars, group boxes, tables and its own message boxes; they
// cover every character the multilingual chain covers.
extern const PegFontRecord KitFont13;
extern const PegFontRecord KitFont16;

// The first page of the chain whose range holds the character (the page text drawing
// uses for it), or null when no page covers it.
const PegFontRecord* FindGlyphPage(const PegFontRecord* chain, char16_t ch);

// The width of the character's glyph in the chain; 0 when it has none.
int GlyphWidth(const PegFontRecord* chain, char16_t ch);
