#pragma once
// The state the widget factory keeps while one table is built, and the colours of widgets.

#include <cstdint>

class PegThing;
class PegEditBox;

// The group box opened by the last VALUE_GROUP_BEGIN row: the value widgets built while it is
// set go into it. The text box built last: FIELD_BOX_TEXT rows add their text to it.
extern PegThing* CurrentGroup;
extern PegEditBox* CurrentTextBox;

// Clears both. A window calls it before and after it builds a table, so that a group or text
// box of an earlier build (destroyed since) never receives widgets or text.
void ResetFormFactory();

// Roles 0 to 3 of the widget from bytes 0 to 3 of the colour word; a word of 0 is 0x0000000F.
void ApplyColors(uint32_t colours, PegThing* widget);
