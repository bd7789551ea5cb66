#pragma once
// The quality-control screen (id 216): the six lot slots as a radio group with their level
// letters, and CHANGE (the lot editor), RESULT (the lot's results) and RESTORE (the lot-file
// list) for the chosen slot. TOOLS prints the targets, results or graphs of every ticked slot.
// The slots and the working lot file are built from the demonstration data at every opening
// and live while the screen is open.

#include <cstdint>
#include <memory>

#include "data/Counts.h"
#include "data/QcRecords.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;

// 1 when slot i is chosen: the screen's radio buttons and the pop-up's check boxes.
extern uint32_t QcSlotSelection[QC_LOT_SLOT_COUNT];
// The level letter of slot i, a space when the slot has no level.
extern char QcSlotLevelLetters[QC_LOT_SLOT_COUNT][2];

// The screen's form and its tools pop-up.
extern FieldDescriptor QcSlotFormTable[];
extern FieldDescriptor QcSlotToolsTable[];
// Points the lot names of the radio buttons and of the check boxes at the slots.
void PointSlotCaptions(QcTarget* slots);

// Puts the quality-control screens' shared state back to its start values; every start of the
// program does it.
void ResetQualityControlState();

class WinQualityControl : public PegWindow {
public:
    WinQualityControl();
    ~WinQualityControl() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // The lot names and level letters again from the slots, after a committed lot.
    void RefreshSlots();
    // 1 when at least one slot is ticked and every ticked slot has a lot; else the reason is
    // shown and 0 returned.
    int32_t CheckSlotChoice();
    // 0 when a ticked slot has no lot name.
    int32_t ChosenSlotsHaveLot() const;
    // The first chosen slot, or QC_LOT_SLOT_COUNT when none is.
    uint8_t ChosenSlot() const;

    QcTarget* Slots() const { return slots_.get(); }
    QcFile* WorkingFile() const { return working_.get(); }
    Editor* Form() const { return form_; }

private:
    // Every radio state into QcSlotSelection, changed or not.
    void StoreSlotChoice();
    void ReadRadioStates();
    void ShowResults();
    void PrintSlots(uint8_t kind);
    void Save();

    std::unique_ptr<QcTarget[]> slots_;
    std::unique_ptr<QcFile> working_;
    Editor* form_ = nullptr;
};
