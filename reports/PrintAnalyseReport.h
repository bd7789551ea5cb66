#pragma once
// The printout of the result on the analysis screen: one page from the print copy, laid out for
// the printer and the paper.

#include <cstdint>

#include "reports/PrintReport.h"

class Editor;

class PrintAnalyseReport : public PrintReport {
public:
    explicit PrintAnalyseReport(const ReportRequest& request);
    ~PrintAnalyseReport() override;

    // Always 1, whatever the request's range.
    std::uint32_t GetPageCount() override;
    // The page of the print copy; the page number is not used.
    PegWindow* BuildPage(std::uint32_t page) override;

    // The form of the page built last; it belongs to that page.
    const Editor* Form() const { return form; }

private:
    Editor* form = nullptr;
};

// Creates the page window of a printout over its page rectangle.
PegWindow* CreatePrintPage(const PegRectangle& pageRect);
