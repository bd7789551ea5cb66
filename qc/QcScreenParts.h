#pragma once
// What the quality-control and repeatability screens share: the parameter labels, the two
// column tables of a run list and of its MEAN, STDV and CV% rows, their boxes and pop-up rows,
// and the answer to the navigation bar's leave notice.

#include <cstdint>

class PegThing;

#include "data/RunRecords.h"
#include "forms/FieldRows.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegMessageRecord.h"
#include "reports/QcLayouts.h"

// A MEAN, STDV or CV% row: the name and one value per parameter index (STANDARD units).
using QcStatsRow = ParamStatRow;
using RepeatabilityStatsRow = ParamStatRow;
inline constexpr unsigned STATS_ROW_COUNT = 3;

// The label text ("WBC " ...) of a parameter index, or NO_TEXT beyond the 18 parameters.
int16_t ParameterLabelText(unsigned parameter);

// The run tables: the include mark, the parameters (PCT and PDW only under RUO), DATE and
// HOUR. Bound to a QcItem; a RepeatabilityRecord has the same layout. Both tables are built on
// their first use.
FieldDescriptor* RunResultColumns();
// The statistics tables: the row name, then the same parameters; CV% (the third row) is not
// converted to the unit system.
FieldDescriptor* RunStatsColumns();

// Writes "MEAN", "STDV" and "CV%" into the rows and clears their values.
void NameStatsRows(QcStatsRow* rows);
// The three rows from statistics computed over the runs, shown again in their table, whose
// title becomes the number of runs that took part, " %03d".
struct RunStatistics;
class BaseSpreadEditor;
void ShowRunStatistics(BaseSpreadEditor& table, QcStatsRow* rows, const RunStatistics& statistics);

// Hands the bar's button back: MSG_FORM_CLOSED to the screen's parent with the leave notice's
// signal, so that the bar carries the button out.
void HandLeaveBack(PegThing* screen, const PegMessageRecord& leave);

// Runs one print job of the request, with the QC printouts reading file (left as it is when
// null); nothing when a job runs already, since the preview's modal run keeps dispatching.
struct QcFile;
struct ReportRequest;
void PrintQcJob(const ReportRequest& request, QcFile* file);

// Shows the box of the table with a message text in MessageBuffer; returns its answer.
int32_t AskWithText(FieldDescriptor* table, int16_t text);
