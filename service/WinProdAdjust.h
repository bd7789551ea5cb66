#pragma once
// The production adjustment (id 248): the HGB blank, the WBC, RBC and PLT gains of the standard
// blood type and the three latex values from which the threshold volumes follow, edited in place.
// ADJUST HGB and the two LATEX buttons store the form at once. When the type-0 gains were saved
// changed, closing offers to scale the gains of the other 19 types in the same proportion.
// BURN-IN opens the burn-in screen above this one.

#include <cstdint>

#include "forms/Editor.h"
#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

// BLANK HGB and the three type-0 gains as they were when the last screen was built.
struct AdjustOpeningRecord {
    std::uint8_t BlankHgb;
    std::uint8_t WbcGain;
    std::uint8_t RbcGain;
    std::uint8_t PltGain;
};

extern AdjustOpeningRecord AdjustOpeningValues;
// The AUTO check box: kept for the run, read by nothing else.
extern std::uint32_t AdjustAutoSwitch;

extern FieldDescriptor EditAdjustTable[];

// 1 when BLANK HGB or a type-0 gain differs from its opening value.
std::uint32_t IsAdjustModified();
// For types 1 to 19, each channel whose type-0 gain changed takes gain x new type-0 gain /
// opening type-0 gain, truncated and at most 255. A channel whose opening gain was 0 has no
// proportion and keeps its gains.
void ProportionalGainCorrection();

// The form: VALID, ESC and leaving count the values the buttons already stored as changes, and
// ESC and leaving put the opening values back.
class EditAdjust : public Editor {
public:
    EditAdjust(const PegRectangle* rect, FieldDescriptor* table, void* record);
    int32_t HandleMessage(const PegMessageRecord& message) override;

    // Validates every field; when all are valid stores them all and returns true, else reports
    // the pending or first invalid field and returns false.
    bool ReadAdjustForm();
    // Whether a store of this form changed a latex value.
    bool LatexStored() const { return latexStored_; }

private:
    bool AnythingModified();
    void StoreAll();
    void Valid(const PegMessageRecord& message);
    void Escape(const PegMessageRecord& message);
    void LeaveAdjust(const PegMessageRecord& message);

    bool latexStored_ = false;
};

class WinProdAdjust : public SetupScreen {
public:
    WinProdAdjust();
    int32_t HandleMessage(const PegMessageRecord& message) override;
    EditAdjust* AdjustForm() const { return adjust_; }

private:
    void ReadAndRefresh(uint16_t command);
    void ClosingSteps(CommitMoment moment);

    EditAdjust* adjust_ = nullptr;
    bool closed_ = false;
};
