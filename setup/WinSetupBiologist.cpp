/*
 * Draws a column of buttons and turns each button's command into a new screen opened above the
 * menu. The table gives every button its command, and HandleMessage holds the matching case, so a
 * new entry needs both. The menu binds no record and has nothing to commit; two of its commands
 * first pass an access test.
 */
#include "setup/WinSetupBiologist.h"

#include "calibration/WinCaliCoef.h"
#include "forms/FieldTableCheck.h"
#include "setup/SetupAccess.h"
#include "setup/WinEditAutom.h"
#include "setup/WinEditConnex.h"
#include "setup/WinEditIdent.h"
#include "setup/WinEditPrinter.h"
#include "setup/WinEditSerialNumber.h"
#include "setup/WinStorage.h"
#include "setup/WinTypeParam.h"
#include "setup/WinUpdateSystem.h"
#include "ids/ProgramIds.h"
#include "texts/TextIds.h"

namespace {

// Button n of the column: (35, 50 + 30n)-(200, 70 + 30n).
constexpr FieldDescriptor MenuEntry(int n, int16_t text, uint16_t command) {
    // With FLAG_PIXELS, min and max carry the right and bottom edges instead of a value range: n =
    // 8 gives a button from y = 290 down to 310.
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .recordOffset = NO_RECORD_OFFSET,
                           .x = 35,
                           .y = static_cast<uint16_t>(50 + 30 * n),
                           .labelText = text,
                           .flags = FLAG_PIXELS,
                           .min = 200,
                           .max = static_cast<float>(70 + 30 * n),
                           .command = command};
}

}  // namespace

// The constant fixes the size as the buttons plus the terminator. A tenth button without a larger
// AdvancedMenuButtonCount does not compile.
FieldDescriptor AdvancedMenuTable[AdvancedMenuButtonCount + 1] = {
    MenuEntry(0, TEXT_PRINTER, MSG_PRINTER),
    MenuEntry(1, TEXT_COMMUNICATION, MSG_COMMUNICATION),
    MenuEntry(2, TEXT_ANALYSIS_OPTIONS, MSG_ANALYSIS_OPTIONS),
    MenuEntry(3, TEXT_LAB_PARAMETERS, MSG_LAB_PARAMETERS),
    MenuEntry(4, TEXT_CALIBRATION_FACTORS, MSG_CALIBRATION_FACTORS),
    MenuEntry(5, TEXT_OTHER_SETTINGS, MSG_OTHER_SETTINGS),
    MenuEntry(6, TEXT_STORAGE_OPTIONS, MSG_STORAGE_OPTIONS),
    MenuEntry(7, TEXT_VERSION_RELEASE, MSG_VERSION_RELEASE),
    MenuEntry(8, TEXT_KORVEX_NUMBER, MSG_SERIAL_NUMBER),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
// The record size is 0 because no row refers to a record; the constructor likewise hands the
// Editor a null record.
const FieldTableRegistration AdvancedMenuRegistration("AdvancedMenuTable", AdvancedMenuTable, 0);
}  // namespace

WinSetupBiologist::WinSetupBiologist() : SetupScreen(WID_BIOLOGIST) {
    // A menu, not a form: the bar keeps its buttons.
    AttachForm(new Editor(&WorkArea(), AdvancedMenuTable, nullptr, 0));
    // The main setup's form had borrowed PREVIOUS SCREEN and MENU; the bar takes them back, so
    // PREVIOUS SCREEN closes this menu and uncovers the main setup.
    ReturnNavigation();
}

int32_t WinSetupBiologist::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_PRINTER:
        OpenAbove(new WinEditPrinter());
        return 0;
    case MSG_COMMUNICATION:
        // Tested before the screen is created, so a refused user leaves nothing to clean up and
        // stays on the menu.
        if (!IsTechnicianLevel()) {
            ShowAccessDenied();
            return 0;
        }
        OpenAbove(new WinEditConnex());
        return 0;
    case MSG_ANALYSIS_OPTIONS:
        OpenAbove(new WinEditIdent());
        return 0;
    case MSG_LAB_PARAMETERS:
        OpenAbove(new WinTypeParam(0));
        return 0;
    case MSG_CALIBRATION_FACTORS:
        OpenAbove(new WinCaliCoef());
        return 0;
    case MSG_OTHER_SETTINGS:
        OpenAbove(new WinEditAutom());
        return 0;
    case MSG_STORAGE_OPTIONS:
        OpenAbove(new WinStorage());
        return 0;
    case MSG_VERSION_RELEASE:
        // The update screen is also opened from the main setup; the id passed tells it which of
        // the two opened it.
        OpenAbove(new WinUpdateSystem(WID_BIOLOGIST));
        return 0;
    case MSG_SERIAL_NUMBER:
        if (!IsTechnicianLevel()) {
            ShowAccessDenied();
            return 0;
        }
        OpenAbove(new WinEditSerialNumber());
        return 0;
    default:
        return SetupScreen::HandleMessage(message);
    }
}
