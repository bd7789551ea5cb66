/*
 * Drives the simulated analysis. A timer expiry enters OneRun, which goes through SampleReady and
 * AnalysisRequest to LoadNextSampleResult and ends with MSG_RESULT_AVAILABLE, on which the result
 * form reads CurrentResult again. SendToSelf links these steps by calling HandleMessage directly,
 * so a whole run completes inside one timer message. The forms are bound to the globals
 * CurrentResult and IdentityEntry, so code here changes the global first and refreshes the form
 * afterwards. Nothing here clears stopped_ once StopRuns has set it.
 */
#include "results/WinAnalyse.h"

#include <algorithm>
#include <cstdio>

#include "data/Globals.h"
#include "data/Reagents.h"
#include "data/SampleResult.h"
#include "forms/Editor.h"
#include "forms/NextIdentity.h"
#include "forms/ResultTexts.h"
#include "kit/PegComboBox.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "reports/PrintReportManager.h"
#include "resources/Images.h"
#include "data/AnalysisResults.h"
#include "forms/dialogs/ErrorMessage.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/WinTools.h"

uint32_t AnalysisRunCount = 0;
uint32_t BuiltinResultIndex = 0;
uint8_t AnalysisFocusField = 0;

namespace {

constexpr uint8_t ERROR_FOLDER_FULL_MEM = 91;
constexpr uint8_t ERROR_FOLDER_ALMOST_FULL = 92;
constexpr uint8_t ERROR_INPUT_FOLDER = 113;

constexpr uint8_t COM_MODE_ZKT_SERIAL = 2;
constexpr int TYPE_NAME_LENGTH = 10;
constexpr int ID_LENGTH = 20;
constexpr int PID_LENGTH = 16;
constexpr int SID_LENGTH = 16;

// The result form ends at row 259 and the entry form begins at row 260, so the two split the work
// area without overlapping.
const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle ResultFormRect(1, 31, 238, 259);
const PegRectangle EntryFormRect(0, 260, 239, 319);

// The analysis printout: one page of the print copy, numbered from line 1.
const ReportRequest AnalysisRequestTemplate{.kind = REPORT_ANALYSIS, .firstLineNumber = 1};

// The first 10 characters of a type name, terminated.
void CopyTypeName(char16_t (&to)[TYPE_NAME_LENGTH + 1], const TypeName& from) {
    // Ten characters are copied whatever the name's length, so a shorter name brings its own
    // terminator along; the extra element serves a name that fills all ten.
    std::copy(from.Name, from.Name + TYPE_NAME_LENGTH, to);
    to[TYPE_NAME_LENGTH] = 0;
}

}  // namespace

void LoadNextSampleResult(int32_t withIdentity) {
    // The wrap comes before the read because the increment below can leave the index one past the
    // end: with ten results, the tenth load leaves 10 and the eleventh starts again at 0.
    if (BuiltinResultIndex >= BUILTIN_RESULT_COUNT) BuiltinResultIndex = 0;
    CurrentResult = BuiltinResults[BuiltinResultIndex];
    if (withIdentity == 1) CurrentResult.Identity = IdentityEntry;
    ++BuiltinResultIndex;
}

int32_t CheckMandatoryIds(const SampleIdentity* identity) {
    if (!identity) return 0;
    // Starts as accepted, and each check can only turn it to 0, so the order of the checks does
    // not matter.
    int32_t result = 1;
    if (SetupData.Ident.AlwaysPid == 1 && IsBlankText(identity->Pid, PID_LENGTH)) result = 0;
    if (SetupData.Ident.AlwaysId == 1 && IsBlankText(identity->Id, ID_LENGTH)) result = 0;
    if (IsBlankText(identity->Sid, SID_LENGTH)) result = 0;
    return result;
}

WinAnalyse::WinAnalyse() : PegWindow(WorkArea, FF_THIN) {
    SetRoleColor(PCI_SELECTED, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_ANALYSE);

    AnalysisRunCount = 0;
    // Cleared before the result form is built over it, so that the screen does not open with the
    // result of an earlier visit.
    CurrentResult = SampleResult{};
    // Field numbers start at 1 and table rows at 0, hence id - 1. The flag is ORed into a global
    // table, so setting it again at the next opening changes nothing.
    for (uint16_t id : {IDENTITY_FIELD_ID, IDENTITY_FIELD_PID, IDENTITY_FIELD_SID})
        IdentityFormTable[id - 1].valueStyle |= STYLE_FOCUSABLE;

    IdentityEntry = SampleIdentity{};
    char digits[16];
    // Pads to five digits, so 42 becomes 00042; a longer number is kept whole.
    std::snprintf(digits, sizeof digits, "%05u", static_cast<unsigned>(Instrument.CurrentSid));
    // Copies the digits without their terminator; the rest of Sid stays as the fresh
    // SampleIdentity left it.
    for (int i = 0; digits[i] != 0 && i < SID_LENGTH; ++i) IdentityEntry.Sid[i] = static_cast<char16_t>(digits[i]);
    CopyTypeName(IdentityEntry.Type, SetupData.TypeNames[0]);
    CurrentResult.Identity.TestKind = 1;
    IdentityEntry.TestKind = 1;

    resultForm_ = new Editor(&ResultFormRect, ResultFormTable, &CurrentResult, 1);
    // Keeps the focus away from the display-only form; FocusEntryForm gives it to the entry form.
    resultForm_->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    AddChild(resultForm_, true);

    // The list holds pointers to the names in SetupData, not copies, and the null after the last
    // one ends it.
    for (size_t i = 0; i < BLOOD_TYPE_COUNT; ++i) AnalysisTypeList[i] = SetupData.TypeNames[i].Name;
    AnalysisTypeList[BLOOD_TYPE_COUNT] = nullptr;

    entryForm_ = new Editor(&EntryFormRect, IdentityFormTable, &IdentityEntry, 1);
    entryForm_->SetBackground(&BackgroundPattern);
    entryForm_->ShowFrame();
    AddChild(entryForm_, false);
    if (IdentityEntry.TestKind == 0) IdentityEntry.TestKind = 1;
}

WinAnalyse::~WinAnalyse() {
    // The timer names this window as its receiver, so it must not outlive it.
    if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, ANALYSIS_RUN_TIMER);
}

int32_t WinAnalyse::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        // A screen whose runs stopped stays stopped when a covering screen goes.
        if (!stopped_) StartRuns();
        // The base class handles the show first and its result is kept, since the focus is moved
        // only afterwards.
        int32_t result = PegWindow::HandleMessage(message);
        FocusEntryForm();
        return result;
    }
    case PM_TIMER:
        OneRun();
        return 0;
    // Keys that reach the screen itself end here and are not passed to PegWindow.
    case PM_KEY:
        return 0;
    case MSG_LEAVE:
        if (PegEventQueue* queue = MessageQueue(); queue && Parent()) {
            // Posted instead of called directly, so the parent acts on it from the queue and not
            // in the middle of this handler. The first data word is passed on unchanged.
            PegMessageRecord closed(MSG_FORM_CLOSED, Parent(), WID_NAVIG);
            closed.data[0] = message.data[0];
            queue->Post(closed);
        }
        return 0;
    case MSG_RESULT_AVAILABLE:
        resultForm_->RefreshFields();
        return 0;
    case MSG_ANALYSIS_REQUEST:
        AnalysisRequest();
        return 0;
    case MSG_SAMPLE_READY:
        SampleReady();
        return 0;
    case MSG_TOOLS:
        // A MSG_TOOLS aimed at another window opens no menu here, but still counts as handled.
        if (message.target == this) OpenToolsMenu(AnalyseToolsTable, WID_ANALYSE, nullptr);
        return 0;
    case MSG_PRINT:
        Print();
        return 0;
    case MSG_SEND:
        return 0;
    case MSG_KEYBOARD_DONE:
        KeyboardDone();
        return 0;
    // Ends the timed runs and shows one more built-in result under the entered identity, without
    // raising AnalysisRunCount.
    case MSG_ANALYSIS_DONE:
        StopRuns();
        LoadNextSampleResult(1);
        SendToSelf(MSG_RESULT_AVAILABLE);
        return 0;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

void WinAnalyse::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    PegWindow::Draw();
    screen->EndDraw();
}

int32_t WinAnalyse::IsBlocked() const { return IsAnalysisBlocked() != 0 ? 1 : 0; }

void WinAnalyse::FocusEntryForm() {
    // The field is marked first, so that the form hands the focus on to it at once.
    entryForm_->SetFocusField(AnalysisFocusField + 1);
    if (PegPresentationManager* manager = Presentation()) manager->FocusThing(entryForm_);
}

void WinAnalyse::RestoreTestResult(const SampleResult& copy) {
    CurrentResult = copy;
    resultForm_->RefreshFields();
}

void WinAnalyse::SyncTypeIndex() {
    // The index is set before the refresh because the combo row of the form is bound to it.
    AnalysisTypeIndex = FindTypeIndex(IdentityEntry.Type);
    entryForm_->RefreshFields();
}

void WinAnalyse::StartRuns() {
    if (PegEventQueue* queue = MessageQueue())
        queue->StartTimer(this, ANALYSIS_RUN_TIMER, SIM_RUN_TICKS, SIM_RUN_TICKS);
}

void WinAnalyse::StopRuns() {
    // Set even when there is no queue, so that a later PM_SHOW does not start the timer again.
    stopped_ = true;
    if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, ANALYSIS_RUN_TIMER);
}

void WinAnalyse::OneRun() {
    // The almost-full box leaves the timer running; an expiry that comes while it is open is
    // dropped, so the boxes cannot pile up and the run that opened it is counted once.
    if (inRun_) return;
    inRun_ = true;
    // The count is tested before it grows: runs 1 to 7 find 0 to 6 and pass silently, runs 8 and 9
    // find 7 and 8 and warn, and run 10 finds 9 and stops the timer. Run 10 still goes on to
    // SampleReady below.
    if (AnalysisRunCount >= ANALYSIS_FULL_COUNT) {
        StopRuns();
        ShowErrorMessage(ERROR_FOLDER_FULL_MEM, ERROR_LAYOUT_ERROR);
    } else if (AnalysisRunCount >= ANALYSIS_ALMOST_FULL_COUNT) {
        ShowErrorMessage(ERROR_FOLDER_ALMOST_FULL, ERROR_LAYOUT_ERROR);
    }
    ++AnalysisRunCount;
    SampleReady();
    inRun_ = false;
}

void WinAnalyse::SampleReady() {
    entryForm_->RefreshFields();
    if (SetupData.Connex.ComMode == COM_MODE_ZKT_SERIAL) {
        // The call yields a new type index, so the form is refreshed a second time to show it.
        AnalysisTypeIndex = PrepareNextIdentity(PreparedIdentity.Type);
        entryForm_->RefreshFields();
        if (PegPresentationManager* manager = Presentation()) manager->FocusThing(entryForm_);
    }
    SendToSelf(MSG_ANALYSIS_REQUEST);
}

void WinAnalyse::AnalysisRequest() {
    // A blocked request is dropped without a message; when it comes from OneRun, the run has
    // already been counted.
    if (IsBlocked()) return;
    IdentityEntry.TestKind = 1;
    IdentityEntry.Mode = RUN_MODE_NORMAL;
    if (!CheckMandatoryIds(&IdentityEntry)) {
        // The timer stops before the box opens, so no further expiry is raised while the box waits
        // for its answer.
        StopRuns();
        ShowErrorMessage(ERROR_INPUT_FOLDER, ERROR_LAYOUT_WARNING);
        return;
    }
    // With 0 the result keeps the identity stored with it, not the one in the entry form.
    LoadNextSampleResult(0);
    SendToSelf(MSG_RESULT_AVAILABLE);
}

void WinAnalyse::KeyboardDone() {
    StopRuns();
    // The keyboard leaves its choice of type in the form's own combo.
    auto* combo = dynamic_cast<PegComboBox*>(entryForm_->FieldWidget(IDENTITY_FIELD_TYPE_COMBO));
    // A combo without a selection gives a negative index; the earlier type index is then kept.
    if (combo && combo->SelectedIndex() >= 0 && combo->SelectedIndex() < static_cast<int>(BLOOD_TYPE_COUNT))
        AnalysisTypeIndex = static_cast<uint8_t>(combo->SelectedIndex());
    auto* typeText = dynamic_cast<PegTextThing*>(entryForm_->FieldWidget(IDENTITY_FIELD_TYPE));
    if (typeText && AnalysisTypeIndex < BLOOD_TYPE_COUNT) {
        if (combo) combo->SelectIndex(AnalysisTypeIndex);
        CopyTypeName(IdentityEntry.Type, SetupData.TypeNames[AnalysisTypeIndex]);
        typeText->SetText(IdentityEntry.Type);
        typeText->Invalidate();
    }
    // Must come before the load, which copies IdentityEntry into the result.
    entryForm_->StoreFields();
    LoadNextSampleResult(1);
    SendToSelf(MSG_RESULT_AVAILABLE);
}

void WinAnalyse::Print() {
    // The preview's modal run keeps dispatching, this screen's PRINT included; a second job
    // would find the first one's report attached, so it is not started and the print copy of
    // the page on show is left alone.
    if (PrintReportManager::IsJobRunning()) return;
    // Copied before the job starts, so a run that replaces CurrentResult while the preview is open
    // does not change the printout.
    PrintCopyResult = CurrentResult;
    ReportRequest request = AnalysisRequestTemplate;
    auto* job = new PrintReportManager;
    job->StartJob(request);
    job->PrintAllPages();
    delete job;
}

void WinAnalyse::SendToSelf(uint32_t type) {
    PegMessageRecord message(type, this);
    HandleMessage(message);
}
