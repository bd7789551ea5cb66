#pragma once
// The results of one quality-control lot (id 218): the runs with their selection marks, the
// MEAN, STDV and CV% of the selected runs below them, the QC LOT combo to switch to another
// named slot, and LJ for the Levey-Jennings graphs of the selected runs. The runs are the
// demonstration runs, made anew at every opening and every switch, none selected. TOOLS prints
// the runs or deletes those not selected.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/QcRecords.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"
#include "qc/QcScreenParts.h"

class BaseSpreadEditor;
class PegComboBox;
class PegTextButton;

// The tools pop-up: PRINT, SEND, DEL NOT SELECT., SAVE in the RESULT group, and EXIT.
extern FieldDescriptor QcResultToolsTable[];

inline constexpr uint16_t QC_LOT_COMBO_ID = 2;
inline constexpr uint16_t QC_LJ_BUTTON_ID = 3;

class WinQcResult : public PegWindow {
public:
    // Over the quality-control screen's slots, which outlive it; the caller adds it to the
    // navigation bar.
    WinQcResult(const QcTarget* slots, uint8_t slot);
    ~WinQcResult() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    void ComputeQcStats();
    void LoadDemoQcItems();
    void SwitchQcLot();
    // 0 when the lot's expiry lies before today (expired), 1 while it is valid.
    int32_t IsQcLotExpired() const;

    QcFile* File() const { return file_.get(); }
    const QcStatsRow* StatsRows() const { return stats_.get(); }
    uint8_t Slot() const { return slot_; }
    BaseSpreadEditor* ResultTable() const { return results_; }
    BaseSpreadEditor* StatsTable() const { return statsTable_; }
    PegComboBox* LotCombo() const { return combo_; }
    PegTextButton* LjButton() const { return lj_; }
    const std::vector<uint8_t>& LotMap() const { return lotMap_; }

private:
    void ChooseLot(int index);
    void OpenGraphs();
    void DeleteNotSelected();
    void Print();
    bool AnySelected() const;

    const QcTarget* slots_;
    uint8_t slot_;
    std::unique_ptr<QcFile> file_;
    std::unique_ptr<QcStatsRow[]> stats_;
    std::vector<uint8_t> lotMap_;
    std::vector<std::u16string> lotTexts_;
    BaseSpreadEditor* results_ = nullptr;
    BaseSpreadEditor* statsTable_ = nullptr;
    PegComboBox* combo_ = nullptr;
    PegTextButton* lj_ = nullptr;
};
