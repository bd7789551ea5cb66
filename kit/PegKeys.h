#pragma once
// Kit key codes and the modifier flags carried by key and pointer messages.

#include <cstdint>

// Keys reach the kit as characters (printable characters, PK_BACKSPACE, PK_TAB, PK_CR, PK_ESC)
// or as these codes in the parameter of PM_KEY and PM_KEY_RELEASE.
enum : int32_t {
    PK_BACKSPACE = 8,
    PK_TAB = 9,
    PK_CR = 13,
    PK_ESC = 27,

    PK_DELETE = 600,
    PK_INSERT = 601,
    PK_HOME = 602,
    PK_END = 603,
    PK_PGUP = 604,
    PK_PGDN = 605,
    PK_UP = 606,
    PK_DOWN = 607,
    PK_LEFT = 608,
    PK_RIGHT = 609,
    PK_ALT = 610,
    PK_CTRL = 611,
    PK_SHIFT = 612,
    PK_CAPS = 613,
    PK_NUMLOCK = 614,
    PK_SCROLLLOCK = 615,
    PK_F1 = 650,
    PK_F2,
    PK_F3,
    PK_F4,
    PK_F5,
    PK_F6,
    PK_F7,
    PK_F8,
    PK_F9,
    PK_F10,
    PK_F11,
    PK_F12 = 661,
    PK_TOUCH_CALIBRATION = 662,  // one above F12; no host key produces it
};

// Modifier flags: data word 0 of key messages, the parameter of pointer messages.
enum : uint32_t {
    KF_SHIFT = 0x03,  // either Shift key sets both bits
    KF_CTRL = 0x04,
    KF_ALT = 0x08,
    KF_SCROLL_LOCK = 0x10,
    KF_NUM_LOCK = 0x20,
    KF_CAPS_LOCK = 0x40,
};
