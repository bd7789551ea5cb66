/*
 * Runs the blood-type menu. The combo box reports a choice, which is kept in type_, and the
 * buttons' commands open the matching sub-screen for that type above the menu. Two print commands
 * meet in one method that differs only in the range it asks for. The type names are shown through
 * pointers into SetupData, and a refresh message writes them into the list entries again. type_
 * stays within 0 to BLOOD_TYPE_COUNT - 1, and the methods here rely on that when they use it as a
 * type number.
 */
#include "setup/WinTypeParam.h"

#include "data/Globals.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegButton.h"
#include "kit/PegComboBox.h"
#include "kit/PegPrompt.h"
#include "reports/PrintReportManager.h"
#include "reports/PrintSetupReport.h"
#include "reports/ReportTypes.h"
#include "setup/WinEditType.h"
#include "setup/WinTypeAdjCali.h"
#include "setup/WinTypeAlarm.h"
#include "setup/WinTypeLimit.h"
#include "setup/WinTypeThresh.h"
#include "texts/TextIds.h"

const char16_t* TypeNameList[BLOOD_TYPE_COUNT + 1] = {};

namespace {

uint8_t TableComboByte = 0;  // the module table's variable; each menu binds its own copy's row

// The five buttons: one column of equal buttons below the combo box.
constexpr FieldRow MenuButton(int n, int16_t text, uint16_t command) {
    return Button(Pixel(35, static_cast<uint16_t>(100 + 35 * n)), text, command, 200, static_cast<float>(122 + 35 * n));
}

}  // namespace

// The row order fixes the field ids: the combo is the second row, hence TYPE_PARAM_COMBO_ID 2, and
// the correction factors button the sixth, hence TYPE_PARAM_FACTORS_ID 6. A row added or moved
// above them needs those constants changed too.
FieldDescriptor TypeParamTable[] = {
    Label(Pixel(35, 61), TEXT_TYPE, 5),
    // The closed field lines up with the buttons' right edge; open, the list covers the first three.
    Value(Pixel(70, 64), FieldDescriptor{FIELD_AT(FIELD_COMBO, VALUE_TEXT, TableComboByte)}, nullptr)
        .Flags(FLAG_COMBO_NOTIFY)
        .Size(130, 120),
    MenuButton(0, TEXT_TYPE_LIMITS, MSG_LIMITS),
    MenuButton(1, TEXT_THRESHOLDS, MSG_THRESHOLDS),
    MenuButton(2, TEXT_ALARMS, MSG_ALARMS),
    MenuButton(3, TEXT_CORRECT_FACTORS, MSG_CORRECT_FACTORS),
    MenuButton(4, TEXT_RENAME_TYPES, MSG_RENAME_TYPES),
    FormEnd(0, 0, 0, 0),
};

FieldDescriptor TypeParamToolsTable[] = {
    Group(Cell(5, 4), 27, 9, TEXT_BLOOD_TYPE),
    Button(Cell(7, 6), TEXT_PRINT_ALL, MSG_PRINT_ALL, 23),
    Button(Cell(7, 9), TEXT_PRINT_SELECTED, MSG_PRINT, 23),
    EndGroup(),
    Button(Cell(5, 14), TEXT_EXIT, PM_CLOSE, 10),
    FIELD_TERMINATOR(3, 3, 31.0f, 15.0f, COLORS_NORMAL),
};

namespace {
// The record size is 0 because no row refers to a record; the combo is bound to its variable by
// address.
const FieldTableRegistration TypeParamRegistration("TypeParamTable", TypeParamTable, 0);
const FieldTableRegistration TypeParamToolsRegistration("TypeParamToolsTable", TypeParamToolsTable, 0);
}  // namespace

WinTypeParam::WinTypeParam(int32_t type) : SetupScreen(WID_LABO_PARAMETER) {
    for (size_t i = 0; i < BLOOD_TYPE_COUNT; ++i) TypeNameList[i] = SetupData.TypeNames[i].Name;
    TypeNameList[BLOOD_TYPE_COUNT] = nullptr;
    // A number outside the list, such as -1 or BLOOD_TYPE_COUNT, falls back to type 0, the
    // standard type.
    type_ = type >= 0 && type < static_cast<int32_t>(BLOOD_TYPE_COUNT) ? type : 0;
    comboByte_ = static_cast<uint8_t>(type_);
    // The combo row is redirected in the window's own copy of the table, before the form is built
    // from it. The shared table keeps pointing at TableComboByte, so a menu does not write into
    // another menu's choice.
    FieldDescriptor* rows = OwnTable(TypeParamTable);
    rows[TYPE_PARAM_COMBO_ID - 1].valueAddress = &comboByte_;
    rows[TYPE_PARAM_COMBO_ID - 1].list.texts = TypeNameList;
    // A menu, not a form: the bar keeps its buttons.
    Editor* form = AttachForm(new Editor(&WorkArea(), rows, nullptr, 0));
    // The cast gives null if that id is not a button, which ShowFactorsState allows for.
    factors_ = dynamic_cast<PegButton*>(form->FieldWidget(TYPE_PARAM_FACTORS_ID));
    // The advanced menu holds no form either; the bar takes PREVIOUS SCREEN and MENU back, so
    // PREVIOUS SCREEN closes this menu.
    ReturnNavigation();
}

// The state follows type_, so type_ must be up to date before the call, as it is in ChangeType.
void WinTypeParam::ShowFactorsState() {
    if (!factors_) return;
    if (type_ == 0) {
        factors_->ClearPressed();
    } else {
        factors_->SetPressed();
    }
    factors_->Invalidate();
}

// Accepts a change from this menu's own combo and within the range of types; anything else leaves
// the current type as it was. message.param is the chosen index: with twenty types 19 is taken and
// 20 ignored.
void WinTypeParam::ChangeType(const PegMessageRecord& message) {
    PegThing* combo = Form() ? Form()->FieldWidget(TYPE_PARAM_COMBO_ID) : nullptr;
    if (!combo || message.source != combo) return;
    if (message.param < 0 || message.param >= static_cast<int32_t>(BLOOD_TYPE_COUNT)) return;
    type_ = message.param;
    ShowFactorsState();
    comboByte_ = static_cast<uint8_t>(type_);
}

void WinTypeParam::RelabelTypes() {
    PegThing* combo = Form() ? Form()->FieldWidget(TYPE_PARAM_COMBO_ID) : nullptr;
    if (!combo) return;
    // The entries are collected first and renamed afterwards, so a list with too few or too many
    // prompts is left untouched instead of being half renamed. The n-th prompt among the children
    // is taken as type n, so the children must be in type order.
    PegPrompt* entries[BLOOD_TYPE_COUNT] = {};
    size_t count = 0;
    for (PegThing* child : combo->Children()) {
        auto* entry = dynamic_cast<PegPrompt*>(child);
        if (!entry) continue;
        if (count == BLOOD_TYPE_COUNT) return;  // not the list of the twenty types
        entries[count++] = entry;
    }
    if (count != BLOOD_TYPE_COUNT) return;
    for (size_t i = 0; i < BLOOD_TYPE_COUNT; ++i) entries[i]->SetText(SetupData.TypeNames[i].Name);
    combo->Invalidate();
}

void WinTypeParam::PrintTypes(bool all) {
    // A request made while another job runs is dropped, not queued.
    if (PrintReportManager::IsJobRunning()) return;
    if (Editor* form = Form()) form->StoreFields();
    ReportRequest request;
    request.kind = REPORT_SETUP;
    // firstIndex selects the section of the setup report, not a first type; lastIndex carries the
    // type number, or SETUP_ALL_TYPES for all of them.
    request.firstIndex = SETUP_REPORT_TYPES;
    request.lastIndex = all ? SETUP_ALL_TYPES : type_;
    auto* job = new PrintReportManager;
    // Pages are printed when StartJob answers 1; the job object is deleted either way.
    if (job->StartJob(request) == 1) job->PrintAllPages();
    delete job;
}

int32_t WinTypeParam::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        ShowFactorsState();
        return SetupScreen::HandleMessage(message);
    case MSG_COMBO_CHANGED:
        ChangeType(message);
        return 0;
    case MSG_REFRESH:
        RelabelTypes();
        return 0;
    case MSG_LIMITS:
        OpenAbove(new WinTypeLimit(type_));
        return 0;
    case MSG_THRESHOLDS:
        OpenAbove(new WinTypeThresh(type_));
        return 0;
    case MSG_ALARMS:
        OpenAbove(new WinTypeAlarm(type_));
        return 0;
    case MSG_CORRECT_FACTORS:
        // The button is disabled for the standard type; the command is refused all the same.
        if (type_ != 0) OpenAbove(new WinTypeAdjCali(static_cast<uint32_t>(type_)));
        return 0;
    case MSG_RENAME_TYPES:
        OpenAbove(new WinEditType());
        return 0;
    case MSG_TOOLS:
        // A tools message meant for another window is swallowed without opening the pop-up.
        if (message.target == this) OpenToolsMenu(TypeParamToolsTable, WID_LABO_PARAMETER, nullptr);
        return 0;
    case MSG_PRINT:
    case MSG_PRINT_ALL:
        PrintTypes(message.type == MSG_PRINT_ALL);
        return 0;
    default:
        return SetupScreen::HandleMessage(message);
    }
}
