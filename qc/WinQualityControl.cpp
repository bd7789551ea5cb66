/*
 * Owns the lot slots that the editor, the results and the file list work on through plain
 * pointers, so this window has to outlive them. The form is built over global tables: captions
 * point into the slots, while level letters and selection flags are separate arrays that must be
 * kept in step. A command first copies the radio buttons into the flags, then picks the slot from
 * them and opens a window or prints. The remembered slot survives the window and is selected again
 * at the next opening.
 */
#include "qc/WinQualityControl.h"

#include <cstring>

#include "calibration/WinCaliQcFromUsb.h"
#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/WorkingQcFile.h"
#include "forms/Editor.h"
#include "forms/ResultTexts.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinProgressBar.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegRadioButton.h"
#include "kit/PegScreen.h"
#include "qc/QcScreenParts.h"
#include "qc/WinQc.h"
#include "qc/WinQcResult.h"
#include "reports/PrintReportManager.h"
#include "resources/Images.h"
#include "texts/TextIds.h"

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
constexpr int32_t LOT_NAME_LENGTH = 8;
// Field numbers of the six radio buttons: the rows after the group.
constexpr uint16_t FIRST_SLOT_FIELD = 2;

// A box is destroyed through its parent; null, or a box without a parent, is left alone, so
// callers need not check first.
void RemoveBox(WinPrompt* box) {
    if (box != nullptr && box->Parent() != nullptr) box->Parent()->DestroyThing(box);
}

}  // namespace

WinQualityControl::WinQualityControl() : PegWindow(WorkArea, FF_THIN) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_QC_MAIN);
    slots_ = std::make_unique<QcTarget[]>(QC_LOT_SLOT_COUNT);
    working_ = std::make_unique<QcFile>();
    std::memset(working_.get(), 0, sizeof(QcFile));
    WorkingQcFile = working_.get();
    // The slots must be filled before the captions are pointed at them and the level letters are
    // copied from them.
    LoadDemoQcLots(working_.get(), slots_.get(), 0);
    PointSlotCaptions(slots_.get());
    for (unsigned i = 0; i < QC_LOT_SLOT_COUNT; ++i) {
        QcSlotLevelLetters[i][0] = slots_[i].Level != 0 ? static_cast<char>(slots_[i].Level) : ' ';
        QcSlotLevelLetters[i][1] = 0;
    }
    if (RememberedQcSlot >= QC_LOT_SLOT_COUNT) RememberedQcSlot = 0;
    std::memset(QcSlotSelection, 0, sizeof QcSlotSelection);
    // Exactly one flag is set before the form is built over the flags, so the screen opens with
    // one slot chosen.
    QcSlotSelection[RememberedQcSlot] = 1;
    form_ = new Editor(&WorkArea, QcSlotFormTable, nullptr, 1);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, false);
}

WinQualityControl::~WinQualityControl() {
    // The bar may destroy the screen without leaving it first (MENU, a new language), so the
    // radio buttons are read once more.
    ReadRadioStates();
    // ChosenSlot may report that none is chosen; slot 0 is remembered then, which keeps the value
    // a valid index.
    const uint8_t chosen = ChosenSlot();
    RememberedQcSlot = chosen < QC_LOT_SLOT_COUNT ? chosen : 0;
    // The tables must not keep pointing into the slots, nor the printouts at the working file.
    PointSlotCaptions(nullptr);
    if (WorkingQcFile == working_.get()) WorkingQcFile = nullptr;
}

// To be called after a slot has changed: the level letters are copies and would otherwise still
// show the old level.
void WinQualityControl::RefreshSlots() {
    PointSlotCaptions(slots_.get());
    for (unsigned i = 0; i < QC_LOT_SLOT_COUNT; ++i) {
        QcSlotLevelLetters[i][0] = slots_[i].Level != 0 ? static_cast<char>(slots_[i].Level) : ' ';
        QcSlotLevelLetters[i][1] = 0;
    }
    form_->RefreshFields();
}

// Returns the first chosen slot, or QC_LOT_SLOT_COUNT when there is none. Callers must compare
// before using the result as an index.
uint8_t WinQualityControl::ChosenSlot() const {
    for (uint8_t i = 0; i < QC_LOT_SLOT_COUNT; ++i)
        if (QcSlotSelection[i] == 1) return i;
    return QC_LOT_SLOT_COUNT;
}

// Also returns 1 when no slot is chosen, which is why CheckSlotChoice tests for a choice first.
int32_t WinQualityControl::ChosenSlotsHaveLot() const {
    for (unsigned i = 0; i < QC_LOT_SLOT_COUNT; ++i)
        if (QcSlotSelection[i] == 1 && IsBlankText(slots_[i].Lot, LOT_NAME_LENGTH)) return 0;
    return 1;
}

int32_t WinQualityControl::CheckSlotChoice() {
    if (ChosenSlot() >= QC_LOT_SLOT_COUNT) {
        AskWithText(WarningOkTable, TEXT_NO_QC_LOT_SELECTED);
        return 0;
    }
    if (ChosenSlotsHaveLot() == 0) {
        AskWithText(InformationOkTable, TEXT_INPUT_VALID_LOT);
        return 0;
    }
    return 1;
}

void WinQualityControl::StoreSlotChoice() {
    form_->StoreFields();
    ReadRadioStates();
}

// Slot i is field 2 + i, so slot 5 is field 7; a row added before the radio buttons in the table
// shifts these numbers. A field that is not a radio button leaves its flag as it was.
void WinQualityControl::ReadRadioStates() {
    for (uint16_t i = 0; i < QC_LOT_SLOT_COUNT; ++i)
        if (auto* radio = dynamic_cast<PegRadioButton*>(form_->FieldWidget(FIRST_SLOT_FIELD + i)))
            QcSlotSelection[i] = radio->IsSelected() ? 1 : 0;
}

void WinQualityControl::ShowResults() {
    StoreSlotChoice();
    WinPrompt* wait = CreatePrompt(WaitBoxTable);
    wait->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    CenterChild(wait);
    AddChild(wait, true);
    const uint8_t slot = ChosenSlot();
    if (slot < QC_LOT_SLOT_COUNT) {
        if (IsBlankText(slots_[slot].Lot, LOT_NAME_LENGTH)) {
            // The wait box goes before the message opens, and the pointer is cleared so that the
            // call at the end does not destroy it twice.
            RemoveBox(wait);
            wait = nullptr;
            AskWithText(InformationOkTable, TEXT_INPUT_VALID_LOT);
        } else if (Parent() != nullptr) {
            Parent()->AddChild(new WinQcResult(slots_.get(), slot), true);
        }
    }
    RemoveBox(wait);
}

// Relies on the flags stored when TOOLS opened the pop-up and does not read the radio buttons
// again. Nothing is printed while another job runs or when a chosen slot has no lot name.
void WinQualityControl::PrintSlots(uint8_t kind) {
    if (PrintReportManager::IsJobRunning()) return;
    if (CheckSlotChoice() == 0) return;
    for (unsigned i = 0; i < QC_LOT_SLOT_COUNT; ++i) {
        if (QcSlotSelection[i] != 1) continue;
        RunProgress(TEXT_PRINTING_PAGE, 0, 100, 0);
        // The job prints from the working file, so the slot's target has to be copied there before
        // each call.
        working_->Target = slots_[i];
        PrintQcJob(ReportRequest{.kind = kind}, working_.get());
    }
}

void WinQualityControl::Save() {
    if (CheckSlotChoice() == 0) return;
    WinPrompt* wait = ShowWaitBox();
    if (wait != nullptr && Presentation() != nullptr) Presentation()->DestroyThing(wait);
}

int32_t WinQualityControl::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_LEAVE:
        StoreSlotChoice();
        HandLeaveBack(this, message);
        return 0;
    case MSG_TOOLS:
        // The pop-up opens only for a request aimed at this window.
        if (message.target != this) return 0;
        StoreSlotChoice();
        OpenToolsMenu(QcSlotToolsTable, WID_QC_MAIN, nullptr);
        return 0;
    case MSG_CHANGE:
        StoreSlotChoice();
        // The editor opens for a slot with a blank name as well, since this is where a lot gets
        // its name; only a missing choice stops it.
        if (ChosenSlot() < QC_LOT_SLOT_COUNT && Parent() != nullptr)
            Parent()->AddChild(new WinQc(slots_.get(), ChosenSlot()), true);
        return 0;
    case MSG_VIEW:
        ShowResults();
        return 0;
    case MSG_LOAD: {
        StoreSlotChoice();
        // Loading works without a chosen slot: the list is then told USB_LIST_NO_SLOT in place of
        // a number.
        const uint8_t slot = ChosenSlot();
        if (Parent() != nullptr)
            Parent()->AddChild(new WinCaliQcFromUsb(WID_QC_MAIN, USB_LIST_QC_RESTORE,
                                                    slot < QC_LOT_SLOT_COUNT ? slot : USB_LIST_NO_SLOT, slots_.get()),
                               true);
        return 0;
    }
    case MSG_PRINT:
        PrintSlots(REPORT_QC_RESULTS);
        return 0;
    case MSG_PRINT_TARGETS:
        PrintSlots(REPORT_QC_TARGETS);
        return 0;
    case MSG_PRINT_GRAPHICS:
        PrintSlots(REPORT_LJ);
        return 0;
    case MSG_SEND:
        CheckSlotChoice();
        return 0;
    case MSG_QUALITY_CONTROL:
        // The pop-up's SAVE; it never reaches the main menu.
        Save();
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}
