/*
 * Keeps the two pointers of the table being built, clears them together, and spreads a colour word
 * over the colour roles of a widget.
 */
#include "forms/FormFactory.h"

#include "kit/PegConstants.h"
#include "kit/PegThing.h"

PegThing* CurrentGroup = nullptr;
PegEditBox* CurrentTextBox = nullptr;

void ResetFormFactory() {
    CurrentGroup = nullptr;
    CurrentTextBox = nullptr;
}

void ApplyColors(uint32_t colours, PegThing* widget) {
    if (widget == nullptr) return;
    if (colours == 0) colours = 0x0000000F;
    // Byte n goes to role n: 0x0000000F gives role 0 colour 0x0F and the others 0.
    for (uint8_t role = PCI_NORMAL; role <= PCI_STEXT; ++role)
        widget->SetRoleColor(role, static_cast<uint8_t>((colours >> (8 * role)) & 0xFF));
    // The grid paints its background in role 9 and its separator columns in role 8.
    if (widget->Type() == TYPE_SPREADSHEET) {
        widget->SetRoleColor(9, static_cast<uint8_t>(colours & 0xFF));
        widget->SetRoleColor(8, BLACK);
    }
}
