#pragma once
// The repeatability printout: one landscape page with the repeat results of the store and the
// MEAN, STDV and CV% that the included results give.

#include <cstddef>
#include <cstdint>

#include "data/RunRecords.h"
#include "forms/FieldDescriptor.h"
#include "reports/PrintReport.h"
#include "reports/QcLayouts.h"

class BaseSpreadEditor;
class Editor;

// Rows of the statistics table, in order; the fourth row is kept spare.
enum RepetStatRowIndex : unsigned { REPET_STAT_MEAN = 0, REPET_STAT_STDV, REPET_STAT_CV, REPET_STAT_ROOM = 4 };

// The descriptor tables of the page: the header bound to the store, the result columns over
// RepeatabilityRecord and the statistics columns over ParamStatRow.
FieldDescriptor* RepetReportHeader();
FieldDescriptor* RepetResultColumns();
FieldDescriptor* RepetStatColumns();
std::size_t RepetReportHeaderRows();
std::size_t RepetResultColumnRows();
std::size_t RepetStatColumnRows();

class PrintRepetReport : public PrintReport {
public:
    explicit PrintRepetReport(const ReportRequest& request);
    ~PrintRepetReport() override;

    // Always 1.
    std::uint32_t GetPageCount() override;
    // The one page; the page number is not used.
    PegWindow* BuildPage(std::uint32_t page) override;

    // Fills the statistics rows from the store and refreshes the statistics table.
    void ComputeRepetReportStats();

    // The blocks of the page built last; they belong to that page.
    const Editor* Header() const { return header; }
    const BaseSpreadEditor* ResultTable() const { return resultTable; }
    const BaseSpreadEditor* StatTable() const { return statTable; }
    const ParamStatRow* StatRows() const { return statRows; }

private:
    BaseSpreadEditor* resultTable = nullptr;
    BaseSpreadEditor* statTable = nullptr;
    Editor* header = nullptr;
    RepeatabilityStore* store = nullptr;
    ParamStatRow* statRows = nullptr;
};
