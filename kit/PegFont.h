#pragma once
// Font pages and 1-bit bitmaps as the kit draws them.

#include <cstdint>

// One page of a font: the glyphs of the characters first..last, all of one height.
// Rows are 1-bit, most significant bit first; every row of the page is bytesPerRow
// bytes wide and holds the glyphs side by side. Glyph c starts at pixel column
// offsets[c - first] and its width is offsets[c - first + 1] - offsets[c - first]
// (so offsets has last - first + 2 entries); a width of 0 means no glyph.
// A chain of pages is searched front to back: the first page covering a character wins.
//
// Where each glyph holds ink can come with the page: the first of its rows with a set bit and
// the row after the last one, so that drawing passes over the blank rows above and below. A glyph
// without ink, and a character without a glyph, has both 0 (no row lies between them).
struct PegGlyphInk {
    uint8_t top;
    uint8_t end;
};

struct PegFontRecord {
    uint8_t type;  // 1 for a glyph page
    uint8_t ascent;
    uint8_t descent;  // 0 for every font of the system
    uint8_t height;
    uint16_t bytesPerRow;
    uint16_t first;  // first character (UTF-16 code unit) of the page
    uint16_t last;   // last character of the page, inclusive
    const uint16_t* offsets;
    const PegFontRecord* next;
    const uint8_t* rows;  // height rows of bytesPerRow bytes
    // One entry per character first..last, or null where it is not known: every row is drawn.
    const PegGlyphInk* ink = nullptr;
    // The glyphs of at most eight pixels once more, each row a byte of its own that holds the
    // glyph's bits alone, first pixel in the top bit, and for each character first..last where
    // in those bytes its height rows begin (0 for a wider glyph or a character without one); or
    // both null. Drawn from these, a row needs neither a shift nor a second byte.
    const uint8_t* narrowRows = nullptr;
    const uint16_t* narrowAt = nullptr;
};

// A bitmap: 1 bit per pixel (bit 1 white, bit 0 black, rows of whole bytes,
// most significant bit first), or 8 bits per pixel (palette indices) for the
// off-screen bitmaps the screen makes.
struct PegBitmapRecord {
    uint8_t bitsPerPixel;  // 1 or 8
    uint8_t transparent;   // 8-bit bitmaps: 255 where pixels with index 255 are not drawn, else 0
    uint16_t width;
    uint16_t height;
    const uint8_t* pixels;        // 1-bit: height rows of (width + 7) / 8 bytes; 8-bit: height rows of width bytes
    uint8_t* writable = nullptr;  // the same rows, for the off-screen bitmaps PegScreen::CreateBitmap owns
};
