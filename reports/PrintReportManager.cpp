#include "reports/PrintReportManager.h"

#include <cstdio>
#include <cstring>

#include "data/ErrorCatalogue.h"
#include "data/ErrorMessageHook.h"
#include "data/Memory.h"
#include "kit/PegEventQueue.h"
#include "kit/PegHost.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "reports/PrintPreview.h"
#include "reports/PrintReport.h"
#include "reports/ReportFactory.h"
#include "ids/ProgramIds.h"

static_assert(NO_PRINTER_SELECTED == 68);

namespace {
// The counter text of the progress window, which frees it.
constexpr std::size_t PROGRESS_TEXT_SIZE = 40;

PegThing* ProgressWindow() {
    PegPresentationManager* manager = PegThing::Presentation();
    PegThing* bar = manager ? manager->FindWindowById(WID_BARGRAPH) : nullptr;
    return bar && !bar->IsDestroyed() ? bar : nullptr;
}
}  // namespace

PrintReportManager* PrintReportManager::runningJob = nullptr;

PrintReportManager::PrintReportManager() : PegThing(0, FF_NONE) {}

PrintReportManager::~PrintReportManager() {
    FreePageBitmap();
    ReleaseReport();
}

int32_t PrintReportManager::StartJob(ReportRequest& request) {
    if (report || runningJob) return 0;
    unsigned requested = request.kind;
    kind = static_cast<uint8_t>(requested < REPORT_KIND_COUNT ? requested : 0u);
    request.halfPage = 0;
    showProgress = request.showProgress;
    currentPage = 0;
    pageCount = 0;
    if (CurrentPrinterType() == PRINTER_NONE) {
        RaiseErrorMessage(NO_PRINTER_SELECTED, 0);
        return 0;
    }
    if ((requested == REPORT_ANALYSIS || requested == REPORT_RECORD) && HalfPagePaper()) {
        kind = static_cast<uint8_t>(requested + 1);
        request.halfPage = 1;
    }
    ReportFactory factory = FindReportFactory(requested);
    report = factory ? factory(request) : nullptr;
    if (!report) return 0;
    runningJob = this;
    pageCount = report->GetPageCount();
    currentPage = 1;
    return 1;
}

void PrintReportManager::PrintAllPages() {
    while (report && pageCount > 0 && currentPage >= 1 && currentPage <= pageCount) PrintNextPage();
    // A report without pages is never output; the no-page branch releases it.
    if (report) PrintNextPage();
}

void PrintReportManager::PrintNextPage() {
    if (report && currentPage >= 1 && currentPage <= pageCount) {
        pageBitmap = RenderPage(currentPage);
        ++currentPage;
        bool ending = false;
        if (pageBitmap) {
            if (showProgress == 1) PostProgress(currentPage - 1);
            // Once the program is closing no further page can be shown.
            ending = OutputPage() == PEG_RESULT_EXIT;
            FreePageBitmap();
        }
        // The last page ends the job even when it made no bitmap.
        if (ending || currentPage > pageCount) EndJob();
        return;
    }
    EndJob();
}

PegBitmapRecord* PrintReportManager::RenderPage(uint32_t page) {
    if (!report) return nullptr;
    PegWindow* pageWindow = report->BuildPage(page);
    if (!pageWindow) return nullptr;
    PageFormat format = PageFormatFor(kind, CurrentPrinterType());
    PegScreen* screen = Screen();
    PegBitmapRecord* bitmap = screen ? screen->CreateBitmap(format.width, format.height, true) : nullptr;
    if (bitmap) {
        std::memset(bitmap->writable, 255, static_cast<std::size_t>(bitmap->width) * bitmap->height);
        screen->BeginDrawToBitmap(pageWindow, bitmap);
        pageWindow->Invalidate();
        pageWindow->Draw();
        screen->EndDrawToBitmap(bitmap);
    }
    // The page is deleted even when no bitmap could hold it.
    if (report->PageWindow() == pageWindow) report->ForgetPageWindow();
    delete pageWindow;
    return bitmap;
}

int32_t PrintReportManager::OutputPage() {
    PegHost* host = KitHost();
    auto* screen = dynamic_cast<PegWinScreen*>(Screen());
    if (!host || !screen || !Presentation() || !pageBitmap) return 0;
    PegPoint formerClient = host->ClientSize();
    int formerWidth = screen->Width();
    int formerHeight = screen->Height();
    int width = pageBitmap->width;
    int height = pageBitmap->height;

    bool alive = true;
    auto* preview = new PrintPreview(pageBitmap);
    preview->WatchLifetime(&alive);
    host->SetClientSize(width, height);
    // After the host, so that the screen is placed in the enlarged window.
    screen->ResizeScreen(width, height);
    // Every window is drawn and touched only within the root's rectangle, so the root grows with
    // the screen; otherwise the page would show, and take a tap, only on its first 240 x 320 pixels.
    PegPresentationManager* root = Presentation();
    const PegRectangle formerRoot = root->Rect();
    root->SetRect(
        PegRectangle(0, 0, static_cast<int16_t>(screen->Width() - 1), static_cast<int16_t>(screen->Height() - 1)));
    int32_t result = preview->RunModal();
    if (alive) {
        // Ended without being closed (the program is closing): the page must not stay up once its
        // bitmap is freed.
        preview->WatchLifetime(nullptr);
        if (!preview->IsDestroyed()) {
            if (preview->Parent()) {
                preview->DestroyThing(preview);
            } else {
                delete preview;
            }
        }
    }
    host->SetClientSize(formerClient.x, formerClient.y);
    screen->ResizeScreen(formerWidth, formerHeight);
    if (PegPresentationManager* current = Presentation(); current == root) root->SetRect(formerRoot);
    return result;
}

void PrintReportManager::EndJob() {
    ReleaseReport();
    currentPage = 0;
    pageCount = 0;
    if (showProgress != 1) return;
    PegEventQueue* queue = MessageQueue();
    PegThing* bar = ProgressWindow();
    if (!queue || !bar) return;
    PegMessageRecord message(MSG_PROGRESS_END, bar, 0);
    message.data[0] = 0;
    queue->Post(message);
}

void PrintReportManager::ReleaseReport() {
    if (runningJob == this) runningJob = nullptr;
    delete report;
    report = nullptr;
}

void PrintReportManager::FreePageBitmap() {
    if (!pageBitmap) return;
    if (PegScreen* screen = Screen()) {
        screen->DeleteBitmap(pageBitmap);
    } else {
        delete[] pageBitmap->writable;
        delete pageBitmap;
    }
    pageBitmap = nullptr;
}

void PrintReportManager::PostProgress(uint32_t page) {
    PegEventQueue* queue = MessageQueue();
    PegThing* bar = ProgressWindow();
    // The text is made only when a window is there to free it.
    if (!queue || !bar || pageCount == 0) return;
    auto* text = static_cast<char*>(AllocateBlock(PROGRESS_TEXT_SIZE));
    std::snprintf(text, PROGRESS_TEXT_SIZE, " %02d / %02d", static_cast<int>(page), static_cast<int>(pageCount));
    auto percent = static_cast<int32_t>(static_cast<uint64_t>(page) * 100u / pageCount);
    PegMessageRecord message(MSG_PROGRESS, bar, percent);
    message.SetDataPointer(0, text);
    queue->Post(message);
}
