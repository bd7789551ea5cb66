#pragma once
// The Levey-Jennings printout of one quality-control lot: three pages of at most seven graph
// blocks, each a parameter's band values and the chart of its selected runs.

#include <cstdint>

#include "data/QcRecords.h"
#include "reports/PrintReport.h"

class PrintLjReport : public PrintReport {
public:
    explicit PrintLjReport(const ReportRequest& request);
    ~PrintLjReport() override;

    uint32_t GetPageCount() override;
    PegWindow* BuildPage(uint32_t page) override;

    // The graph forms of a page (from 0) first, then its value forms, so that the values print the
    // bands the charts have just written.
    void BuildLjGraphBlocks(int pageIndex);

    const QcFile* Lot() const { return lot; }

private:
    QcFile* lot = nullptr;
    uint32_t pageCount = 0;
};
