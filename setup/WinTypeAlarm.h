#pragma once
// The alarm levels of one blood type: for each of the ten distribution flags FL1 to FP3 a
// percentage and an absolute count, edited in place on the live block, with INIT to go back to
// the standard type's levels (or, on the standard type, to the factory levels).

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/BloodTypeScreen.h"

extern FieldDescriptor TypeAlarmTable[];

class WinTypeAlarm : public BloodTypeScreen {
public:
    explicit WinTypeAlarm(uint32_t type);
    ~WinTypeAlarm() override;
};
