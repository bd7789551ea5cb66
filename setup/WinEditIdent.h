#pragma once
// The analysis options (window id 238): what an analysis asks for and shows (ALWAYS ID, ALWAYS
// PID, RUO, US MODE, ABSOLUTE LMG, the start-up and QC alarms, the unit system), where the
// bar-code reader writes, and which flags are shown in bold. Edited in place in SetupData; the
// form's store writes the settings, so nothing happens at close.

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

extern FieldDescriptor AnalysisOptionsTable[];

class WinEditIdent : public SetupScreen {
public:
    WinEditIdent();
};
