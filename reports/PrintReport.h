#pragma once
// The base of every printed report: it keeps its own copy of the request and the page
// rectangle of its kind, and builds its pages one at a time for the print job.

#include <cstdint>

#include "kit/PegWindow.h"
#include "reports/ReportTypes.h"

class PrintReport : public PegWindow {
public:
    explicit PrintReport(const ReportRequest& request);
    ~PrintReport() override;

    // The number of pages, fixed when the report is constructed.
    virtual std::uint32_t GetPageCount() = 0;
    // A new page window tree (pages from 1) on the page rectangle, or null when the page cannot
    // be made. The caller draws and deletes it.
    virtual PegWindow* BuildPage(std::uint32_t page) = 0;

    PegWindow* PageWindow() const { return pageWindow; }
    // The job deletes each page after drawing it; the report must not keep pointing at it.
    void ForgetPageWindow() { pageWindow = nullptr; }
    std::uint8_t Kind() const { return kind; }
    const PegRectangle& PageRect() const { return pageRect; }
    const ReportRequest& Request() const { return request; }

protected:
    PegWindow* pageWindow = nullptr;  // Not owned.
    std::uint8_t kind;
    // (0, 0)-(width, height): right and bottom are the width and height themselves, as the
    // layouts of the reports were drawn on it.
    PegRectangle pageRect;
    ReportRequest request;
};
