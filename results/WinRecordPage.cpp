/*
 * Shows one entry of a result list as a full page and lets the user step through the list, print
 * it or send it. A step moves row_, refills the single page record, refreshes the buttons and SEQ
 * #, binds the form again and then announces the new row to the screens beside it. The tools
 * pop-up edits selection_, and its commands come back as messages whose SEQ # range is turned into
 * list indices before use. Code that reads an entry by row_ first checks that the list is not
 * empty, because row_ is 0 then too.
 */
#include "results/WinRecordPage.h"

#include <algorithm>
#include <cstdio>

#include "data/SampleResult.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "kit/PegMLTextButton.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "reports/PrintReportManager.h"
#include "reports/ReportTypes.h"
#include "resources/Images.h"
#include "results/ArchiveCommands.h"
#include "texts/TextIds.h"
#include "results/WinAnalyse.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinProgressBar.h"
#include "forms/dialogs/WinTools.h"
#include "forms/FieldRows.h"
#include "texts/Languages.h"

namespace {

// The form ends at y 263 and leaves the strip below it for stepping. The buttons cover x 18 to 97
// and 146 to 225, and the SEQ # label and value start in the gap between them.
const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle FormRect(0, 30, 239, 263);
const PegRectangle PreviousRect(18, 282, 97, 307);
const PegRectangle NextRect(146, 282, 225, 307);
constexpr int SEQ_LABEL_X = 108;
constexpr int SEQ_LABEL_Y = 284;
constexpr int SEQ_VALUE_X = 110;
constexpr int SEQ_VALUE_Y = 296;

// One stored result per page, numbered from line 1.
const ReportRequest RecordRequestTemplate{.kind = REPORT_RECORD, .firstLineNumber = 1};

// Rows of the pop-up whose limits are set when it opens.
constexpr int FROM_ROW = 3;
// Rows count from 0 and include the group: group 0, ALL 1, SEQ # 2, FROM 3, TO 4. A row inserted
// above these shifts both constants.
constexpr int TO_ROW = 4;

// Pads to at least four digits, so 7 gives 0007. The largest uint16_t, 65535, needs five digits
// and the terminator, which the buffer holds.
std::u16string FourDigits(uint16_t seq) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(seq));
    return std::u16string(digits, digits + std::char_traits<char>::length(digits));
}

}  // namespace

// The FROM and TO limits written here are only a start: OpenTools overwrites them in this shared
// table each time it opens the pop-up.
FieldDescriptor RecordToolsTable[] = {
    Group(Cell(5, 7), 30, 11, TEXT_SELECTION),
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, PrintSelection, selectAll), .x = 7, .y = 9, .labelText = TEXT_ALL},
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, PrintSelection, selectRange), .x = 7, .y = 11,
     .labelText = TEXT_SEQUENCE_NUMBER},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, PrintSelection, from), .x = 7, .y = 14, .labelWidth = 4,
     .labelText = TEXT_FROM, .format = "03d", .min = 1, .max = 999},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, PrintSelection, to), .x = 20, .y = 14, .labelWidth = 2, .labelText = TEXT_TO,
     .format = "03d", .min = 1, .max = 999},
    {FIELD_BIND(FIELD_TEXT, VALUE_UINT16, PrintSelection, pages), .x = 7, .y = 16, .labelWidth = 10,
     .labelText = TEXT_NB_PAGES, .format = "3d"},
    EndGroup(),
    Group(Cell(5, 19), 30, 5, TEXT_RESULT),
    Button(Cell(7, 21), TEXT_PRINT, MSG_PRINT, 12),
    Button(Cell(21, 21), TEXT_SEND, MSG_SEND, 12),
    EndGroup(),
    Button(Cell(14, 26), TEXT_EXIT, PM_CLOSE, 12),
    FIELD_TERMINATOR(3, 5, 34, 25, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration RecordToolsRegistration("RecordToolsTable", RecordToolsTable, sizeof(PrintSelection));
}  // namespace

// The order matters: the record is filled before the form is built on it, and UpdateNavigation
// comes last because it writes to seqValue_.
WinRecordPage::WinRecordPage(uint8_t source, const ArchiveEntry* list, int32_t row, int32_t count)
    : PegWindow(WorkArea, FF_THIN), source_(source), record_(std::make_unique<SampleResult>()) {
    SetId(WID_RECORD_PAGE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&BackgroundPattern);
    if (list && count > 0) list_.assign(list, list + count);
    // std::clamp needs a low bound no greater than the high one, and an empty list would give 0
    // and -1, so that case is split off. In a list of 5, row 9 becomes 4.
    row_ = list_.empty() ? 0 : std::clamp<int32_t>(row, 0, Count() - 1);
    LoadDemoRecord();

    form_ = new Editor(&FormRect, ResultFormTable, record_.get(), 1);
    form_->ShowFrame();
    AddChild(form_, false);
    AddChild(new PegPrompt(SEQ_LABEL_X, SEQ_LABEL_Y, TextById(TEXT_SEQUENCE_NUMBER)), false);
    seqValue_ = new PegPrompt(SEQ_VALUE_X, SEQ_VALUE_Y, u"0000");
    AddChild(seqValue_, false);
    UpdateNavigation();
}

// Defined here because the header only declares SampleResult, and unique_ptr needs the complete
// type to delete it.
WinRecordPage::~WinRecordPage() = default;

void WinRecordPage::LoadDemoRecord() {
    *record_ = SampleResult{};
    // The record has just been reset, so an empty list yields a blank page and nothing of an
    // earlier row remains.
    if (list_.empty()) return;
    // Reading from the external device takes a moment; the box says so.
    WinPrompt* wait = source_ == SOURCE_EXTERNAL ? ShowWaitBox() : nullptr;
    const ArchiveEntry& entry = list_[static_cast<size_t>(row_)];
    // SEQ # counts from 1 and the demonstration index from 0, so 12 asks for 11. A SEQ # of 0
    // stays at 0 instead of wrapping round to a huge unsigned value.
    FillDemoRecord(*record_, entry.Seq > 0 ? entry.Seq - 1u : 0u);
    // Has to follow the fill, which would otherwise overwrite the entry's own values.
    ApplyArchiveEntry(*record_, entry);
    if (wait && Presentation()) Presentation()->DestroyThing(wait);
}

// The buttons are created and destroyed, not hidden, and a null pointer means that the button is
// absent. A repeated call on the same row therefore adds nothing. In a list of three, row 0 has
// only NEXT, row 1 both and row 2 only PREVIOUS.
void WinRecordPage::UpdateNavigation() {
    const bool before = row_ > 0;
    const bool after = row_ < Count() - 1;
    if (!before && previous_) {
        DestroyThing(previous_);
        previous_ = nullptr;
    } else if (before && !previous_) {
        previous_ = new PegMLTextButton(PreviousRect, TextById(TEXT_PREVIOUS_RESULT), u'|', RECORD_PREVIOUS_ID);
        previous_->SetRoleColor(PCI_NORMAL, WHITE);
        AddChild(previous_, true);
    }
    if (!after && next_) {
        DestroyThing(next_);
        next_ = nullptr;
    } else if (after && !next_) {
        next_ = new PegMLTextButton(NextRect, TextById(TEXT_NEXT_RESULT), u'|', RECORD_NEXT_ID);
        next_->SetRoleColor(PCI_NORMAL, WHITE);
        AddChild(next_, true);
    }
    seqValue_->SetText(FourDigits(list_.empty() ? 0 : list_[static_cast<size_t>(row_)].Seq).c_str());
}

// A step past either end is dropped before anything changes; the list does not wrap round.
void WinRecordPage::Step(int32_t delta) {
    const int32_t row = row_ + delta;
    if (row < 0 || row >= Count()) return;
    row_ = row;
    LoadDemoRecord();
    UpdateNavigation();
    // The record keeps its address and only its contents change, so the form is bound again to
    // take up the new values.
    form_->BindRecord(record_.get(), 1);
    // The archive screen below follows: its table selects the same row.
    if (Parent()) Parent()->PassToChildren(PegMessageRecord(MSG_SET_CURRENT_ROW, nullptr, row_));
}

int32_t WinRecordPage::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        const int32_t result = PegWindow::HandleMessage(message);
        UpdateNavigation();
        return result;
    }
    case SignalType(RECORD_NEXT_ID, PS_CLICKED):
        // The id alone is not enough, as form fields are numbered from 1 and may share it. The
        // sender must be the button that exists now.
        if (message.source && message.source == next_) Step(1);
        return 0;
    case SignalType(RECORD_PREVIOUS_ID, PS_CLICKED):
        if (message.source && message.source == previous_) Step(-1);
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
    case MSG_LEAVE:
        form_->HandleMessage(message);
        return 0;
    case MSG_SET_CURRENT_ROW:
        // Its own step, handed to every screen on the bar; only the archive screen follows it.
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

// Starts with the shown result alone as the range, so record_ must already hold the current row.
// NB PAGES is worked out from the whole list; at two results a page the count is rounded up, so 5
// results give 3.
void WinRecordPage::InitRecordPrintSelection() {
    selection_ = PrintSelection{};
    selection_.selectRange = 1;
    selection_.from = selection_.to = record_->Seq;
    const auto count = static_cast<uint32_t>(list_.size());
    // The short papers print two results a page.
    selection_.pages = static_cast<uint16_t>(HalfPagePaper() ? (count + 1) / 2 : count);
}

// Takes the limits from the first and last entries, which relies on the list running in ascending
// SEQ #. A list from 12 to 40 limits both fields to 12 to 40.
void WinRecordPage::OpenTools() {
    if (list_.empty()) {
        ShowArchiveWarning(TEXT_NO_RESULT);
        return;
    }
    InitRecordPrintSelection();
    for (int row : {FROM_ROW, TO_ROW}) {
        RecordToolsTable[row].min = list_.front().Seq;
        RecordToolsTable[row].max = list_.back().Seq;
    }
    OpenToolsMenu(RecordToolsTable, WID_RECORD_PAGE, &selection_);
}

// Works in two stages: the selection itself is checked first, then its SEQ # values are looked up
// in the list. If either fails, the command ends and range must not be used.
bool WinRecordPage::CheckedRange(ListRange& range) {
    if (CheckPrintRange(selection_) == 0) return false;
    return EntriesOfRange(selection_, list_.data(), static_cast<uint32_t>(list_.size()), range);
}

void WinRecordPage::Print() {
    if (PrintReportManager::IsJobRunning()) return;
    ListRange range{};
    if (!CheckedRange(range)) return;
    ReportRequest request = RecordRequestTemplate;
    // These are indices into the list, not SEQ # values.
    request.firstIndex = static_cast<uint32_t>(range.first);
    request.lastIndex = range.last;
    PrintArchive(request, true);
}

void WinRecordPage::Send() {
    ListRange range{};
    if (!CheckedRange(range)) return;
    // No host is attached: the progress stands in for the transfer.
    RunProgress(TEXT_SENDING_RESULT, 0, 100, 0);
}
