#pragma once
// A thing that shows a UTF-16 text in a font.

#include <string>
#include <string_view>

#include "kit/PegFont.h"
#include "kit/PegThing.h"

class PegTextThing : public PegThing {
public:
    // The font is taken from KitDefaultFonts[fontSlot] when none is given.
    PegTextThing(const PegRectangle& rect, const char16_t* text, uint16_t id = 0, uint32_t style = 0, int fontSlot = 6);
    // Replaces the text (the thing keeps its own copy) and marks the thing for repainting.
    // Null gives no text.
    virtual void SetText(const char16_t* text);
    virtual void SetFont(const PegFontRecord* font);
    // A static text's text and font set together, marked for repainting once; nothing changes
    // when it shows them already. Things that keep more than their text (the entries) take
    // SetText.
    void ShowText(std::u16string_view text, const PegFontRecord* font);
    // The text, or null when the thing has none.
    const char16_t* Text() const { return hasText_ ? text_.c_str() : nullptr; }
    const std::u16string& TextString() const { return text_; }
    const PegFontRecord* Font() const { return font_; }
    // Changes with every SetText and SetFont to a number no text thing had before, so whoever
    // set the text can tell by one comparison whether it still shows what was set.
    uint32_t TextRevision() const { return textRevision_; }
    // Width and height of the text in the thing's font.
    int TextWidth() const;
    int TextHeight() const;

protected:
    // Draws the text in the client rectangle by the justification bits, in the given colours;
    // within alone, when given, the clip the screen gave for the thing drawn alone
    // (PegScreen::AloneClip).
    void DrawText(uint8_t foreground, uint8_t background, bool fill, const PegRectangle* alone = nullptr);

    std::u16string text_;
    bool hasText_ = false;
    const PegFontRecord* font_ = nullptr;

private:
    uint32_t textRevision_;
};
