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
    for (uint8_t role = PCI_NORMAL; role <= PCI_STEXT; ++role)
        widget->SetRoleColor(role, static_cast<uint8_t>((colours >> (8 * role)) & 0xFF));
}
