/*
 * Supplies the report, the headless kit and the printer settings that the report pipeline's tests
 * run with. A test fills the record from TestReports() before a report is made; the constructor
 * takes its page count from there, and BuildPage notes each page asked for. The record is one
 * static object, so what one test leaves in it is still there for the next.
 */
#include "tests/reports/TestReport.h"

#include "data/Globals.h"

namespace {
// Fills its rectangle black, wherever it lies.
class BlackBox : public PegThing {
public:
    explicit BlackBox(const PegRectangle& rect) : PegThing(rect) {}
    void Draw() override {
        if (PegScreen* screen = Screen()) screen->DrawRectangle(this, rect_, PegColorRecord(BLACK, BLACK, CF_FILL), 0);
    }
};

// A page that draws only its children, so that the rest stays as the bitmap started.
class TestPage : public PegWindow {
public:
    explicit TestPage(const PegRectangle& rect) : PegWindow(rect, FF_NONE) {}
    void Draw() override {
        if (PegScreen* screen = Screen()) {
            screen->BeginDraw(this);
            DrawChildren();
            screen->EndDraw();
        }
    }
};
}  // namespace

TestReportSetup& TestReports() {
    static TestReportSetup setup;
    return setup;
}

TestReport::TestReport(const ReportRequest& source) : PrintReport(source), pages_(TestReports().pages) {
    ++TestReports().live;
    TestReports().requests.push_back(request);
    TestReports().pageRects.push_back(pageRect);
}

TestReport::~TestReport() { --TestReports().live; }

PegWindow* TestReport::BuildPage(uint32_t page) {
    TestReports().builtPages.push_back(page);
    // The page is noted above even when it gets no window, so builtPages lists the refused pages
    // too.
    if (TestReports().pagesWithoutWindow.count(page)) return nullptr;
    auto* pageWin = new TestPage(pageRect);
    auto* form = new TestPage(PegRectangle(10, 10, 59, 29));
    form->AddChild(new BlackBox(PegRectangle(10, 10, 59, 29)), false);
    form->AddChild(new BlackBox(PegRectangle(100, 100, 109, 109)), false);
    pageWin->AddChild(form, false);
    // Page 3 gets columns 12 to 15, and PageMarkPoint(3) looks at (13, 41), inside that mark.
    int x = static_cast<int>(page) * 4;
    pageWin->AddChild(new BlackBox(PegRectangle(x, 40, x + 3, 43)), false);
    pageWindow = pageWin;
    return pageWin;
}

PrintReport* MakeTestReport(const ReportRequest& request) { return new TestReport(request); }

HeadlessKit::HeadlessKit() {
    SetKitHost(&host);
    PegRectangle rect(0, 0, 239, 319);
    screen = std::make_unique<PegWinScreen>(&host, rect);
    queue = std::make_unique<PegEventQueue>();
    manager = std::make_unique<PegPresentationManager>(rect);
    manager->SetHost(&host);
}

HeadlessKit::~HeadlessKit() {
    // The members' own destruction would come after this body, with the kit host already null, so
    // they are torn down by hand while the host is still set.
    manager.reset();
    queue.reset();
    screen.reset();
    SetKitHost(nullptr);
}

PrinterSettingScope::PrinterSettingScope() : saved_(std::make_unique<SetupPrinter>(SetupData.Printer)) {}
// Puts back the whole block, whichever setters ran; nested scopes unwind correctly because the
// inner one ends first.
PrinterSettingScope::~PrinterSettingScope() { SetupData.Printer = *saved_; }
void PrinterSettingScope::SetPrinter(uint8_t printer) { SetupData.Printer.Printer = printer; }
void PrinterSettingScope::SetPaper(uint8_t paper) { SetupData.Printer.PaperSize = paper; }

ReportRequest RangeRequest(unsigned kind, uint32_t first, int32_t last) {
    ReportRequest request;
    request.kind = kind;
    request.firstIndex = first;
    request.lastIndex = last;
    request.firstLineNumber = first + 1;
    return request;
}
