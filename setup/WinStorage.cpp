#include "setup/WinStorage.h"

#include "data/ErrorCatalogue.h"
#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/ErrorMessage.h"
#include "forms/dialogs/Prompts.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace setup_rows;

namespace {}  // namespace

FieldDescriptor StorageOptionsTable[] = {
    Group(Cell(3, 7), 35, 6, TEXT_RESULTS_OPTION),
    SETUP_CHECK(StorageEntry, FifoMode, TEXT_FIFO, 5, 10),
    EndGroup(),
    Group(Cell(3, 15), 35, 10, TEXT_THUMB_DRIVE_OPTIONS),
    SETUP_CHECK(StorageEntry, RealTimeRunsSave, TEXT_REAL_TIME, 5, 18),
    Button(Cell(5, 21), TEXT_USB_THUMB_DRIVE_FORMAT, MSG_USB_FORMAT, 30),
    EndGroup(),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration StorageOptionsRegistration("StorageOptionsTable", StorageOptionsTable,
                                                        sizeof(StorageEntry));
}  // namespace

WinStorage::WinStorage() : SetupScreen(WID_STORAGE_OPTIONS) {
    backup_ = StorageEntry{SetupData.FifoMode, SetupData.RealTimeRunsSave};
    working_ = backup_;
    BuildForm(StorageOptionsTable, &working_);
}

int32_t WinStorage::HandleMessage(const PegMessageRecord& message) {
    if (message.type != MSG_USB_FORMAT) return SetupScreen::HandleMessage(message);
    FormatThumbDrive();
    return 0;
}

void WinStorage::FormatThumbDrive() {
    SetMessageText(TextById(TEXT_FORMAT_QUESTION));
    // No drive is ever present: YES ends in its error, and nothing is formatted.
    if (ShowPrompt(YesNoTable) == PROMPT_YES) ShowErrorMessage(ERR_NO_DISK, 1);
}

bool WinStorage::CommitAtClose(CommitMoment moment) {
    Editor* form = Form();
    if (form && form->FieldChanged(STORAGE_FIFO_FIELD) && working_.FifoMode == 1) {
        // The question needs an answer: a window being destroyed cannot ask, so it keeps the
        // settings as they were.
        if (moment == CommitMoment::Destroyed) return true;
        SetMessageText(TextById(TEXT_FIFO_QUESTION));
        const int32_t answer = ShowPrompt(YesNoTable);
        if (answer == PROMPT_NO && !IsDestroyed()) {
            working_.FifoMode = 0;
            form->RefreshFields();
            working_ = backup_;
            form->BindRecord(&working_, 0);
            // The form's close gave the bar its buttons back; the form is still open.
            BorrowNavigation();
            return false;
        }
    }
    SetupData.FifoMode = working_.FifoMode;
    SetupData.RealTimeRunsSave = working_.RealTimeRunsSave;
    return true;
}
