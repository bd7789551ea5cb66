#include "results/WinHistory.h"

#include <algorithm>

#include "data/Globals.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinProgressBar.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegHost.h"
#include "kit/PegPresentationManager.h"
#include "reports/PrintReportManager.h"
#include "reports/ReportTypes.h"
#include "resources/Images.h"
#include "results/ArchiveCommands.h"
#include "texts/TextIds.h"
#include "results/WinDayList.h"
#include "results/WinRecordPage.h"
#include "texts/Languages.h"

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle TableRect(4, 32, 235, 260);
const PegRectangle FormRect(1, 260, 239, 320);

constexpr uint32_t HISTORY_LINES_PER_PAGE = 15;
// The box that covers closing the archive stays this long.
constexpr unsigned CLOSING_PAUSE_MS = 1000;

// The history printout of a range of the list.
const ReportRequest HistoryRequestTemplate{.kind = REPORT_HISTORY, .firstLineNumber = 1};

// Rows of the tables that the screen sets: the form's date (day, month, year), the pop-up's
// FROM and TO and its SAVE button.
constexpr int FORM_DAY_ROW = 4;
constexpr int TOOLS_FROM_ROW = 3;
constexpr int TOOLS_TO_ROW = 4;
constexpr int TOOLS_SAVE_ROW = 11;

}  // namespace

WinHistory::WinHistory() : PegWindow(WorkArea, FF_THIN) {
    SetId(WID_HISTORY);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetRoleColor(PCI_SELECTED, BLACK);
    SetRoleColor(PCI_NTEXT, BLACK);
    SetRoleColor(PCI_STEXT, WHITE);
    SetWallpaper(&BackgroundPattern);

    table_ = new BaseSpreadEditor(TableRect, HistoryColumns, sizeof(ArchiveEntry), 0, &blank_, 0, 1, 1, TABLE_PAGED);
    table_->SetTitleWide(TextById(TEXT_SEQUENCE_NUMBER));
    AddChild(table_, false);

    PlaceDateFields(HistoryIdentityForm[FORM_DAY_ROW], HistoryIdentityForm[FORM_DAY_ROW + 1],
                    HistoryIdentityForm[FORM_DAY_ROW + 2], 24, 3);
    form_ = new AnalyseEditor(&FormRect, HistoryIdentityForm, &blank_);
    AddChild(form_, false);
}

WinHistory::~WinHistory() {
    // Closing the archive ends its file work on the instrument; the box covers that time.
    WinPrompt* box = ShowInitWaitBox(1);
    list_.clear();
    list_.shrink_to_fit();
    if (PegHost* host = KitHost()) host->Sleep(CLOSING_PAUSE_MS);
    if (box && Presentation()) Presentation()->DestroyThing(box);
}

DateStamp WinHistory::ListDay() const {
    DateStamp day{};
    day.Day = day_;
    day.Month = month_;
    day.Year = year_;
    return day;
}

int32_t WinHistory::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        const int32_t result = PegWindow::HandleMessage(message);
        if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_LOAD_ARCHIVE, this));
        return result;
    }
    case MSG_LOAD_ARCHIVE:
        LoadArchive();
        return 0;
    case MSG_ROW_SELECTED:
        if (message.param >= 0 && message.param < Count()) {
            rowSelected_ = true;
            currentRow_ = message.param;
            rememberedRow_ = currentRow_ + 1;
            form_->BindRecord(&list_[static_cast<size_t>(currentRow_)], 1);
        }
        return 0;
    case MSG_ROW_UNSELECTED:
        rowSelected_ = false;
        ClearIdentity();
        return 0;
    case MSG_SET_CURRENT_ROW:
        if (message.param >= 0 && message.param < Count()) SelectCurrent(message.param);
        return 0;
    case MSG_VIEW:
        View();
        return 0;
    case MSG_CHANGE:
        OpenDayList();
        return 0;
    case MSG_REFRESH:
        // Only the day list's answer counts; a refresh handed to every screen on the bar does not.
        if (message.source && message.source->Id() == WID_DAY_LIST) Refresh(message);
        return 0;
    case MSG_STORAGE_SOURCE:
        source_ = static_cast<uint8_t>(message.param & 0xFF);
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
    case MSG_READ_RESULTS:
        ReadResults();
        return 0;
    case MSG_RELOAD_ON_FOCUS:
        reload_ = 1;
        return 0;
    case PM_GAIN_FOCUS: {
        const int32_t result = PegWindow::HandleMessage(message);
        ReclaimNavigation();
        if (reload_ == 1) ReadResults();
        return result;
    }
    case MSG_LEAVE:
        form_->HandleMessage(message);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinHistory::ReclaimNavigation() {
    // A screen opened over this one took PREVIOUS SCREEN and MENU and gave them back to the bar
    // when it closed; typed identity changes must still be asked about on leaving.
    if (!Parent() || Parent()->First() != this || Parent()->Id() != WID_NAVIG) return;
    if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_FORM_OPENED, nullptr, WID_NAVIG));
}

void WinHistory::LoadArchive() {
    list_.clear();
    RunProgress(TEXT_SCANNING_DAY, 0, 100, 0);
    RunProgress(TEXT_READING_RESULT, 0, 100, 0);
    list_.resize(DEMO_ARCHIVE_COUNT);
    BuildDemoArchive(list_.data(), DEMO_ARCHIVE_COUNT, ArchiveNumbering::Position);
    table_->SetData(list_.data(), Count(), 1);
    SelectCurrent(Count() - 1);
    rowSelected_ = true;
    day_ = list_.front().Date.Day;
    month_ = list_.front().Date.Month;
    year_ = list_.front().Date.Year;
}

void WinHistory::SelectCurrent(int32_t row) {
    currentRow_ = row;
    rememberedRow_ = row + 1;
    form_->BindRecord(&list_[static_cast<size_t>(row)], 1);
    table_->SelectRow(row, 0);
}

void WinHistory::ClearIdentity() {
    blank_ = ArchiveEntry{};
    form_->BindRecord(&blank_, 1);
    currentRow_ = -1;
    rememberedRow_ = 0;
}

void WinHistory::ReadResults() {
    // Cleared first: the focus comes back here when the progress window closes, and a flag
    // still set would start the reading again, and again.
    reload_ = 0;
    RunProgress(TEXT_READING_RESULT, 0, 100, 0);
}

void WinHistory::SettleCurrentRow() {
    if (list_.empty()) return;
    // The typed identity goes into the entry the form shows: the list holds it until the
    // screen is shown again and rebuilds the archive.
    form_->StoreFields();
    const int32_t row = std::clamp(rememberedRow_, 1, Count()) - 1;
    currentRow_ = row;
    form_->BindRecord(&list_[static_cast<size_t>(row)], 1);
    table_->SelectRow(row, 0);
    table_->Refresh(1, 1);
}

void WinHistory::View() {
    if (list_.empty() || table_->HasSelection() == 0) {
        ShowArchiveWarning(TEXT_ONE_RESULT_SELECTED);
        return;
    }
    SettleCurrentRow();
    const int32_t row = table_->SelectedRow(1);
    if (!Parent() || row < 0) return;
    Parent()->AddChild(new WinRecordPage(source_, list_.data(), row, Count()), true);
}

void WinHistory::OpenDayList() {
    if (!Parent()) return;
    Parent()->AddChild(new WinDayList(source_, day_, month_, year_), true);
}

void WinHistory::Refresh(const PegMessageRecord& message) {
    PegPresentationManager* manager = Presentation();
    PegThing* dayList = manager ? manager->FindWindowById(WID_DAY_LIST) : nullptr;
    if (dayList && dayList->Parent()) dayList->Parent()->RemoveChild(dayList);
    day_ = RefreshByte(message.data[0], 0);
    month_ = RefreshByte(message.data[0], 1);
    year_ = RefreshByte(message.data[0], 2);
    source_ = RefreshByte(message.data[0], 3);
    if (manager) manager->FocusThing(this);
    ReadResults();
    // The list stays the demonstration archive; the day only names what it stands for.
    if (!list_.empty()) {
        SelectCurrent(Count() - 1);
        rowSelected_ = true;
    }
    if (dayList) DestroyThing(dayList);
}

void WinHistory::InitHistoryPrintSelection() {
    selection_ = PrintSelection{};
    selection_.selectRange = 1;
    const ArchiveEntry& current = currentRow_ >= 0 ? list_[static_cast<size_t>(currentRow_)] : list_.back();
    selection_.from = selection_.to = current.Seq;
    // The printout prints 15 lines a page; the whole list is counted, not the range.
    selection_.pages = static_cast<uint16_t>((list_.size() + HISTORY_LINES_PER_PAGE - 1) / HISTORY_LINES_PER_PAGE);
}

void WinHistory::OpenTools() {
    if (list_.empty()) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return;
    }
    if (!rowSelected_) {
        ShowArchiveWarning(TEXT_ONE_RESULT_SELECTED);
        return;
    }
    InitHistoryPrintSelection();
    for (int row : {TOOLS_FROM_ROW, TOOLS_TO_ROW}) {
        HistoryToolsTable[row].min = list_.front().Seq;
        HistoryToolsTable[row].max = list_.back().Seq;
    }
    HistoryToolsTable[TOOLS_SAVE_ROW].command = source_ == SOURCE_EXTERNAL ? MSG_NOT_AVAILABLE : MSG_SAVE;
    OpenToolsMenu(HistoryToolsTable, WID_HISTORY, &selection_);
}

bool WinHistory::CommandAllowed() {
    if (CheckPrintRange(selection_) == 0) return false;
    if (list_.empty()) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return false;
    }
    return true;
}

bool WinHistory::RangeOfEntries(ListRange& range) {
    return EntriesOfRange(selection_, list_.data(), static_cast<uint32_t>(list_.size()), range);
}

void WinHistory::Print() {
    ListRange range{};
    if (PrintReportManager::IsJobRunning() || !CommandAllowed() || !RangeOfEntries(range)) return;
    ReportRequest request = HistoryRequestTemplate;
    request.firstIndex = static_cast<uint32_t>(range.first);
    request.lastIndex = range.last;
    request.firstLineNumber = static_cast<uint32_t>(range.first) + 1;
    request.dateFrom = request.dateTo = ListDay();
    request.rangeFlag = 1;
    request.externalStorage = source_;
    PrintArchive(request, true);
}

void WinHistory::Send() {
    ListRange range{};
    if (!CommandAllowed() || !RangeOfEntries(range)) return;
    // No host is attached: the progress stands in for the transfer.
    RunProgress(TEXT_SENDING_RESULT, 0, 100, 0);
}

void WinHistory::Save() {
    ListRange range{};
    if (!CommandAllowed() || !AskSaveResults() || !RangeOfEntries(range)) return;
    // Nothing is written, and the list stays as it is whether copied or moved.
    RunProgress(TEXT_SAVING_RESULT, 0, 100, 0);
}

void WinHistory::Delete() {
    if (!CommandAllowed()) return;
    const bool all = selection_.selectAll == 1;
    if (!AskDeleteResults(all)) return;
    if (all) {
        list_.clear();
    } else {
        const uint16_t from = selection_.from;
        const uint16_t to = selection_.to;
        std::erase_if(list_, [from, to](const ArchiveEntry& entry) { return entry.Seq >= from && entry.Seq <= to; });
    }
    ShowDeleteProgress(source_);
    table_->SetData(list_.empty() ? &blank_ : list_.data(), Count(), 1);
    ClearIdentity();
    rowSelected_ = false;
    if (!list_.empty()) {
        SelectCurrent(Count() - 1);
        rowSelected_ = true;
    }
}
