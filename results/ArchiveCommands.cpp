/*
 * Shows the archive screens' boxes, runs their print job and orders their date fields. Each box
 * takes two steps: the message text is set first, then a prompt table is shown, and the message it
 * returns answers the question functions. EntriesOfRange reuses the warning box for a range
 * without entries.
 */
#include "results/ArchiveCommands.h"

#include "data/Globals.h"
#include "forms/FieldDescriptor.h"
#include "reports/PrintReportManager.h"
#include "reports/ReportTypes.h"
#include "results/PrintSelection.h"
#include "texts/TextIds.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinProgressBar.h"
#include "texts/Languages.h"

void ShowArchiveWarning(int16_t text) {
    SetMessageText(TextById(text));
    ShowPrompt(WarningOkTable);
}

void ShowNotAvailableExternal() {
    SetMessageText(TextById(TEXT_NOT_AVAILABLE_EXTERNAL));
    ShowPrompt(InformationOkTable);
}

bool AskSaveResults() {
    SetMessageText(TextById(UserLevel == USER_LEVEL_TEC ? TEXT_COPY_RESULTS_QUESTION : TEXT_MOVE_RESULTS_QUESTION));
    return ShowPrompt(SaveQuestionTable) == MSG_SAVE;
}

bool AskDeleteResults(bool all) {
    SetMessageText(TextById(all ? TEXT_DELETE_ALL_QUESTION : TEXT_DELETE_RANGE_QUESTION));
    return ShowPrompt(DeleteAllQuestionTable) == MSG_DELETE_ALL;
}

bool EntriesOfRange(const PrintSelection& selection, const ArchiveEntry* list, uint32_t count, ListRange& range) {
    // The caller's range is overwritten even when the answer is false.
    range = ArchiveRange(selection, list, count);
    if (!range.Empty()) return true;
    ShowArchiveWarning(TEXT_NO_RESULT);
    return false;
}

void PrintArchive(ReportRequest request, bool withProgress) {
    if (PrintReportManager::IsJobRunning()) return;
    if (withProgress) RunProgress(TEXT_PRINTING_PAGE, 0, 100, 0);
    auto* job = new PrintReportManager;
    job->StartJob(request);
    job->PrintAllPages();
    delete job;
}

void ShowDeleteProgress(uint8_t source) {
    if (source == SOURCE_EXTERNAL) {
        RunProgress(TEXT_DELETING_DAY, 0, 100, 0);
    } else {
        RunWaitBox(DELETE_WAIT_TICKS);
    }
}

void PlaceDateFields(FieldDescriptor& day, FieldDescriptor& month, FieldDescriptor& year, uint16_t x, uint16_t step) {
    FieldDescriptor* order[4][3] = {
        {&day, &month, &year}, {&month, &day, &year}, {&year, &month, &day}, {&year, &day, &month}};
    // The table has four rows, so a stored format above 3 falls back to 0, day first.
    const uint8_t format = SetupData.Autom.DateFormat < 4 ? SetupData.Autom.DateFormat : 0;
    // With format 1, x 10 and step 3, the month goes to 10, the day to 13 and the year to 16.
    for (int i = 0; i < 3; ++i) order[format][i]->x = static_cast<uint16_t>(x + i * step);
}
