#pragma once
// The calibration printout: one page with the calibration record, the calibrator lot, the runs
// and the coefficients and statistics that the included runs give.

#include <cstdint>

#include "data/CalibrationRecords.h"
#include "data/CalibrationStats.h"
#include "data/Counts.h"
#include "forms/FieldDescriptor.h"
#include "reports/PrintReport.h"

class BaseSpreadEditor;
class Editor;

// The statistics rows are those of the calibration results screen.
using CaliStatRow = CalibrationStatsRow;

struct CaliLotRow {
    char16_t Name[12];  // At most 10 characters.
    float Value[CALIBRATION_PARAM_COUNT];
};

extern uint32_t CaliStateFlag;     // The record's state as the last page found it.
extern uint32_t CaliManualFlag;    // 1 when the coefficients were set by hand (state 1, no run).
extern uint32_t CaliIncludedRuns;  // Included runs of the last statistics computation.

// The descriptor tables of the page; the statistics table's terminator carries the raw-unit
// rows mask that each build writes.
FieldDescriptor* CaliReportHeader();
FieldDescriptor* CaliLotColumns();
FieldDescriptor* CaliRunColumns();
FieldDescriptor* CaliStatColumns();
std::size_t CaliReportHeaderRows();

class PrintCaliReport : public PrintReport {
public:
    explicit PrintCaliReport(const ReportRequest& request);
    ~PrintCaliReport() override;

    // Always 1.
    std::uint32_t GetPageCount() override;
    // The one page; the page number is not used.
    PegWindow* BuildPage(std::uint32_t page) override;

    // Fills the statistics rows from the record and refreshes the statistics table.
    void ComputeCalibrationStats();

    // The blocks of the page built last; they belong to that page.
    const Editor* Header() const { return header; }
    const BaseSpreadEditor* LotTable() const { return lotTable; }
    const BaseSpreadEditor* RunTable() const { return runTable; }
    const BaseSpreadEditor* StatTable() const { return statTable; }
    const CaliStatRow* StatRows() const { return statRows; }

private:
    BaseSpreadEditor* runTable = nullptr;
    BaseSpreadEditor* statTable = nullptr;
    BaseSpreadEditor* lotTable = nullptr;
    Editor* header = nullptr;
    CalibrationRecord* record = nullptr;
    CaliStatRow* statRows = nullptr;
    CaliLotRow* lotRows = nullptr;
};
