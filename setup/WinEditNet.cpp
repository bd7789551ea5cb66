/*
 * Edits the network addresses as separate octets and stores them as dotted text. The constructor
 * parses the stored addresses and formats the MAC bytes into NetWorkingEntry, and must do so
 * before it attaches the form. EditNet runs CheckNetworkSettings on the form's own copy, and
 * CommitAtClose turns the accepted entry back into SetupData, the host half and the instrument
 * half each on its own. The commit goes by field numbers, so the order of the rows in NetworkTable
 * matters to it.
 */
#include "setup/WinEditNet.h"

#include <algorithm>
#include <cstdio>

#include "data/Globals.h"
#include "data/NetworkAddress.h"
#include "data/RunReset.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/Prompts.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace setup_rows;

NetEntry NetWorkingEntry{};

namespace {

const int16_t ProtocolTexts[] = {653, 654, LIST_END};  // TCP/IP, UDP/IP

void ResetNetWorkingEntry() { NetWorkingEntry = NetEntry{}; }
const RunResetRegistration NetEntryReset(&ResetNetWorkingEntry);

bool AllOctetsAre(const uint16_t octets[4], uint16_t value) {
    return octets[0] == value && octets[1] == value && octets[2] == value && octets[3] == value;
}

// A dotted quad written into the 16 cells of a SetupNet text. The form accepts octets of 0 to
// 255 only; each is held there all the same, so the text always fits its cells.
void WriteAddress(char (&text)[ADDRESS_TEXT_SIZE], const uint16_t octets[4]) {
    unsigned o[4];
    for (int i = 0; i < 4; ++i) o[i] = std::min<unsigned>(octets[i], OCTET_MAX);
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", o[0], o[1], o[2], o[3]);
}

void ReadAddress(const char* text, uint16_t octets[4]) {
    // An octet that the parse leaves unwritten stays 0; an address of four zeros is then refused
    // by CheckNetworkSettings.
    for (int i = 0; i < 4; ++i) octets[i] = 0;
    ParseDottedQuad(text, octets);
}

bool AnyFieldChanged(const Editor* form, std::initializer_list<int32_t> fields) {
    for (int32_t field : fields) {
        if (form->FieldChanged(field) == 1) return true;
    }
    return false;
}

}  // namespace

#define OCTET_ENTRY(member, index, text, column, row)                                      \
    FieldDescriptor {                                                                      \
        FIELD_BIND(FIELD_EDIT, VALUE_UINT16, NetEntry, member[index]),                     \
            .x = (column) + 5 * (index), .y = (row), .labelText = (text), .format = "-3d", \
            .valueStyle = STYLE_FOCUSABLE, .flags = FLAG_NO_LABEL, .min = 0, .max = 255    \
    }
// The four octets stand 5 columns apart, at 14, 19, 24 and 29.
#define OCTET_ENTRIES(member, text, row)                                          \
    OCTET_ENTRY(member, 0, text, 14, row), OCTET_ENTRY(member, 1, text, 14, row), \
        OCTET_ENTRY(member, 2, text, 14, row), OCTET_ENTRY(member, 3, text, 14, row)

// The octet entries show no label but are named by one in messages: ADDRESS, MASK, GATEWAY.
FieldDescriptor NetworkTable[] = {
    Group(Cell(2, 5), 37, 10, TEXT_HOST),
    Label(Cell(3, 8), TEXT_PROTOCOL, 10),
    {FIELD_BIND(FIELD_COMBO, VALUE_UINT8, NetEntry, Protocol), .x = 14, .y = 8, .labelText = TEXT_PROTOCOL,
     .flags = FLAG_NO_LABEL, .min = 12, .max = 6, .list = {.messageIds = ProtocolTexts}},
    Label(Cell(3, 10), TEXT_ADDRESS, 10),
    OCTET_ENTRIES(HostAddress, TEXT_ADDRESS, 10),
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, NetEntry, HostPort), .x = 3, .y = 12, .labelWidth = 10,
     .labelText = TEXT_PORT, .format = "5d", .valueStyle = STYLE_FOCUSABLE, .min = 0, .max = 65535},
    EndGroup(),
    Group(Cell(2, 16), 37, 12, TEXT_AUTOMATON),
    Label(Cell(3, 19), TEXT_ADDRESS, 10),
    OCTET_ENTRIES(InstrumentAddress, TEXT_ADDRESS, 19),
    Label(Cell(3, 21), TEXT_MASK, 10),
    OCTET_ENTRIES(Mask, TEXT_MASK, 21),
    Label(Cell(3, 23), TEXT_GATEWAY, 10),
    OCTET_ENTRIES(Gateway, TEXT_GATEWAY, 23),
    {FIELD_BIND(FIELD_TEXT, VALUE_UINT16, NetEntry, InstrumentPort), .x = 3, .y = 25, .labelWidth = 10,
     .labelText = TEXT_PORT, .format = "-5d"},
    EndGroup(),
    {FIELD_BIND(FIELD_EDIT, VALUE_STRING, NetEntry, MacText), .x = 3, .y = 31, .labelWidth = 11, .labelText = TEXT_MAC,
     .format = "17s", .valueStyle = STYLE_FOCUSABLE},
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupKeyboard(17, 36),
    SetupTableEnd(),
};

#undef OCTET_ENTRIES
#undef OCTET_ENTRY

namespace {
const FieldTableRegistration NetworkRegistration("NetworkTable", NetworkTable, sizeof(NetEntry));
}  // namespace

// Returns the field number of one faulty row, or -1 when everything holds. The ranges of single
// octets and of the host port are left to the min and max of their rows.
int32_t CheckNetworkSettings(const NetEntry& entry) {
    // A MAC text that is no address is named only when everything else holds.
    int32_t remembered = -1;
    uint8_t mac[6] = {};
    if (ParseMacText(entry.MacText, mac) == 0) {
        remembered = NET_MAC_FIELD;
    } else {
        bool allZero = true;
        bool allOnes = true;
        for (uint8_t byte : mac) {
            allZero = allZero && byte == 0x00;
            allOnes = allOnes && byte == 0xFF;
        }
        // A MAC that reads but is all 00 or all FF is refused at once, ahead of the addresses,
        // unlike a text that does not read.
        if (allZero || allOnes) return NET_MAC_FIELD;
    }
    if (AllOctetsAre(entry.HostAddress, 0) || AllOctetsAre(entry.HostAddress, OCTET_MAX)) return NET_HOST_ADDRESS_FIELD;
    if (AllOctetsAre(entry.InstrumentAddress, 0) || AllOctetsAre(entry.InstrumentAddress, OCTET_MAX))
        return NET_INSTRUMENT_ADDRESS_FIELD;
    // A mask of four 255s is not refused here but goes on to the check of the three together.
    if (AllOctetsAre(entry.Mask, 0)) return NET_MASK_FIELD;
    if (AllOctetsAre(entry.Gateway, 0)) return NET_GATEWAY_FIELD;
    // Each of the three has passed its own test by now; this one looks at how they fit together.
    switch (CheckNetworkTriple(entry.InstrumentAddress, entry.Mask, entry.Gateway)) {
    case NETWORK_BAD_ADDRESS:
        return NET_INSTRUMENT_ADDRESS_FIELD;
    case NETWORK_BAD_MASK:
        return NET_MASK_FIELD;
    case NETWORK_BAD_GATEWAY:
        return NET_GATEWAY_FIELD;
    case NETWORK_COHERENT:
        break;
    }
    // Still -1 unless the MAC text failed to read.
    return remembered;
}

EditNet::EditNet(const PegRectangle* rect, FieldDescriptor* table, NetEntry* record, int32_t notify)
    : CheckedForm<NetEntry>(rect, table, record, notify) {}

FieldFault EditNet::CheckOwnCopy() {
    const int32_t row = CheckNetworkSettings(Own());
    // Row 0 is a valid number, so only a negative result means no fault.
    return row >= 0 ? FieldFault::Row(row) : FieldFault::None();
}

WinEditNet::WinEditNet() : SetupScreen(WID_NET_PARAM) {
    const SetupNet& net = SetupData.Net;
    NetWorkingEntry = NetEntry{};
    ReadAddress(net.HostAddress, NetWorkingEntry.HostAddress);
    ReadAddress(net.AutomatonAddress, NetWorkingEntry.InstrumentAddress);
    ReadAddress(net.Mask, NetWorkingEntry.Mask);
    ReadAddress(net.Gateway, NetWorkingEntry.Gateway);
    // Six pairs of hex digits and five dots make the 17 characters of the MAC field; a byte of 10
    // becomes 0A.
    std::snprintf(NetWorkingEntry.MacText, sizeof NetWorkingEntry.MacText, "%02X.%02X.%02X.%02X.%02X.%02X", net.Mac[0],
                  net.Mac[1], net.Mac[2], net.Mac[3], net.Mac[4], net.Mac[5]);
    // A fixed value for a row that only shows it; CommitAtClose does not store it.
    NetWorkingEntry.InstrumentPort = INSTRUMENT_PORT;
    NetWorkingEntry.Protocol = net.Protocol;
    NetWorkingEntry.HostPort = net.HostPort;
    AttachForm(new EditNet(&WorkArea(), NetworkTable, &NetWorkingEntry, 1), false);
}

bool WinEditNet::CommitAtClose(CommitMoment moment) {
    const Editor* form = Form();
    if (!form) return true;
    SetupNet& net = SetupData.Net;
    const NetEntry& entry = NetWorkingEntry;
    // Fields 4 to 7 are the host octets. One change writes the whole host half; with none, the
    // stored values are left untouched.
    if (AnyFieldChanged(form, {NET_PROTOCOL_FIELD, 4, 5, 6, 7, NET_HOST_PORT_FIELD})) {
        net.Protocol = entry.Protocol;
        net.HostPort = entry.HostPort;
        WriteAddress(net.HostAddress, entry.HostAddress);
    }
    // The gaps at 16 and 21 are the labels of the mask and the gateway, which hold no entry. A row
    // inserted earlier in NetworkTable shifts all these numbers.
    if (AnyFieldChanged(form, {12, 13, 14, 15, 17, 18, 19, 20, 22, 23, 24, 25, NET_MAC_FIELD})) {
        WriteAddress(net.AutomatonAddress, entry.InstrumentAddress);
        WriteAddress(net.Mask, entry.Mask);
        WriteAddress(net.Gateway, entry.Gateway);
        // The check accepted the text, so it reads; a text that did not would leave the bytes.
        ParseMacText(entry.MacText, net.Mac);
        // A notice only informs: a window being destroyed writes without it.
        if (moment == CommitMoment::Closing) {
            // Shown after the last write, so the settings are already in SetupData while the box
            // is open. A change in the host half alone brings no notice.
            SetMessageText(TextById(TEXT_REBOOT_NOTICE));
            ShowPrompt(InformationOkTable);
        }
    }
    return true;
}
