/*
 * Defines the analysis options screen almost wholly as data: the entry rows of the table tie check
 * boxes, radio buttons and a combo to members of SetupRecord. The constructor hands the table and
 * SetupData to the base class, which does the rest. The three bar-code radios are bound to three
 * separate members and each bold check to its own element of BoldDisplay, so a row can move on the
 * screen without changing what it stores. The order of UnitSystemTexts, though, has to match the
 * stored unit values.
 */
#include "setup/WinEditIdent.h"

#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace setup_rows;

namespace {

// STANDARD, S.I, MMOL, OTHERS: the UnitSystem order.
const int16_t UnitSystemTexts[] = {774, 773, 772, 771, LIST_END};

}  // namespace

// The bold switches are bound by name: the screen lists "+++++ D" and DIL before REJECT, which
// comes first in the record.
FieldDescriptor AnalysisOptionsTable[] = {
    Group(Cell(2, 5), 19, 17, TEXT_OPTIONS),
    SETUP_CHECK(SetupRecord, Ident.AlwaysId, TEXT_ALWAYS_ID, 3, 8),
    SETUP_CHECK(SetupRecord, Ident.AlwaysPid, TEXT_ALWAYS_PID, 3, 10),
    SETUP_CHECK(SetupRecord, Ident.Ruo, TEXT_RUO, 3, 12),
    SETUP_CHECK(SetupRecord, Ident.UsMode, TEXT_US_MODE, 3, 14),
    SETUP_CHECK(SetupRecord, Ident.AbsoluteLmg, TEXT_ABSOLUTE_LMG, 3, 16),
    SETUP_CHECK(SetupRecord, Ident.StartupAlarms, TEXT_STARTUP_ALARMS, 3, 18),
    SETUP_CHECK(SetupRecord, Ident.QcAlarms, TEXT_QC_ALARMS, 3, 20),
    EndGroup(),
    Label(Cell(3, 25), TEXT_UNITS, 6),
    {FIELD_BIND(FIELD_COMBO, VALUE_UINT8, SetupRecord, Ident.Units), .x = 10, .y = 25, .labelText = TEXT_UNITS,
     .flags = FLAG_NO_LABEL, .min = 14, .max = 8, .list = {.messageIds = UnitSystemTexts}},
    Group(Cell(2, 28), 37, 5, TEXT_BAR_CODE),
    {FIELD_BIND(FIELD_RADIO, VALUE_INT32, SetupRecord, BarCodeId), .x = 4, .y = 31, .labelText = TEXT_ID},
    {FIELD_BIND(FIELD_RADIO, VALUE_INT32, SetupRecord, BarCodePid), .x = 16, .y = 31, .labelText = TEXT_PID},
    {FIELD_BIND(FIELD_RADIO, VALUE_INT32, SetupRecord, BarCodeSid), .x = 28, .y = 31, .labelText = TEXT_SID},
    EndGroup(),
    Group(Cell(22, 5), 18, 17, TEXT_BOLD),
    SETUP_CHECK(SetupRecord, Ident.BoldDisplay[BOLD_OVER_RANGE], TEXT_OVER_RANGE, 24, 8),
    SETUP_CHECK(SetupRecord, Ident.BoldDisplay[BOLD_DIL], TEXT_DIL, 24, 10),
    SETUP_CHECK(SetupRecord, Ident.BoldDisplay[BOLD_REJECT], TEXT_REJECT, 24, 12),
    SETUP_CHECK(SetupRecord, Ident.BoldDisplay[BOLD_PANIC_HIGH], TEXT_PANIC_HIGH, 24, 14),
    SETUP_CHECK(SetupRecord, Ident.BoldDisplay[BOLD_PANIC_LOW], TEXT_PANIC_LOW, 24, 16),
    SETUP_CHECK(SetupRecord, Ident.BoldDisplay[BOLD_LIMIT_HIGH], TEXT_LIMIT_HIGH, 24, 18),
    SETUP_CHECK(SetupRecord, Ident.BoldDisplay[BOLD_LIMIT_LOW], TEXT_LIMIT_LOW, 24, 20),
    EndGroup(),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

namespace {
// The size belongs to the record that the rows name in their bindings and that the constructor
// hands to the form, so a change of record has to be made in all three places.
const FieldTableRegistration AnalysisOptionsRegistration("AnalysisOptionsTable", AnalysisOptionsTable,
                                                         sizeof(SetupRecord));
}  // namespace

// The form works on SetupData itself, so there is no working copy to fill here.
WinEditIdent::WinEditIdent() : SetupScreen(WID_ANALYSIS_OPTIONS) { BuildForm(AnalysisOptionsTable, &SetupData); }
