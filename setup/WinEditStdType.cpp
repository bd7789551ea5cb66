#include "setup/WinEditStdType.h"

#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "setup/WinTypeAlarm.h"
#include "setup/WinTypeLimit.h"
#include "setup/WinTypeThresh.h"
#include "setup/WinTypeParam.h"
#include "texts/TextIds.h"

namespace {

// Button n of the column, as on the advanced setup menu.
constexpr FieldRow MenuButton(int n, int16_t text, uint16_t command) {
    return Button(Pixel(35, static_cast<uint16_t>(80 + 40 * n)), text, command, 200, static_cast<float>(102 + 40 * n));
}

}  // namespace

FieldDescriptor EditStdTypeTable[] = {
    MenuButton(0, TEXT_BLOOD_TYPE, MSG_BLOOD_TYPE),
    MenuButton(1, TEXT_ALARMS, MSG_ALARMS),
    MenuButton(2, TEXT_THRESHOLDS, MSG_THRESHOLDS),
    MenuButton(3, TEXT_TYPE_LIMITS, MSG_LIMITS),
    FormEnd(0, 0, 0, 0),
};

namespace {
const FieldTableRegistration EditStdTypeRegistration("EditStdTypeTable", EditStdTypeTable, 0);
}  // namespace

WinEditStdType::WinEditStdType() : SetupScreen(WID_LAB_PARAMETERS) {
    // A menu, not a form: the bar keeps its buttons, and takes them back from the screen below.
    AttachForm(new Editor(&WorkArea(), EditStdTypeTable, nullptr, 0));
    ReturnNavigation();
}

int32_t WinEditStdType::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_BLOOD_TYPE:
        OpenAbove(new WinTypeParam(0));
        return 0;
    case MSG_ALARMS:
        OpenAbove(new WinTypeAlarm(0));
        return 0;
    case MSG_THRESHOLDS:
        OpenAbove(new WinTypeThresh(0));
        return 0;
    case MSG_LIMITS:
        OpenAbove(new WinTypeLimit(0));
        return 0;
    default:
        return SetupScreen::HandleMessage(message);
    }
}
