#pragma once
// A report of our own for the pipeline's tests: pages with a form, a field lying outside its
// form and a mark that tells the pages apart, on a page that leaves the rest undrawn.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "host/HeadlessHost.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "reports/PrintReport.h"

// What the next test reports are made with, and what they saw.
struct TestReportSetup {
    uint32_t pages = 1;
    std::set<uint32_t> pagesWithoutWindow;  // BuildPage gives none for these.
    std::vector<ReportRequest> requests;    // The request each report was built from.
    std::vector<PegRectangle> pageRects;
    std::vector<uint32_t> builtPages;
    int live = 0;  // Reports not yet deleted.
};
TestReportSetup& TestReports();

class TestReport : public PrintReport {
public:
    explicit TestReport(const ReportRequest& request);
    ~TestReport() override;
    uint32_t GetPageCount() override { return pages_; }
    PegWindow* BuildPage(uint32_t page) override;

private:
    uint32_t pages_;
};

PrintReport* MakeTestReport(const ReportRequest& request);

// A request of the kind for the items first to last, numbered from first + 1 as the screens
// number them.
ReportRequest RangeRequest(unsigned kind, uint32_t first = 0, int32_t last = 0);

// Where the pages put their marks: a form at (10, 10)-(59, 29), a field of it at
// (100, 100)-(109, 109) outside it, and the page mark, 4 x 4 pixels at (4 x page, 40).
inline constexpr PegPoint FormPoint{20, 20};
inline constexpr PegPoint OutsideFieldPoint{105, 105};
inline PegPoint PageMarkPoint(uint32_t page) { return PegPoint(static_cast<int>(page) * 4 + 1, 41); }
inline constexpr PegPoint UndrawnPoint{200, 300};

// The kit over a headless host, as the program builds it.
struct HeadlessKit {
    HeadlessKit();
    ~HeadlessKit();
    HeadlessHost host;
    std::unique_ptr<PegWinScreen> screen;
    std::unique_ptr<PegEventQueue> queue;
    std::unique_ptr<PegPresentationManager> manager;
};

// Sets the printer block of the setup record for a test and puts it back afterwards. The test
// files that need the program's ids cannot see the data globals beside them.
class PrinterSettingScope {
public:
    PrinterSettingScope();
    ~PrinterSettingScope();
    PrinterSettingScope(const PrinterSettingScope&) = delete;
    PrinterSettingScope& operator=(const PrinterSettingScope&) = delete;
    void SetPrinter(uint8_t printer);
    void SetPaper(uint8_t paper);

private:
    std::unique_ptr<struct SetupPrinter> saved_;
};
