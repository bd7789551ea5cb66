/*
 * Shows the files of the USB list, lets the user choose one and hands its lot to the window that
 * opened the list. The constructor fills the shared UsbFileList, then builds a table over it and a
 * name form bound to one of its rows. Row messages from the table move row_ and chosen_ and bind
 * the form again; the button's MSG_LOAD starts LoadOrRestore, which asks its questions, passes the
 * lot on and closes the window. The lot lists run parallel to UsbFileList, so one row number
 * serves all of them.
 */
#include "calibration/WinCaliQcFromUsb.h"

#include "calibration/LotFileReceiver.h"
#include "calibration/UsbLotFiles.h"
#include "data/QcRecords.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/ResultTexts.h"
#include "forms/WideFormat.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

// Number of characters looked at when a slot's lot name is tested for being blank.
constexpr int QC_LOT_LENGTH = 8;
// The cells show in the 8-pixel pages of the multilingual font, which fit the table's lines.
constexpr uint8_t TABLE_FONT = 3;

const PegRectangle ListRect(0, 30, 239, 319);
// The form ends at y 89 and the table starts at y 90, so neither covers the other.
const PegRectangle NameFormRect(8, 30, 239, 89);
const PegRectangle FileTableRect(40, 90, 210, 310);

// The format is left to the caller because the two forms that also show a level use a wider name
// than the calibrator form.
FieldDescriptor FileName(const char* format) {
    return FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_STRING, UsbFileEntry, Name),
                           .x = 4,
                           .y = 7,
                           .labelWidth = 4,
                           .labelText = TEXT_LOT,
                           .format = format};
}

FieldDescriptor FileLevel() {
    return FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_STRING, UsbFileEntry, Level), .x = 21, .y = 7, .format = "2s",
                           .flags = FLAG_NO_LABEL};
}

// The caption changes with the form but the message is MSG_LOAD in all three, so LoadOrRestore has
// to tell a load from a restore by mode_.
FieldDescriptor LoadButton(int16_t text) {
    return FieldDescriptor{.kind = FIELD_BUTTON,
                           .dataType = VALUE_COMMAND,
                           .x = 27,
                           .y = 6,
                           .labelText = text,
                           .min = 10,
                           .max = 2,
                           .command = MSG_LOAD};
}

FieldDescriptor NameColumn() {
    return FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_STRING, UsbFileEntry, Name), .labelText = TEXT_LOT,
                           .format = "10s", .font = TABLE_FONT};
}

FieldDescriptor LevelColumn() {
    return FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_STRING, UsbFileEntry, Level), .labelText = TEXT_LEVEL,
                           .format = "5s", .font = TABLE_FONT};
}

}  // namespace

// The rows hold offsets into UsbFileEntry, so these forms and the column tables below may only be
// bound to records of that type.
FieldDescriptor CaliFileFormTable[] = {FileName("-8s"), LoadButton(TEXT_LOAD),
                                       FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
FieldDescriptor QcFileFormTable[] = {FileName("-10s"), FileLevel(), LoadButton(TEXT_LOAD_WORD),
                                     FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
FieldDescriptor RestoreFileFormTable[] = {FileName("-10s"), FileLevel(), LoadButton(TEXT_RESTORE),
                                          FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
FieldDescriptor CaliFileColumns[] = {NameColumn(), NumberedRowsEnd()};
FieldDescriptor QcFileColumns[] = {NameColumn(), LevelColumn(), NumberedRowsEnd()};

namespace {
// These objects stand below the tables on purpose: the tables are filled by function calls, and
// within one source file objects are initialised in the order of their definition.
const FieldTableRegistration CaliFileFormRegistration("CaliFileFormTable", CaliFileFormTable, sizeof(UsbFileEntry));
const FieldTableRegistration QcFileFormRegistration("QcFileFormTable", QcFileFormTable, sizeof(UsbFileEntry));
const FieldTableRegistration RestoreFileFormRegistration("RestoreFileFormTable", RestoreFileFormTable,
                                                         sizeof(UsbFileEntry));
const FieldTableRegistration CaliFileColumnsRegistration("CaliFileColumns", CaliFileColumns, sizeof(UsbFileEntry));
const FieldTableRegistration QcFileColumnsRegistration("QcFileColumns", QcFileColumns, sizeof(UsbFileEntry));
}  // namespace

// The owner is kept as an id, not a pointer, and looked up when a lot is handed over. The window's
// own id follows from the owner while the tables follow from the mode, so the caller must pass a
// pair that belongs together.
WinCaliQcFromUsb::WinCaliQcFromUsb(uint16_t owner, int32_t mode, int32_t slot, QcTarget* slots)
    : PegWindow(ListRect, FF_NONE), owner_(owner), mode_(mode), slot_(slot), slots_(slots) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetStatusBits(PSF_ALWAYS_ON_TOP);
    SetId(owner == WID_CALI_CHANGE ? WID_LOAD_CALI : WID_LOAD_QC);

    // Must come before the table and the form are made, since both are given UsbFileList as their
    // data.
    FillUsbFileLists();
    rows_ = static_cast<int32_t>(USB_FILE_ROWS);

    const bool calibrator = mode_ == USB_LIST_CALIBRATOR;
    table_ = new BaseSpreadEditor(FileTableRect, calibrator ? CaliFileColumns : QcFileColumns, sizeof(UsbFileEntry),
                                  rows_, UsbFileList, 1, 1, 0, 0);
    AddChild(table_, false);

    // Mode 1 takes the calibrator form and mode 3 the restore form; any other value falls through
    // to the quality-control form.
    FieldDescriptor* formTable = calibrator                     ? CaliFileFormTable
                                 : mode_ == USB_LIST_QC_RESTORE ? RestoreFileFormTable
                                                                : QcFileFormTable;
    // row_ is still 0 here, so the form is bound to the first file although chosen_ is false.
    form_ = new Editor(&NameFormRect, formTable, &UsbFileList[row_], 1);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, false);
}

int32_t WinCaliQcFromUsb::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        if (rows_ > 0) table_->SelectRow(row_, 0);
        return PegWindow::HandleMessage(message);
    case MSG_ROW_SELECTED:
        // row_ indexes UsbFileList without a further test, so a row outside 0 to rows_ - 1 is
        // dropped and the earlier choice stays.
        if (message.param >= 0 && message.param < rows_) {
            row_ = static_cast<int32_t>(message.param);
            chosen_ = true;
            form_->BindRecord(&UsbFileList[row_], 1);
        }
        return 0;
    case MSG_ROW_UNSELECTED:
        // row_ keeps its value and the form stays bound to it; only the flag makes LOAD ask for a
        // file again.
        chosen_ = false;
        return 0;
    case MSG_LOAD:
        LoadOrRestore();
        return 0;
    case MSG_LEAVE:
        return form_->HandleMessage(message);
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinCaliQcFromUsb::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    // The background goes first because everything drawn later lies over it: the frame, then the
    // children.
    screen->TileBitmap(this, client_, &BackgroundPattern);
    screen->DrawRectangle(this, client_, PegColorRecord(BLACK, WHITE, CF_NONE), 1);
    DrawChildren();
    screen->EndDraw();
}

// Looks the owner up afresh on each call, so a window that has closed gives null instead of a
// stale pointer. The cast also gives null when the window found is not a LotFileReceiver.
LotFileReceiver* WinCaliQcFromUsb::Owner() const {
    PegPresentationManager* manager = Presentation();
    if (!manager) return nullptr;
    return dynamic_cast<LotFileReceiver*>(manager->FindChild(owner_, true));
}

// A row out of range or with an empty name is ignored, and so is a lot whose owner can't be found.
void WinCaliQcFromUsb::LoadCalibratorLotFile(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(USB_FILE_ROWS) || UsbFileList[row].Name[0] == 0) return;
    // The receiver is handed a copy, so that the generated list stays as it was made.
    const CalibratorLot lot = UsbCalibratorLots[row];
    if (LotFileReceiver* receiver = Owner()) receiver->LoadCalibratorLotFromFile(lot);
}

// Works as LoadCalibratorLotFile does, but takes the lot from UsbQcLots and calls the receiver's
// quality-control method.
void WinCaliQcFromUsb::LoadQcLotFile(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(USB_FILE_ROWS) || UsbFileList[row].Name[0] == 0) return;
    const QcTarget lot = UsbQcLots[row];
    if (LotFileReceiver* receiver = Owner()) receiver->LoadQcLotFromFile(lot);
}

// Each question can end the method early, and the list then stays open with its choice kept. Only
// after the last one is the lot handed over and the window removed.
void WinCaliQcFromUsb::LoadOrRestore() {
    if (!chosen_ || rows_ == 0) {
        SetMessageText(TextById(TEXT_SELECT_A_FILE));
        ShowPrompt(WarningOkTable);
        return;
    }
    // The same word is put into the question as the action's name, ahead of the file name.
    const int16_t word = mode_ == USB_LIST_QC_RESTORE ? TEXT_RESTORE : TEXT_LOAD_WORD;
    WideFormatInto(MessageBuffer, MESSAGE_BUFFER_SIZE + 1, TextById(TEXT_CONFIRM_FILE),
                   {TextById(word), UsbFileList[row_].Name});
    if (ShowPrompt(LoadQuestionTable) != MSG_LOAD) return;

    // A restore over a named slot asks once more. Without a chosen slot there is nothing to
    // overwrite, so nothing past the six slots is read.
    if (mode_ == USB_LIST_QC_RESTORE && slots_ != nullptr && slot_ >= 0 && slot_ < USB_LIST_NO_SLOT &&
        !IsBlankText(slots_[slot_].Lot, QC_LOT_LENGTH)) {
        SetMessageText(TextById(TEXT_OVERWRITE_QC_LOT));
        // Any other answer returns before the wait box is shown.
        if (ShowPrompt(DeleteAllQuestionTable) != MSG_DELETE_ALL) return;
    }

    WinPrompt* wait = ShowWaitBox();
    if (mode_ == USB_LIST_CALIBRATOR) LoadCalibratorLotFile(row_);
    else if (mode_ == USB_LIST_QC) LoadQcLotFile(row_);
    PegPresentationManager* manager = Presentation();
    if (wait && manager) manager->DestroyThing(wait);

    // The list goes and the owner below it is uncovered.
    PegThing* parent = Parent();
    if (!parent) return;
    // This window must not be touched from here on, which is why parent and manager were fetched
    // into locals beforehand. HandleMessage likewise just returns after LoadOrRestore.
    parent->DestroyThing(this);
    if (manager && parent->First()) manager->FocusThing(parent->First());
}
