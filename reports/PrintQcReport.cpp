/*
 * Lays out the printout of the lot that WorkingQcFile points to when the report is constructed.
 * The constructor fixes the page count from the mode and the stored runs, and BuildPage stacks
 * header, lot table, runs and statistics from the top down. Each block starts from the client
 * bottom of the one above, so a block has to be added to the window before the next is placed. The
 * tables are given pointers to the lot's runs and to rows inside the report, not rows of their
 * own.
 */
#include "reports/PrintQcReport.h"

#include <algorithm>

#include "data/RunStatistics.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "data/WideText.h"
#include "data/WorkingQcFile.h"
#include "reports/PageFooter.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

// The heading line is shown over the lot; the results and the statistics go without it.
constexpr uint32_t LOT_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS;
constexpr uint32_t RESULT_TABLE_OPTIONS =
    TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_SEL_BUTTON | TABLE_NO_HEADERS;
constexpr uint32_t STAT_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_HEADERS;
constexpr int TABLE_HEIGHT = 70;
constexpr int RESULT_LINE_HEIGHT = 12;
// Used as the copy length for the mean, deviation and CV arrays, so neither RunStatistics nor the
// rows' Value may have fewer elements than this.
constexpr std::size_t STAT_PARAMETERS = 18;
constexpr std::size_t LOT_NAME_LENGTH = 11;
constexpr std::size_t STAT_NAME_LENGTH = 6;

int ClientBottom(const PegThing* thing) { return thing->ClientRect().bottom; }

}  // namespace

PrintQcReport::PrintQcReport(const ReportRequest& source, uint32_t qcMode)
    : PrintReport(source), lot(WorkingQcFile), mode(qcMode) {
    // The results kind rounds up: 45 runs give (45 + 21) / 22 = 3 pages, 22 give 1 and an empty
    // lot gives none. The targets kind has its one page even when no run is stored.
    if (lot == nullptr) pageCount = 0;
    else if (mode == QC_MODE_TARGETS) pageCount = 1;
    else pageCount = (StoredRuns() + QC_RESULTS_PER_PAGE - 1) / QC_RESULTS_PER_PAGE;
}

PrintQcReport::~PrintQcReport() = default;

uint32_t PrintQcReport::StoredRuns() const {
    // A damaged count must not lead the tables past the runs the file has room for.
    return lot == nullptr ? 0 : std::min<uint32_t>(lot->Count, MAX_QC_RESULTS);
}

uint32_t PrintQcReport::GetPageCount() { return pageCount; }

PegWindow* PrintQcReport::BuildPage(uint32_t page) {
    if (lot == nullptr || page < 1 || page > pageCount) return nullptr;
    PegWindow* window = CreatePrintPage(pageRect);
    pageWindow = window;
    // The pointers still name the tables of the page before. The targets kind makes no new ones,
    // and ComputeQcReportStats refreshes whatever statTable points to.
    resultTable = statTable = nullptr;
    const int width = pageRect.right - pageRect.left + 1;

    PegRectangle empty(0, 0, 0, 0);
    header = new Editor(&empty, QcReportHeader(), lot, 0);
    window->AddChild(header);
    int bottom = ClientBottom(header);

    CopyWideText(lotRows[0].Name, LOT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_ASSIGNED));
    CopyWideText(lotRows[1].Name, LOT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_LIMIT));
    // The whole source array is copied, so a lot row's Value must be at least as long as the
    // Target and Limit arrays.
    std::copy(std::begin(lot->Target.Target), std::end(lot->Target.Target), lotRows[0].Value);
    std::copy(std::begin(lot->Target.Limit), std::end(lot->Target.Limit), lotRows[1].Value);
    lotTable = new BaseSpreadEditor(PegRectangle(0, bottom, width, bottom + TABLE_HEIGHT), QcLotColumns(),
                                    sizeof(ParamLotRow), 2, lotRows, 1, 0, 0, LOT_TABLE_OPTIONS);
    lotTable->HideBackground();
    window->AddChild(lotTable, false);
    lotTable->Refresh(1, 1);
    bottom = ClientBottom(lotTable);

    if (mode == QC_MODE_RESULTS) {
        const uint32_t runs = StoredRuns();
        const uint32_t first = (page - 1) * QC_RESULTS_PER_PAGE;
        // The page check keeps first below runs as long as the lot's count is not lowered after
        // construction, so the subtraction does not wrap. With 45 runs, page 3 starts at run index
        // 44 and has one row.
        const uint32_t rows = std::min(QC_RESULTS_PER_PAGE, runs - first);
        const int top = bottom - 20;
        // The table begins 20 units above the lot table's client bottom and is one line taller
        // than its rows: 22 rows take 12 * 23 = 276.
        resultTable = new BaseSpreadEditor(
            PegRectangle(1, top, width, top + RESULT_LINE_HEIGHT * static_cast<int>(rows + 1)), QcResultColumns(),
            sizeof(QcItem), static_cast<int32_t>(rows), &lot->Items[first], 1, 1, 0, RESULT_TABLE_OPTIONS);
        resultTable->HideBackground();
        window->AddChild(resultTable, false);
        resultTable->Refresh(0, 1);
        bottom = ClientBottom(resultTable);

        const int16_t names[3] = {TEXT_MEAN, TEXT_STDV, TEXT_CV};
        for (ParamStatRow& row : statRows) row = ParamStatRow{};
        for (int i = 0; i < 3; ++i) CopyWideText(statRows[i].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(names[i]));
        statTable = new BaseSpreadEditor(PegRectangle(1, bottom, width, bottom + TABLE_HEIGHT), QcStatColumns(),
                                         sizeof(ParamStatRow), 3, statRows, 1, 0, 0, STAT_TABLE_OPTIONS);
        statTable->HideBackground();
        window->AddChild(statTable, false);
        // Comes after the statistics table exists, because the call also refreshes it with the new
        // figures.
        ComputeQcReportStats();
    }

    // The footer form is given no record, so the page numbers are formatted before it is made.
    FormatPageFooter(page, pageCount);
    window->AddChild(new Editor(&empty, LandscapeFooterTable, nullptr, 0));
    return window;
}

void PrintQcReport::ComputeQcReportStats() {
    // Without a lot the rows stay at zero instead of keeping earlier figures.
    for (int i = 0; i < 3; ++i) std::fill(std::begin(statRows[i].Value), std::end(statRows[i].Value), 0.0f);
    if (lot != nullptr) {
        RunStatistics stats{};
        ComputeMeanSdCv(lot->Items, StoredRuns(), STAT_PARAMETERS, stats);
        std::copy(stats.Mean, stats.Mean + STAT_PARAMETERS, statRows[0].Value);
        std::copy(stats.Stdv, stats.Stdv + STAT_PARAMETERS, statRows[1].Value);
        std::copy(stats.Cv, stats.Cv + STAT_PARAMETERS, statRows[2].Value);
    }
    if (statTable != nullptr) statTable->Refresh(1, 1);
}
