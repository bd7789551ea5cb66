/*
 * One QcFile owned by the window feeds both tables, the statistics, the graphs and the printouts.
 * The constructor fills it before the tables are built over its items and publishes it through
 * WorkingQcFile. After that messages drive the work: a changed row mark recomputes the statistics,
 * a combo choice replaces lot and runs, and the pop-up's commands arrive as messages too. Code
 * that rewrites the runs has to hand items and count to the result table again and then recompute
 * the statistics.
 */
#include "qc/WinQcResult.h"

#include <cstring>

#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "data/RunStatistics.h"
#include "data/SampleResult.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/ResultTexts.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegComboBox.h"
#include "kit/PegEventQueue.h"
#include "kit/PegGroup.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "data/WorkingQcFile.h"
#include "qc/WinGraphLj.h"
#include "reports/PrintReportManager.h"
#include "resources/Fonts.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinTools.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle ResultTableRect(4, 32, 235, 220);
const PegRectangle StatsTableRect(4, 252, 235, 336);
const PegRectangle LotGroupRect(40, 219, 200, 250);
const PegRectangle LotComboRect(100, 228, 195, 285);
const PegRectangle LjButtonRect(210, 228, 230, 246);
constexpr int16_t LOT_LABEL_X = 55;
constexpr int16_t LOT_LABEL_Y = 232;

constexpr uint8_t COM_MODE_NONE = 3;
constexpr int32_t RESULT_KIND_QC = 2;
constexpr unsigned DEMO_RUN_SOURCES = 6;
constexpr int32_t LOT_NAME_LENGTH = 8;
constexpr uint32_t LIST_SCROLL_MODE = 1;

const ReportRequest QcResultsRequestTemplate{.kind = REPORT_QC_RESULTS};

// Caps the count, so that a loop over the stored runs stays inside Items even if Count holds more
// than MAX_QC_RESULTS.
int StoredRuns(const QcFile& file) { return file.Count < MAX_QC_RESULTS ? file.Count : MAX_QC_RESULTS; }

// "%8ls %1ls": the lot name in 8 places and the level letter.
std::u16string LotItemText(const QcTarget& slot) {
    std::u16string text;
    for (int i = 0; i < LOT_NAME_LENGTH && slot.Lot[i] != 0; ++i) text.push_back(slot.Lot[i]);
    // Short names are padded on the left, which keeps the level in the tenth place: AB12 with
    // level L gives four spaces, AB12, a space and L. Without a level the text ends in the space.
    if (text.size() < LOT_NAME_LENGTH) text.insert(0, LOT_NAME_LENGTH - text.size(), u' ');
    text.push_back(u' ');
    if (slot.Level != 0) text.push_back(static_cast<char16_t>(slot.Level));
    return text;
}

}  // namespace

// A slot number out of range becomes 0. Null slots are tolerated: the target keeps its zeros and
// the combo gets no items.
WinQcResult::WinQcResult(const QcTarget* slots, uint8_t slot)
    : PegWindow(WorkArea, FF_THIN), slots_(slots), slot_(slot < QC_LOT_SLOT_COUNT ? slot : 0) {
    SetId(WID_QC_RESULT);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&BackgroundPattern);

    stats_ = std::make_unique<QcStatsRow[]>(STATS_ROW_COUNT);
    file_ = std::make_unique<QcFile>();
    std::memset(file_.get(), 0, sizeof(QcFile));
    if (slots_ != nullptr) file_->Target = slots_[slot_];
    // The runs must be in the file before the result table is made, because its constructor is
    // passed Count and Items.
    LoadDemoQcItems();
    WorkingQcFile = file_.get();

    results_ = new BaseSpreadEditor(ResultTableRect, RunResultColumns(), sizeof(QcItem), file_->Count, file_->Items, 1,
                                    1, 0, 0);
    results_->RequestScrollToEnd();
    AddChild(results_, false);
    NameStatsRows(stats_.get());
    statsTable_ = new BaseSpreadEditor(StatsTableRect, RunStatsColumns(), sizeof(QcStatsRow), STATS_ROW_COUNT,
                                       stats_.get(), 1, 0, 1, 0);
    statsTable_->SetTitle(" 000");
    // The tables are linked in both directions. The lower one hides its own horizontal bar and
    // relies on this link to move sideways with the runs.
    results_->SetScrollPeer(statsTable_);
    statsTable_->SetScrollPeer(results_);
    statsTable_->HideHorzScrollBar();
    AddChild(statsTable_, false);

    auto* group = new PegGroup(LotGroupRect, nullptr);
    group->SetRoleColor(PCI_NORMAL, WHITE);
    group->AddChild(new PegPrompt(LOT_LABEL_X, LOT_LABEL_Y, TextById(TEXT_QC_LOT), 0, FF_NONE | TJ_LEFT | TT_COPY,
                                  &MultilingualFontChain),
                    false);
    AddChild(group, false);

    combo_ = new PegComboBox(LotComboRect, QC_LOT_COMBO_ID);
    combo_->SetRoleColor(PCI_NORMAL, WHITE);
    combo_->SetRoleColor(PCI_SELECTED, WHITE);
    combo_->SetRoleColor(PCI_NTEXT, BLACK);
    // Stays -1 when the current slot has a blank name; no item is selected then.
    int chosen = -1;
    for (unsigned s = 0; slots_ != nullptr && s < QC_LOT_SLOT_COUNT; ++s) {
        // Blank slots get no item, so an item's place can differ from its slot number, and lotMap_
        // translates. With names in slots 0, 2 and 5 the map holds 0, 2, 5, and the third item
        // means slot 5.
        if (IsBlankText(slots_[s].Lot, LOT_NAME_LENGTH)) continue;
        if (s == slot_) chosen = static_cast<int>(lotMap_.size());
        lotMap_.push_back(static_cast<uint8_t>(s));
        lotTexts_.push_back(LotItemText(slots_[s]));
    }
    // A separate loop, because push_back may move the strings: the c_str pointers are taken only
    // once lotTexts_ has its final size.
    for (size_t i = 0; i < lotTexts_.size(); ++i)
        combo_->AddChildLast(new PegPrompt(0, 0, lotTexts_[i].c_str(), static_cast<uint16_t>(i + 1),
                                           FF_NONE | TJ_LEFT | TT_COPY, &MultilingualFontChain),
                             false);
    if (chosen >= 0) combo_->SelectIndex(chosen);
    combo_->SetListScrollMode(LIST_SCROLL_MODE);
    AddChild(combo_, false);

    // This default is global and must be set before the button is made; it stays set afterwards.
    KitDefaultFonts[KIT_FONT_TEXT_BUTTON] = &MultilingualFontChain;
    lj_ = new PegTextButton(LjButtonRect, TextById(TEXT_LJ), QC_LJ_BUTTON_ID);
    AddChild(lj_, false);

    ComputeQcStats();
    if (SetupData.Connex.ComMode != COM_MODE_NONE) {
        if (PegEventQueue* queue = MessageQueue()) {
            PegMessageRecord ask(MSG_ASK_SEND_RESULTS, nullptr, WID_NAVIG);
            ask.data[0] = RESULT_KIND_QC;
            ask.data[1] = slot_;
            queue->Post(ask);
        }
    }
}

// WorkingQcFile is cleared only while it still names this file, so a pointer set by another screen
// since then is left alone.
WinQcResult::~WinQcResult() {
    // The printouts must never read the file once it is gone.
    if (WorkingQcFile == file_.get()) WorkingQcFile = nullptr;
}

void WinQcResult::LoadDemoQcItems() {
    file_->Count = 0;
    for (unsigned i = 0; i < MAX_QC_RESULTS; ++i) {
        QcItem& item = file_->Items[i];
        // Clearing the item also clears its Included mark, so new runs start unselected.
        std::memset(&item, 0, sizeof item);
        ++file_->Count;
        // The sources repeat: items 0 to 5 take results 0 to 5, and item 6 takes result 0 again.
        const SampleResult& source = BuiltinResults[i % DEMO_RUN_SOURCES];
        item.Head.Date = source.Date;
        std::memcpy(item.Values, source.Values, sizeof item.Values);
    }
}

// Reads slot_, which the caller must have set already. The statistics come last because they are
// computed from the rewritten runs.
void WinQcResult::SwitchQcLot() {
    if (slots_ != nullptr) file_->Target = slots_[slot_];
    LoadDemoQcItems();
    // The new lot's list opens on its last runs, as the screen does.
    results_->RequestScrollToEnd();
    results_->SetData(file_->Items, file_->Count, 1);
    results_->SyncHorzScroll();
    ComputeQcStats();
}

int32_t WinQcResult::IsQcLotExpired() const { return IsDateBeforeToday(file_->Target.Expiry) ? 0 : 1; }

// Writes through statsTable_ and stats_, so it may run only after the constructor has made both.
void WinQcResult::ComputeQcStats() {
    RunStatistics statistics{};
    ComputeMeanSdCv(file_->Items, static_cast<size_t>(StoredRuns(*file_)), MODEL_PARAM_COUNT, statistics);
    ShowRunStatistics(*statsTable_, stats_.get(), statistics);
}

bool WinQcResult::AnySelected() const {
    for (int i = 0; i < StoredRuns(*file_); ++i)
        if (file_->Items[i].Head.Included == 1) return true;
    return false;
}

void WinQcResult::ChooseLot(int index) {
    // Choosing the lot already shown does nothing, which also keeps its selection marks; a switch
    // would make the runs anew and lose them.
    if (index < 0 || static_cast<size_t>(index) >= lotMap_.size() || lotMap_[static_cast<size_t>(index)] == slot_)
        return;
    WinPrompt* wait = ShowWaitBox();
    combo_->SelectIndex(index);
    slot_ = lotMap_[static_cast<size_t>(index)];
    SwitchQcLot();
    if (wait && Presentation()) Presentation()->DestroyThing(wait);
    if (IsQcLotExpired() == 0) {
        // Posted instead of asked here, so that the prompt opens from HandleMessage after the
        // switch is done and the wait box is gone.
        if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_LOT_EXPIRED, this, WID_QC_RESULT));
    }
}

void WinQcResult::OpenGraphs() {
    if (!AnySelected()) {
        AskWithText(WarningOkTable, TEXT_ONE_RESULT_SELECTED);
        return;
    }
    if (Parent()) Parent()->AddChild(new WinGraphLj(file_.get(), slot_), true);
}

// Packs the selected runs to the front in their old order. With marks 1, 0, 1, 0, item 2 moves to
// place 1, places 2 and 3 are zeroed and Count becomes 2. With no run marked the list ends up
// empty.
void WinQcResult::DeleteNotSelected() {
    if (AskWithText(DeleteAllQuestionTable, TEXT_DELETE_RANGE_QUESTION) != MSG_DELETE_ALL) return;
    WinPrompt* wait = ShowWaitBox();
    const int count = StoredRuns(*file_);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (file_->Items[i].Head.Included == 0) continue;
        // kept is never above i, so a copy lands only on an item that has already been examined.
        if (kept != i) file_->Items[kept] = file_->Items[i];
        ++kept;
    }
    for (int i = kept; i < count; ++i) std::memset(&file_->Items[i], 0, sizeof(QcItem));
    file_->Count = static_cast<uint8_t>(kept);
    results_->RequestScrollToEnd();
    results_->SetData(file_->Items, file_->Count, 1);
    ComputeQcStats();
    if (wait && Presentation()) Presentation()->DestroyThing(wait);
}

void WinQcResult::Print() { PrintQcJob(QcResultsRequestTemplate, file_.get()); }

int32_t WinQcResult::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        ComputeQcStats();
        if (IsQcLotExpired() == 0) {
            if (PegEventQueue* queue = MessageQueue())
                queue->Post(PegMessageRecord(MSG_LOT_EXPIRED, this, WID_QC_RESULT));
        }
        return PegWindow::HandleMessage(message);
    }
    case MSG_LEAVE:
        HandLeaveBack(this, message);
        return 0;
    case MSG_ROW_SELECTED:
        ComputeQcStats();
        return 0;
    case MSG_TOOLS:
        if (message.target != this) return 0;
        if (file_->Count > 0) OpenToolsMenu(QcResultToolsTable, WID_QC_RESULT, nullptr);
        else AskWithText(WarningOkTable, TEXT_ONE_RESULT_SELECTED);
        return 0;
    case MSG_PRINT:
        Print();
        return 0;
    case MSG_SEND:
    case MSG_QUALITY_CONTROL:
        return 0;
    case MSG_DEL_NOT_SELECTED:
        DeleteNotSelected();
        return 0;
    case MSG_LOT_EXPIRED:
        AskWithText(InformationOkTable, TEXT_LOT_EXPIRED);
        return 0;
    default:
        break;
    }
    if (message.type == ControlSignal(QC_LOT_COMBO_ID, PS_COMBO_SELECT)) {
        // The items were numbered from 1, so param 1 stands for index 0, the first entry of
        // lotMap_.
        ChooseLot(static_cast<int>(message.param) - 1);
        return 0;
    }
    if (message.type == ControlSignal(QC_LJ_BUTTON_ID, PS_CLICKED)) {
        OpenGraphs();
        return 0;
    }
    return PegWindow::HandleMessage(message);
}
