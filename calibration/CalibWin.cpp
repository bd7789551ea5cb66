/*
 * Runs the calibration screen: simulated runs gather in a calibration record, their statistics
 * yield new coefficients, and a confirmed calibration writes those into SetupData. Showing the
 * screen starts a timer; an expiry goes through RunRequest, which may refuse it, to
 * AddCalibrationRun and then RefreshCalibrationStats. ApplyCoefficients takes the values last left
 * in stats_, so the statistics have to be recomputed after a change to the runs or their
 * selection. The record's State is 0 while runs are still open and 1 once they have been applied,
 * which decides whether further runs are taken and whether Leave asks first.
 */
#include "calibration/CalibWin.h"

#include <cstdio>
#include <cstring>

#include "data/CalibrationRecords.h"
#include "data/CalibrationSelection.h"
#include "data/ClockUtils.h"
#include "data/Globals.h"
#include "data/Memory.h"
#include "data/Reagents.h"
#include "data/SampleResult.h"
#include "data/WideText.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/WideFormat.h"
#include "kit/PegEventQueue.h"
#include "kit/PegGroup.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "reports/PrintReportManager.h"
#include "resources/Fonts.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "forms/dialogs/WinTools.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

// Both lengths leave out the terminator; the copies below pass the length plus one.
constexpr std::size_t STAT_NAME_LENGTH = 6;
constexpr std::size_t OPERATOR_LENGTH = 10;

// The built-in results the simulated runs are made from: the first run, the odd ones, the even
// ones after the first.
constexpr std::size_t FIRST_RUN_RESULT = 4;
constexpr std::size_t ODD_RUN_RESULT = 7;
constexpr std::size_t EVEN_RUN_RESULT = 3;

// One pixel higher than the other screens.
const PegRectangle ScreenRect(0, 29, 239, 318);
const PegRectangle RunTableRect(4, 32, 235, 180);
const PegRectangle StatTableRect(4, 242, 235, 326);
const PegRectangle ButtonRect(40, 188, 200, 209);
const PegRectangle LotGroupRect(40, 211, 200, 236);
const PegPoint LotCaptionAt(60, 221);
const PegPoint LotNumberAt(140, 221);

const ReportRequest CalibrationRequestTemplate{.kind = REPORT_CALIBRATION, .firstLineNumber = 1};

// The box of a text of the catalogue.
int32_t Ask(FieldDescriptor* table, int16_t text) {
    SetMessageText(TextById(text));
    return ShowPrompt(table);
}

}  // namespace

void PrintCalibrationReport() {
    // The preview's modal run keeps dispatching, PRINT included; a second job would find the
    // first one's report attached.
    if (PrintReportManager::IsJobRunning()) return;
    ReportRequest request = CalibrationRequestTemplate;
    auto* job = new PrintReportManager;
    job->StartJob(request);
    job->PrintAllPages();
    delete job;
}

// Posts the message instead of delivering it, so the parent does not act on the closing inside the
// caller's handler. Without a queue, a screen or a parent nothing is sent.
void PostFormClosed(PegThing* screen, intptr_t signal) {
    PegEventQueue* queue = PegThing::MessageQueue();
    if (!queue || !screen || !screen->Parent()) return;
    PegMessageRecord closed(MSG_FORM_CLOSED, screen->Parent(), WID_NAVIG);
    closed.data[0] = signal;
    queue->Post(closed);
}

// Keeps the address of the caller's pointer, not a copy of the record, so runs added here outlive
// the screen and are listed when it is opened again.
CalibWin::CalibWin(CalibrationRecord** record) : PegWindow(ScreenRect, FF_THIN), record_(record) {
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_CALI_RESULT);
    SetWallpaper(&BackgroundPattern);
    CalibrationRecord& rec = Record();

    stats_ = static_cast<CalibrationStatsRow*>(AllocateBlock(sizeof(CalibrationStatsRow) * CALI_STAT_ROWS));
    std::memset(stats_, 0, sizeof(CalibrationStatsRow) * CALI_STAT_ROWS);
    CopyWideText(stats_[CALI_STAT_COEF].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_COEF));
    CopyWideText(stats_[CALI_STAT_MEAN].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_MEAN));
    CopyWideText(stats_[CALI_STAT_STDV].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_STDV));
    CopyWideText(stats_[CALI_STAT_CV].Name, STAT_NAME_LENGTH + 1, TextByIdOrBase(TEXT_CV));
    // With no runs yet, the table shows the coefficients in force and zeros in the other rows.
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k)
        stats_[CALI_STAT_COEF].Value[k] = SetupData.Coefficients.CalibrationCoefficients[k];

    // A count beyond the record's room is held to it.
    if (rec.RunCount > MAX_CALIBRATION_RUNS) rec.RunCount = MAX_CALIBRATION_RUNS;
    runTable_ =
        new BaseSpreadEditor(RunTableRect, CalibRunColumns, sizeof(CalibrationRun), rec.RunCount, rec.Runs, 1, 1, 0, 0);
    AddChild(runTable_, false);
    statTable_ = new BaseSpreadEditor(StatTableRect, CalibStatColumns, sizeof(CalibrationStatsRow),
                                      static_cast<int32_t>(CALI_STAT_ROWS), stats_, 1, 0, 1, 0);
    AddChild(statTable_, false);
    statTable_->SetTitle(" 000");

    auto* button = new PegTextButton(ButtonRect, TextById(TEXT_CALIBRATION), CALIBRATION_BUTTON_ID);
    button->SetFont(&MultilingualFontChain);
    AddChild(button, false);
    AddChild(new PegGroup(LotGroupRect), false);
    AddChild(new PegPrompt(LotCaptionAt.x, LotCaptionAt.y, TextById(TEXT_CALIB_LOT), 0, FF_NONE | TJ_LEFT | TT_COPY,
                           &MultilingualFontChain),
             false);
    lotText_ = new PegPrompt(LotNumberAt.x, LotNumberAt.y, rec.Lot.Lot, 0, FF_NONE | TJ_LEFT | TT_COPY,
                             &MultilingualFontChain);
    AddChild(lotText_, false);

    // A calibration already applied comes back with its selection closed, as ApplyCoefficients
    // left it.
    if (rec.State == 1) runTable_->EndSelectMode();
    if (rec.RunCount > 0) RefreshCalibrationStats();

    // No automatic cleaning while calibration runs may come.
    savedAutoclean_ = SetupData.Autom.ValidAutoclean;
    // The destructor writes the saved value back, so a change made to this setting while the
    // screen is open is lost when it closes.
    SetupData.Autom.ValidAutoclean = 0;

    if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_FORM_OPENED, nullptr, WID_NAVIG));
}

CalibWin::~CalibWin() {
    FreeAndClear(stats_);
    SetupData.Autom.ValidAutoclean = savedAutoclean_;
    // The timer was started with this screen's bare address, so it has to end with the screen even
    // if StopRuns was not called.
    if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, CALIBRATION_RUN_TIMER);
}

int32_t CalibWin::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        // StopRuns leaves stopped_ set, so showing the screen again after the tools menu does not
        // set the timer going.
        if (!stopped_) StartRuns();
        // The notice is posted, not shown at once, so that the base class handles PM_SHOW before
        // the box opens.
        if (IsCalibratorLotValid() == 0) {
            if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_LOT_EXPIRED, this));
        }
        return PegWindow::HandleMessage(message);
    case PM_TIMER:
    case MSG_ANALYSIS_REQUEST:
        RunRequest();
        return 0;
    case MSG_RESULT_AVAILABLE:
        AddCalibrationRun();
        return 0;
    case MSG_ROW_SELECTED:
        if (message.source == runTable_) RefreshCalibrationStats();
        return 0;
    case MSG_TOOLS:
        if (message.target == this) OpenTools();
        return 0;
    case MSG_CALIBRATE:
        ApplyCoefficients();
        return 0;
    case MSG_PRINT:
        PrintCalibrationReport();
        return 0;
    case MSG_DELETE_ALL:
        AskDeleteAll();
        return 0;
    case MSG_LOT_EXPIRED:
        ShowLotExpired();
        return 0;
    case MSG_REFRESH:
        // The lot caption follows the record; the screens below refresh their own fields.
        if (lotText_) lotText_->SetText(Record().Lot.Lot);
        return 0;
    case MSG_LEAVE:
        Leave(message);
        return 0;
    default:
        break;
    }
    // Each table reports through its own id, so this signal is the CALIBRATION button's.
    if (message.type == SignalType(CALIBRATION_BUTTON_ID, PS_CLICKED)) {
        if (message.target == this) OpenTools();
        return 0;
    }
    return PegWindow::HandleMessage(message);
}

void CalibWin::StartRuns() {
    if (PegEventQueue* queue = MessageQueue())
        queue->StartTimer(this, CALIBRATION_RUN_TIMER, SIM_RUN_TICKS, SIM_RUN_TICKS);
}

void CalibWin::StopRuns() {
    stopped_ = true;
    if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, CALIBRATION_RUN_TIMER);
}

// Passes a timer expiry or an analysis request through three checks: no box open, a run allowed,
// the lot in date. A modal box keeps dispatching, so the timer goes on expiring beneath it;
// boxOpen_ drops those requests, which could otherwise stack one box on another.
void CalibWin::RunRequest() {
    if (boxOpen_) return;
    boxOpen_ = true;
    const int32_t refused = CheckCalibrationRunAllowed();
    boxOpen_ = false;
    if (refused) return;
    if (IsCalibratorLotValid() == 0) {
        if (PegEventQueue* queue = MessageQueue()) queue->Post(PegMessageRecord(MSG_LOT_EXPIRED, this));
        // With the timer left running, each expiry would bring the expired-lot box up again.
        StopRuns();
        return;
    }
    PegMessageRecord available(MSG_RESULT_AVAILABLE, this);
    // Handled directly, so the run is in the record by the time RunRequest returns.
    HandleMessage(available);
}

// Returns 1 when the run is refused and 0 when it may go ahead. An applied calibration is tested
// first, so a full one gets the finished message and no offer to delete its runs.
int32_t CalibWin::CheckCalibrationRunAllowed() {
    CalibrationRecord& rec = Record();
    if (rec.State == 1 && rec.RunCount >= 1) {
        Ask(TallWarningTable, TEXT_CALIBRATION_DONE);
        return 1;
    }
    if (rec.RunCount >= MAX_CALIBRATION_RUNS) {
        // The answer is 1 even after the runs are deleted: this request is used up, and a later
        // one brings the first new run.
        if (Ask(DeleteAllQuestionTable, TEXT_MAX_RESULTS) == MSG_DELETE_ALL) DeleteCalibrationRuns();
        return 1;
    }
    return IsAnalysisBlocked() != 0 ? 1 : 0;
}

int32_t CalibWin::IsCalibratorLotValid() const { return IsDateBeforeToday(Record().Lot.Expiry) ? 0 : 1; }

void CalibWin::AddCalibrationRun() {
    CalibrationRecord& rec = Record();
    const std::size_t number = rec.RunCount;
    if (number >= MAX_CALIBRATION_RUNS) return;
    // The count before this run picks the result: 0 takes 4, 1 takes 7, 2 takes 3, 3 takes 7
    // again, and so on.
    const std::size_t entry = number == 0 ? FIRST_RUN_RESULT : (number % 2 == 1 ? ODD_RUN_RESULT : EVEN_RUN_RESULT);
    CalibrationRun& run = rec.Runs[number];
    run.Head.Included = 1;
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) run.Values[k] = BuiltinResults[entry].Values[k];
    // AppendRow is given no data, so the run's values must already stand in the record.
    runTable_->AppendRow();
    ++rec.RunCount;
    RefreshCalibWin();
    RefreshCalibrationStats();
}

// Recomputes stats_ in place. The table was given that block when it was built, so a refresh is
// enough to show the new figures.
void CalibWin::RefreshCalibrationStats() {
    included_ =
        ComputeCalibrationStats(Record(), SetupData.Coefficients.CalibrationCoefficients, CalibrationSelection, stats_);
    statTable_->Refresh(1, 1);
    char title[16];
    // The remainder holds the count to three digits: 9 gives " 009".
    std::snprintf(title, sizeof title, " %03u", static_cast<unsigned>(included_ % 1000));
    statTable_->SetTitle(title);
}

void CalibWin::DeleteCalibrationRuns() {
    WinPrompt* wait = ShowWaitBox();
    CalibrationRecord& rec = Record();
    rec.RunCount = 0;
    // Clears the old marks and values along with the count, so that nothing of them is left in the
    // slots new runs will use.
    std::memset(rec.Runs, 0, sizeof rec.Runs);
    runTable_->SetData(rec.Runs, 0, 1);
    // Left at 1, State would let in one run and refuse the second, because
    // CheckCalibrationRunAllowed tests it together with a RunCount of at least 1.
    rec.State = 0;
    RefreshCalibrationStats();
    if (wait && Presentation()) Presentation()->DestroyThing(wait);
}

// The message goes to the parent's children, this screen among them, so its own lot number is
// renewed by the same call. Without a parent nothing happens.
void CalibWin::RefreshCalibWin() {
    PegThing* bar = Parent();
    if (!bar) return;
    PegMessageRecord refresh(MSG_REFRESH, nullptr, 0);
    bar->PassToChildren(refresh);
}

void CalibWin::OpenTools() {
    StopRuns();
    // Each opening of the tools starts with every parameter ticked, whatever was chosen before;
    // ApplyCoefficients writes only those whose tick is 1 when it runs.
    for (uint32_t& tick : CalibrationSelection) tick = 1;
    OpenToolsMenu(CalibToolsTable, WID_CALI_RESULT, nullptr);
}

void CalibWin::ApplyCoefficients() {
    // Only YES applies; a box closed in any other way changes nothing.
    if (Ask(YesNoTable, TEXT_REPLACE_COEFFICIENTS) != PROMPT_YES) return;
    WinPrompt* wait = ShowWaitBox();
    // Takes the wait box down before a message box opens or the method ends. Clearing wait makes a
    // second call do nothing.
    auto removeWait = [&]() {
        if (wait && Presentation()) Presentation()->DestroyThing(wait);
        wait = nullptr;
    };
    CalibrationRecord& rec = Record();
    if (rec.RunCount == 0 || runTable_->IncludedState() == 1) {
        removeWait();
        Ask(InformationOkTable, TEXT_RUN_ONE_SAMPLE);
        return;
    }
    const CalibrationStatsRow& coef = stats_[CALI_STAT_COEF];
    // All selected coefficients are checked before the first is written, so one out of range
    // leaves the whole set as it was. A value equal to either limit passes.
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k) {
        if (CalibrationSelection[k] != 1) continue;
        if (coef.Value[k] < CALI_COEF_MIN || coef.Value[k] > CALI_COEF_MAX) {
            removeWait();
            // This text carries the two limits, so it is formatted into MessageBuffer and shown
            // directly; Ask would set a plain text of the catalogue.
            WideFormatInto(MessageBuffer, MESSAGE_BUFFER_SIZE + 1, TextById(TEXT_COEF_OUT_OF_RANGE),
                           {CALI_COEF_MIN, CALI_COEF_MAX});
            ShowPrompt(TallWarningTable);
            return;
        }
    }
    for (unsigned k = 0; k < CALIBRATION_PARAM_COUNT; ++k)
        if (CalibrationSelection[k] == 1) SetupData.Coefficients.CalibrationCoefficients[k] = coef.Value[k];
    CopyWideText(rec.Operator, OPERATOR_LENGTH + 1, Instrument.Operator);
    rec.Date = ClockCopy;
    // From here on further runs are refused and Leave no longer asks, until the runs are deleted.
    rec.State = 1;
    runTable_->EndSelectMode();
    RefreshCalibWin();
    removeWait();
}

void CalibWin::AskDeleteAll() {
    // Any answer but the delete button's own keeps the runs.
    if (Ask(DeleteAllQuestionTable, TEXT_DELETE_ALL_QUESTION) != MSG_DELETE_ALL) return;
    DeleteCalibrationRuns();
    RefreshCalibWin();
}

void CalibWin::ShowLotExpired() {
    // Run requests that arrive while the box is open are dropped by RunRequest.
    boxOpen_ = true;
    Ask(InformationOkTable, TEXT_LOT_EXPIRED);
    boxOpen_ = false;
}

// Asks only when there are runs that have not been applied. NO keeps the screen open; any other
// answer leaves. The screen does not delete itself: it posts the closing to its parent and hands
// on data[0] of the message that asked to leave.
void CalibWin::Leave(const PegMessageRecord& message) {
    const CalibrationRecord& rec = Record();
    if (rec.RunCount > 0 && rec.State == 0 && Ask(YesNoTable, TEXT_NOT_CALIBRATED) == PROMPT_NO) return;
    if (PegEventQueue* queue = MessageQueue(); queue && Parent()) {
        PegMessageRecord closed(MSG_FORM_CLOSED, Parent(), WID_NAVIG);
        closed.data[0] = message.data[0];
        queue->Post(closed);
    }
}
