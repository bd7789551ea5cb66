#pragma once
// The calibration screen (id 220): the calibrator lot in use with its expiry, the date and
// operator of the last calibration with a marker for coefficients set by hand, and for WBC,
// RBC, HGB, HCT and PLT the lot's target and the current coefficient. CHANGE opens the
// calibrator lot window and RESULT the calibration runs. The first opening in a run writes
// the demonstration calibrator lot.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;
struct CalibrationRecord;

// 1 once the demonstration lot was written in this run.
extern uint32_t DemoCalibratorLotLoaded;
// "M" while the coefficients were set by hand and no run exists, else a blank.
extern char16_t CalibrationMarker[3];

extern FieldDescriptor CalibrationFormTable[];
// The form's date fields by number (row position + 1), and where the dates start.
inline constexpr uint16_t CALIBRATION_FIELD_EXPIRY_DAY = 4;
inline constexpr uint16_t CALIBRATION_FIELD_CAL_DAY = 9;
inline constexpr uint16_t CALIBRATION_DATE_COLUMN = 13;
inline constexpr uint16_t CALIBRATION_DATE_STEP = 4;
extern FieldDescriptor CalibrationToolsTable[];

// Writes the demonstration lot CS224 into the record's lot.
void LoadDemoCalibratorLot(CalibrationRecord& record);
// Puts the calibration screens' run-wide state back as at start: no demonstration lot written
// yet, no marker, all five parameters ticked.
void ResetCalibrationScreens();

class WinCalibration : public PegWindow {
public:
    WinCalibration();

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // The marker by the rule above, and every field read again from the record.
    void RefreshCalibrationMarker();

    Editor* Form() const { return form_; }

private:
    void Leave(const PegMessageRecord& message);

    // The windows this screen opens read the record through this field.
    CalibrationRecord* record_ = nullptr;
    Editor* form_ = nullptr;
};
