#pragma once
// Static text. Built at a point it takes its size from its text and font; it never takes the
// pointer, so clicks on it reach the control below (a combo box's list, a group).

#include "kit/PegTextThing.h"

class PegPrompt : public PegTextThing {
public:
    // Sized from the text: its width and the font height, plus the frame.
    PegPrompt(int x, int y, const char16_t* text, uint16_t id = 0, uint32_t style = FF_NONE | TJ_LEFT | TT_COPY,
              const PegFontRecord* font = nullptr);
    PegPrompt(const PegRectangle& rect, const char16_t* text, uint16_t id = 0,
              uint32_t style = FF_NONE | TJ_LEFT | TT_COPY, const PegFontRecord* font = nullptr);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    // Final: the paint pass draws a prompt alone on the strength of what this Draw paints.
    void Draw() final;
    // Alone it fills its rectangle before its text (only its parent's ground saves the fill).
    bool PaintsWholeRectAlone() const override { return true; }

    // Shown in the selected colours (roles 1 and 3), as a combo box marks its chosen entry.
    void SetHighlight(bool on);
    bool IsHighlighted() const { return highlight_; }

private:
    // Its ground (when it lays one) and its text, within the clip the screen knows for it.
    void DrawAlone(PegScreen& screen, const PegRectangle& clip, bool ground, uint8_t fill, uint8_t ink);

    bool highlight_ = false;
};
