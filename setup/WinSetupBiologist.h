#pragma once
// The advanced setup menu (window id 231): a column of nine buttons, each opening one setup
// screen under the navigation bar; COMMUNICATION and KORVEX NUMBER are for technicians only.
// The main setup opens it for biologists and technicians. It edits nothing itself.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

inline constexpr int AdvancedMenuButtonCount = 9;
extern FieldDescriptor AdvancedMenuTable[AdvancedMenuButtonCount + 1];

class WinSetupBiologist : public SetupScreen {
public:
    WinSetupBiologist();
    int32_t HandleMessage(const PegMessageRecord& message) override;
};
