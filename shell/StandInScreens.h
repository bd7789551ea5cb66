#pragma once
// Plain windows standing in for the screens that the main menu, the navigation bar and the login
// screen open, until each real screen is built. Each has its window id, its title and its place,
// and is opened and closed like the real one; the issue that builds a screen deletes its class
// here.

#include <cstdint>

#include "kit/PegWindow.h"

class StandInScreen : public PegWindow {
public:
    // A window over rect with the id, showing the title text (a message id) at its top.
    StandInScreen(const PegRectangle& rect, uint16_t id, int16_t titleText);
};

class WinLogs : public StandInScreen {
public:
    WinLogs();
};
