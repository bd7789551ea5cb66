/*
 * Runs the main calibration screen over the global Calibration record. The constructor prepares
 * the record's lot, the marker and the date order before it creates the form that shows them.
 * Buttons and tools arrive as messages and open further windows, which get the address of record_
 * and so depend on this window staying alive. RefreshCalibrationMarker brings the marker and form
 * up to date after the record has changed.
 */
#include "calibration/WinCalibration.h"

#include <cstring>

#include "calibration/CalibWin.h"
#include "calibration/DateFieldOrder.h"
#include "calibration/WinCaliLot.h"
#include "data/CalibrationSelection.h"
#include "data/Globals.h"
#include "data/WideText.h"
#include "forms/Editor.h"
#include "forms/ResultTexts.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "resources/Images.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

uint32_t DemoCalibratorLotLoaded = 0;
char16_t CalibrationMarker[3] = {};

namespace {

constexpr int LOT_LENGTH = 8;

const PegRectangle ScreenRect(0, 30, 239, 319);

// Targets and limits pair up by index: entry 0 is a target of 9.5 with a limit of 1.0.
constexpr float DemoTargets[CALIBRATION_PARAM_COUNT] = {9.5f, 4.25f, 16.5f, 46.9f, 375.0f};
constexpr float DemoLimits[CALIBRATION_PARAM_COUNT] = {1.0f, 0.24f, 0.5f, 2.1f, 25.0f};

void SetMarker(const char16_t* text) { CopyWideText(CalibrationMarker, std::size(CalibrationMarker) - 1 + 1, text); }

}  // namespace

// Writes the name, both dates, targets and limits; the lot's operator and level keep what they
// held.
void LoadDemoCalibratorLot(CalibrationRecord& record) {
    CalibratorLot& lot = record.Lot;
    const char16_t name[] = u"CS224";
    // Clears all nine characters first, since the copy below writes only six: the five of the name
    // and its terminator.
    std::memset(lot.Lot, 0, sizeof lot.Lot);
    std::memcpy(lot.Lot, name, sizeof name);
    lot.Date.Day = 18;
    lot.Date.Month = 12;
    lot.Date.Year = 3;
    lot.Expiry.Day = 6;
    lot.Expiry.Month = 1;
    lot.Expiry.Year = 4;
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        lot.Target[k] = DemoTargets[k];
        lot.Limit[k] = DemoLimits[k];
    }
    // Set here and not by the constructor, so a direct call also counts as the first loading.
    DemoCalibratorLotLoaded = 1;
}

void ResetCalibrationScreens() {
    DemoCalibratorLotLoaded = 0;
    SetMarker(nullptr);
    ResetCalibrationSelection();
}

WinCalibration::WinCalibration() : PegWindow(ScreenRect, FF_THIN), record_(&Calibration) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    // A later opening must not write the demonstration lot over what the record's lot holds by
    // then.
    if (DemoCalibratorLotLoaded == 0) LoadDemoCalibratorLot(*record_);
    SetId(WID_CALI_MAIN);
    // State 1 with no runs gives the manual marker; State 1 with 3 runs gives a blank.
    SetMarker(TextById(record_->State == 1 && record_->RunCount == 0 ? TEXT_MANUAL : TEXT_BLANK));

    // Field numbers are row positions plus one: expiry day is field 4, so the day, month and year
    // rows are at indexes 3, 4 and 5. This comes before the form is created from the same table.
    OrderDateFields(
        CalibrationFormTable[CALIBRATION_FIELD_EXPIRY_DAY - 1], CalibrationFormTable[CALIBRATION_FIELD_EXPIRY_DAY],
        CalibrationFormTable[CALIBRATION_FIELD_EXPIRY_DAY + 1], CALIBRATION_DATE_COLUMN, CALIBRATION_DATE_STEP);
    OrderDateFields(
        CalibrationFormTable[CALIBRATION_FIELD_CAL_DAY - 1], CalibrationFormTable[CALIBRATION_FIELD_CAL_DAY],
        CalibrationFormTable[CALIBRATION_FIELD_CAL_DAY + 1], CALIBRATION_DATE_COLUMN, CALIBRATION_DATE_STEP);
    form_ = new Editor(&ScreenRect, CalibrationFormTable, record_, 1);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, false);
}

int32_t WinCalibration::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case MSG_TOOLS:
        if (message.target == this) OpenToolsMenu(CalibrationToolsTable, WID_CALI_MAIN, nullptr);
        return 0;
    case MSG_VIEW:
        // The results window is opened only for a lot that has a name.
        if (IsBlankText(record_->Lot.Lot, LOT_LENGTH)) {
            SetMessageText(TextById(TEXT_INPUT_VALID_LOT));
            ShowPrompt(WarningOkTable);
        } else if (Parent()) {
            Parent()->AddChild(new CalibWin(&record_), true);
        }
        return 0;
    case MSG_CHANGE:
        if (Parent()) Parent()->AddChild(new WinCaliLot(&record_), true);
        return 0;
    case MSG_PRINT:
        PrintCalibrationReport();
        return 0;
    case MSG_SEND:
        // Nothing is sent in this edition.
        return 0;
    case MSG_SAVE:
        // The question is asked and nothing follows, whatever the answer.
        SetMessageText(TextById(TEXT_SAVE_REPORT));
        ShowPrompt(SaveQuestionTable);
        return 0;
    case MSG_REFRESH:
        RefreshCalibrationMarker();
        return 0;
    case MSG_LEAVE:
        Leave(message);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinCalibration::RefreshCalibrationMarker() {
    // The marker is itself a field of the form, so it is set before the fields are read again.
    SetMarker(TextById(record_->State == 1 && record_->RunCount == 0 ? TEXT_MANUAL : TEXT_BLANK));
    if (form_) form_->RefreshFields();
}

void WinCalibration::Leave(const PegMessageRecord& message) { PostFormClosed(this, message.data[0]); }
