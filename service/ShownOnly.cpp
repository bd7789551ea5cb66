/*
 * Strips the selection, focus and tab-stop bits from the form's direct children that are edit
 * fields, leaving other children unchanged.
 */
#include "service/ShownOnly.h"

#include "kit/PegConstants.h"
#include "kit/PegEditField.h"

void KeepEntriesShownOnly(PegThing* form) {
    if (form == nullptr) return;
    for (PegThing* child : form->Children())
        if (dynamic_cast<PegEditField*>(child) != nullptr)
            child->ClearStatusBits(PSF_SELECTABLE | PSF_ACCEPTS_FOCUS | PSF_TAB_STOP | PSF_DEFAULT_FOCUS);
}
