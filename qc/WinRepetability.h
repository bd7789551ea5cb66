#pragma once
// The repeatability screen (id 201): up to 20 repeat results of one sample, with the MEAN, STDV
// and CV% of the included ones below. While the screen is shown a timer of 36 ticks stands in
// for the instrument: each expiry adds one result made from built-in result 0 or 1. The results
// stay in the store until erased or the program ends. Automatic cleaning is off while the
// screen exists. TOOLS prints the results or deletes them all.

#include <cstdint>
#include <memory>

#include "data/RunRecords.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"
#include "qc/QcScreenParts.h"

class BaseSpreadEditor;

inline constexpr uint16_t REPETABILITY_RUN_TIMER = 1;

// The tools pop-up: PRINT, SEND and DELETE ALL in the REPET group, and EXIT.
extern FieldDescriptor RepetToolsTable[];

// Fills the store's next record from built-in result 0 (an even count) or 1 (an odd one):
// included, dated, and the 13 parameters a repeat run carries; LYM%, MON%, GRA%, MPV and PCT
// stay 0. The store must have room.
void AppendRepeatabilityResult(RepeatabilityStore& store);

class WinRepetability : public PegWindow {
public:
    // Over the store of the data model; the caller adds the screen to the navigation bar.
    WinRepetability();
    ~WinRepetability() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    void ComputeStatistics();

    const RepeatabilityStatsRow* StatsRows() const { return stats_.get(); }
    BaseSpreadEditor* ResultTable() const { return results_; }
    BaseSpreadEditor* StatsTable() const { return statsTable_; }
    uint32_t SavedAutoclean() const { return savedAutoclean_; }

private:
    void OneRun();
    void AppendResult();
    void Erase();
    void Print();
    void StopRuns();
    // Asks a question whose YES erases; expiries that come meanwhile are dropped.
    void AskToErase(int16_t text);

    RepeatabilityStore* store_;
    std::unique_ptr<RepeatabilityStatsRow[]> stats_;
    BaseSpreadEditor* results_ = nullptr;
    BaseSpreadEditor* statsTable_ = nullptr;
    uint32_t savedAutoclean_ = 0;
    bool asking_ = false;
};
