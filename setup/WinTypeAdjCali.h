#pragma once
// The correction factors of one blood type (window id 241): the seven factors WBC, RBC, HGB,
// HCT, PLT, MPV and RDW, each accepted from 0.5 to 2.0, edited in place in the type's live
// profile by a plain form. The blood-type menu opens it for types 1 to 19 only: no screen edits
// the factors of the standard type.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/BloodTypeScreen.h"

extern FieldDescriptor TypeAdjCaliTable[];

class WinTypeAdjCali : public BloodTypeScreen {
public:
    explicit WinTypeAdjCali(uint32_t type);
};
