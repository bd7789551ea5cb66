#pragma once
// The WBC threshold test: the eight WBC thresholds of a blood type tried on the last measurement
// before they are kept, over the whole screen. TEST checks the entered thresholds and keeps them
// with the measurement's profile copy; VALID also writes them into the type and leaves the screen
// open; ESC closes. The measurement record is put back as it was when the screen goes, and the
// screen shows a copy of the measurement's result of its own: the current result (the last
// analysis, which the analysis and quality-control screens read) is never written.

#include <cstdint>

#include "data/MeasurementRecord.h"
#include "data/SampleResult.h"
#include "forms/FieldDescriptor.h"
#include "setup/BloodTypeScreen.h"
#include "setup/CheckedEditor.h"

extern FieldDescriptor WbcThreshTable[];

// The measurement's result as the test shows it: its curve, results and alarm texts.
extern SampleResult WbcTestResult;

// What TEST and VALID answer: the thresholds were stored, or nothing was.
inline constexpr int32_t THRESHOLDS_STORED = 1004;
inline constexpr int32_t THRESHOLDS_KEPT = 1007;

class EditThreshWbcAnalyse : public CheckedForm<TypeThresholds> {
public:
    // Over the thresholds of the measurement's profile copy.
    EditThreshWbcAnalyse(const PegRectangle* rect, FieldDescriptor* table, TypeThresholds* trial, int32_t notify);
    ~EditThreshWbcAnalyse() override;

    // SIG_VALID and MSG_TEST: THRESHOLDS_STORED or THRESHOLDS_KEPT, the form stays open either way.
    // MSG_INIT_STANDARD: the own copy and the fields show the measurement's thresholds again.
    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    FieldFault CheckOwnCopy() override;

private:
    int32_t TryThresholds(const PegMessageRecord& message, bool intoType);
};

class WinTypeWbcThresh : public BloodTypeScreen {
public:
    explicit WinTypeWbcThresh(uint32_t type);
    ~WinTypeWbcThresh() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    // INIT also puts the rewritten thresholds into the measurement's profile and tests them.
    void ReloadAfterInit() override;

private:
    // The screens of the bar read the live thresholds and names again; once, at the close notice.
    void RefreshScreensBelow();

    MeasurementRecord backup_{};
    bool refreshed_ = false;
};
