#pragma once
// OTHER SETTINGS (window id 243): the delays before the automatic shut-down and before the
// needle goes up, the automatic clean and its frequency, the checking of reagents and of
// pressure, the biologist password, the date format and the 12-hour clock. The form EditAutom
// edits its own copy of the working copy AutomEntry and refuses a blank password; the window
// writes every setting of the screen at close, and shows the main setup's clock again when the
// date format or the 12-hour clock changed.
//
// The password is a secret: its field shows one '*' per character, and the working copy and
// the form's copy are wiped when the screen goes.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/CheckedEditor.h"
#include "setup/SetupScreen.h"

inline constexpr int AUTOM_PASSWORD_LENGTH = 3;

struct AutomRecord {
    char16_t BiologistPassword[AUTOM_PASSWORD_LENGTH + 1];
    uint8_t DateFormat;
    uint32_t ReagentChecking;
    uint16_t ShutDownMinutes;
    uint16_t NeedleUpMinutes;
    uint16_t CleanFrequency;
    uint32_t ValidAutoclean;
    uint32_t PressureChecking;
    uint32_t AmPmMode;
};

// The working copy, filled whenever the screen opens.
extern AutomRecord AutomEntry;

extern FieldDescriptor OtherSettingsTable[];

// The field numbers the screen names.
inline constexpr int32_t AUTOM_PASSWORD_FIELD = 7;
inline constexpr int32_t AUTOM_DATE_FORMAT_FIELD = 9;
inline constexpr int32_t AUTOM_AM_PM_FIELD = 10;
inline constexpr int32_t AUTOM_PRESSURE_FIELD = 14;

class EditAutom : public CheckedForm<AutomRecord> {
public:
    EditAutom(const PegRectangle* rect, FieldDescriptor* table, AutomRecord* entry, int32_t notify);
    ~EditAutom() override;

    // The password's variable in the form's copy when the password is blank, else none.
    FieldFault CheckAutomSettings();

protected:
    FieldFault CheckOwnCopy() override { return CheckAutomSettings(); }
};

class WinEditAutom : public SetupScreen {
public:
    WinEditAutom();
    ~WinEditAutom() override;

protected:
    bool CommitAtClose(CommitMoment moment) override;
};
