/*
 * Tries a blood type's WBC thresholds on the last measurement without touching the type until they
 * are accepted. The screen saves LastMeasurement, puts the type's live profile into it and shows a
 * copy of its result, while the form edits the thresholds inside that record. TEST and VALID both
 * go through TryThresholds, which stores nothing until every check has passed. The table reaches
 * LastMeasurement and WbcTestResult by address, so the screen assigns over these globals and its
 * destructor restores both.
 */
#include "setup/WinTypeWbcThresh.h"

#include <cstddef>

#include "data/Globals.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/Prompts.h"
#include "ids/ProgramIds.h"
#include "kit/PegConstants.h"
#include "setup/SetupRows.h"
#include "setup/WinTypeThresh.h"
#include "texts/TextIds.h"

using namespace blood_type_rows;
using namespace setup_rows;
using namespace threshold_rows;

SampleResult WbcTestResult{};

namespace {

const PegRectangle WholeScreen(0, 0, 239, 319);
const PegRectangle FormArea(1, 1, 239, 319);
constexpr uint8_t VALUE_FONT = 3;

// One of the measurement's eight counts, read-only.
FieldDescriptor CountValue(std::size_t count, int16_t name, uint16_t x, uint16_t y) {
    return Labelled(Cell(x, y), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_INT32, LastMeasurement.Counts[count])}, name,
                    "05d")
        .LabelWidth(4)
        .Font(VALUE_FONT);
}

// One result of the shown copy, formatted as its parameter in the UNITS unit.
FieldDescriptor ResultValue(unsigned parameter, int16_t name, uint16_t y) {
    return Labelled(Cell(28, y), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_RESULT, WbcTestResult.Values[parameter])},
                    name, nullptr)
        .LabelWidth(5)
        .Length(5)
        .Parameter(parameter)
        .Font(VALUE_FONT);
}

}  // namespace

FieldDescriptor WbcThreshTable[] = {
    Group(Cell(1, 1), 40, 9, TEXT_WBC),
    WBC_THRESHOLD_ENTRIES(3),
    EndGroup(),
    // The counts are for the service engineer only.
    IfSet(ServiceModeFlag),
    Group(Cell(1, 10), 39, 6, NO_TEXT),
    CountValue(0, TEXT_WBC, 3, 11),
    CountValue(1, TEXT_LYM_NAME, 3, 12),
    CountValue(2, TEXT_MON_NAME, 3, 13),
    CountValue(3, TEXT_GRA_NAME, 3, 14),
    CountValue(4, TEXT_FL1, 22, 11),
    CountValue(5, TEXT_FL2, 22, 12),
    CountValue(6, TEXT_FL3, 22, 13),
    CountValue(7, TEXT_FL5, 22, 14),
    EndGroup(),
    EndIf(),
    // The curve's marks are the measurement's own, not the thresholds on trial.
    Placed(Cell(2, 17), FieldDescriptor{FIELD_AT(FIELD_CURVE, VALUE_CURVE_ALT, WbcTestResult.WbcCurve)})
        .ValueFont(0)
        .Size(22, 8),
    Group(Cell(26, 16), 14, 8, NO_TEXT),
    ResultValue(PARAM_WBC, TEXT_WBC, 18),
    ResultValue(PARAM_LYM_PCT, TEXT_LYM_PERCENT_NAME, 19),
    ResultValue(PARAM_MON_PCT, TEXT_MON_PERCENT_NAME, 20),
    ResultValue(PARAM_GRA_PCT, TEXT_GRA_PERCENT_NAME, 21),
    EndGroup(),
    Group(Cell(1, 26), 39, 4, NO_TEXT),
    Value(Cell(2, 27), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_ALARM_FLAGS, WbcTestResult.Alarms)}, nullptr)
        .Length(38)
        .Font(VALUE_FONT),
    Value(Cell(2, 28), FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STATE_MESSAGES, WbcTestResult.Alarms)}, nullptr)
        .Length(38)
        .Font(VALUE_FONT),
    EndGroup(),
    SetupValid(2, 32),
    SetupEsc(29, 32),
    Button(Cell(15, 32), TEXT_TEST, MSG_TEST, 10),
    InitStandardButton(11, 36, 18),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration WbcThreshRegistration("WbcThreshTable", WbcThreshTable, sizeof(TypeThresholds));
}  // namespace

EditThreshWbcAnalyse::EditThreshWbcAnalyse(const PegRectangle* rect, FieldDescriptor* table, TypeThresholds* trial,
                                           int32_t notify)
    : CheckedForm<TypeThresholds>(rect, table, trial, notify) {}

EditThreshWbcAnalyse::~EditThreshWbcAnalyse() = default;

int32_t EditThreshWbcAnalyse::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case SIG_VALID:
        return TryThresholds(message, true);
    case MSG_TEST:
        return TryThresholds(message, false);
    case MSG_INIT_STANDARD:
        // ReloadAfterInit has already rewritten the measurement's thresholds when this message
        // comes, so the own copy is taken from them again and entries not yet stored are dropped.
        ReloadOwnCopy();
        RefreshFields();
        return 0;
    default:
        return CheckedForm<TypeThresholds>::HandleMessage(message);
    }
}

// A non-null answer is used as the address of the offending byte inside Own(). TryThresholds
// subtracts Own().Channel from it, so the check must run on the own copy and on no other.
FieldFault EditThreshWbcAnalyse::CheckOwnCopy() {
    const uint8_t* wrong = CheckTypeThresholds(Own());
    return wrong ? FieldFault::At(wrong) : FieldFault::None();
}

// Works in stages: field validation, the question for VALID, then the coherence check. A failure
// at any of them answers THRESHOLDS_KEPT before the trial record or the type is written.
int32_t EditThreshWbcAnalyse::TryThresholds(const PegMessageRecord& message, bool intoType) {
    if (ValidateAll() == 0) {
        ReportInvalidField();
        return THRESHOLDS_KEPT;
    }
    // VALID asks even when nothing changed: it writes the type, which the trial may differ from.
    if (intoType && (AskConfirmation(message) != PROMPT_YES || IsDestroyed())) return THRESHOLDS_KEPT;
    // Must come before CheckOwnCopy, which reads the own copy, and after the question, so that a
    // refusal leaves that copy as it was.
    StoreFields();
    const FieldFault fault = CheckOwnCopy();
    if (fault.Named()) {
        // A rule broken by an RBC or PLT threshold, which this form does not show, is named as the
        // thresholds screen names it.
        const auto* byte = static_cast<const uint8_t*>(fault.variable);
        // The difference of the two byte pointers is the threshold's index: a fault at Channel[5]
        // gives 5.
        ReportIncoherent(fault, ThresholdLabel(static_cast<std::size_t>(byte - Own().Channel)));
        return THRESHOLDS_KEPT;
    }
    *static_cast<TypeThresholds*>(WorkingBytes()) = Own();
    SetModified();
    // TypeIndex is the type this screen was opened for, because the constructor wrote it into the
    // record. Without that, VALID would write the type of the sample last measured.
    if (intoType) SetupData.TypeProfiles[ValidBloodType(LastMeasurement.TypeIndex)].Thresholds = Own();
    return THRESHOLDS_STORED;
}

// backup_ is copied in the initialiser list, before the body replaces Profile and TypeIndex. Taken
// any later, it would hold the trial's values and the destructor could not undo them.
WinTypeWbcThresh::WinTypeWbcThresh(uint32_t type)
    : BloodTypeScreen(WID_WBC_THRES, type, WholeScreen, TypeBlock::Thresholds), backup_(LastMeasurement) {
    SetStatusBits(PSF_ALWAYS_ON_TOP);
    LastMeasurement.Profile = LiveProfile();
    LastMeasurement.TypeIndex = Type();
    WbcTestResult = LastMeasurement.Result;
    AttachForm(
        new EditThreshWbcAnalyse(&FormArea, OwnTypeTable(WbcThreshTable), &LastMeasurement.Profile.Thresholds, 0));
}

WinTypeWbcThresh::~WinTypeWbcThresh() {
    // Every trial is undone; the shown copy follows the record it came from.
    LastMeasurement = backup_;
    WbcTestResult = LastMeasurement.Result;
}

// Close and destroy notices can both reach the screen; the flag lets only the first of them send
// MSG_REFRESH.
void WinTypeWbcThresh::RefreshScreensBelow() {
    if (refreshed_) return;
    refreshed_ = true;
    if (PegThing* bar = Parent()) bar->PassToChildren(PegMessageRecord(MSG_REFRESH, nullptr));
}

int32_t WinTypeWbcThresh::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_CLOSE:
    case PM_DESTROY:
        // Runs ahead of the base class, while Parent() can still lead to the bar.
        RefreshScreensBelow();
        return BloodTypeScreen::HandleMessage(message);
    case MSG_REFRESH:
        // Its own close notice comes back to it among the bar's children.
        return 0;
    case MSG_TEST:
        // The form is called directly because its answer is needed at once. After THRESHOLDS_KEPT
        // the fields are not refreshed, so the rejected entries stay on view to be corrected.
        if (Form() && Form()->HandleMessage(message) == THRESHOLDS_STORED) Form()->RefreshFields();
        return 0;
    default:
        return BloodTypeScreen::HandleMessage(message);
    }
}

// The order matters: the record gets the type's thresholds first, MSG_INIT_STANDARD then makes the
// form read them, and MSG_TEST checks and stores what the form now shows.
void WinTypeWbcThresh::ReloadAfterInit() {
    LastMeasurement.Profile.Thresholds = LiveProfile().Thresholds;
    Editor* form = Form();
    if (!form) return;
    form->HandleMessage(PegMessageRecord(MSG_INIT_STANDARD, this));
    if (form->HandleMessage(PegMessageRecord(MSG_TEST, this)) == THRESHOLDS_STORED) form->RefreshFields();
}
