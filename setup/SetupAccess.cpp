/*
 * Answers access questions from global state read at each call, so a changed level counts from the
 * next call.
 */
#include "setup/SetupAccess.h"

#include "data/Globals.h"
#include "forms/dialogs/Prompts.h"

bool MayOpenAdvancedSetup() { return UserLevel == USER_LEVEL_BIO || UserLevel == USER_LEVEL_TEC; }

bool IsTechnicianLevel() { return UserLevel == USER_LEVEL_TEC; }

bool IsServiceMode() { return ServiceModeFlag == 1; }

void ShowAccessDenied() { ShowPrompt(AccessDeniedTable); }
