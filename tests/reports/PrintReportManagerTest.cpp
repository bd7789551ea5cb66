/*
 * Drives print jobs from StartJob to PrintAllPages, with test reports in place of the real ones
 * and an operator played by the host's event source. While a preview is up the host is pumped; the
 * handler records what the screen shows in seen_ and taps the page, which lets the job go on.
 * TestReports() is the shared state: tests set page counts there before starting a job and read
 * back requests, built pages and live reports afterwards. StartJob has to come before
 * PrintAllPages, and one job can run at a time.
 */
#include "reports/PrintReportManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ErrorMessageHook.h"
#include "data/Memory.h"
#include "reports/ReportFactory.h"
#include "ids/ProgramIds.h"
#include "tests/reports/TestReport.h"

namespace {
const ReportType RequestedKinds[] = {REPORT_ANALYSIS, REPORT_CALIBRATION, REPORT_REPEATABILITY, REPORT_HISTORY,
                                     REPORT_RECORD,   REPORT_QC_RESULTS,  REPORT_QC_TARGETS,    REPORT_LJ,
                                     REPORT_SETUP,    REPORT_LOG,         REPORT_ERROR_LOG};

// Kept at file level because the hook is a plain function without access to the fixture. SetUp
// empties it before each test.
std::vector<std::pair<int, int>> RaisedErrors;
void RecordError(std::uint8_t code, std::uint8_t layout) { RaisedErrors.emplace_back(code, layout); }

// The progress window: it frees each counter text, as the real one does.
class FakeProgressWindow : public PegWindow {
public:
    FakeProgressWindow() : PegWindow(PegRectangle(0, 0, 99, 49)) { SetId(WID_BARGRAPH); }
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (message.type == MSG_PROGRESS) {
            char* text = message.DataPointer<char>();
            percents.push_back(message.param);
            // Copied before the free below, since the pointer is dead afterwards. A null text is
            // kept as an empty string.
            texts.emplace_back(text ? text : "");
            FreeAndClear(text);
            return 0;
        }
        if (message.type == MSG_PROGRESS_END) {
            ends.push_back(message.data[0]);
            return 0;
        }
        return PegWindow::HandleMessage(message);
    }
    std::vector<int32_t> percents;
    std::vector<std::string> texts;
    std::vector<intptr_t> ends;
};

// What a preview looked like when the operator saw it.
struct SeenPreview {
    int screenWidth, screenHeight;
    PegPoint client;
    // Indexed by page number 1 to 3; slot 0 stays false.
    bool markOfPage[4];
    bool formDrawn, outsideFieldDrawn, undrawnWhite;
};

class PrintJob : public ::testing::Test {
protected:
    void SetUp() override {
        printer_.SetPrinter(PRINTER_LX300);
        printer_.SetPaper(PAPER_A4_12);
        // Back to default settings, as an earlier test may have left page counts and recorded
        // requests behind.
        TestReports() = TestReportSetup{};
        for (ReportType kind : RequestedKinds) RegisterReportFactory(kind, &MakeTestReport);
        previousHook_ = SetErrorMessageHook(&RecordError);
        RaisedErrors.clear();
        // The operator looks at each preview and taps it; a pump without a preview ends the run.
        kit_.host.SetEventSource([this](HeadlessHost& host) {
            PegThing* preview = kit_.manager->FindWindowById(WID_PRINT_PREVIEW);
            if (!preview) {
                ADD_FAILURE() << "the host was pumped with no preview up";
                // Closing the host ends the run, which would otherwise go on without a preview to
                // tap.
                host.CloseWindow();
                return;
            }
            // Captured now because the job changes the screen and window size back when it ends.
            SeenPreview seen{kit_.screen->Width(), kit_.screen->Height(), host.ClientSize(), {}, false, false, false};
            for (uint32_t page = 1; page <= 3; ++page) {
                PegPoint p = PageMarkPoint(page);
                seen.markOfPage[page] = kit_.screen->Pixel(p.x, p.y) == BLACK;
            }
            seen.formDrawn = kit_.screen->Pixel(FormPoint.x, FormPoint.y) == BLACK;
            seen.outsideFieldDrawn = kit_.screen->Pixel(OutsideFieldPoint.x, OutsideFieldPoint.y) == BLACK;
            seen.undrawnWhite = kit_.screen->Pixel(UndrawnPoint.x, UndrawnPoint.y) == WHITE;
            seen_.push_back(seen);
            // Runs after the preview is recorded, so a test that closes the window here still
            // counts that preview as seen.
            if (onPreview_) onPreview_(host);
            if (host.IsClosed()) return;
            PegPoint at(50, 60);
            host.Input().Pointer(PM_LEFT_DOWN, at.x, at.y, 0);
            host.Input().Pointer(PM_LEFT_UP, at.x, at.y, 0);
        });
    }
    void TearDown() override {
        // A null factory takes the kind out again, so later tests in the process do not get test
        // reports.
        for (ReportType kind : RequestedKinds) RegisterReportFactory(kind, nullptr);
        SetErrorMessageHook(previousHook_);
    }

    static ReportRequest Request(unsigned kind) {
        ReportRequest request;
        request.kind = kind;
        return request;
    }
    // One job from start to end, as a printing screen runs it.
    void Print(ReportRequest request) {
        // The job is destroyed on return, so a test can check straight afterwards that no report
        // is live. PrintAllPages is called whatever StartJob returned, and must cope with a
        // refused job.
        auto job = std::make_unique<PrintReportManager>();
        job->StartJob(request);
        job->PrintAllPages();
    }

    HeadlessKit kit_;
    std::vector<SeenPreview> seen_;
    std::function<void(HeadlessHost&)> onPreview_;
    PrinterSettingScope printer_;
    ErrorMessageHook previousHook_ = nullptr;
};
}  // namespace

TEST_F(PrintJob, ShowsEachKindAtItsPageSizeForEachPrinterAndPaper) {
    // Three printers, four papers and eleven kinds make 132 jobs. The records are cleared before
    // each one, so index 0 belongs to the current job.
    for (uint8_t printer : {PRINTER_LX300, PRINTER_DPU414, PRINTER_INKJET}) {
        for (uint8_t paper : {PAPER_LETTER_11, PAPER_A4_12, PAPER_5_5_INCH, PAPER_6_INCH}) {
            printer_.SetPrinter(printer);
            printer_.SetPaper(paper);
            // Relies on the order of the paper values, with the two short papers last.
            bool half = paper >= PAPER_5_5_INCH;
            for (ReportType kind : RequestedKinds) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << int(kind) << " printer " << int(printer) << " paper " << int(paper));
                unsigned pageKind = kind;
                // The half-page kind is numbered one above its full-page kind.
                if (half && (kind == REPORT_ANALYSIS || kind == REPORT_RECORD)) pageKind = kind + 1u;
                PageFormat expected = PageFormatFor(pageKind, printer);
                PageFormat full = PageFormatFor(kind, printer);
                seen_.clear();
                TestReports().pageRects.clear();
                Print(Request(kind));
                ASSERT_EQ(1u, seen_.size());
                EXPECT_EQ(expected.width, seen_[0].screenWidth);
                EXPECT_EQ(expected.height, seen_[0].screenHeight);
                EXPECT_EQ(PegPoint(expected.width, expected.height), seen_[0].client);
                // The report is built on its own kind's full page whatever the bitmap's size.
                EXPECT_EQ(PegRectangle(0, 0, full.width, full.height), TestReports().pageRects.at(0));
            }
        }
    }
    EXPECT_EQ(0, TestReports().live);
}

TEST_F(PrintJob, RemapsTheAnalysisAndRecordToHalfPagesOnShortPaper) {
    struct Case {
        unsigned kind;
        uint8_t paper;
        unsigned pageKind;
        uint32_t halfPage;
    };
    // Two things must come together: short paper and a kind that has a half page. Analysis on
    // letter paper lacks the first and setup on 6 inch paper the second, so both keep their kind.
    const Case cases[] = {{REPORT_ANALYSIS, PAPER_5_5_INCH, REPORT_ANALYSIS_HALF, 1},
                          {REPORT_RECORD, PAPER_6_INCH, REPORT_RECORD_HALF, 1},
                          {REPORT_ANALYSIS, PAPER_LETTER_11, REPORT_ANALYSIS, 0},
                          {REPORT_SETUP, PAPER_6_INCH, REPORT_SETUP, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " paper " << int(c.paper));
        printer_.SetPaper(c.paper);
        TestReports().requests.clear();
        PrintReportManager job;
        ReportRequest request = Request(c.kind);
        // A leftover value, which StartJob must overwrite in the caller's own request with 1 or 0.
        request.halfPage = 7;
        ASSERT_EQ(1, job.StartJob(request));
        EXPECT_EQ(c.halfPage, request.halfPage);
        EXPECT_EQ(c.pageKind, job.Kind());
        // The report sees its own kind and learns of the half page from the flag.
        ASSERT_EQ(1u, TestReports().requests.size());
        EXPECT_EQ(c.kind, TestReports().requests[0].kind);
        EXPECT_EQ(c.halfPage, TestReports().requests[0].halfPage);
    }
}

TEST_F(PrintJob, HalfPageOnTheLx300IsBuiltOnTheFullPageAndShownAt480By368) {
    printer_.SetPaper(PAPER_5_5_INCH);
    Print(Request(REPORT_ANALYSIS));
    ASSERT_EQ(1u, seen_.size());
    EXPECT_EQ(480, seen_[0].screenWidth);
    EXPECT_EQ(368, seen_[0].screenHeight);
    // The far corner is the page size itself, 480 and 744, not the size minus one. The page is
    // built taller than the 368 rows that the bitmap holds.
    EXPECT_EQ(PegRectangle(0, 0, 480, 744), TestReports().pageRects.at(0));

    // The page bitmap itself: transparent where the page drew nothing.
    PrintReportManager job;
    ReportRequest request = Request(REPORT_ANALYSIS);
    job.StartJob(request);
    PegBitmapRecord* bitmap = job.RenderPage(1);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(480, bitmap->width);
    EXPECT_EQ(368, bitmap->height);
    EXPECT_EQ(255, bitmap->transparent);
    // Rows are 480 pixels apart, the width of the bitmap, so a pixel is found at y * 480 + x.
    EXPECT_EQ(255, bitmap->pixels[UndrawnPoint.y * 480 + UndrawnPoint.x]);
    EXPECT_EQ(BLACK, bitmap->pixels[FormPoint.y * 480 + FormPoint.x]);
    kit_.screen->DeleteBitmap(bitmap);
}

TEST_F(PrintJob, RefusesWithoutPrinter) {
    // Values 4 and 200 are refused in the same way as PRINTER_NONE.
    for (uint8_t printer : {uint8_t{PRINTER_NONE}, uint8_t{4}, uint8_t{200}}) {
        SCOPED_TRACE(int(printer));
        printer_.SetPrinter(printer);
        RaisedErrors.clear();
        PrintReportManager job;
        ReportRequest request = Request(REPORT_ANALYSIS);
        EXPECT_EQ(0, job.StartJob(request));
        job.PrintAllPages();
        // Exactly one error per attempt: StartJob raises it, and PrintAllPages adds none when
        // there is no report.
        EXPECT_EQ((std::vector<std::pair<int, int>>{{68, 0}}), RaisedErrors);
        EXPECT_EQ(nullptr, job.Report());
        EXPECT_EQ(0u, job.PageCount());
    }
    EXPECT_TRUE(TestReports().requests.empty());
    EXPECT_TRUE(seen_.empty());
}

TEST_F(PrintJob, MakesNoReportForAKindWithoutOne) {
    RegisterReportFactory(REPORT_LJ, nullptr);
    // 0x101 has 1 in its low byte, so a kind cut to eight bits would be taken for kind 1.
    for (unsigned kind : {0u, 2u, 7u, 10u, 14u, 255u, 0x101u}) {
        SCOPED_TRACE(kind);
        PrintReportManager job;
        ReportRequest request = Request(kind);
        EXPECT_EQ(0, job.StartJob(request));
        EXPECT_EQ(nullptr, job.Report());
        EXPECT_EQ(0u, job.CurrentPage());
        job.PrintAllPages();
    }
    EXPECT_TRUE(TestReports().requests.empty());
    // Unlike a missing printer, a kind without a report is refused without an error message.
    EXPECT_TRUE(RaisedErrors.empty());
    EXPECT_TRUE(seen_.empty());
}

TEST_F(PrintJob, ShowsThreePagesOneAfterTheOtherAndGivesBackTheWindowSize) {
    // The window is larger than the screen, which sits centred in it.
    kit_.host.SetClientSize(260, 340);
    // A 240 x 320 screen centred in 260 x 340 has the offset (10, 10), half of the 20 spare pixels
    // in each direction. The job must bring back this offset as well as both sizes.
    kit_.screen->ResizeScreen(240, 320);
    printer_.SetPrinter(PRINTER_DPU414);
    TestReports().pages = 3;
    Print(Request(REPORT_SETUP));

    ASSERT_EQ(3u, seen_.size());
    for (uint32_t page = 1; page <= 3; ++page) {
        const SeenPreview& s = seen_[page - 1];
        SCOPED_TRACE(page);
        EXPECT_EQ(480, s.screenWidth);
        EXPECT_EQ(816, s.screenHeight);
        EXPECT_EQ(PegPoint(480, 816), s.client);
        // A page shows its own mark and neither of the other two, so nothing of the page before
        // may remain on the screen.
        for (uint32_t mark = 1; mark <= 3; ++mark) EXPECT_EQ(mark == page, s.markOfPage[mark]) << mark;
        EXPECT_TRUE(s.formDrawn);
        EXPECT_TRUE(s.outsideFieldDrawn);
        EXPECT_TRUE(s.undrawnWhite);
    }
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 3}), TestReports().builtPages);
    EXPECT_EQ(PegPoint(260, 340), kit_.host.ClientSize());
    EXPECT_EQ(240, kit_.screen->Width());
    EXPECT_EQ(320, kit_.screen->Height());
    EXPECT_EQ(PegPoint(10, 10), kit_.screen->Offset());
    EXPECT_EQ(0, TestReports().live);
    EXPECT_FALSE(PrintReportManager::IsJobRunning());
    EXPECT_EQ(nullptr, kit_.manager->FindWindowById(WID_PRINT_PREVIEW));
}

TEST_F(PrintJob, ReportsEachPageAndTheEndToTheProgressWindow) {
    auto* bar = new FakeProgressWindow;
    kit_.manager->AddChild(bar);
    TestReports().pages = 3;
    ReportRequest request = Request(REPORT_LOG);
    request.showProgress = 1;
    Print(request);
    // Messages may still be queued when Print returns, so they are delivered before the lists are
    // compared.
    kit_.manager->DispatchPending();
    // Percentages are cut to whole numbers: 100 / 3 gives 33, 200 / 3 gives 66 and 300 / 3 gives
    // 100.
    EXPECT_EQ((std::vector<int32_t>{33, 66, 100}), bar->percents);
    EXPECT_EQ((std::vector<std::string>{" 01 / 03", " 02 / 03", " 03 / 03"}), bar->texts);
    // One end message for the whole job, not one per page.
    EXPECT_EQ((std::vector<intptr_t>{0}), bar->ends);
}

TEST_F(PrintJob, MakesNoProgressTextWithoutAProgressWindow) {
    TestReports().pages = 2;
    ReportRequest request = Request(REPORT_LOG);
    // Progress is asked for although no progress window was added. A counter text made anyway
    // would have no receiver to free it.
    request.showProgress = 1;
    Print(request);
    // Nothing is left queued to free; the leak checker sees any text made.
    EXPECT_TRUE(kit_.queue->IsEmpty());
    EXPECT_EQ(2u, seen_.size());
}

TEST_F(PrintJob, ReleasesAReportWithoutPages) {
    TestReports().pages = 0;
    PrintReportManager job;
    ReportRequest request = Request(REPORT_LOG);
    // An empty report still counts as a started job. It stays live until PrintAllPages finds
    // nothing to print and lets it go.
    EXPECT_EQ(1, job.StartJob(request));
    EXPECT_EQ(1, TestReports().live);
    job.PrintAllPages();
    EXPECT_EQ(0, TestReports().live);
    EXPECT_EQ(nullptr, job.Report());
    EXPECT_FALSE(PrintReportManager::IsJobRunning());
    EXPECT_TRUE(seen_.empty());
}

TEST_F(PrintJob, SkipsPagesThatMakeNoBitmapAndReleasesTheReportAfterTheLast) {
    struct Case {
        uint32_t pages;
        std::set<uint32_t> missing;
        size_t shown;
    };
    // The missing page is the last, the middle and the sole one in turn. With page 2 of 3 missing,
    // pages 1 and 3 are still shown; with the last one missing, the report must be released all
    // the same.
    const Case cases[] = {{2, {2}, 1}, {3, {2}, 2}, {1, {1}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        seen_.clear();
        TestReports().pages = c.pages;
        TestReports().pagesWithoutWindow = c.missing;
        PrintReportManager job;
        ReportRequest request = Request(REPORT_LOG);
        job.StartJob(request);
        job.PrintAllPages();
        EXPECT_EQ(c.shown, seen_.size());
        EXPECT_EQ(0, TestReports().live);
        EXPECT_EQ(0u, job.CurrentPage());
    }
}

TEST_F(PrintJob, DeletesThePageWhenItsBitmapCannotBeMade) {
    TestReports().pages = 1;
    PrintReportManager job;
    ReportRequest request = Request(REPORT_LOG);
    job.StartJob(request);
    // Without a printer the page has no size, so no bitmap can hold it.
    printer_.SetPrinter(PRINTER_NONE);
    job.PrintAllPages();
    EXPECT_EQ((std::vector<uint32_t>{1}), TestReports().builtPages);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(0, TestReports().live);
}

TEST_F(PrintJob, ReleasesItsReportWhenDeletedMidJob) {
    TestReports().pages = 4;
    {
        PrintReportManager job;
        ReportRequest request = Request(REPORT_LOG);
        // PrintAllPages is not called, so the destructor alone has to release the report and clear
        // the running state.
        job.StartJob(request);
        EXPECT_TRUE(PrintReportManager::IsJobRunning());
    }
    EXPECT_EQ(0, TestReports().live);
    EXPECT_FALSE(PrintReportManager::IsJobRunning());
}

TEST_F(PrintJob, IgnoresAFurtherPrintWhileAJobRuns) {
    TestReports().pages = 2;
    int further = -1;
    int again = -1;
    PrintReportManager job;
    onPreview_ = [&](HeadlessHost&) {
        // The handler runs for both previews; -1 means the attempts have not been made yet, so
        // they happen during the first one.
        if (further != -1) return;
        // This job is destroyed at the end of the handler, while the outer one is still printing,
        // and must not end or release the outer job.
        PrintReportManager second;
        ReportRequest request = Request(REPORT_ANALYSIS);
        further = second.StartJob(request);
        ReportRequest same = Request(REPORT_LOG);
        // The running job refuses to be started again as well, and keeps its report.
        again = job.StartJob(same);
    };
    ReportRequest request = Request(REPORT_LOG);
    job.StartJob(request);
    job.PrintAllPages();
    EXPECT_EQ(0, further);
    EXPECT_EQ(0, again);
    // One request and two previews show that neither attempt reached the factory and that the
    // outer job still printed both its pages.
    EXPECT_EQ(1u, TestReports().requests.size());
    EXPECT_EQ(2u, seen_.size());
    EXPECT_EQ(0, TestReports().live);
}

TEST_F(PrintJob, EndsTheJobWhenTheWindowClosesDuringAPreview) {
    TestReports().pages = 3;
    // With the host closed, the fixture's handler returns without a tap. The modal loop must then
    // end by itself, and pages 2 and 3 are not shown.
    onPreview_ = [](HeadlessHost& host) { host.CloseWindow(); };
    Print(Request(REPORT_LOG));
    EXPECT_EQ(1u, seen_.size());
    EXPECT_EQ(0, TestReports().live);
    // The window size is given back even when the job ends early.
    EXPECT_EQ(PegPoint(240, 320), kit_.host.ClientSize());
    EXPECT_EQ(nullptr, kit_.manager->FindWindowById(WID_PRINT_PREVIEW));
}
