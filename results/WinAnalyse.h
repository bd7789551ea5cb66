#pragma once
// The RUN SAMPLE screen (id 200): the last analysis in a read-only result form and, below it,
// the entry form of the next sample's identity. No instrument is attached, so a kit timer of
// 36 ticks stands in for it: each expiry is one run that loads the next built-in result. The
// screen counts its runs, warns that the result memory is almost full before runs 8 and 9 and
// stops at the tenth. Its tools pop-up offers PRINT, SEND and EXIT.

#include <cstdint>

#include "data/BloodType.h"
#include "data/Counts.h"
#include "data/SampleIdentity.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;
struct SampleResult;

// The screen's only timer.
inline constexpr uint16_t ANALYSIS_RUN_TIMER = 1;

// Runs at which the result memory warns and stops: the count before the run.
inline constexpr uint32_t ANALYSIS_ALMOST_FULL_COUNT = 7;
inline constexpr uint32_t ANALYSIS_FULL_COUNT = 9;

// Runs made since the screen was built.
extern uint32_t AnalysisRunCount;
// The next built-in result to load (0 to 9). It is never reset, so each opening of the screen
// continues the cycle where the last one stopped.
extern uint32_t BuiltinResultIndex;
// The item list of the entry form's TYPE combo: the 20 type names in order, then null.
extern const char16_t* AnalysisTypeList[BLOOD_TYPE_COUNT + 1];
// The selected index of that combo.
extern uint8_t AnalysisTypeIndex;
// The entry field focused when the screen is shown is this value + 1.
extern uint8_t AnalysisFocusField;

// The result layout over a SampleResult, shared with the stored-result page.
extern FieldDescriptor ResultFormTable[];
// The identity entry over IdentityEntry.
extern FieldDescriptor IdentityFormTable[];
// The tools pop-up: PRINT, SEND and EXIT.
extern FieldDescriptor AnalyseToolsTable[];

// The entry form's fields by number.
inline constexpr uint16_t IDENTITY_FIELD_ID = 1;
inline constexpr uint16_t IDENTITY_FIELD_PID = 2;
inline constexpr uint16_t IDENTITY_FIELD_SID = 3;
inline constexpr uint16_t IDENTITY_FIELD_TYPE = 4;
inline constexpr uint16_t IDENTITY_FIELD_TYPE_COMBO = 5;
inline constexpr uint16_t IDENTITY_FIELD_KEYBOARD = 6;

// Copies the next built-in result into CurrentResult; with 1 its identity is then replaced by
// IdentityEntry.
void LoadNextSampleResult(int32_t withIdentity);
// 1 when the identity may be analysed, 0 when a mandatory identifier is blank: the SID always,
// the ID and the PID when the setup asks for them.
int32_t CheckMandatoryIds(const SampleIdentity* identity);

class WinAnalyse : public PegWindow {
public:
    // Builds both forms over a cleared CurrentResult and a new IdentityEntry; the caller adds
    // the screen to the navigation bar.
    WinAnalyse();
    ~WinAnalyse() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    int32_t IsBlocked() const;
    void FocusEntryForm();
    // Puts the analysis copy kept by the blood-type threshold test back on screen.
    void RestoreTestResult(const SampleResult& copy);
    // The TYPE combo follows the entry's TYPE text.
    void SyncTypeIndex();

    Editor* ResultForm() const { return resultForm_; }
    Editor* EntryForm() const { return entryForm_; }
    // True once the runs stopped for good: the tenth run, a refused identity, a keyboard commit
    // or MSG_ANALYSIS_DONE.
    bool RunsStopped() const { return stopped_; }

private:
    void StartRuns();
    void StopRuns();
    void OneRun();
    void SampleReady();
    void AnalysisRequest();
    void KeyboardDone();
    void Print();
    // Handles a message of that type as if it were sent to the screen, before going on.
    void SendToSelf(uint32_t type);

    Editor* resultForm_ = nullptr;
    Editor* entryForm_ = nullptr;
    bool stopped_ = false;
    // Set while a run is being made: an expiry that comes while its box is open is dropped, so
    // that boxes never pile up and each run is counted once.
    bool inRun_ = false;
};
