#include "reports/PrintRepetReport.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/Globals.h"
#include "data/Memory.h"
#include "data/RunStatistics.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "reports/CalibrationReportRows.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace report_rows;

namespace {

// PCT and PDW, the last two columns, print only under RUO.
constexpr unsigned FIRST_RUO_COLUMN = 16;

constexpr std::size_t STAT_NAME_LENGTH = 6;
constexpr std::size_t STAT_PARAMETERS = 18;

// Both colour-role swaps, no SEL button; the heading line is shown.
constexpr uint32_t RESULT_TABLE_OPTIONS = 0x230000;
// Both colour-role swaps, no heading line.
constexpr uint32_t STAT_TABLE_OPTIONS = 0x430000;
// CV% prints in stored units.
constexpr uint16_t RAW_ROWS_CV = 0x4;

constexpr int ROW_HEIGHT = 12;

std::vector<FieldDescriptor> MakeHeader() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(Group(6, 1, 732, 51));
    rows.push_back(Label(TEXT_REPEATABILITY_REPORT, 20, 18, 12, PIXELS));
    rows.push_back(Label(TEXT_PRINTED_ON, 12, 18, 35, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_DATE, ClockCopy)}, nullptr, 108, 35, PIXELS));
    rows.push_back(
        Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TIME_SECONDS, ClockCopy)}, nullptr, 174, 35, PIXELS));
    rows.push_back(Label(TEXT_BY, 2, 264, 35, PIXELS));
    rows.push_back(
        Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TEXT, Instrument.Operator)}, "10s", 294, 35, PIXELS));
    rows.push_back(Label(TEXT_SERIAL_NUMBER, 14, 544, 12, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STRING, PrintableSerial)}, "13s", 652, 12, PIXELS));
    rows.push_back(Label(TEXT_SOFT_VERSION, 12, 544, 26, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftVersion)}, "-10s", 652, 26, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftRelease)}, "-4s", 688, 26, PIXELS));
    rows.push_back(EndGroup());
    rows.push_back(FIELD_TERMINATOR(1, 1, 40, 7, COLORS_NORMAL));
    return rows;
}

// One column per printed parameter, the last two under RUO; column(parameter, heading) makes one.
template <class Column>
void WriteParameterColumns(std::vector<FieldDescriptor>& rows, Column column) {
    for (unsigned i = 0; i < QC_PRINTED_PARAMETERS; ++i) {
        if (i == FIRST_RUO_COLUMN) rows.push_back(IfSet(SetupData.Ident.Ruo));
        rows.push_back(column(QcColumnOrder[i], QcColumnHeadings[i]));
    }
    rows.push_back(EndIf());
}

std::vector<FieldDescriptor> MakeResultColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, RepeatabilityRecord, Head.Included),
                                   .labelText = NO_TEXT, .format = "-5s"});
    WriteParameterColumns(rows, [](unsigned parameter, int16_t heading) {
        FieldDescriptor row = ForParameter(
            FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT, RepeatabilityRecord, Values[0])}, parameter, heading);
        row.recordOffset += static_cast<int32_t>(parameter * sizeof(ParamValue));
        return row;
    });
    rows.push_back(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, RepeatabilityRecord, Head.Date),
                                   .labelText = TEXT_DATE, .format = "5s"});
    rows.push_back(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TIME, RepeatabilityRecord, Head.Date),
                                   .labelText = TEXT_HOUR, .format = "5s"});
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return rows;
}

std::vector<FieldDescriptor> MakeStatColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ParamStatRow, Name), .labelText = TEXT_STAT,
                                   .format = "-5s"});
    WriteParameterColumns(rows, [](unsigned parameter, int16_t heading) {
        FieldDescriptor row = ForParameter(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_PARAM, ParamStatRow, Value[0])},
                                           parameter, heading);
        row.recordOffset += static_cast<int32_t>(parameter * sizeof(float));
        return row;
    });
    FieldDescriptor end = FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL);
    end.command = RAW_ROWS_CV;
    rows.push_back(end);
    return rows;
}

std::vector<FieldDescriptor> HeaderRows = MakeHeader();
std::vector<FieldDescriptor> ResultColumnRows = MakeResultColumns();
std::vector<FieldDescriptor> StatColumnRows = MakeStatColumns();

// The records a store holds: its count, held to the room of the store, so that a damaged count
// cannot lead the table and the statistics past the last record.
std::size_t RecordsOf(const RepeatabilityStore& store) {
    return std::min<std::size_t>(store.Count, MAX_REPEATABILITY_RESULTS);
}

}  // namespace

FieldDescriptor* RepetReportHeader() { return HeaderRows.data(); }
FieldDescriptor* RepetResultColumns() { return ResultColumnRows.data(); }
FieldDescriptor* RepetStatColumns() { return StatColumnRows.data(); }
std::size_t RepetReportHeaderRows() { return HeaderRows.size(); }
std::size_t RepetResultColumnRows() { return ResultColumnRows.size(); }
std::size_t RepetStatColumnRows() { return StatColumnRows.size(); }

PrintRepetReport::PrintRepetReport(const ReportRequest& source) : PrintReport(source) {}

PrintRepetReport::~PrintRepetReport() { FreeAndClear(statRows); }

std::uint32_t PrintRepetReport::GetPageCount() { return 1; }

PegWindow* PrintRepetReport::BuildPage(std::uint32_t) {
    PegWindow* page = CreatePrintPage(pageRect);
    pageWindow = page;
    const int width = pageRect.right - pageRect.left + 1;

    FreeAndClear(statRows);
    statRows = static_cast<ParamStatRow*>(AllocateBlock(sizeof(ParamStatRow) * REPET_STAT_ROOM));
    std::memset(statRows, 0, sizeof(ParamStatRow) * REPET_STAT_ROOM);
    store = &Repeatability;
    const std::size_t records = RecordsOf(*store);

    PegRectangle empty;
    header = new Editor(&empty, RepetReportHeader(), store, 0);
    page->AddChild(header, true);
    int bottom = header->ClientRect().bottom;

    const int resultHeight = 30 + ROW_HEIGHT * (static_cast<int>(records) + 1);
    resultTable = new BaseSpreadEditor(PegRectangle(4, bottom, width, bottom + resultHeight), RepetResultColumns(),
                                       sizeof(RepeatabilityRecord), static_cast<int32_t>(records), store->Records, 1, 1,
                                       0, RESULT_TABLE_OPTIONS);
    resultTable->HideBackground();
    page->AddChild(resultTable, false);
    resultTable->Refresh(0, 1);
    bottom = resultTable->ClientRect().bottom;

    CopyCut(statRows[REPET_STAT_MEAN].Name, STAT_NAME_LENGTH, TextByIdOrBase(TEXT_MEAN));
    CopyCut(statRows[REPET_STAT_STDV].Name, STAT_NAME_LENGTH, TextByIdOrBase(TEXT_STDV));
    CopyCut(statRows[REPET_STAT_CV].Name, STAT_NAME_LENGTH, TextByIdOrBase(TEXT_CV));

    statTable = new BaseSpreadEditor(PegRectangle(4, bottom - 20, width, bottom + 60), RepetStatColumns(),
                                     sizeof(ParamStatRow), 3, statRows, 1, 0, 0, STAT_TABLE_OPTIONS);
    page->AddChild(statTable, false);
    statTable->HideBackground();

    ComputeRepetReportStats();
    return page;
}

void PrintRepetReport::ComputeRepetReportStats() {
    if (store == nullptr || statRows == nullptr) return;
    for (unsigned r = REPET_STAT_MEAN; r <= REPET_STAT_CV; ++r)
        std::fill(std::begin(statRows[r].Value), std::end(statRows[r].Value), 0.0f);
    RunStatistics stats{};
    ComputeMeanSdCv(store->Records, RecordsOf(*store), STAT_PARAMETERS, stats);
    std::copy(stats.Mean, stats.Mean + STAT_PARAMETERS, statRows[REPET_STAT_MEAN].Value);
    std::copy(stats.Stdv, stats.Stdv + STAT_PARAMETERS, statRows[REPET_STAT_STDV].Value);
    std::copy(stats.Cv, stats.Cv + STAT_PARAMETERS, statRows[REPET_STAT_CV].Value);
    if (statTable != nullptr) statTable->Refresh(1, 1);
}
