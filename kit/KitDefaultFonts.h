#pragma once
// The fonts the kit's controls take when they are built. The start-up fills the slots; a null
// slot makes the control draw no text.

#include "kit/PegFont.h"

// Slots: 1 title, 3 text buttons, 4 radio button, 5 check box, 6 static text, 7 one-line entry,
// 8 text box, 9 group box, 11 the kit's 13-pixel font, 12 the kit's 16-pixel font, 16 message windows.
enum : int {
    KIT_FONT_TITLE = 1,
    KIT_FONT_TEXT_BUTTON = 3,
    KIT_FONT_RADIO_BUTTON = 4,
    KIT_FONT_CHECK_BOX = 5,
    KIT_FONT_PROMPT = 6,
    KIT_FONT_EDIT = 7,
    KIT_FONT_TEXT_BOX = 8,
    KIT_FONT_GROUP = 9,
    KIT_FONT_13 = 11,
    KIT_FONT_16 = 12,
    KIT_FONT_MESSAGE = 16,
    KIT_FONT_SLOTS = 17,
};

extern const PegFontRecord* KitDefaultFonts[KIT_FONT_SLOTS];

// The font of a slot, or null for a slot out of range.
const PegFontRecord* KitDefaultFont(int slot);
