/*
 * Builds the column tables for run lists and their statistics, fills the statistics rows, and
 * carries the print, prompt and leave helpers of the quality-control screens. Both tables take
 * their parameters from one shared list, so the columns of the two line up, and each column finds
 * its value by an offset into the bound record. The print helper hands its lot over through the
 * shared WorkingQcFile pointer, which stays set after the job, so a caller with a temporary lot
 * has to clear it.
 */
#include "qc/QcScreenParts.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "data/Globals.h"
#include "data/ParamValue.h"
#include "data/RunStatistics.h"
#include "data/WorkingQcFile.h"
#include "forms/FieldRows.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/FieldTableCheck.h"
#include "forms/TableOnFirstUse.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegThing.h"
#include "reports/PrintReportManager.h"
#include "reports/AnalysisLayouts.h"
#include "forms/dialogs/Prompts.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

// Only the total size and the place of Values are compared here. The table also reads the include
// mark and the date through Head, so a change to either record's head must be made in both.
static_assert(sizeof(QcItem) == sizeof(RepeatabilityRecord) &&
                  offsetof(QcItem, Values) == offsetof(RepeatabilityRecord, Values),
              "one column table serves both run records");

namespace {

// A bit per statistics row: 1 << 2 is 4, the third row, CV%.
constexpr uint16_t CV_ROW_MASK = 4;
constexpr size_t STATS_NAME_LENGTH = 6;

// The screens' order; PCT and PDW (the research parameters) come 14th and 15th.
constexpr uint8_t ScreenOrder[MODEL_PARAM_COUNT] = {
    PARAM_WBC,  PARAM_RBC,     PARAM_HGB,     PARAM_HCT,     PARAM_PLT, PARAM_MCV, PARAM_MPV, PARAM_RDW, PARAM_MCH,
    PARAM_MCHC, PARAM_LYM_PCT, PARAM_MON_PCT, PARAM_GRA_PCT, PARAM_PCT, PARAM_PDW, PARAM_LYM, PARAM_MON, PARAM_GRA};

// The values show in the form font, whose 8-pixel pages fit the table's lines; the default chain
// sets its 8-pixel glyphs lower and the lines would cut them in half.
constexpr uint8_t VALUE_FONT = 3;

// The offset steps by whole ParamValue entries, so parameter 3 is read three entries past the
// start of Values. The command field carries the parameter index along with the column.
FieldDescriptor ResultColumn(unsigned parameter) {
    return FieldDescriptor{
        .kind = FIELD_TEXT,
        .dataType = VALUE_RESULT,
        .recordOffset = static_cast<int32_t>(offsetof(QcItem, Values) + parameter * sizeof(ParamValue)),
        .bindSize = sizeof(ParamValue),
        .labelText = ParameterLabelText(parameter),
        .font = VALUE_FONT,
        .command = static_cast<uint16_t>(parameter)};
}

// Same layout as ResultColumn, but a statistics row holds plain floats, so the step is
// sizeof(float).
FieldDescriptor StatsColumn(unsigned parameter) {
    return FieldDescriptor{
        .kind = FIELD_TEXT,
        .dataType = VALUE_PARAM,
        .recordOffset = static_cast<int32_t>(offsetof(QcStatsRow, Value) + parameter * sizeof(float)),
        .bindSize = sizeof(float),
        .labelText = ParameterLabelText(parameter),
        .font = VALUE_FONT,
        .command = static_cast<uint16_t>(parameter)};
}

// A macro because the entries are spliced into a braced list, with the column function as its
// argument. IfSet and EndIf must keep enclosing exactly entries 13 and 14 of ScreenOrder, the two
// research parameters.
#define PARAMETER_COLUMNS(column)                                                                              \
    column(ScreenOrder[0]), column(ScreenOrder[1]), column(ScreenOrder[2]), column(ScreenOrder[3]),            \
        column(ScreenOrder[4]), column(ScreenOrder[5]), column(ScreenOrder[6]), column(ScreenOrder[7]),        \
        column(ScreenOrder[8]), column(ScreenOrder[9]), column(ScreenOrder[10]), column(ScreenOrder[11]),      \
        column(ScreenOrder[12]), IfSet(SetupData.Ident.Ruo), column(ScreenOrder[13]), column(ScreenOrder[14]), \
        EndIf(), column(ScreenOrder[15]), column(ScreenOrder[16]), column(ScreenOrder[17])

// The terminator's command field carries the row mask; 0 leaves no row out of the unit conversion.
FieldDescriptor TableEnd(uint16_t rawRows) {
    FieldDescriptor end = FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL);
    end.command = rawRows;
    return end;
}

std::vector<FieldDescriptor> ResultColumnRows() {
    return {
        {FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, QcItem, Head.Included), .format = "-4s", .length = 4},
        PARAMETER_COLUMNS(ResultColumn),
        {FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, QcItem, Head.Date), .labelText = TEXT_DATE, .format = "5s"},
        {FIELD_BIND(FIELD_TEXT, VALUE_TIME, QcItem, Head.Date), .labelText = TEXT_HOUR, .format = "5s"},
        TableEnd(0),
    };
}

std::vector<FieldDescriptor> StatsColumnRows() {
    return {
        {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, QcStatsRow, Name), .labelText = TEXT_STAT, .format = "-5s"},
        PARAMETER_COLUMNS(StatsColumn),
        TableEnd(CV_ROW_MASK),
    };
}

}  // namespace

// PrintedParameterOrder and ShortParameterLabels run in parallel: the position at which the
// parameter is found is the position of its label.
int16_t ParameterLabelText(unsigned parameter) {
    for (unsigned i = 0; i < PRINTED_PARAMETER_COUNT; ++i)
        if (PrintedParameterOrder[i] == parameter) return ShortParameterLabels[i];
    return NO_TEXT;
}

FieldDescriptor* RunResultColumns() { return RowsOnFirstUse<ResultColumnRows>().data(); }
FieldDescriptor* RunStatsColumns() { return RowsOnFirstUse<StatsColumnRows>().data(); }

void NameStatsRows(QcStatsRow* rows) {
    const int16_t names[STATS_ROW_COUNT] = {TEXT_MEAN, TEXT_STDV, TEXT_CV};
    for (unsigned r = 0; r < STATS_ROW_COUNT; ++r) {
        // Clearing the whole row also leaves zeros behind a name shorter than six characters. A
        // longer name is cut at six, and a missing text leaves the name empty.
        std::memset(&rows[r], 0, sizeof rows[r]);
        const char16_t* name = TextByIdOrBase(names[r]);
        for (size_t i = 0; name != nullptr && i < STATS_NAME_LENGTH && name[i] != 0; ++i) rows[r].Name[i] = name[i];
    }
}

void ShowRunStatistics(BaseSpreadEditor& table, QcStatsRow* rows, const RunStatistics& statistics) {
    NameStatsRows(rows);
    // The rows may have more slots than the statistics have parameters; the slots beyond
    // MODEL_PARAM_COUNT are set to zero without reading past the statistics arrays.
    for (unsigned p = 0; p < PARAM_SLOT_COUNT; ++p) {
        rows[0].Value[p] = p < MODEL_PARAM_COUNT ? statistics.Mean[p] : 0.0f;
        rows[1].Value[p] = p < MODEL_PARAM_COUNT ? statistics.Stdv[p] : 0.0f;
        rows[2].Value[p] = p < MODEL_PARAM_COUNT ? statistics.Cv[p] : 0.0f;
    }
    table.Refresh(1, 0);
    char title[8];
    // The remainder keeps the title at three digits: 7 runs give " 007" and 1000 runs give " 000".
    // With the ending zero that is five bytes of the eight.
    std::snprintf(title, sizeof title, " %03u", static_cast<unsigned>(statistics.Included % 1000));
    table.SetTitle(title);
}

namespace {
const FieldTableRegistration RunResultRegistration("RunResultColumns", RowsOnFirstUse<ResultColumnRows>,
                                                   sizeof(QcItem));
const FieldTableRegistration RunStatsRegistration("RunStatsColumns", RowsOnFirstUse<StatsColumnRows>,
                                                  sizeof(QcStatsRow));
}  // namespace

// The notice is posted, not handled on the spot, so the parent gets it from the queue later.
// Without a queue, a screen or a parent nothing is sent.
void HandLeaveBack(PegThing* screen, const PegMessageRecord& leave) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (queue == nullptr || screen == nullptr || screen->Parent() == nullptr) return;
    PegMessageRecord closed(MSG_FORM_CLOSED, screen->Parent(), WID_NAVIG);
    closed.data[0] = leave.data[0];
    queue->Post(closed);
}

void PrintQcJob(const ReportRequest& request, QcFile* file) {
    // This test must come before WorkingQcFile changes, or a job already running would go on with
    // another lot.
    if (PrintReportManager::IsJobRunning()) return;
    if (file != nullptr) WorkingQcFile = file;
    // StartJob gets a copy, so the constant request templates of the screens stay as they are.
    ReportRequest copy = request;
    auto* job = new PrintReportManager;
    job->StartJob(copy);
    job->PrintAllPages();
    delete job;
}

int32_t AskWithText(FieldDescriptor* table, int16_t text) {
    // The text has to be in place before ShowPrompt, which returns only with the answer.
    SetMessageText(TextById(text));
    return ShowPrompt(table);
}
