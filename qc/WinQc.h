#pragma once
// The lot editor (id 217): lot name, level, expiry and the target and limit of each parameter of
// one quality-control slot, edited on a working copy and written to the slot by VALID once the
// lot is coherent. After a commit the editor asks whether the lot's results may go; NO puts the
// slot back as it was. LOAD fills the form from a file of the lot-file list; TOOLS prints the
// slot's targets as last committed.

#include <cstdint>
#include <memory>

#include "calibration/LotFileReceiver.h"
#include "data/QcRecords.h"
#include "forms/Editor.h"
#include "kit/PegWindow.h"

// L, N and H, and the hidden button that stands for no level.
inline constexpr unsigned QC_LEVEL_CHOICES = 4;
extern uint32_t QcLevelChoice[QC_LEVEL_CHOICES];

// The lot form, with one set of date rows per DATE FORMAT (built on its first use), and the
// tools pop-up.
FieldDescriptor* QcLotFormTable();
extern FieldDescriptor QcLotToolsTable[];

// The working copy of the slot, made before the form is built over it.
struct EditQcWorkingCopy {
    explicit EditQcWorkingCopy(const QcTarget* slot) {
        if (slot != nullptr) working_ = *slot;
    }
    QcTarget working_{};
};

class EditQc : private EditQcWorkingCopy, public Editor {
public:
    EditQc(const PegRectangle* rect, FieldDescriptor* table, QcTarget* slots, uint8_t slot, int32_t notify);
    ~EditQc() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // The file lot's values stand in the widgets as unsaved entries; the slot and the working
    // copy stay as they were.
    void ShowFileLot(const QcTarget& lot);
    // The working copy from the slot again, the entries from it, the commit forgotten; a new
    // slot block is taken when one is given.
    void ReloadSlot(QcTarget* slots);
    // Null when the working copy is coherent, else the variable of the first failing item.
    void* CheckQcLotCoherence();
    // The form takes PREVIOUS SCREEN and MENU again.
    void HoldNavigation();

    const QcTarget& Working() const { return working_; }
    const QcTarget& BeforeCommit() const { return beforeCommit_; }

private:
    void Valid(const PegMessageRecord& message);
    // The text of the first field bound to the variable.
    int16_t LabelOf(const void* variable) const;

    QcTarget beforeCommit_{};
    QcTarget* slots_;
    uint8_t slot_;
};

class WinQc : public PegWindow, public LotFileReceiver {
public:
    // Over the quality-control screen's slots, which outlive it; the caller adds it to the
    // navigation bar.
    WinQc(QcTarget* slots, uint8_t slot);
    ~WinQc() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // A lot chosen in the lot-file list; the list's copy lives only for the call.
    void LoadQcLotFromFile(const QcTarget& lot) override;

    EditQc* Form() const { return form_; }
    uint8_t Slot() const { return slot_; }

private:
    // The steps after a committed lot; 1 when the editor closes.
    int32_t CloseAfterCommit();
    void PrintTargets();
    void RefreshQcScreen();

    QcTarget* slots_;
    uint8_t slot_;
    EditQc* form_ = nullptr;
};
