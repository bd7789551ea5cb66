#pragma once
// The waste container (window id 253): its volume and CAPACITY (ml), and RESET, which empties it
// at once, with no question, and keeps a capacity typed before it.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

// The waste capacity in whole millilitres while the screen is open.
extern uint32_t WasteCapacityEntry;

extern FieldDescriptor WasteContainerTable[];

inline constexpr int32_t WASTE_LEVEL_FIELD = 2;
inline constexpr int32_t WASTE_CAPACITY_FIELD = 3;

class WinParamWaste : public SetupScreen {
public:
    WinParamWaste();
    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    bool CommitAtClose(CommitMoment moment) override;

private:
    void Reset();
};
