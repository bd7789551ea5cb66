#pragma once
// The calibration results screen (id 222): up to ten calibration runs of the calibrator in a
// runs table whose selection column includes or leaves out each run, and below them the
// coefficient each parameter would take (COEF) with the MEAN, STDV and CV% of the included runs.
// No instrument is attached, so a kit timer of 36 ticks stands in for it: each expiry is one run
// made from a built-in result. The tools pop-up prints, deletes every run, ticks the parameters
// to calibrate and applies their coefficients. The runs belong to the calibration record, so
// they outlast the screen.

#include <cstdint>

#include "data/CalibrationStats.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class BaseSpreadEditor;
class PegPrompt;
struct CalibrationRecord;

// The screen's only timer.
inline constexpr uint16_t CALIBRATION_RUN_TIMER = 1;
// The control id of the CALIBRATION button.
inline constexpr uint16_t CALIBRATION_BUTTON_ID = 1;

// The runs table, the statistics table and the tools pop-up.
extern FieldDescriptor CalibRunColumns[];
extern FieldDescriptor CalibStatColumns[];
extern FieldDescriptor CalibToolsTable[];
// The warning box with OK for texts of four lines.
extern FieldDescriptor TallWarningTable[];

// Prints the calibration report of the record in use, unless a print job runs already.
void PrintCalibrationReport();
// Hands a leave request's navigation signal back to the navigation bar that holds the screen.
void PostFormClosed(PegThing* screen, intptr_t signal);

class CalibWin : public PegWindow {
public:
    // record is the address of the calibration screen's field that holds the record's address;
    // the screen reads the record through it. The caller adds the screen to the navigation bar.
    explicit CalibWin(CalibrationRecord** record);
    ~CalibWin() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    // Writes the next run from a built-in result and shows it with the new statistics.
    void AddCalibrationRun();
    // The statistics and COEF rows from the included runs, and the included count as title.
    void RefreshCalibrationStats();
    // 1 when a run may not be made now (the box saying why has been shown), else 0.
    int32_t CheckCalibrationRunAllowed();
    // Clears every run and puts the calibration back in progress; coefficients, operator, date
    // and lot stay.
    void DeleteCalibrationRuns();
    // 1 while the lot's expiry is today or later, 0 once it has passed.
    int32_t IsCalibratorLotValid() const;
    // The lot caption, and MSG_REFRESH to every screen of the navigation bar.
    void RefreshCalibWin();

    BaseSpreadEditor* RunTable() const { return runTable_; }
    BaseSpreadEditor* StatTable() const { return statTable_; }
    const CalibrationStatsRow* StatRows() const { return stats_; }
    uint32_t IncludedRuns() const { return included_; }
    // True once the runs stopped for good: the tools pop-up was opened or the lot had expired.
    bool RunsStopped() const { return stopped_; }

private:
    CalibrationRecord& Record() const { return **record_; }
    void StartRuns();
    void StopRuns();
    void RunRequest();
    void OpenTools();
    void ApplyCoefficients();
    void AskDeleteAll();
    void ShowLotExpired();
    void Leave(const PegMessageRecord& message);

    CalibrationRecord** record_ = nullptr;
    CalibrationStatsRow* stats_ = nullptr;
    BaseSpreadEditor* runTable_ = nullptr;
    BaseSpreadEditor* statTable_ = nullptr;
    PegPrompt* lotText_ = nullptr;
    uint32_t savedAutoclean_ = 0;
    uint32_t included_ = 0;
    bool stopped_ = false;
    // Set while a box of a run request or the lot-expired box is open: an expiry that comes
    // meanwhile is dropped, so that the boxes never pile up.
    bool boxOpen_ = false;
};
