/*
 * Edits the HGB blank, the gains of blood type 0 and the latex values directly in SetupData. The
 * constructor copies the blank and gains into AdjustOpeningValues before the form is built; since
 * the buttons store before VALID is pressed, that copy is what later tells a change and what ESC
 * and leaving put back. EditAdjust decides whether to store, restore or stay open. WinProdAdjust
 * handles the action buttons, recomputes the threshold volumes and, at closing, may offer to carry
 * the gain change over to the other types.
 */
#include "service/WinProdAdjust.h"

#include <algorithm>

#include "data/Globals.h"
#include "data/Reagents.h"
#include "data/RunReset.h"
#include "data/Units.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/Prompts.h"
#include "ids/ProgramIds.h"
#include "service/WinBurnin.h"
#include "setup/SetupRows.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace setup_rows;

AdjustOpeningRecord AdjustOpeningValues{};
std::uint32_t AdjustAutoSwitch = 1;

namespace {

// Registered just below as a run reset. Zeroed opening values also leave
// ProportionalGainCorrection nothing to do until a screen has been built, because it skips a
// channel whose opening gain is 0.
void ResetAdjustState() {
    AdjustOpeningValues = AdjustOpeningRecord{};
    AdjustAutoSwitch = 1;
}

const RunResetRegistration AdjustStateReset(&ResetAdjustState);

// Returns a reference into SetupData, so a write through it changes the setup at once.
TypeCountingParams& StandardCounting() { return SetupData.TypeProfiles[0].Counting; }

// The latex channels of ThresholdVolume by latex value.
constexpr unsigned LatexChannels[] = {0, 1, 4};

// No latex cycle runs in this system: it would start only when the analysis is not blocked, and
// it never is; nothing is booked.
void StartLatexCycle() { IsAnalysisBlocked(); }

// latex must be 0, 1 or 2: it indexes both arrays. For example, 2 fills ThresholdVolumes[2] from
// channel 4. The latex value must already be stored when this is called.
void RecomputeVolume(int latex) { ThresholdVolumes[latex] = ThresholdVolume(LatexChannels[latex]); }

void PutOpeningValuesBack() {
    SetupData.Coefficients.BlankHgb = AdjustOpeningValues.BlankHgb;
    StandardCounting().WbcGain = AdjustOpeningValues.WbcGain;
    StandardCounting().RbcGain = AdjustOpeningValues.RbcGain;
    StandardCounting().PltGain = AdjustOpeningValues.PltGain;
}

// The blank is left out on purpose of the comparison: it is a single value for all types, so a
// changed blank alone gives nothing to scale and raises no question at closing.
bool GainsChanged() {
    const TypeCountingParams& now = StandardCounting();
    return now.WbcGain != AdjustOpeningValues.WbcGain || now.RbcGain != AdjustOpeningValues.RbcGain ||
           now.PltGain != AdjustOpeningValues.PltGain;
}

constexpr uint16_t LABEL_COLUMN = 3;
constexpr uint16_t LABEL_WIDTH = 10;
constexpr uint16_t LATEX_COLUMN = 21;
constexpr uint16_t VOLUME_COLUMN = 22;
constexpr uint16_t MEAN_COLUMN = 28;

// The range 0 to 255 is that of the byte behind the field. With NO_TEXT the value goes to column 3
// + 10 + 1 = 14, just past the label width; the RBC gain uses this because its label is a table
// row of its own.
constexpr FieldRow GainField(FieldDescriptor row, uint16_t y, int16_t label) {
    row.valueStyle = STYLE_FOCUSABLE;
    row.min = 0;
    row.max = 255;
    row.length = 5;
    FieldRow placed = label == NO_TEXT ? Value(Cell(LABEL_COLUMN + LABEL_WIDTH + 1, y), row, "-5d")
                                       : Labelled(Cell(LABEL_COLUMN, y), row, label, "-5d").LabelWidth(LABEL_WIDTH);
    return placed;
}

// A latex value entered beside its button; the range is the default value plus or minus 0.2.
constexpr FieldRow LatexEntry(float& latex, uint16_t y, int16_t label, float low, float high) {
    // The row is bound to the address of the latex value itself, and StoreAll recognises a latex
    // field by that address. Binding it to a copy would leave latexStored_ false.
    FieldDescriptor row{FIELD_AT(FIELD_EDIT, VALUE_FLOAT, latex)};
    row.valueStyle = STYLE_FOCUSABLE;
    row.min = low;
    row.max = high;
    return Labelled(Cell(LATEX_COLUMN, y), row, label, "5.3f").LabelWidth(4).Length(5);
}

constexpr FieldRow ReadOnly(FieldDescriptor row, uint16_t x, uint16_t y, const char* format) {
    return Value(Cell(x, y), row, format);
}

}  // namespace

// BLANK HGB is bound as a member of CoefficientRecord, so the form must be given
// SetupData.Coefficients as its record. The other value rows name their variables directly and do
// not depend on that record.
FieldDescriptor EditAdjustTable[] = {
    Button(Cell(LABEL_COLUMN, 5), TEXT_BURN_IN, MSG_BURN_IN, 16),
    Group(Cell(2, 8), 37, 7),
    Button(Cell(LABEL_COLUMN, 9), TEXT_ADJUST_HGB, MSG_ADJUST_HGB, 16),
    GainField(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_UINT8, CoefficientRecord, BlankHgb)}, 12, TEXT_BLANK_HGB),
    ReadOnly(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_INT32, LastMeasurement.BlankValue)}, VOLUME_COLUMN, 12, "-5d"),
    EndGroup(),
    Group(Cell(2, 15), 37, 8),
    Button(Cell(LABEL_COLUMN, 16), TEXT_LATEX_WBC, MSG_LATEX_WBC, 16),
    GainField(FieldDescriptor{FIELD_AT(FIELD_EDIT, VALUE_UINT8, SetupData.TypeProfiles[0].Counting.WbcGain)}, 20,
              TEXT_WBC_GAIN),
    ReadOnly(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_FLOAT, ThresholdVolumes[0])}, VOLUME_COLUMN, 20, "-3.0f"),
    ReadOnly(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_UINT8, LastMeasurement.LatexMeanWbc)}, MEAN_COLUMN, 20, "-5d"),
    LatexEntry(SetupData.LatexValues[0], 17, TEXT_WBC, 6.828f, 7.228f),
    EndGroup(),
    Group(Cell(2, 23), 37, 11),
    Button(Cell(LABEL_COLUMN, 24), TEXT_LATEX_RBC_PLT, MSG_LATEX_RBC_PLT, 16),
    Label(Cell(LABEL_COLUMN, 29), TEXT_RBC_GAIN, LABEL_WIDTH),
    LatexEntry(SetupData.LatexValues[1], 25, TEXT_RBC, 4.81f, 5.21f),
    GainField(FieldDescriptor{FIELD_AT(FIELD_EDIT, VALUE_UINT8, SetupData.TypeProfiles[0].Counting.RbcGain)}, 29,
              NO_TEXT),
    LatexEntry(SetupData.LatexValues[2], 27, TEXT_PLT, 2.863f, 3.263f),
    GainField(FieldDescriptor{FIELD_AT(FIELD_EDIT, VALUE_UINT8, SetupData.TypeProfiles[0].Counting.PltGain)}, 31,
              TEXT_PLT_GAIN),
    ReadOnly(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_FLOAT, ThresholdVolumes[1])}, VOLUME_COLUMN, 29, "-3.0f"),
    ReadOnly(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_FLOAT, ThresholdVolumes[2])}, VOLUME_COLUMN, 31, "-3.0f"),
    ReadOnly(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_UINT8, LastMeasurement.LatexMeanRbc)}, MEAN_COLUMN, 29, "-5d"),
    ReadOnly(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_UINT8, LastMeasurement.LatexMeanPlt)}, MEAN_COLUMN, 31, "-5d"),
    EndGroup(),
    FieldDescriptor{FIELD_AT(FIELD_CHECK, VALUE_INT32, AdjustAutoSwitch), .x = 26, .y = 6, .labelText = TEXT_AUTO,
                    .valueStyle = STYLE_FOCUSABLE},
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration EditAdjustRegistration("EditAdjustTable", EditAdjustTable, sizeof(CoefficientRecord));
}  // namespace

// The conditional operator binds more weakly than the or, so the 1 or 0 answers the whole
// comparison. It looks at SetupData only: a value typed but not yet stored does not count here.
std::uint32_t IsAdjustModified() {
    return SetupData.Coefficients.BlankHgb != AdjustOpeningValues.BlankHgb || GainsChanged() ? 1 : 0;
}

// Needs the opening values from before the adjustment and type 0 already holding the new gains. A
// second call would scale the other types again; closed_ in WinProdAdjust keeps the closing steps
// from doing that.
void ProportionalGainCorrection() {
    const TypeCountingParams& standard = StandardCounting();
    struct Channel {
        // A pointer to member lets one loop read the type 0 gain and write the same gain in every
        // other type.
        std::uint8_t TypeCountingParams::*gain;
        std::uint8_t opening;
    };
    const Channel channels[] = {{&TypeCountingParams::WbcGain, AdjustOpeningValues.WbcGain},
                                {&TypeCountingParams::RbcGain, AdjustOpeningValues.RbcGain},
                                {&TypeCountingParams::PltGain, AdjustOpeningValues.PltGain}};
    for (const Channel& c : channels) {
        const std::uint32_t now = standard.*c.gain;
        // Besides skipping unchanged channels, this keeps an opening gain of 0 from becoming a
        // division by zero below.
        if (c.opening == 0 || now == c.opening) continue;
        // The product first, in integers: the truncation is then exact (230 x 233 / 230 is 233,
        // where 233 / 230 first gave 232 in floating point).
        for (std::size_t t = 1; t < BLOOD_TYPE_COUNT; ++t) {
            std::uint8_t& gain = SetupData.TypeProfiles[t].Counting.*c.gain;
            // With an opening gain of 100 and a new one of 150, a gain of 91 gives 13650 / 100 =
            // 136, and a gain of 200 gives 300, held at 255. Without the limit the cast would wrap
            // 300 to 44.
            gain = static_cast<std::uint8_t>(std::min<std::uint32_t>(gain * now / c.opening, 255));
        }
    }
}

EditAdjust::EditAdjust(const PegRectangle* rect, FieldDescriptor* table, void* record)
    : Editor(rect, table, record, 1) {}

// The value returned for VALID and ESC names the button, not the outcome: it is the same when the
// form stays open.
int32_t EditAdjust::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case SIG_VALID:
        Valid(message);
        return BUTTON_VALID;
    case SIG_ESC:
        Escape(message);
        return BUTTON_ESC;
    case MSG_LEAVE:
        LeaveAdjust(message);
        return 0;
    default:
        return Editor::HandleMessage(message);
    }
}

// Two checks are needed: the first asks the form about its own fields, the second finds the blank
// or gains that a button has already written to SetupData.
bool EditAdjust::AnythingModified() { return IsModified(0) == 1 || IsAdjustModified() == 1; }

// The fields are stored first, then each changed row is compared by address with the latex values.
// The flag is set but not cleared again, so a later store without a latex change still leaves the
// volumes to be recomputed at closing.
void EditAdjust::StoreAll() {
    StoreFields();
    for (int32_t row = 0; row < DescriptorCount(); ++row) {
        if (FieldChanged(row) != 1) continue;
        const void* variable = FieldAddress(row);
        for (const float& latex : SetupData.LatexValues)
            if (variable == &latex) latexStored_ = true;
    }
}

bool EditAdjust::ReadAdjustForm() {
    if (ValidateAll() != 1) {
        ReportInvalidField();
        return false;
    }
    StoreAll();
    return true;
}

// Validation comes first, so an invalid entry keeps the form open before any question is asked. An
// answer other than YES also keeps it open, with nothing stored by this press.
void EditAdjust::Valid(const PegMessageRecord& message) {
    if (ValidateAll() != 1) {
        ReportInvalidField();
        return;
    }
    if (!AnythingModified()) {
        Close();
        return;
    }
    if (AskConfirmation(message) != PROMPT_YES) return;
    StoreAll();
    SetModified();
    Close();
}

// Typed values that were not stored are simply dropped. The opening values go back before Close
// because ClosingSteps compares the gains with them: gains still changed at that point would raise
// the correction question.
void EditAdjust::Escape(const PegMessageRecord& message) {
    if (!AnythingModified()) {
        Close();
        return;
    }
    if (AskConfirmation(message) != PROMPT_YES) {
        ReportInvalidField();
        return;
    }
    // The latex values a LATEX button stored stay.
    PutOpeningValuesBack();
    Close();
}

// Here PROMPT_NO alone keeps the screen; any other answer restores the opening values and leaves,
// whereas ESC goes on only with PROMPT_YES. data[0] is handed back to the navigation unchanged.
void EditAdjust::LeaveAdjust(const PegMessageRecord& message) {
    if (AnythingModified()) {
        if (AskConfirmation(message) == PROMPT_NO) {
            ReportInvalidField();
            return;
        }
        PutOpeningValuesBack();
    }
    PostToNavigation(MSG_FORM_CLOSED, message.data[0]);
}

WinProdAdjust::WinProdAdjust() : SetupScreen(WID_PROD_ADJUST) {
    const TypeCountingParams& standard = StandardCounting();
    // Taken before the form exists, so no button can have changed the values yet.
    AdjustOpeningValues =
        AdjustOpeningRecord{SetupData.Coefficients.BlankHgb, standard.WbcGain, standard.RbcGain, standard.PltGain};
    adjust_ = new EditAdjust(&WorkArea(), EditAdjustTable, &SetupData.Coefficients);
    AttachForm(adjust_, false);
}

int32_t WinProdAdjust::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_BURN_IN:
        // A new burn-in screen at each press, above this one.
        if (Parent()) Parent()->AddChild(new WinBurnin(), true);
        return 0;
    case MSG_ADJUST_HGB:
    case MSG_LATEX_WBC:
    case MSG_LATEX_RBC_PLT:
        ReadAndRefresh(static_cast<uint16_t>(message.type));
        return 0;
    case MSG_RESULT_AVAILABLE:
        adjust_->RefreshFields();
        return 0;
    case PM_GAIN_FOCUS:
        // Uncovered by the burn-in screen, whose form had taken the bar's buttons.
        BorrowNavigation();
        return SetupScreen::HandleMessage(message);
    // For both PM_CLOSE and PM_DESTROY the closing steps run before the base class acts on the
    // message, because they still read adjust_.
    case PM_CLOSE:
        ClosingSteps(CommitMoment::Closing);
        return SetupScreen::HandleMessage(message);
    case PM_DESTROY:
        ClosingSteps(CommitMoment::Destroyed);
        return SetupScreen::HandleMessage(message);
    default:
        return SetupScreen::HandleMessage(message);
    }
}

// An invalid form stops everything here. Otherwise the order matters: store the latex values,
// recompute the volumes from them, then refresh so the read-only fields show the result. The
// RBC/PLT button covers two latex values, hence two volumes.
void WinProdAdjust::ReadAndRefresh(uint16_t command) {
    if (!adjust_->ReadAdjustForm()) return;
    if (command == MSG_LATEX_WBC) RecomputeVolume(0);
    if (command == MSG_LATEX_RBC_PLT) {
        RecomputeVolume(1);
        RecomputeVolume(2);
    }
    adjust_->RefreshFields();
    if (command != MSG_ADJUST_HGB) StartLatexCycle();
}

// The closing steps run once, however the screen goes. Only the form's own close (VALID, ESC)
// may ask the correction question; a screen destroyed from outside asks nothing, but its volumes
// still follow the stored latex values.
void WinProdAdjust::ClosingSteps(CommitMoment moment) {
    if (closed_) return;
    // Set before any prompt is shown, so a close or destroy message that arrives meanwhile, or
    // follows later, does not repeat the steps.
    closed_ = true;
    if (moment == CommitMoment::Closing && IsAdjustModified() == 1 && GainsChanged()) {
        SetMessageText(TextById(TEXT_PROPORTIONAL_CORRECTION_QUESTION));
        if (ShowPrompt(SaveQuestionTable) == MSG_SAVE) {
            ProportionalGainCorrection();
            // The screen may be destroyed while the question is open. The correction works on
            // global data and is applied anyway, but the follow-up notice is then left out.
            if (!IsDestroyed()) {
                SetMessageText(TextById(TEXT_CHANGE_DONE_CHECK_GAINS));
                ShowPrompt(InformationOkTable);
            }
        }
    }
    // The flag does not tell which latex value changed, so all three volumes are recomputed. This
    // also covers ESC, which leaves stored latex values in place.
    if (adjust_->LatexStored())
        for (int latex = 0; latex < 3; ++latex) RecomputeVolume(latex);
}
