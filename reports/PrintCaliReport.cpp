/*
 * Lays out the calibration printout as four blocks down one page: a header form, the lot table,
 * the run table and the statistics table, with each table starting at the bottom edge of the block
 * above it. The descriptor tables are built on first use and kept, so what differs between
 * printouts goes through the global flags, the row arrays and the mask in the statistics
 * terminator. BuildPage therefore sets these before it creates the forms that use them. The
 * statistics are computed last, once their table exists to be refreshed.
 */
#include "reports/PrintCaliReport.h"

#include <cstring>
#include <vector>

#include "data/CalibrationSelection.h"
#include "data/Globals.h"
#include "data/Memory.h"
#include "data/WideText.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/TableOnFirstUse.h"
#include "reports/PageHeader.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

// The header table refers to this flag and the next in its conditions, so BuildPage must set both
// before it creates the header form.
uint32_t CaliStateFlag = 0;
uint32_t CaliManualFlag = 0;
uint32_t CaliIncludedRuns = 0;

namespace {

// WBC, RBC, HGB, HCT and PLT: the labels of the coefficients and the table headings.
constexpr int16_t CalibratedLabels[CALIBRATION_PARAM_COUNT] = {TEXT_WBC, TEXT_RBC, TEXT_HGB, TEXT_HCT, TEXT_PLT};

// Both name lengths leave out the terminating zero, so the copies pass the length plus one. For
// the lot that is 11, which fits the 12 characters of CaliLotRow::Name.
constexpr std::size_t LOT_NAME_LENGTH = 10;
constexpr std::size_t STAT_NAME_LENGTH = 6;

// The heading line is shown over the lot; the runs and the statistics go without it.
constexpr uint32_t LOT_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS;
constexpr uint32_t RUN_TABLE_OPTIONS =
    TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_SEL_BUTTON | TABLE_NO_HEADERS;
constexpr uint32_t STAT_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_HEADERS;

// Raw-unit rows: CV% alone when the COEF row is not shown, else COEF and CV%.
constexpr uint16_t RAW_ROWS_APPLIED = 0x4;
// A mask bit counts rows as the table shows them, not as statRows holds them. Starting at MEAN, CV
// is row 2, which gives 0x4. Starting at COEF, COEF is row 0 and CV row 3, which gives 0x1 + 0x8 =
// 0x9. A change to the shown rows needs a change to both masks.
constexpr uint16_t RAW_ROWS_IN_PROGRESS = 0x9;

constexpr int ROW_HEIGHT = 12;

// A value of the page in the 8-pixel font, no wider than its member.
FieldDescriptor PrintedValue(FieldRow row) { return row.Font(PAGE_VALUE_FONT).FitToMember(); }
// A value after its label, the value in the 8-pixel font, no wider than its member.
FieldDescriptor PrintedLabelled(FieldRow row) { return row.ValueFont(PAGE_VALUE_FONT).FitToMember(); }

// The caller of WritePageHeader closes the group, so the end is added here, inside the condition
// that MakeHeader puts around the block.
void WriteTitleBlock(std::vector<FieldDescriptor>& rows, int16_t title) {
    WritePageHeader(rows, PageShape::PORTRAIT, Label(Cell(4, 2), title, 23));
    rows.push_back(EndGroup());
}

// Holds both titles under opposite conditions on the same flag, so that one kept table serves an
// applied calibration and one in progress. The rows after them are common to both.
std::vector<FieldDescriptor> MakeHeader() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(IfSet(CaliStateFlag));
    WriteTitleBlock(rows, TEXT_CALIBRATION_REPORT);
    rows.push_back(EndIf());
    rows.push_back(IfClear(CaliStateFlag));
    WriteTitleBlock(rows, TEXT_CALIBRATION_IN_PROGRESS);
    rows.push_back(EndIf());

    rows.push_back(Label(Cell(4, 8), TEXT_CALIBRATED_ON, 8));
    rows.push_back(
        PrintedValue(Value(Cell(19, 8), {FIELD_BIND(FIELD_TEXT, VALUE_DATE, CalibrationRecord, Date)}, nullptr)
                         .Length(DATE_LENGTH)));
    rows.push_back(PrintedValue(
        Value(Cell(30, 8), {FIELD_BIND(FIELD_TEXT, VALUE_TIME_SECONDS, CalibrationRecord, Date)}, nullptr)));
    rows.push_back(Label(Cell(45, 8), TEXT_BY, 2));
    rows.push_back(
        PrintedValue(Value(Cell(50, 8), {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Operator)}, "20s")));

    rows.push_back(Label(Cell(4, 10), TEXT_COEFFICIENTS, 14));
    // The coefficients come from the setup data, not from the record the form is bound to, so the
    // page shows those in use when it is printed.
    float* coefficients = SetupData.Coefficients.CalibrationCoefficients;
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        // The coefficients stand 12 cells apart: WBC at 19, RBC at 31 and so on to PLT at 67.
        const auto x = static_cast<uint16_t>(19 + 12 * k);
        rows.push_back(PrintedLabelled(
            Labelled(Cell(x, 10), {FIELD_AT(FIELD_TEXT, VALUE_FLOAT, coefficients[k])}, CalibratedLabels[k], "-5.3f")));
    }

    rows.push_back(PrintedLabelled(
        Labelled(Cell(4, 14), {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Lot.Lot)}, TEXT_LOT, "-15s")));
    rows.push_back(Label(Cell(4, 16), TEXT_CREATED_ON, 10));
    rows.push_back(
        PrintedValue(Value(Cell(19, 16), {FIELD_BIND(FIELD_TEXT, VALUE_DATE, CalibrationRecord, Lot.Date)}, nullptr)
                         .Length(DATE_LENGTH)));
    rows.push_back(Label(Cell(30, 16), TEXT_BY, 2));
    rows.push_back(PrintedValue(
        Value(Cell(34, 16), {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CalibrationRecord, Lot.Operator)}, "-10s")));
    rows.push_back(Label(Cell(4, 18), TEXT_EXPIRY, 6));
    rows.push_back(
        PrintedValue(Value(Cell(19, 18), {FIELD_BIND(FIELD_TEXT, VALUE_DATE, CalibrationRecord, Lot.Expiry)}, nullptr)
                         .Length(DATE_LENGTH)));

    rows.push_back(IfSet(CaliManualFlag));
    rows.push_back(Label(Cell(41, 8), TEXT_MANUAL, 1));
    rows.push_back(EndIf());
    rows.push_back(FormEnd(1, 1, 40, 22));
    return rows;
}

// The binding names element 0 of Value, and Element(k) moves the column on to the value of
// parameter k. The run and statistics columns are made the same way, so the three tables list the
// parameters in the same order.
std::vector<FieldDescriptor> MakeLotColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CaliLotRow, Name)}, TEXT_STAT, "10s"));
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_PARAM, CaliLotRow, Value[0])}, CalibratedLabels[k], nullptr)
                           .Element(k)
                           .Parameter(k));
    }
    rows.push_back(ColumnsEnd());
    return rows;
}

std::vector<FieldDescriptor> MakeRunColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, CalibrationRun, Head.Included)}, NO_TEXT, "4s"));
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        rows.push_back(
            Column({FIELD_BIND(FIELD_TEXT, VALUE_RESULT, CalibrationRun, Values[0])}, CalibratedLabels[k], nullptr)
                .Element(k)
                .Parameter(k));
    }
    rows.push_back(ColumnsEnd());
    return rows;
}

// The order matters to BuildPage, which finds the terminator by its index: one name column, then
// one column for each parameter. A further column here would need that index changed too.
std::vector<FieldDescriptor> MakeStatColumns() {
    std::vector<FieldDescriptor> rows;
    rows.push_back(Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, CaliStatRow, Name)}, TEXT_STAT, "5s"));
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        rows.push_back(
            Column({FIELD_BIND(FIELD_TEXT, VALUE_PARAM, CaliStatRow, Value[0])}, CalibratedLabels[k], nullptr)
                .Element(k)
                .Parameter(k));
    }
    rows.push_back(ColumnsEnd());
    return rows;
}

// The runs a record holds: its count, held to the room of the record.
std::size_t RunsOf(const CalibrationRecord& record) {
    return record.RunCount < MAX_CALIBRATION_RUNS ? record.RunCount : MAX_CALIBRATION_RUNS;
}

}  // namespace

// Repeated calls of an accessor give the same rows, so a change made through the returned pointer
// is still there at the next call. BuildPage depends on this for the statistics terminator.
FieldDescriptor* CaliReportHeader() { return RowsOnFirstUse<MakeHeader>().data(); }
FieldDescriptor* CaliLotColumns() { return RowsOnFirstUse<MakeLotColumns>().data(); }
FieldDescriptor* CaliRunColumns() { return RowsOnFirstUse<MakeRunColumns>().data(); }
FieldDescriptor* CaliStatColumns() { return RowsOnFirstUse<MakeStatColumns>().data(); }
std::size_t CaliReportHeaderRows() { return RowsOnFirstUse<MakeHeader>().size(); }

PrintCaliReport::PrintCaliReport(const ReportRequest& source) : PrintReport(source) {}

// The two row arrays belong to the report, while the forms that show them have been added to the
// page.
PrintCaliReport::~PrintCaliReport() {
    FreeAndClear(statRows);
    FreeAndClear(lotRows);
}

std::uint32_t PrintCaliReport::GetPageCount() { return 1; }

PegWindow* PrintCaliReport::BuildPage(std::uint32_t) {
    PegWindow* page = CreatePrintPage(pageRect);
    pageWindow = page;
    // The page works on the shared record itself, not on a copy: the run table is given the
    // record's own Runs array.
    record = &Calibration;
    // Building the page again replaces the row arrays of the previous build. On the first build
    // both pointers are still null.
    FreeAndClear(statRows);
    FreeAndClear(lotRows);
    statRows = static_cast<CaliStatRow*>(AllocateBlock(sizeof(CaliStatRow) * CALI_STAT_ROWS));
    lotRows = static_cast<CaliLotRow*>(AllocateBlock(sizeof(CaliLotRow) * 2));
    std::memset(statRows, 0, sizeof(CaliStatRow) * CALI_STAT_ROWS);
    std::memset(lotRows, 0, sizeof(CaliLotRow) * 2);

    const std::size_t runs = RunsOf(*record);
    // State 1 with no runs means coefficients set by hand, and puts the manual mark beside the
    // date. State 1 with 6 runs gives 0, and so does a state other than 1, whatever the count.
    CaliManualFlag = (record->State == 1 && record->RunCount == 0) ? 1 : 0;
    CaliStateFlag = record->State;

    PegRectangle empty;
    // The rectangle passed in does not say where the header ends, so the bottom edge is read from
    // the form once it has been added to the page.
    header = new Editor(&empty, CaliReportHeader(), record, 0);
    page->AddChild(header, true);
    int bottom = header->ClientRect().bottom;

    CopyWideText(lotRows[0].Name, LOT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_TARGETS));
    CopyWideText(lotRows[1].Name, LOT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_LIMITS));
    // The record keeps targets and limits as two arrays indexed by parameter. The table needs them
    // as rows, so row 0 takes the targets and row 1 the limits.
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

    // There is room for one line more than the runs: 3 runs give 12 * 4 = 48 pixels, and a record
    // without runs still gives a table 12 pixels high.
    const int runHeight = ROW_HEIGHT * (static_cast<int>(runs) + 1);
    runTable = new BaseSpreadEditor(PegRectangle(46, bottom, 470, bottom + runHeight), CaliRunColumns(),
                                    sizeof(CalibrationRun), static_cast<int32_t>(runs), record->Runs, 1, 1, 0,
                                    RUN_TABLE_OPTIONS);
    runTable->HideBackground();
    page->AddChild(runTable, false);
    runTable->Refresh(0, 1);
    bottom = runTable->ClientRect().bottom;

    CopyWideText(statRows[CALI_STAT_COEF].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_COEF));
    CopyWideText(statRows[CALI_STAT_MEAN].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_MEAN));
    CopyWideText(statRows[CALI_STAT_STDV].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_STDV));
    CopyWideText(statRows[CALI_STAT_CV].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_CV));
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k)
        statRows[CALI_STAT_COEF].Value[k] = SetupData.Coefficients.CalibrationCoefficients[k];

    // Applied coefficients are not shown again as COEF: the table then starts at MEAN.
    const bool applied = record->State == 1;
    // The terminator follows the name column and the parameter columns, so with five parameters it
    // is at index 1 + 5 = 6. The table is kept between printouts, so the mask must be written at
    // each build and before the table is created; otherwise the mask of the previous printout
    // would still be in force.
    FieldDescriptor& end = CaliStatColumns()[CALIBRATION_PARAM_COUNT + 1];
    end.command = applied ? RAW_ROWS_APPLIED : RAW_ROWS_IN_PROGRESS;
    // Moving the start one row on leaves COEF out and shows MEAN, STDV and CV. This needs COEF to
    // stand directly before MEAN in statRows, with the other two following.
    CaliStatRow* shown = applied ? &statRows[CALI_STAT_MEAN] : statRows;
    const int32_t shownRows = applied ? 3 : 4;
    statTable = new BaseSpreadEditor(PegRectangle(46, bottom, 470, bottom + 80), CaliStatColumns(), sizeof(CaliStatRow),
                                     shownRows, shown, 1, 0, 0, STAT_TABLE_OPTIONS);
    statTable->HideBackground();
    page->AddChild(statTable, false);

    // Up to here the statistics rows hold just their names and the COEF values.
    ComputeCalibrationStats();
    return page;
}

// Does nothing until BuildPage has set the record and the rows. The leading :: calls the free
// function of the same name, as the plain name would find this method. It is given statRows from
// its start, even when the table shows the rows from MEAN on. The refresh is needed because the
// table was created before the numbers were there.
void PrintCaliReport::ComputeCalibrationStats() {
    if (record == nullptr || statRows == nullptr) return;
    CaliIncludedRuns = ::ComputeCalibrationStats(*record, SetupData.Coefficients.CalibrationCoefficients,
                                                 CalibrationSelection, statRows);
    if (statTable != nullptr) statTable->Refresh(1, 1);
}
