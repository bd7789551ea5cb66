#pragma once
// One print job: the report of the request's kind builds each page, the page is drawn into an
// off-screen bitmap of the page size and shown in the print preview.
//
// How a screen prints: copy its template request and fill the range, create a manager on the
// heap, call StartJob and PrintAllPages, delete the manager.

#include <cstdint>

#include "kit/PegThing.h"
#include "reports/ReportTypes.h"

struct PegBitmapRecord;
class PrintReport;

class PrintReportManager : public PegThing {
public:
    PrintReportManager();
    // Releases a report and a page bitmap still held.
    ~PrintReportManager() override;

    // Creates the report and sets the page counters. Writes the request's halfPage. Returns 1
    // when a report was created, else 0: no printer (error NO PRINTER SELECTED), a kind without
    // report, or a job already running (this manager's or another's).
    int32_t StartJob(ReportRequest& request);
    // Prints every page in order, returning when the last preview is closed.
    void PrintAllPages();
    // Renders, reports and outputs the current page and advances; ends the job after the last.
    void PrintNextPage();
    // A new page bitmap with the page drawn in it, or null.
    PegBitmapRecord* RenderPage(uint32_t page);
    // Shows the page bitmap in the print preview until the operator closes it. Returns the
    // preview's modal result: 0 when nothing could be shown, PEG_RESULT_EXIT when the program is ending.
    int32_t OutputPage();

    // Whether some job holds its report (from StartJob to its last page). A screen's PRINT
    // during a running job's preview is ignored.
    static bool IsJobRunning() { return runningJob != nullptr; }

    uint8_t Kind() const { return kind; }
    const PrintReport* Report() const { return report; }
    uint32_t CurrentPage() const { return currentPage; }
    uint32_t PageCount() const { return pageCount; }
    uint32_t ShowProgress() const { return showProgress; }
    const PegBitmapRecord* PageBitmap() const { return pageBitmap; }

private:
    // Releases the report and clears the counters; the progress window is told the job is over.
    void EndJob();
    void ReleaseReport();
    void FreePageBitmap();
    void PostProgress(uint32_t page);

    uint8_t kind = 0;  // The request's kind, or its half-page kind after remapping.
    PegBitmapRecord* pageBitmap = nullptr;
    PrintReport* report = nullptr;  // Owned.
    uint32_t currentPage = 0;       // 1-based number of the next page; 0 without a job.
    uint32_t pageCount = 0;
    uint32_t showProgress = 0;

    static PrintReportManager* runningJob;
};
