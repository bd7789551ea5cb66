#include "service/WinServices.h"

#include "data/Reagents.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "qc/WinRepetability.h"
#include "service/WinErrLogs.h"
#include "service/WinHydraulic.h"
#include "service/WinMechanic.h"
#include "service/WinTechnician.h"
#include "setup/SetupAccess.h"
#include "texts/TextIds.h"

// In table order; from the top the column reads CONTROL CYCLE, MOTOR INIT, HYDRAULICS, MECHANICS
// and REPEATABILITY at equal spacing, then LOG ERRORS and TECHNICIAN after wider gaps.
FieldDescriptor ServicesMenuTable[] = {
    MenuButton(205, TEXT_LOG_ERRORS, MSG_LOG_ERRORS),       MenuButton(70, TEXT_MOTOR_INIT, MSG_MOTOR_INIT),
    MenuButton(160, TEXT_REPEATABILITY, MSG_REPEATABILITY), MenuButton(40, TEXT_CONTROL_CYCLE, MSG_CONTROL_CYCLE),
    MenuButton(100, TEXT_HYDRAULICS, MSG_HYDRAULICS),       MenuButton(130, TEXT_MECHANICS, MSG_MECHANICS),
    MenuButton(250, TEXT_TECHNICIAN, MSG_TECHNICIAN),       FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration ServicesMenuRegistration("ServicesMenuTable", ServicesMenuTable, 0);
}  // namespace

WinServices::WinServices() : MenuScreen(WID_SERVICES, ServicesMenuTable, MenuBackground::Common) {}

WinServices::~WinServices() = default;

int32_t WinServices::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    // The error log and the repeatability screen read their whole store while they are built.
    case MSG_LOG_ERRORS:
        OpenBehindWaitBox<WinErrLogs>();
        return 0;
    case MSG_REPEATABILITY:
        OpenBehindWaitBox<WinRepetability>();
        return 0;
    case MSG_MOTOR_INIT:
        ConsumeCycleReagents("LITTLE_INIT");
        return 0;
    case MSG_CONTROL_CYCLE:
        ConsumeCycleReagents("CONTROL");
        return 0;
    case MSG_HYDRAULICS:
        Open(new WinHydraulic());
        return 0;
    case MSG_MECHANICS:
        Open(new WinMechanic());
        return 0;
    case MSG_TECHNICIAN:
        // The technician level alone; the service mode plays no part here.
        if (IsTechnicianLevel()) Open(new WinTechnician());
        else ShowAccessDenied();
        return 0;
    default:
        return MenuScreen::HandleMessage(message);
    }
}
