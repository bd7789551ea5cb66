/*
 * Shows three counters of the instrument and resets them on request. The form is bound to
 * Instrument itself, so there is no working copy and nothing to commit at close. ResetCounters
 * passes two gates, the service mode and the user's answer, before it changes a value, and then
 * brings the form up to date.
 */
#include "setup/WinEditCount.h"

#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/Prompts.h"
#include "ids/ProgramIds.h"
#include "setup/SetupAccess.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace setup_rows;

namespace {

constexpr uint16_t LABEL_WIDTH = 14;

}  // namespace

#define COUNTER_VALUE(member, text, row)                                                                              \
    FieldDescriptor {                                                                                                 \
        FIELD_BIND(FIELD_TEXT, VALUE_UINT16, InstrumentState, member), .x = 6, .y = (row), .labelWidth = LABEL_WIDTH, \
                                                                       .labelText = (text), .format = "-5d"           \
    }

FieldDescriptor CycleCounterTable[] = {
    Group(Cell(3, 8), 35, 11, TEXT_CYCLES_COUNTER),
    COUNTER_VALUE(Runs, TEXT_RUNS, 11),
    COUNTER_VALUE(Startup, TEXT_STARTUP, 13),
    COUNTER_VALUE(ShutDown, TEXT_SHUT_DOWN, 15),
    EndGroup(),
    Button(Cell(13, 24), TEXT_RESET, MSG_RESET_COUNTERS, 14),
    SetupTableEnd(),
};

#undef COUNTER_VALUE

namespace {
const FieldTableRegistration CycleCounterRegistration("CycleCounterTable", CycleCounterTable, sizeof(InstrumentState));
}  // namespace

WinEditCount::WinEditCount() : SetupScreen(WID_CYCLES) { BuildForm(CycleCounterTable, &Instrument); }

int32_t WinEditCount::HandleMessage(const PegMessageRecord& message) {
    if (message.type != MSG_RESET_COUNTERS) return SetupScreen::HandleMessage(message);
    ResetCounters();
    return 0;
}

void WinEditCount::ResetCounters() {
    if (!IsServiceMode()) {
        ShowAccessDenied();
        return;
    }
    SetMessageText(TextById(TEXT_RESET_QUESTION));
    // Any other answer leaves the counters as they were.
    if (ShowPrompt(DeleteAllQuestionTable) != MSG_DELETE_ALL) return;
    Instrument.Startup = 0;
    Instrument.Runs = 0;
    // The count to the next clean restarts from the setting, not from 0: a frequency of 500 gives
    // 500 runs.
    Instrument.RunsToClean = SetupData.Autom.CleanFrequency;
    Instrument.ShutDown = 0;
    // The box ran a loop of its own: the form is looked at again, not remembered from before.
    if (IsDestroyed() || !Form()) return;
    // The counters are already reset at this point, so the return above skips only the update of
    // the display.
    Form()->StoreFields();
    Form()->RefreshFields();
}
