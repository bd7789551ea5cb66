#pragma once
// A plain setup screen standing in for a screen of the advanced setup menu that is not built
// yet: its window id, its name as title, opened and closed like the real one. The menu opens
// the real screen in its place once it exists.

#include <cstdint>

#include "setup/SetupScreen.h"

class SetupStandIn : public SetupScreen {
public:
    // The title is the window's name (WindowNameTable), or titleText when the id has none.
    SetupStandIn(uint16_t id, int16_t titleText);
};
