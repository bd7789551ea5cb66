#pragma once
// The cycle counters (window id 244): RUNS, STARTUP and SHUT DOWN of the instrument state, shown
// only, and RESET, which sets them to 0 and the runs to the next automatic clean to CLEAN
// FREQUENCY. RESET needs the service mode of the second technician code, whatever the level.

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

extern FieldDescriptor CycleCounterTable[];

class WinEditCount : public SetupScreen {
public:
    WinEditCount();
    int32_t HandleMessage(const PegMessageRecord& message) override;

private:
    void ResetCounters();
};
