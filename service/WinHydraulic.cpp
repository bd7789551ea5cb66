/*
 * Offers a menu of buttons and turns each button's command into the booking of one named cycle.
 * HydraulicMenuTable decides which message a button sends, and HydraulicCycles maps that message
 * to the name given to ConsumeCycleReagents. The two tables are tied by the message number alone,
 * so a new cycle needs a row in both.
 */
#include "service/WinHydraulic.h"

#include "data/Reagents.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

// From the top: DRAIN ALL and RINSE ALL each stand apart, then CLEANING, BACKFLUSH, BLEACH and
// INIT PRESS at equal spacing.
FieldDescriptor HydraulicMenuTable[] = {
    MenuButton(230, TEXT_INIT_PRESS, MSG_INIT_PRESS), MenuButton(140, TEXT_CLEANING, MSG_CLEANING),
    MenuButton(170, TEXT_BACKFLUSH, MSG_BACKFLUSH),   MenuButton(95, TEXT_RINSE_ALL, MSG_RINSE_ALL),
    MenuButton(200, TEXT_BLEACH, MSG_BLEACH),         MenuButton(50, TEXT_DRAIN_ALL, MSG_DRAIN_ALL),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration HydraulicMenuRegistration("HydraulicMenuTable", HydraulicMenuTable, 0);

struct HydraulicCycle {
    uint16_t command;
    const char* cycle;
};

const HydraulicCycle HydraulicCycles[] = {
    {MSG_INIT_PRESS, "INIT_PRESSURE"}, {MSG_CLEANING, "CLEANING"}, {MSG_BACKFLUSH, "BACKFLUSH"},
    {MSG_RINSE_ALL, "RINSE_CHAMBERS"}, {MSG_BLEACH, "BLEACH"},     {MSG_DRAIN_ALL, "DRAIN_CHAMBERS"},
};
}  // namespace

WinHydraulic::WinHydraulic() : MenuScreen(WID_HYDRAULICS, HydraulicMenuTable) {}

WinHydraulic::~WinHydraulic() = default;

int32_t WinHydraulic::HandleMessage(const PegMessageRecord& message) {
    // Rows are matched by command, so their order does not matter: MSG_RINSE_ALL, for example,
    // books "RINSE_CHAMBERS". A message that matches no row goes on to MenuScreen.
    for (const HydraulicCycle& row : HydraulicCycles) {
        if (message.type == row.command) {
            ConsumeCycleReagents(row.cycle);
            return 0;
        }
    }
    return MenuScreen::HandleMessage(message);
}
