#pragma once
// The login screen, for now a small stand-in: a window over the whole screen with the login's
// window id and its background picture. The real login with its splash and form replaces it.

#include "kit/PegWindow.h"

class WinLogin : public PegWindow {
public:
    // Mode 1 is the power-up login.
    explicit WinLogin(int mode);
    int Mode() const { return mode_; }

private:
    int mode_;
};
