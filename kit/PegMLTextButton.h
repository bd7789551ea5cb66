#pragma once
// A text button whose caption is split into lines at a separator character.

#include <string>
#include <string_view>
#include <vector>

#include "kit/PegButton.h"

class PegMLTextButton : public PegButton {
public:
    PegMLTextButton(const PegRectangle& rect, const char16_t* text, char16_t separator = u'|', uint16_t id = 0,
                    uint32_t style = AF_ENABLED | FF_RAISED | TJ_CENTER);
    void Draw() override;

    // The caption's lines, without the separators.
    std::vector<std::u16string> Lines() const;
    char16_t Separator() const { return separator_; }

private:
    struct InkRows {
        int top;     // first covered row, from the top of the line's cell
        int bottom;  // one past the last covered row
    };
    InkRows LineInk(std::u16string_view line) const;
    // The caption's lines as views of it, into lines (emptied first; none without a caption).
    void LineViews(std::vector<std::u16string_view>& lines) const;

    char16_t separator_;
};
