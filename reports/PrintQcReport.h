#pragma once
// The printout of one quality-control lot: its header, its assigned values and limits and, for
// the results kind, its runs 22 to a page with the statistics of the selected runs on each page.

#include <cstdint>

#include "data/QcRecords.h"
#include "reports/PrintReport.h"
#include "reports/QcLayouts.h"

class BaseSpreadEditor;
class Editor;

inline constexpr uint32_t QC_RESULTS_PER_PAGE = 22;

// The two kinds of the printout.
enum QcReportMode : uint32_t { QC_MODE_RESULTS = 0, QC_MODE_TARGETS = 1 };

class PrintQcReport : public PrintReport {
public:
    PrintQcReport(const ReportRequest& request, uint32_t mode);
    ~PrintQcReport() override;

    uint32_t GetPageCount() override;
    PegWindow* BuildPage(uint32_t page) override;

    // Fills MEAN, STDV and CV% over every selected run of the lot and refreshes the statistics
    // table.
    void ComputeQcReportStats();

    // The blocks of the page built last; they belong to that page.
    const BaseSpreadEditor* ResultTable() const { return resultTable; }
    const BaseSpreadEditor* StatTable() const { return statTable; }
    const BaseSpreadEditor* LotTable() const { return lotTable; }
    const Editor* HeaderForm() const { return header; }
    const ParamStatRow* StatRows() const { return statRows; }
    const QcFile* Lot() const { return lot; }
    uint32_t Mode() const { return mode; }

private:
    // The runs the lot holds, never more than it has room for.
    uint32_t StoredRuns() const;

    BaseSpreadEditor* resultTable = nullptr;
    BaseSpreadEditor* statTable = nullptr;
    BaseSpreadEditor* lotTable = nullptr;
    Editor* header = nullptr;
    uint32_t pageCount = 0;
    QcFile* lot = nullptr;
    ParamStatRow statRows[4] = {};
    ParamLotRow lotRows[2] = {};
    uint32_t mode = QC_MODE_RESULTS;
};
