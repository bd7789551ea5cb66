#pragma once
// The menu of the standard blood type (window id 247): BLOOD TYPE opens the blood-type menu, and
// ALARMS, THRESHOLDS and LIMITS open the screens of type 0. It edits nothing itself, and no
// screen of this edition opens it.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

extern FieldDescriptor EditStdTypeTable[];

class WinEditStdType : public SetupScreen {
public:
    WinEditStdType();
    int32_t HandleMessage(const PegMessageRecord& message) override;
};
