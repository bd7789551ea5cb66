#pragma once
// The hydraulics screen (id 209): six maintenance cycles of the fluid circuit. Nothing is driven
// in this system: each button books its cycle's reagent use and runs the reagent checks.

#include "service/MenuScreen.h"

extern FieldDescriptor HydraulicMenuTable[];

class WinHydraulic : public MenuScreen {
public:
    WinHydraulic();
    ~WinHydraulic() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;
};
