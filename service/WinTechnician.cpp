#include "service/WinTechnician.h"

#include "data/Reagents.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "forms/Editor.h"
#include "service/WinProdAdjust.h"
#include "service/WinSetGain.h"
#include "setup/SetupAccess.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

// In table order; from the top COUNTING PARAMETERS, CO OFF and PROD. ADJUST at equal spacing,
// then CLEAN OUT and PARK SYRINGE after wider gaps, and LOG. INTERVENTION below.
FieldDescriptor TechnicianMenuTable[] = {
    MenuButton(230, TEXT_LOG_INTERVENTION, MSG_LOG_INTERVENTION),
    MenuButton(110, TEXT_PROD_ADJUST, MSG_PROD_ADJUST),
    MenuButton(80, TEXT_CO_OFF, MSG_CO_OFF),
    MenuButton(50, TEXT_COUNTING_PARAMETERS, MSG_COUNTING_PARAMETERS),
    MenuButton(155, TEXT_CLEAN_OUT, MSG_CLEAN_OUT),
    MenuButton(200, TEXT_PARK_SYRINGE, MSG_PARK_SYRINGE),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

FieldDescriptor TechnicianToolsTable[] = {
    Button(Cell(5, 5), TEXT_BACKUP, MSG_SAVE, 10),
    Button(Cell(5, 8), TEXT_RESTORE, MSG_LOAD, 10),
    Button(Cell(5, 11), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 20.0f, 11.0f, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration TechnicianMenuRegistration("TechnicianMenuTable", TechnicianMenuTable, 0);
const FieldTableRegistration TechnicianToolsRegistration("TechnicianToolsTable", TechnicianToolsTable, 0);

constexpr uint16_t CO_FIELD = 3;
const MenuToggleTexts CoTexts{TEXT_CO_OFF, TEXT_CO_ON, " CO OFF", " CO ON"};

// A question whose answer changes nothing: the box is shown and closed.
void AskOnly(FieldDescriptor* table, int16_t text) {
    SetMessageText(TextById(text));
    ShowPrompt(table);
}
}  // namespace

WinTechnician::WinTechnician() : MenuScreen(WID_TECHNICIAN, TechnicianMenuTable) {
    coState_ = 0;
    coButton_ = FormButton(CO_FIELD);
}

WinTechnician::~WinTechnician() = default;

int32_t WinTechnician::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_LOG_INTERVENTION:
        // The notice records nothing in any log.
        AskOnly(InformationYesNoTable, TEXT_INTERVENTION_NOTICE);
        return 0;
    case MSG_PROD_ADJUST:
        Open(new WinProdAdjust());
        return 0;
    case MSG_CO_OFF:
        Toggle(coButton_, coState_, CoTexts);
        return 0;
    case MSG_COUNTING_PARAMETERS:
        if (IsTechnicianLevel()) Open(new WinSetGain());
        else ShowAccessDenied();
        return 0;
    case MSG_CLEAN_OUT:
        ConsumeCycleReagents("PURGE");
        return 0;
    case MSG_PARK_SYRINGE:
        return 0;
    case MSG_TOOLS:
        if (message.target == this) OpenToolsMenu(TechnicianToolsTable, WID_TECHNICIAN, nullptr);
        return 0;
    case MSG_SAVE:
        // No setting is saved, whatever the answer; the pop-up stays open.
        AskOnly(YesNoTable, TEXT_BACKUP_QUESTION);
        return 0;
    case MSG_LOAD:
        AskOnly(YesNoTable, TEXT_RESTORE_QUESTION);
        return 0;
    case MSG_LEAVE:
        // Nothing here can be lost: the bar carries out its button at once.
        PostNavigationNotice(MSG_FORM_CLOSED, message.data[0]);
        return 0;
    default:
        return MenuScreen::HandleMessage(message);
    }
}
