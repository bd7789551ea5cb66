#pragma once
// The sensor view (id 228). It stands as a plain screen until its table of sensor values is
// built.

#include "setup/SetupStandIn.h"

class WinCemParam : public SetupStandIn {
public:
    WinCemParam();
};
