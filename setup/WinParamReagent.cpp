/*
 * Runs one screen for three reagents: a shared table is adapted to the reagent by the constructor,
 * using the titles, window id and priming cycle in ReagentKinds. Lot and expiry go through the
 * form's own copy of the container's record, while the volume and the capacity are reached through
 * globals. Priming acts at once; a confirmed bottle change is only marked, and CommitContainer
 * turns it into a new volume when the window closes.
 */
#include "setup/WinParamReagent.h"

#include "data/Globals.h"
#include "data/Reagents.h"
#include "data/RunReset.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/Prompts.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "setup/WinReagent.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace setup_rows;

// The record holds the capacity as a float but the field edits a whole number, so the value passes
// through this variable, outside the form's copy of the record.
uint32_t ReagentCapacityEntry = 0;

namespace {

void ResetReagentCapacityEntry() { ReagentCapacityEntry = 0; }
const RunResetRegistration ReagentCapacityReset(&ResetReagentCapacityEntry);

// What tells the three reagents' screens apart.
struct ReagentScreenKind {
    uint16_t windowId;
    int16_t title;
    int16_t primeText;
    const char* primeCycle;
};
// Indexed by reagent number, so the order must match the REAGENT_ constants.
constexpr ReagentScreenKind ReagentKinds[] = {
    {WID_DILUENT, TEXT_DILUENT, TEXT_PRIME_DILUENT, "PRIME_DILUENT"},
    {WID_LYSE, TEXT_LYSE, TEXT_PRIME_LYSE, "PRIME_LYSE"},
    {WID_CLEANER, TEXT_CLEANER, TEXT_PRIME_CLEANER, "PRIME_CLEANER"},
};

// A number above REAGENT_CLEANER becomes the diluent, which keeps the indexing of ReagentKinds,
// ReagentLevels and the record's containers in range.
uint8_t KnownReagent(uint8_t reagent) { return reagent <= REAGENT_CLEANER ? reagent : uint8_t{REAGENT_DILUENT}; }

}  // namespace

// The group title, the PRIME label and the volume's variable are each window's (OwnTable).
FieldDescriptor ReagentContainerTable[] = {
    Group(Cell(2, 6), 36, 16, TEXT_DILUENT),
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, ReagentRecord, Lot), .x = 4, .y = 9, .labelWidth = 14, .labelText = TEXT_LOT,
     .format = "10s", .valueStyle = STYLE_FOCUSABLE},
    Label(Cell(4, 12), TEXT_EXPIRY, 13),
    SETUP_DATE_BLOCKS(ReagentRecord, Expiry, TEXT_EXPIRY, 12, 19, 23, 27),
    Label(Cell(4, 15), TEXT_CAPACITY, 15),
    {FIELD_AT(FIELD_TEXT, VALUE_FLOAT, ReagentLevels[REAGENT_DILUENT]), .x = 6, .y = 18, .format = "7.1f",
     .flags = FLAG_NO_LABEL},
    {FIELD_AT(FIELD_EDIT, VALUE_INT32, ReagentCapacityEntry), .x = 15, .y = 18, .labelWidth = 2,
     .labelText = TEXT_SLASH, .format = "5d", .valueStyle = STYLE_FOCUSABLE, .min = 1, .max = 50000},
    EndGroup(),
    Button(Cell(3, 25), TEXT_PRIME_DILUENT, MSG_PRIME, 17),
    Button(Cell(21, 25), TEXT_CHANGE_REAGENT, MSG_CHANGE, 17),
    SetupKeyboard(17, 36),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration ReagentContainerRegistration("ReagentContainerTable", ReagentContainerTable,
                                                          sizeof(ReagentRecord));
}  // namespace

EditReagent::EditReagent(const PegRectangle* rect, FieldDescriptor* table, ReagentRecord* record, int32_t notify)
    : CheckedForm<ReagentRecord>(rect, table, record, notify) {}

// A smaller unit counts only when the larger ones are equal. With the clock at day 20 of month 5,
// an expiry on day 19 of month 5 is refused at its day, while day 1 of month 6 passes without its
// day being looked at.
FieldFault EditReagent::CheckReagentExpiry() {
    const DateStamp& expiry = Own().Expiry;
    if (expiry.Year < ClockCopy.Year) return FieldFault::At(&expiry.Year);
    if (expiry.Year > ClockCopy.Year) return FieldFault::None();
    if (expiry.Month < ClockCopy.Month) return FieldFault::At(&expiry.Month);
    if (expiry.Month > ClockCopy.Month) return FieldFault::None();
    if (expiry.Day < ClockCopy.Day) return FieldFault::At(&expiry.Day);
    return FieldFault::None();
}

// The number is mapped twice because the base class needs the window id before reagent_ is set.
WinParamReagent::WinParamReagent(uint8_t reagent)
    : SetupScreen(ReagentKinds[KnownReagent(reagent)].windowId), reagent_(KnownReagent(reagent)) {
    const ReagentScreenKind& kind = ReagentKinds[reagent_];
    // The changes below go into this window's rows, so the shared table keeps its diluent
    // defaults.
    FieldDescriptor* rows = OwnTable(ReagentContainerTable);
    rows[REAGENT_GROUP_FIELD].labelText = kind.title;
    rows[REAGENT_PRIME_FIELD].labelText = kind.primeText;
    rows[REAGENT_LEVEL_FIELD].valueAddress = &ReagentLevels[reagent_];
    ReagentRecord& record = SetupData.Reagents[reagent_];
    // The conversion drops any fraction: 999.5 becomes 999. It comes before the form is attached
    // so that the field starts with this container's capacity.
    ReagentCapacityEntry = static_cast<uint32_t>(record.Capacity);
    AttachForm(new EditReagent(&WorkArea(), rows, &record, 1));
}

int32_t WinParamReagent::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_PRIME:
        Prime();
        return 0;
    case MSG_CHANGE:
        ChangeBottle();
        return 0;
    // If both messages arrive, the second commit changes no setting, as the first has cleared the
    // form's modified mark and bottleChanged_.
    case PM_CLOSE:
    case PM_DESTROY:
        // The bottle's refill does not wait for a saved form, so this screen commits itself.
        CommitContainer();
        return PegWindow::HandleMessage(message);
    default:
        return SetupScreen::HandleMessage(message);
    }
}

// Books the consumption under the reagent's cycle name first, so that the refreshes after it show
// the reduced volume.
void WinParamReagent::Prime() {
    ConsumeCycleReagents(ReagentKinds[reagent_].primeCycle);
    RefreshReagentScreens(this);
    // Only the volume: what was typed and not saved stays in its field.
    if (Editor* form = Form()) form->RefreshField(REAGENT_LEVEL_FIELD + 1);
}

void WinParamReagent::ChangeBottle() {
    SetMessageText(TextById(TEXT_DO_YOU_CONFIRM));
    // The window may have been destroyed while the prompt was open, so this is tested before any
    // member is touched.
    if (ShowPrompt(YesNoTable) != PROMPT_YES || IsDestroyed()) return;
    // Set before the form is told to store, because storing can close the window and
    // CommitContainer then reads this mark.
    bottleChanged_ = 1;
    // VALID without the question: the form closes when its entries are valid and coherent, or
    // stays open with its error, the new bottle still to be filled at close.
    if (Editor* form = Form()) form->HandleMessage(PegMessageRecord(MSG_STORE_FORM, form));
}

// The order matters: a saved capacity reaches the record before the new bottle is filled from it.
// With 1000 stored and 5000 saved together with a change, the volume becomes 5000; if nothing was
// saved, the typed capacity is ignored and the volume becomes 1000.
void WinParamReagent::CommitContainer() {
    Editor* form = Form();
    // Read before the mark is cleared on the next line, or a saved capacity would be lost.
    const bool saved = form && form->Modified() != 0;
    if (form) form->ClearModified();
    ReagentRecord& record = SetupData.Reagents[reagent_];
    if (saved) record.Capacity = static_cast<float>(ReagentCapacityEntry);
    if (bottleChanged_ != 0) {
        ReagentLevels[reagent_] = record.Capacity;
        bottleChanged_ = 0;
    }
    // A form already destroyed is left alone; the other reagent screens are still refreshed.
    if (form && !form->IsDestroyed()) form->RefreshFields();
    RefreshReagentScreens(this);
}
