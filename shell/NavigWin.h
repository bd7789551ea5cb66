#pragma once
// The navigation bar, for now a small stand-in: a plain window over the whole screen with the
// bar's window id, so that the start-up, the screen capture and the scripts find it. The real
// bar, its buttons and its main menu replace it.

#include "kit/PegWindow.h"

class NavigWin : public PegWindow {
public:
    NavigWin();
};

// The current navigation bar; set by CreateNavigWin.
extern NavigWin* NavigationBar;

// A new navigation bar (not yet added to the presentation manager).
NavigWin* CreateNavigWin();
