#pragma once
// The printout of stored results of the archive: one page per entry of the request's range.

#include <cstdint>
#include <memory>

#include "data/SampleResult.h"
#include "reports/PrintReport.h"

class Editor;

class PrintRecordReport : public PrintReport {
public:
    explicit PrintRecordReport(const ReportRequest& request);
    ~PrintRecordReport() override;

    // lastIndex - firstIndex + 1; 0 when the range is empty (lastIndex below firstIndex).
    std::uint32_t GetPageCount() override;
    // Page p shows archive entry firstIndex + p - 1; null outside the range or when no record
    // block can be had.
    PegWindow* BuildPage(std::uint32_t page) override;

    const Editor* Form() const { return form; }
    // The record of the page built last, or null.
    const SampleResult* Record() const { return record.get(); }

private:
    std::uint32_t pageCount = 0;
    Editor* form = nullptr;
    std::unique_ptr<SampleResult> record;
};
