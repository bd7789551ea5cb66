#include "reports/PrintCaliReport.h"

#include <cstring>
#include <vector>

#include "data/CalibrationSelection.h"
#include "data/Globals.h"
#include "data/Memory.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "reports/CalibrationReportRows.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace report_rows;

uint32_t CaliStateFlag = 0;
uint32_t CaliManualFlag = 0;
uint32_t CaliIncludedRuns = 0;

namespace {

// WBC, RBC, HGB, HCT and PLT: the labels of the coefficients and the table headings.
constexpr int16_t CalibratedLabels[CALIBRATION_PARAM_COUNT] = {TEXT_WBC, TEXT_RBC, TEXT_HGB, TEXT_HCT, TEXT_PLT};

constexpr std::size_t LOT_NAME_LENGTH = 10;
constexpr std::size_t STAT_NAME_LENGTH = 6;

// Both colour-role swaps; the heading line is shown.
constexpr uint32_t LOT_TABLE_OPTIONS = 0x30000;
// Both colour-role swaps, no SEL button, no heading line.
constexpr uint32_t RUN_TABLE_OPTIONS = 0x630000;
// Both colour-role swaps, no heading line.
constexpr uint32_t STAT_TABLE_OPTIONS = 0x430000;

// Raw-unit rows: CV% alone when the COEF row is not shown, else COEF and CV%.
constexpr uint16_t RAW_ROWS_APPLIED = 0x4;
constexpr uint16_t RAW_ROWS_IN_PROGRESS = 0x9;

constexpr int ROW_HEIGHT = 12;

void WriteTitleBlock(std::vector<FieldDescriptor>& rows, int16_t title) {
    rows.push_back(Group(6, 1, 462, 51));
    rows.push_back(Label(title, 23, 4, 2, CELLS));
    rows.push_back(Label(TEXT_PRINTED_ON, 12, 18, 40, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_DATE, ClockCopy)}, nullptr, 108, 40, PIXELS));
    rows.push_back(
        Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TIME_SECONDS, ClockCopy)}, nullptr, 174, 40, PIXELS));
    rows.push_back(Label(TEXT_BY, 2, 264, 40, PIXELS));
    rows.push_back(
        Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_TEXT, Instrument.Operator)}, "10s", 294, 40, PIXELS));
    rows.push_back(Label(TEXT_SERIAL_NUMBER, 14, 264, 12, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STRING, PrintableSerial)}, "13s", 372, 12, PIXELS));
    rows.push_back(Label(TEXT_SOFT_VERSION, 12, 264, 26, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftVersion)}, "-10s", 372, 26, PIXELS));
    rows.push_back(Value(FieldDescriptor{FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftRelease)}, "-4s", 408, 26, PIXELS));
    rows.push_back(EndGroup());
}

std::vector<FieldDescriptor> MakeHeader() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(IfSet(CaliStateFlag));
    WriteTitleBlock(rows, TEXT_CALIBRATION_REPORT);
    rows.push_back(EndIf());
    rows.push_back(IfSet(CaliStateFlag, true));
    WriteTitleBlock(rows, TEXT_CALIBRATION_IN_PROGRESS);
    rows.push_back(EndIf());

    rows.push_back(Label(TEXT_CALIBRATED_ON, 8, 4, 8, CELLS));
    rows.push_back(
        Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_DATE, CalibrationRecord, Date)}, nullptr, 19, 8, CELLS));
    rows.push_back(Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TIME_SECONDS, CalibrationRecord, Date)}, nullptr,
                         30, 8, CELLS));
    rows.push_back(Label(TEXT_BY, 2, 45, 8, CELLS));
    rows.push_back(
        Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Operator)}, "20s", 50, 8, CELLS));

    rows.push_back(Label(TEXT_COEFFICIENTS, 14, 4, 10, CELLS));
    float* coefficients = SetupData.Coefficients.CalibrationCoefficients;
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        FieldDescriptor row{FIELD_AT(FIELD_TEXT, VALUE_FLOAT, coefficients[k])};
        rows.push_back(Labelled(row, CalibratedLabels[k], "-5.3f", static_cast<uint16_t>(19 + 12 * k), 10, CELLS));
    }

    rows.push_back(Labelled(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Lot.Lot)}, TEXT_LOT,
                            "-15s", 4, 14, CELLS));
    rows.push_back(Label(TEXT_CREATED_ON, 10, 4, 16, CELLS));
    rows.push_back(Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_DATE, CalibrationRecord, Lot.Date)}, nullptr, 19,
                         16, CELLS));
    rows.push_back(Label(TEXT_BY, 2, 30, 16, CELLS));
    rows.push_back(Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Lot.Operator)}, "-10s",
                         34, 16, CELLS));
    rows.push_back(Label(TEXT_EXPIRY, 6, 4, 18, CELLS));
    rows.push_back(Value(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_DATE, CalibrationRecord, Lot.Expiry)}, nullptr,
                         19, 18, CELLS));

    rows.push_back(IfSet(CaliManualFlag));
    rows.push_back(Label(TEXT_MANUAL, 1, 41, 8, CELLS));
    rows.push_back(EndIf());
    rows.push_back(FIELD_TERMINATOR(1, 1, 40, 22, COLORS_NORMAL));
    return rows;
}

std::vector<FieldDescriptor> MakeLotColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(
        FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CaliLotRow, Name), .labelText = TEXT_STAT, .format = "10s"});
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        FieldDescriptor row = ForParameter(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_PARAM, CaliLotRow, Value[0])},
                                           k, CalibratedLabels[k]);
        row.recordOffset += static_cast<int32_t>(k * sizeof(float));
        rows.push_back(row);
    }
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return rows;
}

std::vector<FieldDescriptor> MakeRunColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, CalibrationRun, Head.Included),
                                   .labelText = NO_TEXT, .format = "4s"});
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        FieldDescriptor row = ForParameter(
            FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_RESULT, CalibrationRun, Values[0])}, k, CalibratedLabels[k]);
        row.recordOffset += static_cast<int32_t>(k * sizeof(ParamValue));
        rows.push_back(row);
    }
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return rows;
}

std::vector<FieldDescriptor> MakeStatColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(
        FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CaliStatRow, Name), .labelText = TEXT_STAT, .format = "5s"});
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        FieldDescriptor row = ForParameter(FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_PARAM, CaliStatRow, Value[0])},
                                           k, CalibratedLabels[k]);
        row.recordOffset += static_cast<int32_t>(k * sizeof(float));
        rows.push_back(row);
    }
    rows.push_back(FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL));
    return rows;
}

std::vector<FieldDescriptor> HeaderRows = MakeHeader();
std::vector<FieldDescriptor> LotColumnRows = MakeLotColumns();
std::vector<FieldDescriptor> RunColumnRows = MakeRunColumns();
std::vector<FieldDescriptor> StatColumnRows = MakeStatColumns();

// The runs a record holds: its count, held to the room of the record.
std::size_t RunsOf(const CalibrationRecord& record) {
    return record.RunCount < MAX_CALIBRATION_RUNS ? record.RunCount : MAX_CALIBRATION_RUNS;
}

}  // namespace

FieldDescriptor* CaliReportHeader() { return HeaderRows.data(); }
FieldDescriptor* CaliLotColumns() { return LotColumnRows.data(); }
FieldDescriptor* CaliRunColumns() { return RunColumnRows.data(); }
FieldDescriptor* CaliStatColumns() { return StatColumnRows.data(); }
std::size_t CaliReportHeaderRows() { return HeaderRows.size(); }

PrintCaliReport::PrintCaliReport(const ReportRequest& source) : PrintReport(source) {}

PrintCaliReport::~PrintCaliReport() {
    FreeAndClear(statRows);
    FreeAndClear(lotRows);
}

std::uint32_t PrintCaliReport::GetPageCount() { return 1; }

PegWindow* PrintCaliReport::BuildPage(std::uint32_t) {
    PegWindow* page = CreatePrintPage(pageRect);
    pageWindow = page;
    record = &Calibration;
    FreeAndClear(statRows);
    FreeAndClear(lotRows);
    statRows = static_cast<CaliStatRow*>(AllocateBlock(sizeof(CaliStatRow) * CALI_STAT_ROWS));
    lotRows = static_cast<CaliLotRow*>(AllocateBlock(sizeof(CaliLotRow) * 2));
    std::memset(statRows, 0, sizeof(CaliStatRow) * CALI_STAT_ROWS);
    std::memset(lotRows, 0, sizeof(CaliLotRow) * 2);

    const std::size_t runs = RunsOf(*record);
    CaliManualFlag = (record->State == 1 && record->RunCount == 0) ? 1 : 0;
    CaliStateFlag = record->State;

    PegRectangle empty;
    header = new Editor(&empty, CaliReportHeader(), record, 0);
    page->AddChild(header, true);
    int bottom = header->ClientRect().bottom;

    CopyCut(lotRows[0].Name, LOT_NAME_LENGTH, TextByIdOrBase(TEXT_TARGETS));
    CopyCut(lotRows[1].Name, LOT_NAME_LENGTH, TextByIdOrBase(TEXT_LIMITS));
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        lotRows[0].Value[k] = record->Lot.Target[k];
        lotRows[1].Value[k] = record->Lot.Limit[k];
    }
    lotTable = new BaseSpreadEditor(PegRectangle(28, bottom, 470, bottom + 50), CaliLotColumns(), sizeof(CaliLotRow), 2,
                                    lotRows, 1, 0, 0, LOT_TABLE_OPTIONS);
    lotTable->HideBackground();
    page->AddChild(lotTable, false);
    lotTable->Refresh(1, 1);
    bottom = lotTable->ClientRect().bottom;

    const int runHeight = ROW_HEIGHT * (static_cast<int>(runs) + 1);
    runTable = new BaseSpreadEditor(PegRectangle(46, bottom, 470, bottom + runHeight), CaliRunColumns(),
                                    sizeof(CalibrationRun), static_cast<int32_t>(runs), record->Runs, 1, 1, 0,
                                    RUN_TABLE_OPTIONS);
    runTable->HideBackground();
    page->AddChild(runTable, false);
    runTable->Refresh(0, 1);
    bottom = runTable->ClientRect().bottom;

    CopyCut(statRows[CALI_STAT_COEF].Name, STAT_NAME_LENGTH, TextByIdOrBase(TEXT_COEF));
    CopyCut(statRows[CALI_STAT_MEAN].Name, STAT_NAME_LENGTH, TextByIdOrBase(TEXT_MEAN));
    CopyCut(statRows[CALI_STAT_STDV].Name, STAT_NAME_LENGTH, TextByIdOrBase(TEXT_STDV));
    CopyCut(statRows[CALI_STAT_CV].Name, STAT_NAME_LENGTH, TextByIdOrBase(TEXT_CV));
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k)
        statRows[CALI_STAT_COEF].Value[k] = SetupData.Coefficients.CalibrationCoefficients[k];

    // Applied coefficients are not shown again as COEF: the table then starts at MEAN.
    const bool applied = record->State == 1;
    FieldDescriptor& end = CaliStatColumns()[CALIBRATION_PARAM_COUNT + 1];
    end.command = applied ? RAW_ROWS_APPLIED : RAW_ROWS_IN_PROGRESS;
    CaliStatRow* shown = applied ? &statRows[CALI_STAT_MEAN] : statRows;
    const int32_t shownRows = applied ? 3 : 4;
    statTable = new BaseSpreadEditor(PegRectangle(46, bottom, 470, bottom + 80), CaliStatColumns(), sizeof(CaliStatRow),
                                     shownRows, shown, 1, 0, 0, STAT_TABLE_OPTIONS);
    statTable->HideBackground();
    page->AddChild(statTable, false);

    ComputeCalibrationStats();
    return page;
}

void PrintCaliReport::ComputeCalibrationStats() {
    if (record == nullptr || statRows == nullptr) return;
    CaliIncludedRuns = ::ComputeCalibrationStats(*record, SetupData.Coefficients.CalibrationCoefficients,
                                                 CalibrationSelection, statRows);
    if (statTable != nullptr) statTable->Refresh(1, 1);
}
