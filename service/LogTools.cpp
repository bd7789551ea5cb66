/*
 * Runs the tools pop-up of a log screen and prints the lines chosen in it. HandleCommand is the
 * way in: TOOLS starts selection_ afresh and opens the pop-up on it, and PRINT turns what the user
 * left there into list indices for a report. The list's length comes in with each command, so a
 * list that has grown or shrunk is checked at its present size.
 */
#include "service/LogTools.h"

#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegMessageRecord.h"
#include "kit/PegThing.h"
#include "reports/PrintLogReport.h"
#include "reports/PrintReportManager.h"
#include "reports/ReportTypes.h"
#include "results/ArchiveCommands.h"
#include "texts/TextIds.h"

// The LOG_TOOLS row constants count from 0 with the group included: NB PAGES is 2, the range
// button 3, FROM 4 and TO 5. Reordering rows here means changing those constants.
FieldDescriptor LogToolsTable[] = {
    Group(Cell(5, 7), 30, 11, TEXT_SELECTION),
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, PrintSelection, selectAll), .x = 7, .y = 9, .labelText = TEXT_ALL},
    {FIELD_BIND(FIELD_TEXT, VALUE_UINT16, PrintSelection, pages), .x = 18, .y = 9, .labelWidth = 10,
     .labelText = TEXT_NB_PAGES, .format = "2d"},
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, PrintSelection, selectRange), .x = 7, .y = 11, .labelText = TEXT_DAY},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, PrintSelection, from), .x = 7, .y = 14, .labelWidth = 4,
     .labelText = TEXT_FROM, .format = "03d", .min = 1, .max = 999},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, PrintSelection, to), .x = 20, .y = 14, .labelWidth = 2, .labelText = TEXT_TO,
     .format = "03d", .min = 1, .max = 999},
    EndGroup(),
    Button(Cell(7, 20), TEXT_PRINT, MSG_PRINT, 12),
    Button(Cell(21, 20), TEXT_SAVE, MSG_SAVE, 12),
    Button(Cell(14, 25), TEXT_EXIT, PM_CLOSE, 12),
    FIELD_TERMINATOR(3, 5, 34, 24, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration LogToolsRegistration("LogToolsTable", LogToolsTable, sizeof(PrintSelection));
}  // namespace

LogPrintTools::LogPrintTools(int16_t rangeLabel, std::uint32_t kind) : table_(LogToolsTable), kind_(kind) {
    table_.Row(LOG_TOOLS_RANGE_ROW).labelText = rangeLabel;
}

bool LogPrintTools::HandleCommand(const PegMessageRecord& message, PegThing* screen, std::uint32_t count,
                                  std::int32_t currentRow) {
    switch (message.type) {
    case MSG_TOOLS:
        // TOOLS meant for another target opens nothing but still counts as handled, so the caller
        // does not pass it on.
        if (message.target == screen) Open(static_cast<std::int16_t>(screen->Id()), count, currentRow);
        return true;
    case MSG_PRINT:
        Print(count);
        return true;
    case MSG_SAVE:
        return true;
    default:
        return false;
    }
}

void LogPrintTools::InitSelection(std::uint32_t count, std::int32_t currentRow) {
    selection_ = PrintSelection{};
    selection_.selectAll = 1;
    selection_.from = selection_.to = static_cast<std::uint16_t>(currentRow + 1);
    // Rounds up, so 101 lines at 50 a page give (101 + 49) / 50 = 3 pages.
    selection_.pages = static_cast<std::uint16_t>((count + LOG_LINES_PER_PAGE - 1) / LOG_LINES_PER_PAGE);
}

void LogPrintTools::Open(std::int16_t owner, std::uint32_t count, std::int32_t currentRow) {
    if (count == 0) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return;
    }
    InitSelection(count, currentRow);
    // Lines are numbered from 1 to count, so only the maximum follows the list; the minimum keeps
    // the table's 1.
    for (int row : {LOG_TOOLS_FROM_ROW, LOG_TOOLS_TO_ROW}) table_.Row(row).max = static_cast<float>(count);
    OpenToolsMenu(table_.Rows(), owner, &selection_);
}

void LogPrintTools::Print(std::uint32_t count) {
    if (PrintReportManager::IsJobRunning()) return;
    const ListRange range = CheckLogPrintRange(selection_, count);
    // An empty range ends the command before a request is made.
    if (range.Empty()) return;
    ReportRequest request{.kind = kind_};
    request.firstIndex = static_cast<std::uint32_t>(range.first);
    request.lastIndex = range.last;
    // Keeps the list's own numbering on paper: a range starting at index 20 prints its first line
    // as 21.
    request.firstLineNumber = static_cast<std::uint32_t>(range.first) + 1;
    PrintArchive(request, false);
}
