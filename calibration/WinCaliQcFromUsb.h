#pragma once
// The lot files of the USB thumb drive (ids 263 and 264): a numbered list of the files with a
// name form above it. LOAD hands the chosen file's lot to the window that opened the list, the
// calibrator lot window (mode 1) or the quality-control lot editor (mode 2), through their
// LotFileReceiver; RESTORE (mode 3, from the quality-control screen) only asks its questions.
// The list closes itself after a completed LOAD or RESTORE.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class BaseSpreadEditor;
class Editor;
struct QcTarget;

enum UsbListMode : int32_t { USB_LIST_CALIBRATOR = 1, USB_LIST_QC = 2, USB_LIST_QC_RESTORE = 3 };

// The restore mode's slot index when no slot is chosen: one past the six slots.
inline constexpr int32_t USB_LIST_NO_SLOT = 6;

// The name forms of the three modes and the file tables (name; name and level).
extern FieldDescriptor CaliFileFormTable[];
extern FieldDescriptor QcFileFormTable[];
extern FieldDescriptor RestoreFileFormTable[];
extern FieldDescriptor CaliFileColumns[];
extern FieldDescriptor QcFileColumns[];

class WinCaliQcFromUsb : public PegWindow {
public:
    // slots is the restore mode's array of six lot slots, slot the chosen one (or
    // USB_LIST_NO_SLOT); the other modes pass -1 and null. The caller adds the list to the
    // navigation bar above itself.
    WinCaliQcFromUsb(uint16_t owner, int32_t mode, int32_t slot, QcTarget* slots);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    // Hand the generated lot of a row to the owner, when the row has a name and the owner is
    // still there.
    void LoadCalibratorLotFile(int32_t row);
    void LoadQcLotFile(int32_t row);

    Editor* NameForm() const { return form_; }
    BaseSpreadEditor* FileTable() const { return table_; }
    int32_t RememberedRow() const { return row_; }
    bool RowChosen() const { return chosen_; }
    int32_t Mode() const { return mode_; }

private:
    void LoadOrRestore();
    // The owner, when it is under the presentation manager and takes lots.
    class LotFileReceiver* Owner() const;

    uint16_t owner_ = 0;
    int32_t mode_ = USB_LIST_CALIBRATOR;
    int32_t slot_ = -1;
    QcTarget* slots_ = nullptr;
    int32_t rows_ = 0;
    int32_t row_ = 0;
    bool chosen_ = false;
    Editor* form_ = nullptr;
    BaseSpreadEditor* table_ = nullptr;
};
