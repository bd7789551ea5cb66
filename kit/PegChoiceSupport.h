#pragma once
// Shared steps of the two choice controls (check box and radio button).

#include "kit/PegButton.h"

namespace peg_choice {

// Indicator size in pixels for the font: the box or dot is as tall as a line of text.
int IndicatorSize(const PegFontRecord* font);
// The rectangle that fits indicator, gap and caption at (x, y).
PegRectangle SizeFromCaption(int x, int y, const char16_t* text, const PegFontRecord* font);
// AF_TAB_STOP in the style word makes the control react: enabled style bit and status bits.
void ApplyEnabledStyle(PegButton& button, uint32_t style);
// The pointer part of a choice control: true when a release inside completed a click.
bool TrackPointer(PegButton& button, bool& held, const PegMessageRecord& message);

// What a message is to a choice control: a click (a release inside, or SPACE while enabled),
// a pointer message it keeps, or one for the kit's default handling.
enum class ChoiceInput { Clicked, Kept, Passed };
ChoiceInput ReadInput(PegButton& button, bool& held, const PegMessageRecord& message);

}  // namespace peg_choice
