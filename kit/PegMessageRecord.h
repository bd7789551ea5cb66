#pragma once
// The kit's message record and message numbers.

#include <cstdint>

#include "kit/PegTypes.h"

class PegThing;

// Kit message types.
enum : uint32_t {
    PM_DESTROY = 3,
    PM_CLOSE = 6,
    PM_HIDE = 7,
    PM_SHOW = 8,
    PM_POINTER_MOVE = 9,
    PM_LEFT_DOWN = 10,
    PM_LEFT_UP = 11,
    PM_RIGHT_DOWN = 12,
    PM_RIGHT_UP = 13,
    PM_DRAW = 14,
    PM_GAIN_FOCUS = 15,
    PM_LOSE_FOCUS = 16,
    PM_ACTIVATE = 17,
    PM_EXIT = 21,
    PM_HSCROLL = 23,
    PM_VSCROLL = 24,
    PM_TIMER = 31,
    PM_KEY = 32,
    PM_KEY_RELEASE = 33,
    PM_SIGNAL = 0x80,       // signals: PM_SIGNAL + id x 16 + signal
    PM_USER_BASE = 0x4000,  // program messages
};

// Signals a control reports to its parent.
enum : uint16_t {
    PS_FOCUS = 1,    // the control got the input focus
    PS_CLICKED = 4,  // on release
    PS_SCROLLED = 8,
    PS_SLIDER_CHANGE = 9,
    PS_TEXT_EDIT = 10,  // an edit field's text was changed and its editing ended
    PS_LIST_SELECT = 11,
    PS_COMBO_SELECT = 12,
};

// A control with id N reports signal s as message PM_SIGNAL + N x 16 + s. Control ids stay below
// 1016, so signals never reach PM_USER_BASE.
constexpr uint32_t SignalType(uint16_t id, uint16_t signal) { return PM_SIGNAL + id * 16u + signal; }
constexpr bool IsSignal(uint32_t type) { return type >= PM_SIGNAL && type < PM_USER_BASE; }
constexpr uint16_t SignalId(uint32_t type) { return static_cast<uint16_t>((type - PM_SIGNAL) / 16); }
constexpr uint16_t SignalCode(uint32_t type) { return static_cast<uint16_t>((type - PM_SIGNAL) % 16); }
constexpr bool IsProgramMessage(uint32_t type) { return type >= PM_USER_BASE; }

struct PegMessageRecord {
    uint32_t type = 0;
    int32_t param = 0;
    PegThing* target = nullptr;
    PegThing* source = nullptr;
    // Two data words, each wide enough for a pointer.
    intptr_t data[2] = {0, 0};
    // The pointer position of pointer messages, in screen pixels.
    PegPoint point;

    PegMessageRecord() = default;
    explicit PegMessageRecord(uint32_t t, PegThing* to = nullptr, int32_t p = 0) : type(t), param(p), target(to) {}

    template <class T>
    T* DataPointer(int word = 0) const {
        return reinterpret_cast<T*>(data[word]);
    }
    void SetDataPointer(int word, const void* pointer) { data[word] = reinterpret_cast<intptr_t>(pointer); }
};
