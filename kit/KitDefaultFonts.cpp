/*
 * Holds the table of default fonts, all null at first, and bounds-checks lookups.
 */
#include "kit/KitDefaultFonts.h"

const PegFontRecord* KitDefaultFonts[KIT_FONT_SLOTS] = {};

const PegFontRecord* KitDefaultFont(int slot) {
    if (slot < 0 || slot >= KIT_FONT_SLOTS) return nullptr;
    return KitDefaultFonts[slot];
}
