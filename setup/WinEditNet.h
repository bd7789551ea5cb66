#pragma once
// The network screen (window id 259): the host's protocol, address and port, the instrument's
// address, mask and gateway and its hardware (MAC) address. SetupNet keeps them as texts and
// bytes; the screen edits them as numbers in the working copy NetEntry, checks them together
// (CheckNetworkSettings) and writes them back at close: the host fields when one of them
// changed, the instrument's when one of theirs changed, which then takes effect only after a
// restart. Nothing is sent or configured.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/CheckedEditor.h"
#include "setup/SetupScreen.h"

inline constexpr int MAC_TEXT_SIZE = 18;  // six two-digit groups, five points, the terminator
inline constexpr uint16_t INSTRUMENT_PORT = 3000;

struct NetEntry {
    uint8_t Protocol;  // 0 TCP/IP, 1 UDP/IP
    uint16_t HostPort;
    uint16_t HostAddress[4];
    uint16_t InstrumentAddress[4];
    uint16_t Mask[4];
    uint16_t Gateway[4];
    char MacText[MAC_TEXT_SIZE];
    uint16_t InstrumentPort;  // always 3000, shown only
};

// The working copy, filled from SetupNet whenever the screen opens.
extern NetEntry NetWorkingEntry;

extern FieldDescriptor NetworkTable[];

// The field numbers that name a field in a refusal, and that the commit tests.
inline constexpr int32_t NET_PROTOCOL_FIELD = 2;
inline constexpr int32_t NET_HOST_ADDRESS_FIELD = 4;
inline constexpr int32_t NET_HOST_PORT_FIELD = 8;
inline constexpr int32_t NET_INSTRUMENT_ADDRESS_FIELD = 12;
inline constexpr int32_t NET_MASK_FIELD = 17;
inline constexpr int32_t NET_GATEWAY_FIELD = 22;
inline constexpr int32_t NET_MAC_FIELD = 28;

// The descriptor number of the first field of entry found wrong, or -1.
int32_t CheckNetworkSettings(const NetEntry& entry);

class EditNet : public CheckedForm<NetEntry> {
public:
    EditNet(const PegRectangle* rect, FieldDescriptor* table, NetEntry* record, int32_t notify);

protected:
    FieldFault CheckOwnCopy() override;
};

class WinEditNet : public SetupScreen {
public:
    WinEditNet();

protected:
    bool CommitAtClose(CommitMoment moment) override;
};
