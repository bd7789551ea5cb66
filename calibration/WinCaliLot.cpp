#include "calibration/WinCaliLot.h"

#include <cstring>

#include "calibration/CalibWin.h"
#include "calibration/DateFieldOrder.h"
#include "calibration/WinCaliQcFromUsb.h"
#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "data/WideText.h"
#include "forms/ResultTexts.h"
#include "forms/WideFormat.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "resources/Images.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr int LOT_LENGTH = 8;
constexpr std::size_t OPERATOR_LENGTH = 10;
constexpr uint16_t DATE_COLUMN = 14;
constexpr uint16_t DATE_STEP = 4;

const PegRectangle ScreenRect(0, 30, 239, 319);

}  // namespace

EditCali::EditCali(const PegRectangle* rect, CalibratorLot* stored)
    : CaliLotWorkingCopy{*stored}, Editor(rect, CaliLotFormTable, &working, 1), stored_(stored) {}

int32_t EditCali::HandleMessage(const PegMessageRecord& message) {
    if (message.type == SIG_VALID) {
        Valid(message);
        return BUTTON_VALID;
    }
    return Editor::HandleMessage(message);
}

void EditCali::ShowFileLot(const CalibratorLot& lot) {
    // The widgets take the file's lot; the working copy stays the stored lot, so the entries
    // count as changes until VALID stores them.
    CalibratorLot shown = lot;
    BindRecord(&shown, 1);
    BindRecord(&working, 0);
}

uint16_t EditCali::CheckCalibratorLotCoherence() const {
    const DateStamp& expiry = working.Expiry;
    if (IsDateBeforeToday(expiry)) {
        if (expiry.Year != ClockCopy.Year) return CALI_LOT_FIELD_EXPIRY_YEAR;
        if (expiry.Month != ClockCopy.Month) return CALI_LOT_FIELD_EXPIRY_MONTH;
        return CALI_LOT_FIELD_EXPIRY_DAY;
    }
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k)
        if (working.Target[k] < working.Limit[k]) return CaliLotTargetField(k);
    if (IsBlankText(working.Lot, LOT_LENGTH)) return CALI_LOT_FIELD_LOT;
    return CALI_LOT_FIELD_NONE;
}

void EditCali::Valid(const PegMessageRecord& message) {
    if (ValidateAll() != 1) {
        ReportInvalidField();
        return;
    }
    if (IsModified(0) != 1) {
        Close();
        return;
    }
    if (AskConfirmation(message) != PROMPT_YES) return;
    SetMessageText(TextById(TEXT_DELETE_ASSOCIATED));
    if (ShowPrompt(DeleteAllQuestionTable) != MSG_DELETE_ALL) {
        working = *stored_;
        RefreshFields();
        return;
    }
    StoreFields();
    const uint16_t incoherent = CheckCalibratorLotCoherence();
    if (incoherent == CALI_LOT_FIELD_NONE) {
        *stored_ = working;
        SetModified();
        Close();
        return;
    }
    // Each field's label names it, the date bytes' unshown one too.
    const int16_t label = CaliLotFormTable[incoherent - 1].labelText;
    WideFormatInto(MessageBuffer, MESSAGE_BUFFER_SIZE + 1, TextById(TEXT_NOT_COHERENT), {TextById(label)});
    ShowPrompt(InputErrorTable);
    // The entries stay for the user to correct; the next VALID asks both questions again.
    working = *stored_;
}

WinCaliLot::WinCaliLot(CalibrationRecord** record) : PegWindow(ScreenRect, FF_THIN), record_(record) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_CALI_CHANGE);
    OrderDateFields(CaliLotFormTable[CALI_LOT_FIELD_EXPIRY_DAY - 1], CaliLotFormTable[CALI_LOT_FIELD_EXPIRY_MONTH - 1],
                    CaliLotFormTable[CALI_LOT_FIELD_EXPIRY_YEAR - 1], DATE_COLUMN, DATE_STEP);
    OrderDateFields(CaliLotFormTable[CALI_LOT_FIELD_CREATED_DAY - 1], CaliLotFormTable[CALI_LOT_FIELD_CREATED_DAY],
                    CaliLotFormTable[CALI_LOT_FIELD_CREATED_DAY + 1], DATE_COLUMN, DATE_STEP);
    form_ = new EditCali(&ScreenRect, &(*record_)->Lot);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, false);
}

int32_t WinCaliLot::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_GAIN_FOCUS:
        // The navigation bar lends its buttons to one form at a time: when the lot-file list
        // above gives them back and goes, this form takes them again, so that leaving still asks
        // about the entries.
        if (!closing_ && Parent() && Parent()->First() == this) {
            if (PegEventQueue* queue = MessageQueue())
                queue->Post(PegMessageRecord(MSG_FORM_OPENED, nullptr, WID_NAVIG));
        }
        return PegWindow::HandleMessage(message);
    case PM_CLOSE:
    case PM_DESTROY:
        closing_ = true;
        // The flag is cleared first, so that a later destroy from outside cannot change the lot
        // a second time.
        if (form_ && form_->Modified()) {
            form_->ClearModified();
            ChangeLot();
        }
        return PegWindow::HandleMessage(message);
    case MSG_LEAVE:
        return form_->HandleMessage(message);
    case MSG_TOOLS:
        if (message.target == this) OpenToolsMenu(CaliLotToolsTable, WID_CALI_CHANGE, nullptr);
        return 0;
    case MSG_PRINT_TARGETS:
        PrintCalibrationReport();
        return 0;
    case MSG_LOAD:
        if (Parent()) Parent()->AddChild(new WinCaliQcFromUsb(WID_CALI_CHANGE, USB_LIST_CALIBRATOR, -1, nullptr), true);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinCaliLot::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    PegWindow::Draw();
    screen->EndDraw();
}

void WinCaliLot::LoadCalibratorLotFromFile(const CalibratorLot& lot) { form_->ShowFileLot(lot); }

void WinCaliLot::ChangeLot() {
    WinPrompt* wait = ShowWaitBox();
    CalibrationRecord& record = **record_;
    record.Lot.Date = ClockCopy;
    CopyWideText(record.Lot.Operator, OPERATOR_LENGTH + 1, Instrument.Operator);
    record.RunCount = 0;
    std::memset(record.Runs, 0, sizeof record.Runs);
    record.State = 0;
    // The calibration screen below shows the new lot, dates and operator at once.
    if (PegThing* bar = Parent()) {
        if (PegThing* main = bar->FindChild(WID_CALI_MAIN, false)) {
            PegMessageRecord refresh(MSG_REFRESH, main);
            main->HandleMessage(refresh);
        }
    }
    if (wait && Presentation()) Presentation()->DestroyThing(wait);
}
