/*
 * Edits the main settings through three layers: the live settings, the working copy SetupMainEntry
 * and the form's own copy. The constructor fills the working copy and attaches an EditSetup, whose
 * CheckSetupEntry tests the form's own copy. CommitAtClose then writes the working copy to
 * SetupData and Instrument, leaving out the date and time. The PM box lives outside the record in
 * SetupMainPmFlag, so the hour and that flag must be set and read together. Column lists, the
 * hour's range and the PM box are adjusted in table_ before the form is built.
 */
#include "setup/WinSetupMain.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/ArchiveEntry.h"
#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "data/Memory.h"
#include "data/RunReset.h"
#include "forms/FieldTableCheck.h"
#include "forms/NextIdentity.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "reports/PrintReportManager.h"
#include "reports/ReportTypes.h"
#include "setup/SetupAccess.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "setup/WinSetupBiologist.h"
#include "setup/WinUpdateSystem.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

using namespace setup_rows;

MainSetupEntry SetupMainEntry{};
uint32_t SetupMainPmFlag = 0;

namespace {

// Both are cleared together, since the hour in the entry means nothing without its PM flag.
void ResetSetupMainEntry() {
    SetupMainEntry = MainSetupEntry{};
    SetupMainPmFlag = 0;
}
const RunResetRegistration SetupMainEntryReset(&ResetSetupMainEntry);

const int16_t PaperTexts[] = {TEXT_PAPER_LETTER, TEXT_PAPER_A4, TEXT_PAPER_5_5_IN, TEXT_PAPER_6_IN, LIST_END};
const char16_t FourthPrinterText[] = u"3- HP 6122, USB";

// The columns of the three date fields and of the time.
constexpr uint16_t FirstColumn = 17;
constexpr uint16_t SecondColumn = 21;
constexpr uint16_t ThirdColumn = 25;
constexpr uint16_t TimeRow = 8;
constexpr uint16_t DateRow = 10;

}  // namespace

// The rows keep their numbers (the commit and the checks name them); the PM box, the buttons
// and the paper size come last in the table though they are drawn among the others.
FieldDescriptor MainSetupTable[] = {
    Group(Cell(2, 5), 31, 8, TEXT_DATE_AND_TIME),
    Label(Cell(3, TimeRow), TEXT_TIME_HH_MN, 13),
    SetupTwoDigits({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, MainSetupEntry, DateTime.Hour)}, TEXT_TIME_HH_MN, FirstColumn,
                   TimeRow, 0, 23),
    SetupTwoDigits({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, MainSetupEntry, DateTime.Minute)}, TEXT_TIME_HH_MN,
                   SecondColumn, TimeRow, 0, 59),
    Label(Cell(3, DateRow), TEXT_DATE, 13),
    SETUP_DATE_BLOCKS(MainSetupEntry, DateTime, TEXT_DATE, DateRow, FirstColumn, SecondColumn, ThirdColumn),
    EndGroup(),
    Label(Cell(3, 15), TEXT_LANGUAGE, 10),
    {FIELD_BIND(FIELD_COMBO, VALUE_LANGUAGE_LIST, MainSetupEntry, Language), .x = 14, .y = 15,
     .labelText = TEXT_LANGUAGE, .flags = FLAG_NO_LABEL, .min = 16, .max = 6},
    Label(Cell(3, 18), TEXT_PRINTER, 10),
    {FIELD_BIND(FIELD_COMBO, VALUE_TEXT, MainSetupEntry, Printer), .x = 14, .y = 18, .labelText = TEXT_PRINTER,
     .flags = FLAG_NO_LABEL, .min = 22, .max = 4},
    {FIELD_BIND(FIELD_EDIT, VALUE_INT32, MainSetupEntry, StartDaySid), .x = 3, .y = 24, .labelWidth = 15,
     .labelText = TEXT_START_SID, .format = "-9d", .valueStyle = STYLE_FOCUSABLE, .min = 1, .max = 1000000000},
    {FIELD_BIND(FIELD_EDIT, VALUE_INT32, MainSetupEntry, CurrentSid), .x = 3, .y = 26, .labelWidth = 15,
     .labelText = TEXT_CURRENT_SID, .format = "-9d", .valueStyle = STYLE_FOCUSABLE, .min = 0, .max = 1000000000},
    Button(Cell(3, 30), TEXT_ADVANCED, MSG_ADVANCED, 16),
    {FIELD_AT(FIELD_CHECK, VALUE_INT32, SetupMainPmFlag), .x = 26, .y = TimeRow, .labelText = TEXT_PM,
     .valueStyle = STYLE_FOCUSABLE, .font = FONT_CONDITIONAL},
    SetupValid(4, 36),
    SetupEsc(26, 36),
    Button(Cell(21, 30), TEXT_PRINTER_3_UPDATE, MSG_PRINTER_3_UPDATE, 18),
    Label(Cell(3, 21), TEXT_PAPER_SIZE, 10),
    {FIELD_BIND(FIELD_COMBO, VALUE_UINT8, MainSetupEntry, PaperSize), .x = 14, .y = 21, .labelText = TEXT_PAPER_SIZE,
     .flags = FLAG_NO_LABEL, .min = 16, .max = 4, .list = {.messageIds = PaperTexts}},
    SetupTableEnd(),
};

FieldDescriptor MainSetupToolsTable[] = {
    Button(Cell(5, 5), TEXT_PRINT, MSG_PRINT, 10),
    Button(Cell(5, 8), TEXT_SAVE, MSG_SAVE, 10),
    Button(Cell(5, 11), TEXT_LOAD, MSG_LOAD, 10),
    Button(Cell(5, 14), TEXT_EXIT, PM_CLOSE, 10),
    FormEnd(3, 3, 20, 16),
};

namespace {
// MainSetupTable has rows bound by offset into MainSetupEntry, hence its size here; the tools
// table has only buttons and gives 0.
const FieldTableRegistration MainSetupRegistration("MainSetupTable", MainSetupTable, sizeof(MainSetupEntry));
const FieldTableRegistration MainSetupToolsRegistration("MainSetupToolsTable", MainSetupToolsTable, 0);
}  // namespace

// Each part gets its own bits, the larger unit above the smaller: second from bit 0, minute 6,
// hour 12, day 17, month 22, year 26. Within one day 10:05:00 gives 40960 + 320 = 41280 and
// 09:59:59 gives 36864 + 3776 + 59 = 40699, so the later time is the larger number. The order
// holds only while each part fits its bits, and the hour must be in 24-hour form.
uint64_t PackDateTime(const DateStamp& stamp) {
    return static_cast<uint64_t>(stamp.Year) << 26 | static_cast<uint64_t>(stamp.Month) << 22 |
           static_cast<uint64_t>(stamp.Day) << 17 | static_cast<uint64_t>(stamp.Hour) << 12 |
           static_cast<uint64_t>(stamp.Minute) << 6 | stamp.Second;
}

// The clock is read once, when the form is built. Later checks compare with this reading, so time
// passing while the screen is open does not turn an entry into a back-dated one.
EditSetup::EditSetup(const PegRectangle* rect, FieldDescriptor* table, MainSetupEntry* entry, int32_t notify)
    : CheckedForm<MainSetupEntry>(rect, table, entry, notify), clock_(PackDateTime(ClockCopy)) {}

// Copies the whole record, not just the clock, so whatever the form's own copy held beyond the
// working copy is replaced.
void EditSetup::Rebind() {
    Own() = Working();
    BindRecord(&Own(), 1);
}

// The plain checks come first and the back-dating question last, so nobody is asked about an entry
// that would be refused anyway. Any answer but PROMPT_YES gives Declined, which names no field.
FieldFault EditSetup::CheckSetupEntry() {
    MainSetupEntry& own = Own();
    // The number may stay or rise but not fall: with Instrument.CurrentSid at 120, an entry of 119
    // is refused and 120 passes.
    if (own.CurrentSid < Instrument.CurrentSid) return FieldFault::At(&own.CurrentSid);
    const bool twelveHour = SetupData.AmPmMode == 1;
    const uint8_t pm = SetupMainPmFlag != 0 ? 1 : 0;
    if (twelveHour && IsValid12Hour(own.DateTime.Hour, pm) == 0) return FieldFault::At(&own.DateTime.Hour);
    BackDatingRange range;
    range.DateTime = own.DateTime;
    // Only the copy in range is converted, so the form keeps its 12-hour value. An hour of 2 with
    // PM set is compared as 14.
    if (twelveHour) range.DateTime.Hour = To24Hour(own.DateTime.Hour, pm);
    if (PackDateTime(range.DateTime) >= clock_) return FieldFault::None();
    return ConfirmBackDating(range) == PROMPT_YES ? FieldFault::None() : FieldFault::Declined();
}

// Looks for the first archive entry dated at or after the new date-time and counts it and
// everything behind it as removed, whatever the later dates are. Without such an entry it returns
// PROMPT_YES and shows no question. The removal shortens only the local vector.
int32_t EditSetup::ConfirmBackDating(BackDatingRange& range) {
    // The archive screens build their own copy; this one only shows what a removal would take.
    std::vector<ArchiveEntry> archive(DEMO_ARCHIVE_COUNT);
    BuildDemoArchive(archive.data(), DEMO_ARCHIVE_COUNT, ArchiveNumbering::Builtin);
    range.From = 65000;
    range.To = 65000;
    range.Kept = DEMO_ARCHIVE_COUNT;
    const uint64_t date = PackDateTime(range.DateTime);
    uint32_t found = DEMO_ARCHIVE_COUNT;
    for (uint32_t i = 0; i < DEMO_ARCHIVE_COUNT; ++i) {
        if (PackDateTime(archive[i].Date) >= date) {
            found = i;
            break;
        }
    }
    if (found == DEMO_ARCHIVE_COUNT) return PROMPT_YES;
    // The index counts from 0 and the range from 1: found = 7 gives From = 8, and a confirmed
    // removal keeps the 7 entries before it.
    range.From = static_cast<uint16_t>(found + 1);
    range.To = static_cast<uint16_t>(DEMO_ARCHIVE_COUNT);
    SetMessageText(TextById(TEXT_BACK_DATING_QUESTION));
    const int32_t answer = ShowPrompt(YesNoTable);
    if (answer == PROMPT_YES) {
        WinPrompt* wait = ShowWaitBox();
        archive.resize(found);
        range.Kept = found;
        if (wait && Presentation()) Presentation()->DestroyThing(wait);
    }
    return answer;
}

// The order matters: table_ must exist before its lists are set and before LoadSetupEntry adjusts
// the hour and PM rows, and all of that must be done before the form is built on the table. The
// language and printer rows point into members of this object, so those must stay valid as long as
// the form uses them.
WinSetupMain::WinSetupMain() : SetupScreen(WID_MAIN_SETUP), languages_(BuildLanguageList()) {
    table_ = OwnTable(MainSetupTable);
    const int16_t printerIds[3] = {TEXT_NO_PRINTER, TEXT_LX_300, TEXT_DPU_414};
    for (int i = 0; i < SETUP_PRINTER_COUNT; ++i) {
        const char16_t* text = i < 3 ? TextById(printerIds[i]) : FourthPrinterText;
        std::u16string_view view(text ? text : u"");
        // Cut to 20 characters, because each buffer holds 21 with the terminator.
        const size_t n = std::min<size_t>(view.size(), SETUP_PRINTER_TEXT_LENGTH);
        std::copy_n(view.data(), n, printerNames_[i]);
        printerNames_[i][n] = 0;
        printerTexts_[i] = printerNames_[i];
    }
    // The null pointer marks the end of the list, which is why the array has one element more than
    // there are printers.
    printerTexts_[SETUP_PRINTER_COUNT] = nullptr;
    table_[SETUP_MAIN_LANGUAGE_FIELD].list.languageIds = languages_.get();
    table_[SETUP_MAIN_PRINTER_FIELD].list.texts = printerTexts_;

    SetupMainEntry = MainSetupEntry{};
    SetupMainEntry.Language = ListIndexFromLanguage(SetupData.Ident.Language);
    SetupMainEntry.Printer = SetupData.Printer.Printer;
    SetupMainEntry.StartDaySid = SetupData.Autom.StartDaySid;
    SetupMainEntry.CurrentSid = Instrument.CurrentSid;
    SetupMainEntry.PaperSize = SetupData.Printer.PaperSize;
    LoadSetupEntry();
    AttachForm(new EditSetup(&WorkArea(), table_, &SetupMainEntry, 1));
}

WinSetupMain::~WinSetupMain() = default;

void WinSetupMain::LoadSetupEntry() {
    SetupMainEntry.DateTime = ClockCopy;
    uint8_t hour = 0;
    uint8_t pm = 0;
    To12Hour(ClockCopy.Hour, hour, pm);
    SetupMainEntry.DateTime.Hour = hour;
    SetupMainPmFlag = pm;
    FieldDescriptor& pmBox = table_[SETUP_MAIN_PM_FIELD];
    // The hour's upper limit follows the mode, 12 or 23. Only the FONT_SHOWN bit is switched, so
    // the row's other font bits, such as FONT_CONDITIONAL, survive repeated calls.
    if (SetupData.AmPmMode == 1) {
        pmBox.font |= FONT_SHOWN;
        table_[SETUP_MAIN_HOUR_FIELD].max = 12;
    } else {
        pmBox.font &= static_cast<uint8_t>(~FONT_SHOWN);
        table_[SETUP_MAIN_HOUR_FIELD].max = 23;
    }
}

void WinSetupMain::ReloadSetupMain() {
    // The working copy is refreshed first, because Rebind takes its values from there.
    LoadSetupEntry();
    if (auto* form = dynamic_cast<EditSetup*>(Form())) form->Rebind();
}

void ReloadOpenSetupMain(PegThing* navigationBar) {
    if (!navigationBar) return;
    if (auto* setup = dynamic_cast<WinSetupMain*>(navigationBar->FindChild(WID_MAIN_SETUP, false)))
        setup->ReloadSetupMain();
}

// Takes the values from SetupMainEntry, not from the form's own copy; the form is asked only which
// fields changed. Without a form nothing is written, and the close is allowed in every case.
bool WinSetupMain::CommitAtClose(CommitMoment) {
    const Editor* form = Form();
    if (!form) return true;
    const MainSetupEntry& entry = SetupMainEntry;
    SetupData.Ident.Language = LanguageFromListIndex(entry.Language);
    SetupData.Printer.Printer = entry.Printer;
    SetupData.Autom.StartDaySid = entry.StartDaySid;
    Instrument.CurrentSid = entry.CurrentSid;
    SetupData.Printer.PaperSize = entry.PaperSize;
    // Notices only: the bar rebuilds every screen in the new language once this one is gone.
    if (form->FieldChanged(SETUP_MAIN_LANGUAGE_FIELD) == 1) {
        if (PegEventQueue* queue = MessageQueue()) {
            PegMessageRecord changed(MSG_LANGUAGE_CHANGED, nullptr, WID_NAVIG);
            // The message carries the language itself, already converted above, not its position
            // in the list.
            changed.data[0] = SetupData.Ident.Language;
            queue->Post(changed);
        }
    }
    // Runs after Instrument.CurrentSid has received the new number; keep it below that assignment.
    if (form->FieldChanged(SETUP_MAIN_CURRENT_SID_FIELD) == 1) PrepareNextIdentity(SetupData.TypeNames[0].Name);
    // The clock is not set: the date and time typed are shown again only until the screen goes.
    return true;
}

void WinSetupMain::PrintSetup() {
    // A request made while another job runs is dropped, not queued.
    if (PrintReportManager::IsJobRunning()) return;
    ReportRequest request;
    request.kind = REPORT_SETUP;
    request.firstIndex = 0;
    request.lastIndex = 0;
    request.firstLineNumber = 1;
    auto* job = new PrintReportManager;
    job->StartJob(request);
    job->PrintAllPages();
    delete job;
}

void WinSetupMain::AskUserSettings(int16_t question) {
    // Nothing is saved or loaded, whatever the answer.
    SetMessageText(TextById(question));
    ShowPrompt(YesNoTable);
}

void WinSetupMain::OpenAdvanced() {
    if (!MayOpenAdvancedSetup()) {
        ShowAccessDenied();
        return;
    }
    // The menu covers the main setup, which stays open beneath it.
    OpenAbove(new WinSetupBiologist());
}

// Replaces the name of the fourth printer. printerTexts_[3] points at the same buffer, so
// PrinterText(3) gives the new name with no further step; only a combo entry already built has to
// be updated by hand. A missing form, combo or entry just skips that update.
void WinSetupMain::PrinterDriverLoaded(const PegMessageRecord& message) {
    auto* text = message.DataPointer<char16_t>(0);
    if (text) {
        std::u16string_view view(text);
        const size_t n = std::min<size_t>(view.size(), SETUP_PRINTER_TEXT_LENGTH);
        std::copy_n(view.data(), n, printerNames_[3]);
        printerNames_[3][n] = 0;
        if (auto* form = Form()) {
            // Widget ids run one above the table positions, so the printer row 29 is widget 30.
            if (PegThing* combo = form->FieldWidget(SETUP_MAIN_PRINTER_FIELD + 1)) {
                if (auto* entry = dynamic_cast<PegPrompt*>(combo->FindChild(COMBO_ENTRY_ID + 3))) {
                    // Redrawn in the windows' order: the update screen may still lie above.
                    entry->SetText(printerNames_[3]);
                    combo->Invalidate();
                }
            }
        }
    }
    // The text arrives with the message and is released here, after the copy, on every path
    // through the method.
    FreeAndClear(text);
}

int32_t WinSetupMain::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_GAIN_FOCUS:
        // The advanced menu gives the navigation buttons back to the bar when it opens, so this
        // screen must borrow them again each time it regains the focus. The message then goes
        // straight to PegWindow, past SetupScreen.
        BorrowNavigation();
        return PegWindow::HandleMessage(message);
    case MSG_TOOLS:
        // A tools message meant for another target is swallowed: it opens nothing and still
        // returns 0.
        if (message.target == this) OpenToolsMenu(MainSetupToolsTable, WID_MAIN_SETUP, nullptr);
        return 0;
    case MSG_PRINT:
        PrintSetup();
        return 0;
    case MSG_SAVE:
        AskUserSettings(TEXT_SAVE_SETTINGS_QUESTION);
        return 0;
    case MSG_LOAD:
        AskUserSettings(TEXT_LOAD_SETTINGS_QUESTION);
        return 0;
    case MSG_ADVANCED:
        OpenAdvanced();
        return 0;
    case MSG_PRINTER_3_UPDATE:
        // Open at every level: the update loads nothing.
        OpenAbove(new WinUpdateSystem(WID_MAIN_SETUP));
        return 0;
    case MSG_PRINTER_DRIVER_LOADED:
        PrinterDriverLoaded(message);
        return 0;
    default:
        return SetupScreen::HandleMessage(message);
    }
}
