#include "results/ArchiveCommands.h"

#include "data/Globals.h"
#include "results/ArchiveTexts.h"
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

void ShowDeleteProgress(uint8_t source) {
    if (source == SOURCE_EXTERNAL) {
        RunProgress(TEXT_DEL_DAY, 0, 100, 0);
    } else {
        RunWaitBox(DELETE_WAIT_TICKS);
    }
}
