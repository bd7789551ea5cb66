#pragma once
// Multi-line text: a carriage return (13) breaks a line and long lines wrap at blanks. It holds
// at most its maximum number of characters (1000 by default); text beyond is cut off.

#include <string>
#include <vector>

#include "kit/PegTextThing.h"

class PegTextBox : public PegTextThing {
public:
    PegTextBox(const PegRectangle& rect, uint16_t id = 0, uint32_t style = FF_THIN | TT_COPY,
               const char16_t* text = nullptr, int maxChars = 1000);

    void Draw() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;
    void SetText(const char16_t* text) override;
    void SetFont(const PegFontRecord* font) override;

    // Adds the text at the end (within the maximum); with redraw the box is repainted.
    void AppendText(const char16_t* text, bool redraw = true);
    // Shows the text from its first line; a text replaces the box's text first.
    void Rewind(const char16_t* text = nullptr);
    int MaxChars() const { return maxChars_; }

    // The lines as drawn, after breaking and wrapping.
    std::vector<std::u16string> Lines() const;
    int LineCount() const { return static_cast<int>(Lines().size()); }
    int TopLine() const { return topLine_; }
    void SetTopLine(int line);
    int VisibleLines() const;

protected:
    // Stores the text within the maximum and repaints.
    void StoreText(std::u16string text);
    int maxChars_;
    int topLine_ = 0;
};
