#pragma once
// The kit's message record and message numbers.

#include <cstdint>

#include "kit/PegConstants.h"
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
};

// The signals (PM_SIGNAL and up) and the program messages (PM_USER_BASE and up) are part of the
// kit's contract with the program, in kit/PegConstants.h.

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
