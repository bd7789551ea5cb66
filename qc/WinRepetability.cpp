/*
 * Runs a series of repeat results and keeps its statistics up to date. A timer expiry or an
 * analysis request goes to OneRun, which sends the window MSG_RESULT_AVAILABLE; AppendResult then
 * fills a record of the shared store, adds a table row and recomputes. The store is not owned by
 * the window, so results outlast it, while the statistics rows belong to it. Erasing goes through
 * AskToErase, which holds back new runs while its question is open.
 */
#include "qc/WinRepetability.h"

#include <cstring>

#include "data/Globals.h"
#include "data/Reagents.h"
#include "data/RunStatistics.h"
#include "data/SampleResult.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinTools.h"
#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "reports/PrintReportManager.h"
#include "resources/Images.h"
#include "texts/TextIds.h"

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle ResultTableRect(4, 32, 235, 247);
const PegRectangle StatsTableRect(4, 252, 235, 336);

// The parameters a repeat run carries over from its built-in result.
constexpr unsigned CopiedParameters[] = {PARAM_WBC, PARAM_RBC, PARAM_HGB, PARAM_HCT,  PARAM_PLT, PARAM_LYM, PARAM_MON,
                                         PARAM_GRA, PARAM_MCV, PARAM_MCH, PARAM_MCHC, PARAM_RDW, PARAM_PDW};

const ReportRequest RepeatabilityRequestTemplate{.kind = REPORT_REPEATABILITY, .firstLineNumber = 1};

}  // namespace

// Leaves Count as it is: the caller raises it afterwards, or the next call would fill the same
// record again. With Count at 3 the source is built-in result 3 % 2 = 1.
void AppendRepeatabilityResult(RepeatabilityStore& store) {
    if (store.Count >= MAX_REPEATABILITY_RESULTS) return;
    RepeatabilityRecord& record = store.Records[store.Count];
    std::memset(&record, 0, sizeof record);
    const SampleResult& source = BuiltinResults[store.Count % 2];
    record.Head.Included = 1;
    record.Head.Date = source.Date;
    for (unsigned p : CopiedParameters) record.Values[p] = source.Values[p];
}

WinRepetability::WinRepetability() : PegWindow(WorkArea, FF_THIN), store_(&Repeatability) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&BackgroundPattern);
    SetId(WID_REPETABILITY);
    stats_ = std::make_unique<RepeatabilityStatsRow[]>(STATS_ROW_COUNT);
    NameStatsRows(stats_.get());
    results_ = new BaseSpreadEditor(ResultTableRect, RunResultColumns(), sizeof(RepeatabilityRecord), store_->Count,
                                    store_->Records, 1, 1, 0, 0);
    results_->RequestScrollToEnd();
    AddChild(results_, false);
    statsTable_ = new BaseSpreadEditor(StatsTableRect, RunStatsColumns(), sizeof(RepeatabilityStatsRow),
                                       STATS_ROW_COUNT, stats_.get(), 1, 0, 1, 0);
    statsTable_->SetTitle(" 000");
    statsTable_->HideHorzScrollBar();
    results_->SetScrollPeer(statsTable_);
    statsTable_->SetScrollPeer(results_);
    AddChild(statsTable_, false);
    // Needs both the rows and the statistics table, so it comes after they are created.
    ComputeStatistics();
    SetStatusBits(PSF_ALWAYS_ON_TOP);
    // The automatic cleaning would interrupt the series.
    savedAutoclean_ = SetupData.Autom.ValidAutoclean;
    SetupData.Autom.ValidAutoclean = 0;
}

// Covers a window destroyed without MSG_LEAVE: the timer must not go on for a window that is gone,
// and the cleaning setting gets back the value saved by the constructor.
WinRepetability::~WinRepetability() {
    StopRuns();
    SetupData.Autom.ValidAutoclean = savedAutoclean_;
}

void WinRepetability::StopRuns() {
    if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, REPETABILITY_RUN_TIMER);
}

void WinRepetability::ComputeStatistics() {
    RunStatistics statistics{};
    // The count is capped at the size of the record array, so the computation cannot read past it.
    const size_t count = store_->Count < MAX_REPEATABILITY_RESULTS ? store_->Count : MAX_REPEATABILITY_RESULTS;
    ComputeMeanSdCv(store_->Records, count, MODEL_PARAM_COUNT, statistics);
    ShowRunStatistics(*statsTable_, stats_.get(), statistics);
}

void WinRepetability::AskToErase(int16_t text) {
    // Set around the question because timer messages can still arrive before the answer does;
    // OneRun tests it.
    asking_ = true;
    const int32_t answer = AskWithText(DeleteAllQuestionTable, text);
    asking_ = false;
    if (answer == MSG_DELETE_ALL) Erase();
}

void WinRepetability::OneRun() {
    // An expiry while a question is open brings nothing, as on the analysis screen.
    if (asking_) return;
    if (store_->Count >= MAX_REPEATABILITY_RESULTS) {
        // The timer stays stopped, even after an erase, until the screen is shown again.
        StopRuns();
        AskToErase(TEXT_MAX_RESULTS);
        return;
    }
    if (IsAnalysisBlocked() != 0) return;
    // Takes the same path as a result message from elsewhere, so both end in AppendResult.
    HandleMessage(PegMessageRecord(MSG_RESULT_AVAILABLE, this));
}

void WinRepetability::AppendResult() {
    // Checked again here, since MSG_RESULT_AVAILABLE can come without passing through OneRun.
    if (store_->Count >= MAX_REPEATABILITY_RESULTS) return;
    AppendRepeatabilityResult(*store_);
    // The new run is shown: the list's end comes into view again.
    results_->RequestScrollToEnd();
    results_->AppendRow();
    // Raised only after the record is filled, and before the statistics, which would otherwise
    // miss the new run.
    ++store_->Count;
    ComputeStatistics();
}

void WinRepetability::Erase() {
    WinPrompt* wait = ShowWaitBox();
    // Clears Count together with the records; the table is then told to show 0 rows.
    std::memset(store_, 0, sizeof *store_);
    results_->SetData(store_->Records, 0, 1);
    ComputeStatistics();
    if (wait != nullptr && Presentation() != nullptr) Presentation()->DestroyThing(wait);
}

void WinRepetability::Print() { PrintQcJob(RepeatabilityRequestTemplate, nullptr); }

int32_t WinRepetability::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        if (PegEventQueue* queue = MessageQueue()) {
            queue->StartTimer(this, REPETABILITY_RUN_TIMER, SIM_RUN_TICKS, SIM_RUN_TICKS);
            // Posted rather than handled at once, so the question about old results comes after
            // the show has been processed. With an empty store the message does nothing.
            queue->Post(PegMessageRecord(MSG_DELETE_RESULTS, this, WID_REPETABILITY));
        }
        ComputeStatistics();
        return PegWindow::HandleMessage(message);
    }
    case PM_TIMER:
    case MSG_ANALYSIS_REQUEST:
        OneRun();
        return 0;
    case MSG_RESULT_AVAILABLE:
        AppendResult();
        return 0;
    case MSG_ROW_SELECTED:
        ComputeStatistics();
        return 0;
    case MSG_TOOLS:
        if (message.target == this) OpenToolsMenu(RepetToolsTable, WID_REPETABILITY, nullptr);
        return 0;
    case MSG_PRINT:
        Print();
        return 0;
    case MSG_SEND:
        return 0;
    case MSG_DELETE_ALL:
        AskToErase(TEXT_DELETE_ALL_QUESTION);
        return 0;
    case MSG_DELETE_RESULTS:
        if (store_->Count > 0) AskToErase(TEXT_DELETE_RANGE_QUESTION);
        return 0;
    case MSG_LEAVE:
        // Stopped before the leave is handed back, so no further run is added on the way out.
        StopRuns();
        HandLeaveBack(this, message);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}
