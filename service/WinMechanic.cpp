/*
 * Turns each press of a mechanics menu button into its action. MenuScreen builds the buttons from
 * the table, and a press comes back to HandleMessage as that button's message. Three messages are
 * handled in the switch; the cycle commands are looked up in MechanicCycles and passed by name to
 * ConsumeCycleReagents. Whatever matches neither goes to MenuScreen.
 */
#include "service/WinMechanic.h"

#include "data/Reagents.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "service/WinCemParam.h"
#include "service/WinCheckEv.h"
#include "texts/TextIds.h"

// From the top: CHECK VALVES, CHECK NEEDLE, CHECK ROCKER, CHECK SYRINGE, CHECK SENSORS and HGB LED
// at equal spacing, then NEEDLE DISMANTLING apart and LUBRICATION POS. below it.
FieldDescriptor MechanicMenuTable[] = {
    MenuButton(190, TEXT_HGB_LED_OFF, MSG_HGB_LED),
    MenuButton(160, TEXT_CHECK_SENSORS, MSG_CHECK_SENSORS),
    MenuButton(265, TEXT_LUBRICATION_POS, MSG_LUBRICATION_POS),
    MenuButton(235, TEXT_NEEDLE_DISMANTLING, MSG_NEEDLE_DISMANTLING),
    MenuButton(130, TEXT_CHECK_SYRINGE, MSG_CHECK_SYRINGE),
    MenuButton(70, TEXT_CHECK_NEEDLE, MSG_CHECK_NEEDLE),
    MenuButton(100, TEXT_CHECK_ROCKER, MSG_CHECK_ROCKER),
    MenuButton(40, TEXT_CHECK_VALVES, MSG_CHECK_VALVES),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration MechanicMenuRegistration("MechanicMenuTable", MechanicMenuTable, 0);

// A field number is the row's position in the table plus 1, so the HGB LED row must stay first in
// MechanicMenuTable or the constructor fetches another button.
constexpr uint16_t LED_FIELD = 1;
const MenuToggleTexts LedTexts{TEXT_HGB_LED_OFF, TEXT_HGB_LED_ON, " HB OFF", " HB ON"};

struct MechanicCycle {
    uint16_t command;
    const char* cycle;
};

const MechanicCycle MechanicCycles[] = {
    {MSG_LUBRICATION_POS, "LUBRICATION_POS"}, {MSG_NEEDLE_DISMANTLING, "NEEDLE_DISASS"},
    {MSG_CHECK_SYRINGE, "TEST_SYRINGE"},      {MSG_CHECK_NEEDLE, "TEST_NEEDLE"},
    {MSG_CHECK_ROCKER, "TEST_ROCKER"},
};
}  // namespace

WinMechanic::WinMechanic() : MenuScreen(WID_MECHANICS, MechanicMenuTable) {
    // Zero agrees with the text the table gives the button, TEXT_HGB_LED_OFF; the two must start
    // alike for Toggle.
    ledState_ = 0;
    ledButton_ = FormButton(LED_FIELD);
}

WinMechanic::~WinMechanic() = default;

int32_t WinMechanic::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_HGB_LED:
        Toggle(ledButton_, ledState_, LedTexts);
        return 0;
    case MSG_CHECK_SENSORS:
        Open(new WinCemParam());
        return 0;
    case MSG_CHECK_VALVES:
        Open(new WinCheckEv());
        return 0;
    default:
        break;
    }
    // A new cycle needs a row here and a button with the same message, but no new case above.
    for (const MechanicCycle& row : MechanicCycles) {
        if (message.type == row.command) {
            ConsumeCycleReagents(row.cycle);
            return 0;
        }
    }
    return MenuScreen::HandleMessage(message);
}
