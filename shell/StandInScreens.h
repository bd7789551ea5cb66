#pragma once
// Plain windows standing in for the screens that the main menu, the navigation bar and the login
// screen open, until each real screen is built. Each has its window id, its title and its place,
// and is opened and closed like the real one; the issue that builds a screen deletes its class
// here.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class StandInScreen : public PegWindow {
public:
    // A window over rect with the id, showing the title text (a message id) at its top.
    StandInScreen(const PegRectangle& rect, uint16_t id, int16_t titleText);
};

// The stand-in's buttons: LOG ERRORS, HYDRAULICS, MECHANICS and REPEATABILITY where the
// services menu has them.
extern FieldDescriptor ServicesStandInTable[];

// Until the services menu is built, its stand-in holds the buttons that lead to the error log,
// the hydraulics, the mechanics and the repeatability screens.
class WinServices : public StandInScreen {
public:
    WinServices();
    int32_t HandleMessage(const PegMessageRecord& message) override;

private:
    void Open(PegThing* screen);
    void OpenBehindWaitBox(PegThing* (*build)());
};
