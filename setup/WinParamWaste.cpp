/*
 * Shows the level and capacity of the waste container, and lets the operator change the capacity
 * or empty the container. The form edits WasteCapacityEntry, a whole-number copy of the float
 * Capacity that the constructor fills. The live Capacity is written in two places: by Reset at
 * once, together with the level, and by CommitAtClose when the screen goes.
 */
#include "setup/WinParamWaste.h"

#include "data/Globals.h"
#include "data/RunReset.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "setup/WinReagent.h"
#include "texts/TextIds.h"

using namespace setup_rows;

uint32_t WasteCapacityEntry = 0;

namespace {
void ResetWasteCapacityEntry() { WasteCapacityEntry = 0; }
const RunResetRegistration WasteCapacityReset(&ResetWasteCapacityEntry);

uint32_t WholeCapacity() { return static_cast<uint32_t>(SetupData.Reagents[REAGENT_WASTE].Capacity); }
}  // namespace

// The capacity takes six digits, so that its maximum can be typed.
FieldDescriptor WasteContainerTable[] = {
    Group(Cell(2, 6), 36, 10, TEXT_WASTE_CONTAINER),
    Label(Cell(4, 9), TEXT_CAPACITY, 15),
    {FIELD_AT(FIELD_TEXT, VALUE_FLOAT, ReagentLevels[REAGENT_WASTE]), .x = 6, .y = 12, .format = "7.1f",
     .flags = FLAG_NO_LABEL},
    {FIELD_AT(FIELD_EDIT, VALUE_INT32, WasteCapacityEntry), .x = 15, .y = 12, .labelWidth = 2, .labelText = TEXT_SLASH,
     .format = "6d", .valueStyle = STYLE_FOCUSABLE, .min = 1, .max = 100000},
    EndGroup(),
    Button(Cell(12, 19), TEXT_RESET, MSG_CHANGE, 17),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration WasteContainerRegistration("WasteContainerTable", WasteContainerTable,
                                                        sizeof(ReagentRecord));
}  // namespace

WinParamWaste::WinParamWaste() : SetupScreen(WID_WASTE) {
    // Filled before BuildForm, because the capacity row of the table points straight at this
    // variable.
    WasteCapacityEntry = WholeCapacity();
    BuildForm(WasteContainerTable, &SetupData.Reagents[REAGENT_WASTE]);
}

int32_t WinParamWaste::HandleMessage(const PegMessageRecord& message) {
    if (message.type != MSG_CHANGE) return SetupScreen::HandleMessage(message);
    Reset();
    return 0;
}

void WinParamWaste::Reset() {
    Editor* form = Form();
    if (!form) return;
    // A failed check ends here, with the level and the live capacity untouched.
    if (form->ValidateAll() == 0) {
        if (form->ReportPendingError() == 0) form->ShowFirstError();
        return;
    }
    form->StoreFields();
    // Compared in whole numbers so that an untouched entry keeps the fraction: a Capacity of
    // 2500.5 gives the entry 2500, which equals WholeCapacity(), and nothing is written.
    if (WasteCapacityEntry != WholeCapacity())
        SetupData.Reagents[REAGENT_WASTE].Capacity = static_cast<float>(WasteCapacityEntry);
    ReagentLevels[REAGENT_WASTE] = 0.0f;
    form->RefreshFields();
    // Comes last, so that the screens told to refresh find the new level and capacity.
    RefreshReagentScreens(this);
}

bool WinParamWaste::CommitAtClose(CommitMoment) {
    const Editor* form = Form();
    if (form && form->FieldChanged(WASTE_CAPACITY_FIELD) == 1)
        SetupData.Reagents[REAGENT_WASTE].Capacity = static_cast<float>(WasteCapacityEntry);
    return true;
}
