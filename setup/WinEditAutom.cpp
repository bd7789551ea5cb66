#include "setup/WinEditAutom.h"

#include <algorithm>

#include "data/Globals.h"
#include "data/RunReset.h"
#include "forms/FieldTableCheck.h"
#include "forms/ResultTexts.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "setup/WinSetupMain.h"
#include "texts/TextIds.h"

using namespace setup_rows;

AutomRecord AutomEntry{};

namespace {

// Written through a volatile pointer so the wipe is not optimised away as a dead store.
void WipeText(char16_t* text, size_t count) {
    volatile char16_t* p = text;
    for (size_t i = 0; i < count; ++i) p[i] = 0;
}

void WipeAutomEntry() {
    WipeText(AutomEntry.BiologistPassword, AUTOM_PASSWORD_LENGTH + 1);
    AutomEntry = AutomRecord{};
}
const RunResetRegistration AutomEntryReset(&WipeAutomEntry);

const int16_t DateFormatTexts[] = {TEXT_DD_MM_YY, TEXT_MM_DD_YY, TEXT_YY_MM_DD, TEXT_YY_DD_MM, LIST_END};

// An entry of the screen: its label, then the value after a column wide enough for the longest.
#define AUTOM_NUMBER(member, text, row, shape, low, high)                                 \
    FieldDescriptor {                                                                     \
        FIELD_BIND(FIELD_EDIT, VALUE_UINT16, AutomRecord, member),                        \
            .x = 4, .y = (row), .labelWidth = 25, .labelText = (text), .format = (shape), \
            .valueStyle = STYLE_FOCUSABLE, .min = (low), .max = (high)                    \
    }

}  // namespace

// The rows keep their numbers (the commit and the check name them); on screen they run: the
// group with the delays and the clean, REAGENT CHECKING, PRESSURE CHECKING, AM/PM MODE, the
// password, the date format.
FieldDescriptor OtherSettingsTable[] = {
    Group(Cell(2, 6), 36, 11, TEXT_AUTOMATIC),
    AUTOM_NUMBER(ShutDownMinutes, TEXT_SHUT_DOWN_MN, 9, "3d", 30, 720),
    AUTOM_NUMBER(NeedleUpMinutes, TEXT_NEEDLE_UP, 11, "2d", 1, 60),
    SETUP_CHECK(AutomRecord, ValidAutoclean, TEXT_VALID_AUTOCLEAN, 4, 13),
    AUTOM_NUMBER(CleanFrequency, TEXT_CLEAN_FREQUENCY, 15, "4d", 10, 5000),
    EndGroup(),
    SETUP_CHECK(AutomRecord, ReagentChecking, TEXT_REAGENT_CHECKING, 4, 19),
    {FIELD_BIND(FIELD_PASSWORD, VALUE_TEXT, AutomRecord, BiologistPassword), .x = 4, .y = 26, .labelWidth = 25,
     .labelText = TEXT_BIOLOGIST_PASSWORD, .format = "3s", .length = AUTOM_PASSWORD_LENGTH,
     .valueStyle = STYLE_FOCUSABLE},
    Label(Cell(4, 29), TEXT_DATE_FORMAT, 20),
    {FIELD_BIND(FIELD_COMBO, VALUE_UINT8, AutomRecord, DateFormat), .x = 27, .y = 29, .labelText = TEXT_DATE_FORMAT,
     .flags = FLAG_NO_LABEL, .min = 12, .max = 4, .list = {.messageIds = DateFormatTexts}},
    SETUP_CHECK(AutomRecord, AmPmMode, TEXT_AM_PM, 4, 23),
    SetupKeyboard(17, 36),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    // Built enabled only at the technician level: each window sets the style on its own copy.
    SETUP_CHECK(AutomRecord, PressureChecking, TEXT_PRESSURE, 4, 21),
    SetupTableEnd(),
};

#undef AUTOM_NUMBER

namespace {
const FieldTableRegistration OtherSettingsRegistration("OtherSettingsTable", OtherSettingsTable, sizeof(AutomRecord));
}  // namespace

EditAutom::EditAutom(const PegRectangle* rect, FieldDescriptor* table, AutomRecord* entry, int32_t notify)
    : CheckedForm<AutomRecord>(rect, table, entry, notify) {}

EditAutom::~EditAutom() { WipeText(Own().BiologistPassword, AUTOM_PASSWORD_LENGTH + 1); }

FieldFault EditAutom::CheckAutomSettings() {
    const char16_t* password = Own().BiologistPassword;
    return IsBlankText(password, AUTOM_PASSWORD_LENGTH) ? FieldFault::At(password) : FieldFault::None();
}

WinEditAutom::WinEditAutom() : SetupScreen(WID_OTHER_SETTINGS) {
    FieldDescriptor* rows = OwnTable(OtherSettingsTable);
    if (UserLevel == USER_LEVEL_TEC) {
        rows[AUTOM_PRESSURE_FIELD].valueStyle |= STYLE_FOCUSABLE;
    } else {
        rows[AUTOM_PRESSURE_FIELD].valueStyle &= static_cast<uint16_t>(~STYLE_FOCUSABLE);
    }

    WipeAutomEntry();
    const SetupAutom& autom = SetupData.Autom;
    std::copy_n(autom.BiologistPassword, AUTOM_PASSWORD_LENGTH, AutomEntry.BiologistPassword);
    AutomEntry.BiologistPassword[AUTOM_PASSWORD_LENGTH] = 0;
    AutomEntry.DateFormat = autom.DateFormat;
    AutomEntry.ReagentChecking = autom.ReagentChecking;
    AutomEntry.ShutDownMinutes = autom.ShutDownMinutes;
    AutomEntry.NeedleUpMinutes = autom.NeedleUpMinutes;
    AutomEntry.CleanFrequency = autom.CleanFrequency;
    AutomEntry.ValidAutoclean = autom.ValidAutoclean;
    AutomEntry.PressureChecking = SetupData.PressureChecking;
    AutomEntry.AmPmMode = SetupData.AmPmMode;
    AttachForm(new EditAutom(&WorkArea(), rows, &AutomEntry, 1));
}

WinEditAutom::~WinEditAutom() {
    // The form wipes its own copy when the base deletes it.
    WipeAutomEntry();
}

bool WinEditAutom::CommitAtClose(CommitMoment) {
    SetupAutom& autom = SetupData.Autom;
    autom.ShutDownMinutes = AutomEntry.ShutDownMinutes;
    autom.NeedleUpMinutes = AutomEntry.NeedleUpMinutes;
    autom.ValidAutoclean = AutomEntry.ValidAutoclean;
    autom.CleanFrequency = AutomEntry.CleanFrequency;
    autom.ReagentChecking = AutomEntry.ReagentChecking;
    autom.DateFormat = AutomEntry.DateFormat;
    // Three characters, terminated: nothing of a longer password set before stays behind them.
    WipeText(autom.BiologistPassword, sizeof autom.BiologistPassword / sizeof autom.BiologistPassword[0]);
    std::copy_n(AutomEntry.BiologistPassword, AUTOM_PASSWORD_LENGTH, autom.BiologistPassword);
    SetupData.AmPmMode = AutomEntry.AmPmMode;
    SetupData.PressureChecking = AutomEntry.PressureChecking;
    const Editor* form = Form();
    if (form && (form->FieldChanged(AUTOM_DATE_FORMAT_FIELD) == 1 || form->FieldChanged(AUTOM_AM_PM_FIELD) == 1))
        ReloadOpenSetupMain(Parent());
    return true;
}
