#pragma once
// The renaming of the blood types (window id 232): the names of types 1 to 19 as the texts of
// nineteen radio buttons, the one that is on edited on the keyboard (A..Z). The standard type
// keeps its name. VALID keeps the names only when none is blank and no two of the twenty are the
// same text; the window then writes them into the type names as it closes, and the blood-type
// menu shows them at once.

#include <cstdint>

#include "data/BloodType.h"
#include "data/Counts.h"
#include "forms/FieldDescriptor.h"
#include "setup/CheckedEditor.h"
#include "setup/SetupScreen.h"

// The working copy of the twenty names (record i for type i) and the states of the radio buttons
// (entry i for type i; entry 0 has no button). Both are filled again at every opening, with type
// 1 selected.
extern TypeName TypeNameWorkingCopy[BLOOD_TYPE_COUNT];
extern uint32_t TypeSelectionStates[BLOOD_TYPE_COUNT];

// Row i (1 to 19) is the radio button of type i; row 0 is the group around them.
extern FieldDescriptor EditTypeTable[];

// The letters a name may hold: the rest of its record is never compared.
inline constexpr int TYPE_NAME_LENGTH = 10;

// The row of the first name that breaks a rule (blank, or the same text as another name, the
// standard type's included), or -1.
int32_t CheckTypeNames(const TypeName (&names)[BLOOD_TYPE_COUNT]);

class EditType : public CheckedEditor {
public:
    EditType(const PegRectangle* rect, FieldDescriptor* table, void* record, int32_t notify);

protected:
    // Checks the working copy; when it passes, the blood-type menu is told to relabel (it handles
    // the notice after the window has written the names), else the working copy is taken again
    // from the type names while the buttons keep the texts typed.
    FieldFault CheckOwnCopy() override;
};

class WinEditType : public SetupScreen {
public:
    WinEditType();
    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    // The working copy over the type names, once the form's VALID passed its check.
    bool CommitAtClose(CommitMoment moment) override;
};

// Copies the working copy over the twenty type names.
void CommitTypeNames();
