/*
 * Prints the result on the analysis screen as one form on one page, with the layout chosen when
 * the page is built. CreatePrintPage, which makes a bare page window that can be neither moved nor
 * resized, also starts the pages of the other printouts.
 */
#include "reports/PrintAnalyseReport.h"

#include "reports/AnalysisLayouts.h"
#include "forms/Editor.h"
#include "data/AnalysisResults.h"

PegWindow* CreatePrintPage(const PegRectangle& pageRect) {
    auto* page = new PegWindow(pageRect, FF_NONE);
    page->ComputeClientRect();
    page->ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    return page;
}

PrintAnalyseReport::PrintAnalyseReport(const ReportRequest& source) : PrintReport(source) {}

PrintAnalyseReport::~PrintAnalyseReport() = default;

std::uint32_t PrintAnalyseReport::GetPageCount() { return 1; }

PegWindow* PrintAnalyseReport::BuildPage(std::uint32_t) {
    PegWindow* page = CreatePrintPage(pageRect);
    pageWindow = page;
    UpdateAnalysisLayoutFlags();
    form = new Editor(&pageRect, ChooseAnalysisLayout(request.halfPage), &PrintCopyResult, 0);
    page->AddChild(form, false);
    return page;
}
