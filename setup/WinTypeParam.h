#pragma once
// The blood-type menu (window id 233): a combo box of the twenty type names, the buttons that
// open the limits, thresholds, alarms and correction factors of the chosen type and the renaming
// screen, and a tools pop-up that prints the blood-type settings of one type or of all twenty.
// The menu edits nothing itself: each sub-screen reads and writes the live profile.

#include <cstdint>

#include "data/Counts.h"
#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

// The combo's entries: entry i points at the name of TypeName record i, then a null end. Filled
// again by every new menu, so the combo shows the names as they are when it opens.
extern const char16_t* TypeNameList[BLOOD_TYPE_COUNT + 1];

extern FieldDescriptor TypeParamTable[];
extern FieldDescriptor TypeParamToolsTable[];

// Field ids of the menu's form (the row's position plus 1).
inline constexpr uint16_t TYPE_PARAM_COMBO_ID = 2;
inline constexpr uint16_t TYPE_PARAM_FACTORS_ID = 6;

class PegButton;

class WinTypeParam : public SetupScreen {
public:
    explicit WinTypeParam(int32_t type = 0);
    int32_t HandleMessage(const PegMessageRecord& message) override;

    int32_t CurrentType() const { return type_; }
    uint8_t ComboByte() const { return comboByte_; }

private:
    // CORRECT. FACTORS: disabled for the standard type, whose factors no screen edits.
    void ShowFactorsState();
    void ChangeType(const PegMessageRecord& message);
    void RelabelTypes();
    // The blood-type pages of the setup printout: the current type, or all twenty.
    void PrintTypes(bool all);

    int32_t type_ = 0;
    uint8_t comboByte_ = 0;
    PegButton* factors_ = nullptr;
};
