/*
 * Edits the targets of one lot slot on a working copy and writes them back only when they pass all
 * checks. Valid checks the fields, asks for confirmation, stores, tests the lot's coherence,
 * commits the slot and closes with the modified flag set. On PM_CLOSE the window finds that flag
 * and runs CloseAfterCommit, which stamps the slot and asks about the associated results. Any
 * answer but MSG_DELETE_ALL puts the old slot back and keeps the window open. The chosen level
 * travels outside the record, in the shared QcLevelChoice.
 */
#include "qc/WinQc.h"

#include <cstring>

#include "calibration/WinCaliQcFromUsb.h"
#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "data/WorkingQcFile.h"
#include "forms/ResultTexts.h"
#include "forms/WideFormat.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "qc/QcScreenParts.h"
#include "qc/WinQualityControl.h"
#include "reports/PrintReportManager.h"
#include "resources/Images.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

const PegRectangle EditorRect(0, 29, 239, 318);
const PegRectangle FormRect(1, 29, 240, 320);
constexpr int32_t LOT_NAME_LENGTH = 8;
constexpr size_t OPERATOR_LENGTH = 10;
// The order is that of QcLevelChoice: entry i of one belongs to entry i of the other.
constexpr uint8_t LEVEL_LETTERS[3] = {'L', 'N', 'H'};
constexpr unsigned NO_LEVEL = 3;

const ReportRequest TargetsRequestTemplate{.kind = REPORT_QC_TARGETS};

// At most one choice is set. A letter that is none of the three clears them all, which the
// coherence check later refuses.
void SetLevelChoice(uint8_t letter) {
    for (unsigned i = 0; i < 3; ++i) QcLevelChoice[i] = letter == LEVEL_LETTERS[i] ? 1 : 0;
}

}  // namespace

// The base that holds working_ must be constructed before Editor, which is given its address. A
// slot number out of range falls back to slot 0.
EditQc::EditQc(const PegRectangle* rect, FieldDescriptor* table, QcTarget* slots, uint8_t slot, int32_t notify)
    : EditQcWorkingCopy(slots != nullptr ? &slots[slot < QC_LOT_SLOT_COUNT ? slot : 0] : nullptr),
      Editor(rect, table, &working_, notify),
      slots_(slots),
      slot_(slot < QC_LOT_SLOT_COUNT ? slot : 0) {
    std::memset(QcLevelChoice, 0, sizeof QcLevelChoice);
    if (slots_ != nullptr) SetLevelChoice(slots_[slot_].Level);
    // Bound a second time because the level choice was set only after the Editor base had been
    // built.
    BindRecord(&working_, 1);
}

EditQc::~EditQc() = default;

void EditQc::HoldNavigation() { PostToNavigation(MSG_FORM_OPENED, 0); }

// Shows a lot through a local record without touching working_. The form must be bound back to
// working_ before the local goes out of scope, and the level choice gets its former values again.
void EditQc::ShowFileLot(const QcTarget& lot) {
    uint32_t saved[3];
    std::memcpy(saved, QcLevelChoice, sizeof saved);
    SetLevelChoice(lot.Level);
    QcTarget shown = lot;
    BindRecord(&shown, 1);
    BindRecord(&working_, 0);
    std::memcpy(QcLevelChoice, saved, sizeof saved);
}

// Drops the edits by copying the slot over working_ again. Null keeps the present array, and the
// cleared flag makes a later close commit nothing.
void EditQc::ReloadSlot(QcTarget* slots) {
    if (slots != nullptr) slots_ = slots;
    if (slots_ != nullptr) working_ = slots_[slot_];
    RefreshFields();
    ClearModified();
}

// Returns the address of the first variable that fails, or null; LabelOf turns that address into
// the field's label for the message.
void* EditQc::CheckQcLotCoherence() {
    if (QcLevelChoice[0] != 1 && QcLevelChoice[1] != 1 && QcLevelChoice[2] != 1) return &QcLevelChoice[NO_LEVEL];
    const DateStamp& expiry = working_.Expiry;
    // A later part counts only when the earlier ones are equal. With the clock at day 15 of month
    // 6, an expiry in the same year on day 14 of month 6 fails on the day, while day 15 of month 6
    // and day 1 of month 7 pass.
    if (expiry.Year != ClockCopy.Year) {
        if (expiry.Year < ClockCopy.Year) return &working_.Expiry.Year;
    } else if (expiry.Month != ClockCopy.Month) {
        if (expiry.Month < ClockCopy.Month) return &working_.Expiry.Month;
    } else if (expiry.Day < ClockCopy.Day) {
        return &working_.Expiry.Day;
    }
    // A limit may equal its target but not exceed it, so a parameter left at 0 and 0 passes.
    for (unsigned p = 0; p < PARAM_SLOT_COUNT; ++p)
        if (working_.Target[p] < working_.Limit[p]) return &working_.Target[p];
    if (IsBlankText(working_.Lot, LOT_NAME_LENGTH)) return working_.Lot;
    for (unsigned s = 0; slots_ != nullptr && s < QC_LOT_SLOT_COUNT; ++s) {
        // The slot being edited is skipped, or an unchanged name would clash with itself. The same
        // lot name may stand in several slots as long as the levels differ.
        if (s == slot_) continue;
        if (std::memcmp(slots_[s].Lot, working_.Lot, LOT_NAME_LENGTH * sizeof(char16_t)) == 0 &&
            slots_[s].Level == working_.Level)
            return working_.Lot;
    }
    return nullptr;
}

int16_t EditQc::LabelOf(const void* variable) const {
    for (int32_t i = 0; i < count_; ++i) {
        const FieldDescriptor& row = table_[i];
        if (row.labelText != NO_TEXT && FieldVariable(row, const_cast<QcTarget*>(&working_)) == variable)
            return row.labelText;
    }
    return NO_TEXT;
}

void EditQc::Valid(const PegMessageRecord& message) {
    if (ValidateAll() != 1) {
        // The first field error is shown only when no pending error has been reported, so the user
        // does not get both.
        if (ReportPendingError() == 0) ShowFirstError();
        return;
    }
    // An unchanged form closes without a commit and without the flag, so the window asks nothing.
    if (IsModified(0) != 1) {
        Close();
        return;
    }
    if (AskConfirmation(message) != PROMPT_YES) return;
    StoreFields();
    // The letter must be set before the coherence check, whose duplicate test compares levels.
    // With no choice set the old letter stays and the check refuses the lot.
    for (unsigned i = 0; i < 3; ++i) {
        if (QcLevelChoice[i] == 1) {
            working_.Level = LEVEL_LETTERS[i];
            break;
        }
    }
    if (void* failing = CheckQcLotCoherence()) {
        const int16_t label = LabelOf(failing);
        const std::u16string text = WideFormat(TextById(TEXT_NOT_COHERENT), {label != NO_TEXT ? TextById(label) : u""});
        SetMessageText(text.c_str());
        ShowPrompt(InputErrorTable);
        // Puts the slot's own contents back, so nothing of the refused lot stays in working_.
        if (slots_ != nullptr) working_ = slots_[slot_];
        return;
    }
    if (slots_ != nullptr) {
        // Saved before the slot is overwritten, since CloseAfterCommit restores from it when the
        // question is declined.
        beforeCommit_ = slots_[slot_];
        slots_[slot_] = working_;
    }
    // The flag must be set before Close, because it tells the window's PM_CLOSE that a commit took
    // place.
    SetModified();
    Close();
}

int32_t EditQc::HandleMessage(const PegMessageRecord& message) {
    if (message.type == SIG_VALID) {
        Valid(message);
        return BUTTON_VALID;
    }
    return Editor::HandleMessage(message);
}

WinQc::WinQc(QcTarget* slots, uint8_t slot)
    : PegWindow(EditorRect, FF_THIN), slots_(slots), slot_(slot < QC_LOT_SLOT_COUNT ? slot : 0) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetStatusBits(PSF_ALWAYS_ON_TOP);
    SetId(WID_QC_CHANGE);
    form_ = new EditQc(&FormRect, QcLotFormTable(), slots_, slot_, 1);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, false);
}

WinQc::~WinQc() = default;

void WinQc::LoadQcLotFromFile(const QcTarget& lot) { form_->ShowFileLot(lot); }

void WinQc::RefreshQcScreen() {
    PegPresentationManager* manager = Presentation();
    if (manager == nullptr) return;
    // Does nothing when no window has that id or the one found is of another type.
    if (auto* screen = dynamic_cast<WinQualityControl*>(manager->FindWindowById(WID_QC_MAIN))) screen->RefreshSlots();
}

// Returns 1 when the window may close and 0 when it has to stay open.
int32_t WinQc::CloseAfterCommit() {
    // The steps run once: the flag goes before anything can close the window again.
    form_->ClearModified();
    if (slots_ == nullptr) return 1;
    QcTarget& slot = slots_[slot_];
    slot.Date = ClockCopy;
    // Cleared first, so a shorter name leaves nothing of the previous operator behind; a longer
    // one is cut at ten characters.
    std::memset(slot.Operator, 0, sizeof slot.Operator);
    for (size_t i = 0; i < OPERATOR_LENGTH && Instrument.Operator[i] != 0; ++i)
        slot.Operator[i] = Instrument.Operator[i];
    if (AskWithText(DeleteAllQuestionTable, TEXT_DELETE_ASSOCIATED) == MSG_DELETE_ALL) {
        WinPrompt* wait = ShowWaitBox();
        if (wait != nullptr && Presentation() != nullptr) Presentation()->DestroyThing(wait);
        RefreshQcScreen();
        return 1;
    }
    // Only this slot goes back to what it held before the commit; the others keep their lots.
    slot = form_->BeforeCommit();
    // The restored slot has its former date and operator too, and the reload brings the form in
    // line with it.
    form_->ReloadSlot(nullptr);
    RefreshQcScreen();
    // The form's close gave the bar its buttons back; it takes them again while it stays open.
    form_->HoldNavigation();
    return 0;
}

void WinQc::PrintTargets() {
    // The job test is repeated here because the last line clears WorkingQcFile, which would take
    // the lot away from a running job.
    if (PrintReportManager::IsJobRunning() || slots_ == nullptr) return;
    auto file = std::make_unique<QcFile>();
    // Only the targets are filled in; the zeroed rest gives a lot with a run count of 0.
    std::memset(file.get(), 0, sizeof(QcFile));
    file->Target = slots_[slot_];
    PrintQcJob(TargetsRequestTemplate, file.get());
    // The temporary file goes now; the printouts must not find it afterwards.
    WorkingQcFile = nullptr;
}

int32_t WinQc::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_CLOSE:
        // Returning early keeps PM_CLOSE from the base class, so the window stays open after a
        // declined question.
        if (form_->Modified() != 0 && CloseAfterCommit() == 0) return 0;
        return PegWindow::HandleMessage(message);
    case MSG_LEAVE:
        form_->HandleMessage(message);
        return 0;
    case MSG_TOOLS:
        if (message.target == this) OpenToolsMenu(QcLotToolsTable, WID_QC_CHANGE, nullptr);
        return 0;
    case MSG_PRINT_TARGETS:
        PrintTargets();
        return 0;
    case MSG_LOAD:
        // The list window goes to the parent, beside this window and not inside it; without a
        // parent none is created.
        if (Parent() != nullptr)
            Parent()->AddChild(new WinCaliQcFromUsb(WID_QC_CHANGE, USB_LIST_QC, -1, nullptr), true);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}
