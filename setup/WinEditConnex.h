#pragma once
// The communication screen (window id 258, technicians only): the communication mode through
// a working copy of four radio states, committed at close, and the instrument number,
// HANDSHAKE and DELAY (ms) edited in place. SERIAL PARAM. and NET. PARAM. open the serial-link
// and network screens above it; it takes PREVIOUS SCREEN and MENU back when they close.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

inline constexpr int COM_MODE_COUNT = 4;

// The working copy: one 32-bit radio state per communication mode (HOST SERIAL, HOST NET,
// ZKT SERIAL, NONE), exactly one of them 1.
extern uint32_t ComModeStates[COM_MODE_COUNT];

extern FieldDescriptor CommunicationTable[];

class WinEditConnex : public SetupScreen {
public:
    WinEditConnex();
    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    bool CommitAtClose(CommitMoment moment) override;

private:
    // Adds the screen to the navigation bar, above this one.
    void Open(PegThing* screen);
};
