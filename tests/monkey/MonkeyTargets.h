#pragma once
// The windows the monkey plays in. Each seed starts on one of them: the road from the main menu
// (after a login) opens it, and the monkey's events begin there. A screen that lands joins the
// monkey with one line in MonkeyTargets.cpp.

#include <cstdint>
#include <vector>

struct MonkeyTarget {
    std::uint16_t id;  // the window the road opens
    const char* name;
    // Script lines from the main menu to the window, after the login; null for the login screen
    // itself, where the monkey plays before anyone logs in.
    const char* road;
};

const std::vector<MonkeyTarget>& MonkeyTargets();
