#pragma once
// The four fonts that form fields choose by index, and the start-up copies of the
// multilingual chain's 8-pixel pages.

#include "kit/PegFont.h"

#include <cstdint>
#include <memory>
#include <vector>

struct FontTableEntry {
    const PegFontRecord* font;
    uint8_t charWidth;
    uint8_t charHeight;
    uint16_t reserved;  // Always 0.
};

inline constexpr int FontTableSize = 4;

// 0 the multilingual chain, 1 the bold 8-pixel font, 2 the 8-pixel ASCII font,
// 3 the copied 8-pixel pages of the chain (null until the start-up fills it).
extern FontTableEntry FontTable[FontTableSize];

// The page copies made by CopyFontPagesOfHeight and not yet freed. The copies share the
// glyph offsets and rows of their originals, which are constant data. The list grows as
// needed, so a further call never finds it full.
extern std::vector<std::unique_ptr<PegFontRecord>> FontPageCopies;

// New copies of every page of the chain whose height is the given one, linked in the
// chain's order, the last copy ending the new chain; null when no page matches.
PegFontRecord* CopyFontPagesOfHeight(const PegFontRecord* chain, uint8_t height);

// Deletes every recorded copy; a FontTable entry that pointed at one becomes null.
void FreeFontPageCopies();

// The fonts the program draws with, as the start-up installs them: entry 3 of the table (the
// 8-pixel pages of the chain) and the kit's default fonts.
void InstallProgramFonts();
