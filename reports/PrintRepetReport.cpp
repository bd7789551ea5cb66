/*
 * Lays out the one page of repeat results from the global Repeatability store and computes its
 * statistics rows. Three descriptor tables, for the header, the results and the statistics, are
 * made from row lists when first asked for. BuildPage sets the store and allocates the statistics
 * rows, then places each block from the client bottom of the one above. ComputeRepetReportStats
 * relies on both, so it has no effect until a page has been built.
 */
#include "reports/PrintRepetReport.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/Globals.h"
#include "data/Memory.h"
#include "data/RunStatistics.h"
#include "data/WideText.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/TableOnFirstUse.h"
#include "reports/PageHeader.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr std::size_t STAT_NAME_LENGTH = 6;
// Sets how many values are copied into each statistics row, so it must not exceed the arrays of
// RunStatistics or the rows' Value.
constexpr std::size_t STAT_PARAMETERS = 18;

// The heading line is shown over the results; the statistics go without it.
constexpr uint32_t RESULT_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_SEL_BUTTON;
constexpr uint32_t STAT_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_HEADERS;
// CV% prints in stored units.
constexpr uint16_t RAW_ROWS_CV = 0x4;

constexpr int ROW_HEIGHT = 12;

std::vector<FieldDescriptor> MakeHeader() {
    std::vector<FieldDescriptor> rows;
    WritePageHeader(rows, PageShape::LANDSCAPE, Label(Pixel(18, 12), TEXT_REPEATABILITY_REPORT, 20));
    rows.push_back(EndGroup());
    rows.push_back(FormEnd(1, 1, 40, 7));
    return rows;
}

std::vector<FieldDescriptor> MakeResultColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, RepeatabilityRecord, Head.Included)}, NO_TEXT, "-5s"));
    // The binding names element 0 for every parameter, and Element gives each column its own
    // index. One lambda therefore serves all the columns that WriteQcParameterColumns asks for.
    WriteQcParameterColumns(rows, [](unsigned parameter, int16_t heading) -> FieldDescriptor {
        return Column({FIELD_BIND(FIELD_TEXT, VALUE_RESULT, RepeatabilityRecord, Values[0])}, heading, nullptr)
            .Element(parameter)
            .Parameter(parameter);
    });
    // Day and time are two views of the same Head.Date field, told apart only by the value kind.
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, RepeatabilityRecord, Head.Date)}, TEXT_DATE, "5s"));
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_TIME, RepeatabilityRecord, Head.Date)}, TEXT_HOUR, "5s"));
    rows.push_back(ColumnsEnd());
    return rows;
}

std::vector<FieldDescriptor> MakeStatColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ParamStatRow, Name)}, TEXT_STAT, "-5s"));
    WriteQcParameterColumns(rows, [](unsigned parameter, int16_t heading) -> FieldDescriptor {
        return Column({FIELD_BIND(FIELD_TEXT, VALUE_PARAM, ParamStatRow, Value[0])}, heading, nullptr)
            .Element(parameter)
            .Parameter(parameter);
    });
    // The mask has only bit 2 set, which matches REPET_STAT_CV = 2. If the CV row moves, the mask
    // has to move with it.
    rows.push_back(ColumnsEnd(RAW_ROWS_CV));
    return rows;
}

// The records a store holds: its count, held to the room of the store, so that a damaged count
// cannot lead the table and the statistics past the last record.
std::size_t RecordsOf(const RepeatabilityStore& store) {
    return std::min<std::size_t>(store.Count, MAX_REPEATABILITY_RESULTS);
}

}  // namespace

FieldDescriptor* RepetReportHeader() { return RowsOnFirstUse<MakeHeader>().data(); }
FieldDescriptor* RepetResultColumns() { return RowsOnFirstUse<MakeResultColumns>().data(); }
FieldDescriptor* RepetStatColumns() { return RowsOnFirstUse<MakeStatColumns>().data(); }
// The counts come from the same lists as the tables above and include the closing entries, such as
// the group end and form end of the header.
std::size_t RepetReportHeaderRows() { return RowsOnFirstUse<MakeHeader>().size(); }
std::size_t RepetResultColumnRows() { return RowsOnFirstUse<MakeResultColumns>().size(); }
std::size_t RepetStatColumnRows() { return RowsOnFirstUse<MakeStatColumns>().size(); }

PrintRepetReport::PrintRepetReport(const ReportRequest& source) : PrintReport(source) {}

// The statistics rows belong to the report, not to the page whose table was given them.
PrintRepetReport::~PrintRepetReport() { FreeAndClear(statRows); }

std::uint32_t PrintRepetReport::GetPageCount() { return 1; }

PegWindow* PrintRepetReport::BuildPage(std::uint32_t) {
    PegWindow* page = CreatePrintPage(pageRect);
    pageWindow = page;
    const int width = pageRect.right - pageRect.left + 1;

    // A second build replaces the rows, so the page built before must no longer be in use: its
    // statistics table was given the old block.
    FreeAndClear(statRows);
    statRows = static_cast<ParamStatRow*>(AllocateBlock(sizeof(ParamStatRow) * REPET_STAT_ROOM));
    // The spare fourth row is cleared too, though the table below is told of only three.
    std::memset(statRows, 0, sizeof(ParamStatRow) * REPET_STAT_ROOM);
    store = &Repeatability;
    const std::size_t records = RecordsOf(*store);

    PegRectangle empty;
    header = new Editor(&empty, RepetReportHeader(), store, 0);
    page->AddChild(header, true);
    int bottom = header->ClientRect().bottom;

    // One line more than the records, plus 30: ten records take 30 + 12 * 11 = 162, and an empty
    // store still takes 42.
    const int resultHeight = 30 + ROW_HEIGHT * (static_cast<int>(records) + 1);
    resultTable = new BaseSpreadEditor(PegRectangle(4, bottom, width, bottom + resultHeight), RepetResultColumns(),
                                       sizeof(RepeatabilityRecord), static_cast<int32_t>(records), store->Records, 1, 1,
                                       0, RESULT_TABLE_OPTIONS);
    resultTable->HideBackground();
    page->AddChild(resultTable, false);
    resultTable->Refresh(0, 1);
    bottom = resultTable->ClientRect().bottom;

    CopyWideText(statRows[REPET_STAT_MEAN].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_MEAN));
    CopyWideText(statRows[REPET_STAT_STDV].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_STDV));
    CopyWideText(statRows[REPET_STAT_CV].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_CV));

    // The table starts 20 units above the result table's client bottom and ends 60 below it, which
    // makes it 80 high.
    statTable = new BaseSpreadEditor(PegRectangle(4, bottom - 20, width, bottom + 60), RepetStatColumns(),
                                     sizeof(ParamStatRow), 3, statRows, 1, 0, 0, STAT_TABLE_OPTIONS);
    page->AddChild(statTable, false);
    statTable->HideBackground();

    // Runs last because it needs the store, the rows and the new table, which it refreshes.
    ComputeRepetReportStats();
    return page;
}

void PrintRepetReport::ComputeRepetReportStats() {
    if (store == nullptr || statRows == nullptr) return;
    // Only the values are cleared, so the names that BuildPage wrote into the rows remain.
    for (unsigned r = REPET_STAT_MEAN; r <= REPET_STAT_CV; ++r)
        std::fill(std::begin(statRows[r].Value), std::end(statRows[r].Value), 0.0f);
    RunStatistics stats{};
    // The count goes through RecordsOf, as it does for the result table, so both cover the same
    // records.
    ComputeMeanSdCv(store->Records, RecordsOf(*store), STAT_PARAMETERS, stats);
    std::copy(stats.Mean, stats.Mean + STAT_PARAMETERS, statRows[REPET_STAT_MEAN].Value);
    std::copy(stats.Stdv, stats.Stdv + STAT_PARAMETERS, statRows[REPET_STAT_STDV].Value);
    std::copy(stats.Cv, stats.Cv + STAT_PARAMETERS, statRows[REPET_STAT_CV].Value);
    if (statTable != nullptr) statTable->Refresh(1, 1);
}
