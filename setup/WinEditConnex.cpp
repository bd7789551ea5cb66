/*
 * Edits the communication settings with one form over two stores: the radio rows point into
 * ComModeStates, the other entry rows into SetupData. The constructor turns the stored mode into
 * radio states, and CommitAtClose turns them back into a mode if a radio changed. The two
 * parameter buttons arrive as messages and put another setup screen above this one through Open.
 */
#include "setup/WinEditConnex.h"

#include "data/Globals.h"
#include "data/RunReset.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "setup/WinEditNet.h"
#include "setup/WinEditSerial.h"
#include "texts/TextIds.h"

using namespace setup_rows;

// The radio rows are bound to these elements directly, so the array outlives the window and has to
// be refilled at each opening.
uint32_t ComModeStates[COM_MODE_COUNT] = {};

namespace {

// The field numbers of the four radio buttons.
constexpr int32_t FIRST_RADIO_FIELD = 1;
constexpr uint8_t COM_MODE_NONE = 3;

void ResetComModeStates() {
    for (uint32_t& state : ComModeStates) state = 0;
}
const RunResetRegistration ComModeReset(&ResetComModeStates);

}  // namespace

#define COM_MODE_RADIO(index, text)                                                                                 \
    FieldDescriptor {                                                                                               \
        FIELD_AT(FIELD_RADIO, VALUE_INT32, ComModeStates[index]), .x = 4, .y = 8 + 2 * (index), .labelText = (text) \
    }

// A row's place in the table is its field number: the group is 0 and the radios are 1 to 4, which
// CommitAtClose counts on through FIRST_RADIO_FIELD.
FieldDescriptor CommunicationTable[] = {
    Group(Cell(2, 5), 37, 11, TEXT_COM_MODE),
    COM_MODE_RADIO(0, TEXT_HOST_SERIAL),
    COM_MODE_RADIO(1, TEXT_HOST_NET),
    COM_MODE_RADIO(2, TEXT_ZKT_SERIAL),
    COM_MODE_RADIO(3, TEXT_NONE),
    EndGroup(),
    Group(Cell(2, 17), 37, 10, TEXT_TRANSMIT),
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT8, SetupRecord, Connex.InstrumentNumber), .x = 4, .y = 20, .labelWidth = 15,
     .labelText = TEXT_KORVEX_NUMBER, .format = "02d", .valueStyle = STYLE_FOCUSABLE, .min = 0, .max = 99},
    SETUP_CHECK(SetupRecord, Connex.Handshake, TEXT_HANDSHAKE, 4, 22),
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, SetupRecord, Connex.DelayMs), .x = 4, .y = 25, .labelWidth = 15,
     .labelText = TEXT_DELAY, .format = "5d", .valueStyle = STYLE_FOCUSABLE, .min = 100, .max = 10000},
    EndGroup(),
    Button(Cell(3, 29), TEXT_SERIAL_PARAM, MSG_SERIAL_PARAM, 16),
    Button(Cell(22, 29), TEXT_NET_PARAM, MSG_NET_PARAM, 16),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

#undef COM_MODE_RADIO

namespace {
const FieldTableRegistration CommunicationRegistration("CommunicationTable", CommunicationTable, sizeof(SetupRecord));
}  // namespace

WinEditConnex::WinEditConnex() : SetupScreen(WID_COMMUNICATION) {
    // Cleared first, or the mode of an earlier visit could stay set beside the new one. A stored
    // mode of 4 or more then sets no radio and is not used as an index.
    ResetComModeStates();
    if (SetupData.Connex.ComMode < COM_MODE_COUNT) ComModeStates[SetupData.Connex.ComMode] = 1;
    BuildForm(CommunicationTable, &SetupData, false);
}

// Takes over the new screen: the parent receives it, and without a parent it is deleted here, as
// nothing else would own it.
void WinEditConnex::Open(PegThing* screen) {
    if (Parent()) {
        Parent()->AddChild(screen, true);
    } else {
        delete screen;
    }
}

int32_t WinEditConnex::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_SERIAL_PARAM:
        Open(new WinEditSerial());
        return 0;
    case MSG_NET_PARAM:
        Open(new WinEditNet());
        return 0;
    case PM_GAIN_FOCUS:
        // Uncovered by the serial-link or network screen, whose form had taken the bar's
        // buttons: this form is open again and holds them, so PREVIOUS SCREEN asks before its
        // entries are lost.
        BorrowNavigation();
        return SetupScreen::HandleMessage(message);
    default:
        return SetupScreen::HandleMessage(message);
    }
}

bool WinEditConnex::CommitAtClose(CommitMoment) {
    Editor* form = Form();
    bool radioChanged = false;
    for (int32_t field = FIRST_RADIO_FIELD; form && field < FIRST_RADIO_FIELD + COM_MODE_COUNT; ++field)
        radioChanged = radioChanged || form->FieldChanged(field) == 1;
    // With no radio changed, or no form, the stored mode and Serial.Enabled stay as they are. The
    // other entries need no copy here, as their rows are bound to SetupData.
    if (!radioChanged) return true;
    // The radios are one group, so exactly one state is 1.
    for (uint8_t mode = 0; mode < COM_MODE_COUNT; ++mode) {
        if (ComModeStates[mode] == 1) SetupData.Connex.ComMode = mode;
    }
    // Modes 0 to 2 set this to 1 and mode 3 sets it to 0.
    SetupData.Serial.Enabled = SetupData.Connex.ComMode == COM_MODE_NONE ? 0 : 1;
    return true;
}
