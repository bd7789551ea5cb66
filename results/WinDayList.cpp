/*
 * Runs a window with a month table, a day table and a lower form, all fed from two lists that the
 * window generates itself. The constructor builds both lists before the controls, because the
 * tables and the form point into them. After that HandleMessage drives everything: a month
 * selection rebuilds the days, a day selection rebinds the form, and a source change rebuilds the
 * months. The pop-up's commands take their range from the shared DayListSelection record, which
 * OpenTools fills first, and pass the same checks before they print or show progress. VIEW posts
 * the chosen day to the archive screen.
 */
#include "results/WinDayList.h"

#include "data/Globals.h"
#include "data/Random.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/WideFormat.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinProgressBar.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "reports/PrintReportManager.h"
#include "reports/ReportTypes.h"
#include "resources/Images.h"
#include "results/ArchiveCommands.h"
#include "texts/TextIds.h"
#include "texts/Languages.h"

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle MonthRect(10, 45, 125, 230);
const PegRectangle DayRect(130, 45, 230, 230);
const PegRectangle FormRect(0, 235, 240, 290);

// A started page counts as a whole one; PagesOfDays rounds up with this.
constexpr uint32_t HISTORY_LINES_PER_PAGE = 15;
// Entries searched for the day the window was opened with; the last one is the fallback.
constexpr uint32_t MATCHED_ENTRIES = DAY_LIST_COUNT - 1;

// The history printout of the chosen days; the dates stay 0.
const ReportRequest DayRequestTemplate{.kind = REPORT_HISTORY, .firstLineNumber = 1};

// Rows of the tables that the window sets: the form's date, the pop-up's FROM and TO dates
// (day, month, year) and its SAVE button.
constexpr int FORM_DAY_ROW = 1;
// Index of the day row in DayToolsTable, counted from 0; the month and year rows must follow it
// directly, since OpenTools addresses them as row + 1 and row + 2.
constexpr int TOOLS_FROM_ROW = 3;
constexpr int TOOLS_TO_ROW = 7;
// OpenTools overwrites the command of this row, so inserting a row above SAVE in the table means
// raising this number too.
constexpr int TOOLS_SAVE_ROW = 16;

}  // namespace

// Returns -1, 0 or 1, and a later part counts only when the earlier ones are equal: 31.1.3 comes
// before 1.2.3 because month 1 is less than month 2. Years are compared as stored, with no
// century, so 99 comes after 0.
int CompareDays(const DateStamp& a, const DateStamp& b) {
    if (a.Year != b.Year) return a.Year < b.Year ? -1 : 1;
    if (a.Month != b.Month) return a.Month < b.Month ? -1 : 1;
    if (a.Day != b.Day) return a.Day < b.Day ? -1 : 1;
    return 0;
}

WinDayList::WinDayList(uint8_t source, uint8_t day, uint8_t month, uint8_t year)
    : PegWindow(WorkArea, FF_THIN), source_(source), day_(day), month_(month), year_(year) {
    // The archive screen accepts a refresh only from a sender with this id, and finds the window
    // to close by it.
    SetId(WID_DAY_LIST);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&BackgroundPattern);
    // The form's combo is bound to this global and not to source_, so it has to be set before the
    // form is created.
    DayListSourceChoice = source_;
    PlaceDateFields(DayListForm[FORM_DAY_ROW], DayListForm[FORM_DAY_ROW + 1], DayListForm[FORM_DAY_ROW + 2], 24, 3);
    BuildMonthList(false);
    BuildDayList();

    monthTable_ = new BaseSpreadEditor(MonthRect, MonthColumns, sizeof(DayEntry), static_cast<int32_t>(months_.size()),
                                       months_.data(), 1, 1, 1, 0);
    monthTable_->SetTitleWide(TextById(TEXT_YEAR));
    AddChild(monthTable_, false);
    dayTable_ = new BaseSpreadEditor(DayRect, DayColumns, sizeof(DayEntry), static_cast<int32_t>(days_.size()),
                                     days_.data(), 1, 1, 1, 0);
    dayTable_->SetTitleWide(TextById(TEXT_DAY));
    AddChild(dayTable_, false);

    // The form works on an element inside days_, so a change of selection or a rebuilt list has to
    // be followed by BindRecord.
    form_ = new Editor(&FormRect, DayListForm, days_.empty() ? nullptr : &days_[static_cast<size_t>(selectedDay_)], 1);
    form_->SetBackground(&BackgroundPattern);
    AddChild(form_, false);
}

WinDayList::~WinDayList() = default;

// With selectLast the last entry is chosen; otherwise the first one matching month_ and year_,
// with the last as fallback. The constructor calls this before monthTable_ exists, so the table
// update is skipped there and PM_SHOW selects the row later.
void WinDayList::BuildMonthList(bool selectLast) {
    RunProgress(TEXT_SCANNING_MONTH, 0, 100, 0);
    months_.assign(DAY_LIST_COUNT, DayEntry{});
    for (uint32_t i = 0; i < DAY_LIST_COUNT; ++i) {
        // Five entries share a year: entries 0 to 4 get year 0, and entry 12 gets 12 / 5 = 2.
        months_[i].dayDate.Year = static_cast<uint8_t>(i / 5);
        months_[i].dayDate.Month = static_cast<uint8_t>(RandomBetween(1, 12));
    }
    selectedMonth_ = DAY_LIST_COUNT - 1;
    if (!selectLast) {
        for (uint32_t i = 0; i < MATCHED_ENTRIES; ++i) {
            if (months_[i].dayDate.Month == month_ && months_[i].dayDate.Year == year_) {
                selectedMonth_ = static_cast<int32_t>(i);
                break;
            }
        }
    }
    if (monthTable_) {
        monthTable_->SetData(months_.data(), static_cast<int32_t>(months_.size()), 1);
        monthTable_->SelectRow(selectedMonth_, 0);
    }
}

// Replaces all the days, looks for the opening date again, then brings along whatever depends on
// the list: the table, the form and the tools record. Only the count and the date are filled in;
// the other fields keep their values from DayEntry{}.
void WinDayList::BuildDayList() {
    RunProgress(TEXT_SCANNING_DAY, 0, 100, 0);
    days_.assign(DAY_LIST_COUNT, DayEntry{});
    for (uint32_t i = 0; i < DAY_LIST_COUNT; ++i) {
        DayEntry& entry = days_[i];
        entry.resultCount = static_cast<uint16_t>(RandomBetween(0, 50));
        entry.dayDate.Year = static_cast<uint8_t>(i / 5);
        entry.dayDate.Month = static_cast<uint8_t>(RandomBetween(1, 12));
        entry.dayDate.Day = static_cast<uint8_t>(RandomBetween(1, 31));
    }
    selectedDay_ = DAY_LIST_COUNT - 1;
    for (uint32_t i = 0; i < MATCHED_ENTRIES; ++i) {
        const DateStamp& d = days_[i].dayDate;
        if (d.Day == day_ && d.Month == month_ && d.Year == year_) {
            selectedDay_ = static_cast<int32_t>(i);
            break;
        }
    }
    // Both pointers are still null during the constructor's call, which hands the finished list to
    // the new controls itself.
    if (dayTable_) {
        dayTable_->SetData(days_.data(), static_cast<int32_t>(days_.size()), 1);
        dayTable_->SelectRow(selectedDay_, 0);
    }
    if (form_) form_->BindRecord(&days_[static_cast<size_t>(selectedDay_)], 1);
    // A rebuilt list makes the dates in the tools record stale, so both ends go to the last day;
    // OpenTools later replaces them with the selected day.
    DayListSelection.fromDate = DayListSelection.toDate = days_.back().dayDate;
    DayListSelection.pages = PagesOfDays();
    if (PegPresentationManager* manager = Presentation())
        RefreshToolsForm(dynamic_cast<WinTools*>(manager->FindWindowById(WID_TOOLS)));
}

// Rounds up for each day separately and adds the results over the whole list, not the chosen
// range. Counts of 0, 15, 16 and 50 give 0, 1, 2 and 4 pages, together 7.
uint16_t WinDayList::PagesOfDays() const {
    uint32_t pages = 0;
    for (const DayEntry& entry : days_)
        pages += (entry.resultCount + HISTORY_LINES_PER_PAGE - 1) / HISTORY_LINES_PER_PAGE;
    return static_cast<uint16_t>(pages);
}

int32_t WinDayList::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        const int32_t result = PegWindow::HandleMessage(message);
        // The base class handles the show first; then the rows found while building are selected
        // in the tables.
        monthTable_->SelectRow(selectedMonth_, 0);
        dayTable_->SelectRow(selectedDay_, 0);
        return result;
    }
    case MSG_ROW_SELECTED:
        // Both tables send the same message, so the sender decides which index changes; the range
        // check keeps a row outside the list from being used as an index.
        if (message.source == dayTable_ && message.param >= 0 && message.param < static_cast<int32_t>(days_.size())) {
            selectedDay_ = message.param;
            form_->BindRecord(&days_[static_cast<size_t>(selectedDay_)], 1);
        } else if (message.source == monthTable_ && message.param >= 0 &&
                   message.param < static_cast<int32_t>(months_.size())) {
            selectedMonth_ = message.param;
            // The constructor has already built the days for the opening month, so the first month
            // notice must not generate them again. Later notices do.
            if (firstSelection_) {
                firstSelection_ = false;
            } else {
                BuildDayList();
            }
        }
        return 0;
    case MSG_COMBO_CHANGED:
        if (message.param == SOURCE_INTERNAL || message.param == SOURCE_EXTERNAL)
            ChangeSource(static_cast<uint8_t>(message.param));
        return 0;
    case MSG_VIEW:
        View();
        return 0;
    case MSG_TOOLS:
        OpenTools();
        return 0;
    case MSG_PRINT:
        Print();
        return 0;
    case MSG_SEND:
        Send();
        return 0;
    case MSG_SAVE:
        Save();
        return 0;
    case MSG_DELETE_ALL:
        Delete();
        return 0;
    case MSG_NOT_AVAILABLE:
        ShowNotAvailableExternal();
        return 0;
    case MSG_LEAVE:
        // Nothing on this screen is edited: PREVIOUS SCREEN and MENU are carried out at once.
        PostNavigationNotice(MSG_FORM_CLOSED, message.data[0]);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinDayList::ChangeSource(uint8_t source) {
    // Choosing the current source again must not regenerate the lists.
    if (source == source_) return;
    source_ = source;
    if (PegPresentationManager* manager = Presentation())
        if (PegThing* history = manager->FindWindowById(WID_HISTORY))
            history->HandleMessage(PegMessageRecord(MSG_STORAGE_SOURCE, history, source_));
    DayListSourceChoice = source_;
    // The month table's selection notice then builds the day list of the new source.
    BuildMonthList(true);
}

// Refuses a day without results, then posts the request instead of calling the archive screen
// directly: that screen destroys this window while handling it, so this method has to have
// returned by then.
void WinDayList::View() {
    if (days_.empty() || days_[static_cast<size_t>(selectedDay_)].resultCount == 0) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return;
    }
    PegThing* history = Parent() ? Parent()->FindChild(WID_HISTORY, true) : nullptr;
    PegEventQueue* queue = MessageQueue();
    if (!history || !queue) return;
    const DateStamp& d = days_[static_cast<size_t>(selectedDay_)].dayDate;
    PegMessageRecord refresh(MSG_REFRESH, history);
    refresh.source = this;
    // The archive screen reads this back byte by byte: day, month, year, source.
    refresh.data[0] = PackDayRefresh(d.Day, d.Month, d.Year, source_);
    queue->Post(refresh);
}

// Starts from a cleared record so that ALL is off when FROM is switched on. Both dates are the
// selected day, so an untouched pop-up covers that one day.
void WinDayList::InitDaySelection() {
    DayListSelection = DaySelection{};
    DayListSelection.selectRange = 1;
    DayListSelection.fromDate = DayListSelection.toDate = days_[static_cast<size_t>(selectedDay_)].dayDate;
    DayListSelection.pages = PagesOfDays();
}

void WinDayList::OpenTools() {
    if (days_.empty()) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return;
    }
    InitDaySelection();
    for (int row : {TOOLS_FROM_ROW, TOOLS_TO_ROW})
        PlaceDateFields(DayToolsTable[row], DayToolsTable[row + 1], DayToolsTable[row + 2], 16, 4);
    // The table outlives the window, so the command is written at each opening for either source;
    // otherwise the previous choice would remain.
    DayToolsTable[TOOLS_SAVE_ROW].command = source_ == SOURCE_EXTERNAL ? MSG_NOT_AVAILABLE : MSG_SAVE;
    OpenToolsMenu(DayToolsTable, WID_DAY_LIST, &DayListSelection);
}

// The dates matter only when FROM is chosen, and equal dates pass as a range of one day.
int32_t WinDayList::CheckDateRange() {
    if (DayListSelection.selectRange != 1 || CompareDays(DayListSelection.fromDate, DayListSelection.toDate) <= 0)
        return 1;
    SetMessageText(WideFormat(TextById(TEXT_NOT_COHERENT), {TextById(TEXT_FROM)}).c_str());
    ShowPrompt(InputErrorTable);
    return 0;
}

// Narrows the list from both ends to the first day not before FROM and the last not after TO. With
// days 5.1.0, 9.3.0 and 2.6.1, the range 1.2.0 to 31.12.0 leaves only index 1. The range 1.4.0 to
// 30.4.0 gives from = 2 and to = 1, so nothing is chosen and the warning appears.
bool WinDayList::CountSelectedResults(int32_t& first, int32_t& last) {
    const auto count = static_cast<int32_t>(days_.size());
    if (count > 0 && DayListSelection.selectAll == 1) {
        first = days_.front().firstResult;
        last = days_.back().lastResult;
        return true;
    }
    int32_t from = 0;
    while (from < count && CompareDays(days_[static_cast<size_t>(from)].dayDate, DayListSelection.fromDate) < 0) ++from;
    int32_t to = count - 1;
    while (to >= from && CompareDays(days_[static_cast<size_t>(to)].dayDate, DayListSelection.toDate) > 0) --to;
    if (from >= count || to < from) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return false;
    }
    first = days_[static_cast<size_t>(from)].firstResult;
    last = days_[static_cast<size_t>(to)].lastResult;
    return true;
}

bool WinDayList::CommandAllowed() {
    if (CheckDateRange() == 0) return false;
    if (days_.empty()) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return false;
    }
    return true;
}

void WinDayList::Print() {
    // A running print job ends the command silently, before any check can open a prompt.
    if (PrintReportManager::IsJobRunning() || !CommandAllowed()) return;
    int32_t first = 0;
    int32_t last = 0;
    if (!CountSelectedResults(first, last)) return;
    ReportRequest request = DayRequestTemplate;
    request.firstIndex = static_cast<uint32_t>(first);
    request.lastIndex = last;
    request.firstLineNumber = static_cast<uint32_t>(first) + 1;
    PrintArchive(request, false);
}

void WinDayList::Send() {
    int32_t first = 0;
    int32_t last = 0;
    if (!CommandAllowed() || !CountSelectedResults(first, last)) return;
    // No host is attached: the progress stands in for the transfer, as on the archive screen.
    RunProgress(TEXT_SENDING_RESULT, 0, 100, 0);
}

void WinDayList::Save() {
    int32_t first = 0;
    int32_t last = 0;
    // The order matters: the question comes only after the range is accepted, and the search for
    // results, with its possible warning, only after the user agrees.
    if (!CommandAllowed() || !AskSaveResults() || !CountSelectedResults(first, last)) return;
    RunProgress(TEXT_SAVING_RESULT, 0, 100, 0);
}

void WinDayList::Delete() {
    int32_t first = 0;
    int32_t last = 0;
    if (!CommandAllowed() || !AskDeleteResults(DayListSelection.selectAll == 1) || !CountSelectedResults(first, last))
        return;
    // The lists stay as they are: the days stand for what the memory or the device would hold.
    ShowDeleteProgress(source_);
}
