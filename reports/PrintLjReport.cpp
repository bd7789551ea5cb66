/*
 * Prints the charts of the working quality-control lot. BuildPage puts the header, the blocks of
 * the page and the footer on a new window, and the layout plans decide which descriptor table
 * fills which block.
 */
#include "reports/PrintLjReport.h"

#include "data/Globals.h"
#include "forms/Editor.h"
#include "data/WorkingQcFile.h"
#include "reports/PrintAnalyseReport.h"
#include "reports/PageFooter.h"
#include "reports/QcLayouts.h"

namespace {
// Graphs and values use the same step, which keeps each pair level: the third pair starts at 56 +
// 96 = 152 and 54 + 96 = 150.
constexpr int BLOCK_STEP = 48;
}  // namespace

// The lot is taken once, here; a later change of WorkingQcFile does not reach this report.
PrintLjReport::PrintLjReport(const ReportRequest& source) : PrintReport(source), lot(WorkingQcFile) {
    // Without a lot there is nothing to chart.
    pageCount = lot != nullptr ? LJ_PAGE_COUNT : 0;
}

PrintLjReport::~PrintLjReport() = default;

uint32_t PrintLjReport::GetPageCount() { return pageCount; }

PegWindow* PrintLjReport::BuildPage(uint32_t page) {
    if (lot == nullptr || page < 1 || page > pageCount) return nullptr;
    PegWindow* window = CreatePrintPage(pageRect);
    pageWindow = window;
    PegRectangle empty(0, 0, 0, 0);
    window->AddChild(new Editor(&empty, LjReportHeader(), lot, 0));
    BuildLjGraphBlocks(static_cast<int>(page) - 1);
    FormatPageFooter(page, pageCount);
    window->AddChild(new Editor(&empty, LandscapeFooterTable, nullptr, 0));
    return window;
}

void PrintLjReport::BuildLjGraphBlocks(int pageIndex) {
    if (pageWindow == nullptr || pageIndex < 0 || pageIndex >= static_cast<int>(LJ_PAGE_COUNT)) return;
    const bool ruo = SetupData.Ident.Ruo == 1;
    const LjPagePlan& graphs = LjGraphTables(ruo);
    const LjPagePlan& values = LjValueTables(ruo);
    PegRectangle rect(78, 56, 486, 96);
    for (FieldDescriptor* table : graphs[pageIndex]) {
        // An empty place in the plan does not move the rectangle on, so the blocks below close up.
        if (table == nullptr) continue;
        pageWindow->AddChild(new Editor(&rect, table, lot, 0));
        rect.Shift(0, BLOCK_STEP);
    }
    rect = PegRectangle(2, 54, 75, 100);
    for (FieldDescriptor* table : values[pageIndex]) {
        if (table == nullptr) continue;
        pageWindow->AddChild(new Editor(&rect, table, lot, 0));
        rect.Shift(0, BLOCK_STEP);
    }
}
