#pragma once
// The calibrator lot window (id 221) and its form EditCali: lot number, expiry, and a target
// and a limit for WBC, RBC, HGB, HCT and PLT, edited in a working copy of the lot. A VALID that
// passes every check replaces the stored lot; the window then stamps it with today's date and
// the operator, deletes the runs made with the former lot and puts the calibration back in
// progress. LOAD fills the form from a lot file of the USB list.

#include <cstdint>

#include "calibration/LotFileReceiver.h"
#include "data/CalibrationRecords.h"
#include "forms/Editor.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

// The lot form over a CalibratorLot, and the tools pop-up.
extern FieldDescriptor CaliLotFormTable[];
extern FieldDescriptor CaliLotToolsTable[];

// The form's fields by number (row position + 1).
enum CaliLotField : uint16_t {
    CALI_LOT_FIELD_NONE = 0,
    CALI_LOT_FIELD_LOT = 1,
    CALI_LOT_FIELD_EXPIRY_DAY = 3,
    CALI_LOT_FIELD_EXPIRY_MONTH = 4,
    CALI_LOT_FIELD_EXPIRY_YEAR = 5,
    CALI_LOT_FIELD_CREATED_DAY = 7,
    // Target k is field CALI_LOT_FIELD_TARGET + 3 k, its limit the field after the "+-".
    CALI_LOT_FIELD_TARGET = 14,
};
inline constexpr uint16_t CaliLotTargetField(unsigned parameter) {
    return static_cast<uint16_t>(CALI_LOT_FIELD_TARGET + 3 * parameter);
}
inline constexpr uint16_t CaliLotLimitField(unsigned parameter) {
    return static_cast<uint16_t>(CaliLotTargetField(parameter) + 2);
}

// The working copy comes before the form, which shows it as soon as it is built.
struct CaliLotWorkingCopy {
    CalibratorLot working{};
};

class EditCali : private CaliLotWorkingCopy, public Editor {
public:
    // The form over a copy of stored; stored changes only at a VALID that passes every check.
    EditCali(const PegRectangle* rect, CalibratorLot* stored);

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // Shows a lot file's lot as unsaved entries: VALID stores them, ESC or leaving drops them.
    void ShowFileLot(const CalibratorLot& lot);
    // The first field of the working copy found incoherent, or CALI_LOT_FIELD_NONE: an expiry
    // before today, then a target below its limit, then a blank lot number.
    uint16_t CheckCalibratorLotCoherence() const;

    const CalibratorLot& Working() const { return working; }

private:
    void Valid(const PegMessageRecord& message);

    CalibratorLot* stored_ = nullptr;
};

class WinCaliLot : public PegWindow, public LotFileReceiver {
public:
    // record is the address of the calibration screen's field holding the record's address.
    explicit WinCaliLot(CalibrationRecord** record);

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    void LoadCalibratorLotFromFile(const CalibratorLot& lot) override;

    EditCali* Form() const { return form_; }

private:
    // Stamps the new lot, deletes the runs of the former one and refreshes the calibration
    // screen; runs once, on the close that follows a committed VALID.
    void ChangeLot();

    CalibrationRecord** record_ = nullptr;
    EditCali* form_ = nullptr;
    bool closing_ = false;
};
