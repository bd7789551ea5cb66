#include "reports/PrintRecordReport.h"

#include <new>

#include "data/ArchiveEntry.h"
#include "reports/AnalysisLayouts.h"
#include "forms/Editor.h"
#include "reports/PrintAnalyseReport.h"

PrintRecordReport::PrintRecordReport(const ReportRequest& source) : PrintReport(source) {
    // The last index is signed and the first is not: a range ending before it starts has no
    // page rather than a count wrapped to billions.
    auto first = static_cast<std::int64_t>(request.firstIndex);
    auto last = static_cast<std::int64_t>(request.lastIndex);
    pageCount = last < first ? 0u : static_cast<std::uint32_t>(last - first + 1);
}

PrintRecordReport::~PrintRecordReport() = default;

std::uint32_t PrintRecordReport::GetPageCount() { return pageCount; }

PegWindow* PrintRecordReport::BuildPage(std::uint32_t page) {
    record.reset();
    form = nullptr;
    if (page < 1 || page > pageCount) return nullptr;
    record.reset(new (std::nothrow) SampleResult{});
    if (!record) return nullptr;
    FillDemoRecord(*record, request.firstIndex + page - 1);
    UpdateAnalysisLayoutFlags();
    PegWindow* pageWin = CreatePrintPage(pageRect);
    pageWindow = pageWin;
    form = new Editor(&pageRect, ChooseAnalysisLayout(request.halfPage), record.get(), 0);
    pageWin->AddChild(form, false);
    return pageWin;
}
