/*
 * Drives the analysis screen as an operator would and checks what it leaves in the program's
 * global data, its form widgets and the messages sent to the bar. Timer ticks produce runs, each
 * loading the next built-in result, while the fixture's Operate answers whatever box, preview or
 * tools pop-up is on top. The tests follow the run count, the built-in result index and the run
 * timer through normal runs, full memory, missing IDs, keyboard commits, leaving and printing.
 * These are shared globals, so the order of opening, running and closing matters in each test.
 */
#include "results/WinAnalyse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/SampleResult.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "forms/NextIdentity.h"
#include "host/HeadlessHost.h"
#include "kit/PegComboBox.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEditField.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "reports/ReportTypes.h"
#include "resources/FontTable.h"
#include "data/AnalysisResults.h"
#include "ids/ProgramIds.h"
#include "shell/StartApplication.h"
#include "tests/support/ProgramFixture.h"

namespace {

const std::u16string AlmostFull = u"BACKUP: MEMORY IS ALMOST FULL.\rPLEASE DELETE RESULTS.";
const std::u16string NoMemory = u"BACKUP: NO MEMORY AVAILABLE FOR STORAGE";
const std::u16string IdsMandatory = u"ID AND/OR PID MANDATORY (CHECK SETUP).\rSID ALWAYS MANDATORY.";
const std::u16string NoPrinter = u"NO PRINTER SELECTED";

using test_support::FindBelow;
using test_support::RecordingBar;

// Takes the text from the first edit box or text box found below the box, and gives an empty
// string when there is none.
std::u16string BoxText(PegThing* box) {
    PegThing* text =
        FindBelow(box, [](const PegThing* t) { return t->Type() == TYPE_EDIT_BOX || t->Type() == TYPE_TEXT_BOX; });
    auto* thing = dynamic_cast<PegTextThing*>(text);
    return thing ? thing->TextString() : std::u16string();
}

// Compares raw bytes, so float values must match bit for bit and text buffers must also agree
// after their terminators.
bool SameResult(const SampleResult& a, const SampleResult& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::u16string TextOf(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

// A box as the operator saw it, and the run count at that moment.
struct SeenBox {
    std::u16string text;
    uint32_t count;
};

// The host window's and the kit screen's sizes while a preview was up.
struct SeenPreview {
    PegPoint client;
    int screenWidth, screenHeight;
    bool drawnBeyondTheInstrumentScreen;
};

// Whether the screen shows something black outside its first 240 x 320 pixels.
bool DrawnBeyond240x320(const PegScreen& screen) {
    // The first 320 rows are scanned from column 240 on, the rows below that from column 0. A
    // screen of exactly 240 x 320 leaves nothing to scan and gives false.
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = y < 320 ? 240 : 0; x < screen.Width(); ++x)
            if (screen.Pixel(x, y) == BLACK) return true;
    return false;
}

// The analysis screen under a stand-in bar, over the headless host, with the program's data,
// fonts and printouts. The operator closes each box as it comes and taps each preview, after
// what a test wants done meanwhile; a pump with nothing to answer closes the host window.
class AnalyseScreen : public test_support::ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The index lives outside the screen and survives closing it, so without this reset a test
        // would start at whatever result the one before it had reached.
        BuiltinResultIndex = 0;
        Open();
    }

    // The screen becomes a child of the bar, which also destroys it in Close(). Between Close()
    // and the next Open() analyse_ is null and must not be used.
    void Open() {
        analyse_ = new WinAnalyse();
        bar_->AddChild(analyse_, true);
        Pump();
    }
    void Close() {
        bar_->DestroyThing(analyse_);
        analyse_ = nullptr;
        Pump();
    }

    // Called while the program waits for the operator. The box is looked for before the preview
    // because a run can raise one while a page is still up, and it has to be answered first.
    void Operate(HeadlessHost& host) override {
        PegThing* box = manager_->FindWindowById(WID_PROMPT);
        // A box that a hook keeps open over several pumps is recorded only once, at the first of
        // them.
        if (box != openBox_) {
            openBox_ = box;
            if (box) boxes_.push_back({BoxText(box), AnalysisRunCount});
        }
        if (box) {
            if (whileBoxOpen_ && whileBoxOpen_()) return;
            queue_->Post(PegMessageRecord(PM_CLOSE, box));
            // A box made later may take the same address.
            openBox_ = nullptr;
            return;
        }
        if (PegThing* preview = manager_->FindWindowById(WID_PRINT_PREVIEW)) {
            if (whilePreviewOpen_ && whilePreviewOpen_()) return;
            // Recorded only when the hook no longer holds the preview, so each one counts once,
            // with the sizes it had just before the tap.
            previews_.push_back({host.ClientSize(), screen_->Width(), screen_->Height(), DrawnBeyond240x320(*screen_)});
            test_support::TapCentre(host, preview->Rect());
            return;
        }
        if (OperateTools(whileToolsOpen_)) return;
        host.CloseWindow();
    }

    std::u16string EntryText(uint16_t field) const {
        auto* text = dynamic_cast<PegTextThing*>(analyse_->EntryForm()->FieldWidget(field));
        // The marker tells a field without a text widget apart from one whose text is empty.
        return text ? text->TextString() : u"<none>";
    }
    bool TimerRunning() const { return queue_->HasTimer(analyse_, ANALYSIS_RUN_TIMER); }

    WinAnalyse* analyse_ = nullptr;
    std::vector<SeenBox> boxes_;
    PegThing* openBox_ = nullptr;
    std::vector<SeenPreview> previews_;
    // Each returns true to keep its box or preview open over one more pump.
    std::function<bool()> whileBoxOpen_;
    std::function<bool()> whilePreviewOpen_;
    std::function<bool(PegThing*)> whileToolsOpen_;
};

TEST(AnalyseTables, PassTheTableCheck) {
    // A table that was never registered would raise no problem below, so the three names are
    // counted first.
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables())
        for (const char* name : {"ResultFormTable", "IdentityFormTable", "AnalyseToolsTable"})
            found += std::string(entry.name) == name;
    EXPECT_EQ(3, found);
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << "row " << problem.row << ": " << problem.reason;
}

TEST_F(AnalyseScreen, BuildsAClearedResultAndANewIdentity) {
    // SetUp has already opened the screen. It is closed here so that the SID and a used result can
    // be put in place before a fresh one is built.
    Close();
    barLog_.clear();
    Instrument.CurrentSid = 42;
    CurrentResult = BuiltinResults[4];
    Open();
    EXPECT_EQ(u"00042", TextOf(IdentityEntry.Sid));
    // The identity keeps only the first 10 characters of a type name.
    EXPECT_EQ(TextOf(SetupData.TypeNames[0].Name).substr(0, 10), TextOf(IdentityEntry.Type));
    EXPECT_EQ(1, IdentityEntry.TestKind);
    SampleResult cleared{};
    cleared.Identity.TestKind = 1;
    EXPECT_TRUE(SameResult(cleared, CurrentResult));
    EXPECT_EQ(u"00042", EntryText(IDENTITY_FIELD_SID));
    EXPECT_EQ(TextOf(IdentityEntry.Type), EntryText(IDENTITY_FIELD_TYPE));
    EXPECT_TRUE(TimerRunning());
    // Both forms hold PREVIOUS SCREEN and MENU.
    int opened = 0;
    for (const PegMessageRecord& m : barLog_) opened += m.type == MSG_FORM_OPENED;
    EXPECT_EQ(2, opened);
}

// Run n loads built-in result n - 1. A box comes up before its run is counted, so the count seen
// with it is one lower: the boxes of runs 8, 9 and 10 show 7, 8 and 9.
TEST_F(AnalyseScreen, TenRunsWithTheMemoryBoxesAtTheirCounts) {
    for (uint32_t run = 1; run <= 10; ++run) {
        Runs(1);
        ASSERT_EQ(run, AnalysisRunCount);
        EXPECT_TRUE(SameResult(BuiltinResults[run - 1], CurrentResult)) << "run " << run;
    }
    ASSERT_EQ(3u, boxes_.size());
    EXPECT_EQ(AlmostFull, boxes_[0].text);
    EXPECT_EQ(7u, boxes_[0].count);
    EXPECT_EQ(AlmostFull, boxes_[1].text);
    EXPECT_EQ(8u, boxes_[1].count);
    EXPECT_EQ(NoMemory, boxes_[2].text);
    EXPECT_EQ(9u, boxes_[2].count);
    // No eleventh run, and showing the screen again does not bring the runs back.
    EXPECT_FALSE(TimerRunning());
    EXPECT_TRUE(analyse_->RunsStopped());
    // Showing the screen must not restart the timer once the runs have stopped; if it did, the
    // three periods below would raise the count past 10.
    Send(PM_SHOW, analyse_);
    Runs(3);
    EXPECT_EQ(10u, AnalysisRunCount);
    EXPECT_EQ(3u, boxes_.size());
}

TEST_F(AnalyseScreen, AnExpiryWhileTheAlmostFullBoxIsOpenIsDropped) {
    // Seven runs pass without a box, so the next one is the first to report almost full memory.
    Runs(7);
    ASSERT_TRUE(boxes_.empty());
    // The operator leaves the box open over three more periods of the timer.
    int pumps = 0;
    whileBoxOpen_ = [&] {
        if (++pumps > 3) return false;
        // A full run period passes on each of the three held pumps. If those expiries were kept,
        // the count would go from 8 to 11 and more boxes would follow.
        for (uint32_t i = 0; i < SIM_RUN_TICKS; ++i) queue_->TimerTick();
        return true;
    };
    Runs(1);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(8u, AnalysisRunCount);
    EXPECT_TRUE(SameResult(BuiltinResults[7], CurrentResult));
    // Dropping the expiries does not stop the timer, so later runs still come.
    EXPECT_TRUE(TimerRunning());
}

TEST_F(AnalyseScreen, ReopeningContinuesTheCycleAndCountsAgain) {
    Runs(10);
    Close();
    boxes_.clear();
    Open();
    // Opening resets the run count but not the built-in index. Ten runs and then three more leave
    // the count at 3, with the index wrapped round to 3 and result 2 loaded last.
    EXPECT_EQ(0u, AnalysisRunCount);
    Runs(3);
    EXPECT_EQ(3u, AnalysisRunCount);
    // Built-in results 0 to 9, then 0, 1, 2 again.
    EXPECT_TRUE(SameResult(BuiltinResults[2], CurrentResult));
    EXPECT_EQ(3u, BuiltinResultIndex);
    EXPECT_TRUE(boxes_.empty());
}

// Blank text counts as missing, as the SID of three spaces and the ID of one space show. The ID
// and PID matter only when their setup flag is set.
TEST(CheckMandatoryIds, TheSidAlwaysAndTheOthersWhenTheSetupAsks) {
    struct Case {
        uint32_t alwaysId, alwaysPid;
        const char16_t* id;
        const char16_t* pid;
        const char16_t* sid;
        int32_t expected;
    } cases[] = {
        {0, 0, u"", u"", u"00001", 1}, {0, 0, u"", u"", u"", 0},       {0, 0, u"X", u"Y", u"   ", 0},
        {1, 0, u"", u"", u"00001", 0}, {1, 0, u" ", u"", u"00001", 0}, {1, 0, u"A1", u"", u"00001", 1},
        {0, 1, u"", u"", u"00001", 0}, {0, 1, u"", u"P", u"00001", 1}, {1, 1, u"A1", u"P", u"00001", 1},
    };
    // This test has no fixture, so it puts the shared setup back itself. The loop uses only EXPECT
    // checks, which do not return early, so the last line is reached after a failure too.
    const SetupIdent saved = SetupData.Ident;
    for (const Case& c : cases) {
        SetupData.Ident.AlwaysId = c.alwaysId;
        SetupData.Ident.AlwaysPid = c.alwaysPid;
        SampleIdentity identity{};
        // copy() writes no terminator; the zeroed identity supplies it.
        std::u16string(c.id).copy(identity.Id, 20);
        std::u16string(c.pid).copy(identity.Pid, 16);
        std::u16string(c.sid).copy(identity.Sid, 16);
        EXPECT_EQ(c.expected, CheckMandatoryIds(&identity))
            << "ALWAYS ID " << c.alwaysId << ", ALWAYS PID " << c.alwaysPid << ", SID of "
            << std::u16string(c.sid).size() << " characters";
    }
    SetupData.Ident = saved;
}

TEST_F(AnalyseScreen, AMissingMandatoryIdStopsTheRunsAndKeepsTheResult) {
    // Set after the screen is open and still obeyed, because the IDs are checked at each run and
    // not when the screen is built.
    SetupData.Ident.AlwaysId = 1;
    Runs(1);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(IdsMandatory, boxes_[0].text);
    EXPECT_FALSE(TimerRunning());
    // The run is refused before it takes a built-in result, so the index stays at 0 and the
    // current result keeps its cleared values.
    EXPECT_EQ(0u, BuiltinResultIndex);
    EXPECT_EQ(0, CurrentResult.Identity.Id[0]);
    EXPECT_EQ(0.0f, CurrentResult.Values[PARAM_WBC].Value);
    // Neither more ticks nor showing the screen brings the timer back, so the question is not
    // repeated.
    Runs(2);
    Send(PM_SHOW, analyse_);
    EXPECT_FALSE(TimerRunning());
    EXPECT_EQ(1u, boxes_.size());
}

TEST_F(AnalyseScreen, TextTypedWithoutTheKeyboardIsReplacedAtTheNextRun) {
    auto* id = dynamic_cast<PegEditField*>(analyse_->EntryForm()->FieldWidget(IDENTITY_FIELD_ID));
    ASSERT_NE(nullptr, id);
    // Changes the widget alone. Without the MSG_KEYBOARD_DONE that follows real typing, the next
    // run writes the empty ID of the identity back over it.
    id->SetText(u"TYPED");
    Runs(1);
    EXPECT_EQ(u"", EntryText(IDENTITY_FIELD_ID));
    EXPECT_EQ(0, IdentityEntry.Id[0]);
}

TEST_F(AnalyseScreen, AKeyboardCommitLoadsOneResultWithTheTypedIdentityAndStopsTheRuns) {
    // Uses up built-in results 0 and 1, so the commit below loads result 2.
    Runs(2);
    // What the keyboard leaves in the form's widgets: the typed ID, an emptied SID and type 3.
    Editor* entry = analyse_->EntryForm();
    auto* id = dynamic_cast<PegEditField*>(entry->FieldWidget(IDENTITY_FIELD_ID));
    auto* sid = dynamic_cast<PegEditField*>(entry->FieldWidget(IDENTITY_FIELD_SID));
    auto* combo = dynamic_cast<PegComboBox*>(entry->FieldWidget(IDENTITY_FIELD_TYPE_COMBO));
    ASSERT_TRUE(id && sid && combo);
    id->SetText(u"DUPONT");
    sid->SetText(u"");
    combo->SelectIndex(3);
    Send(MSG_KEYBOARD_DONE, analyse_);

    const std::u16string type3 = TextOf(SetupData.TypeNames[3].Name).substr(0, 10);
    EXPECT_FALSE(TimerRunning());
    // The commit loads a result without counting as a run.
    EXPECT_EQ(2u, AnalysisRunCount);
    EXPECT_EQ(3, AnalysisTypeIndex);
    EXPECT_EQ(type3, TextOf(IdentityEntry.Type));
    EXPECT_EQ(type3, EntryText(IDENTITY_FIELD_TYPE));
    EXPECT_EQ(u"DUPONT", TextOf(CurrentResult.Identity.Id));
    EXPECT_EQ(type3, TextOf(CurrentResult.Identity.Type));
    // The emptied SID is taken over as it is. A commit raises no box for it, although
    // CheckMandatoryIds gives 0 for an empty SID.
    EXPECT_EQ(0, CurrentResult.Identity.Sid[0]);
    EXPECT_EQ(BuiltinResults[2].Values[PARAM_WBC].Value, CurrentResult.Values[PARAM_WBC].Value);
    EXPECT_TRUE(boxes_.empty());
    // A stopped screen still loads one result per commit, and no timed run comes back.
    Send(MSG_KEYBOARD_DONE, analyse_);
    // Two timed runs and two commits have each moved the index on by one.
    EXPECT_EQ(4u, BuiltinResultIndex);
    Runs(2);
    EXPECT_EQ(2u, AnalysisRunCount);
}

// The signal in data[0] tells which button was pressed and must come back unchanged in the
// MSG_FORM_CLOSED sent to the bar. The same screen answers both signals, so it only reports that
// it may be left and stays in place.
TEST_F(AnalyseScreen, LeavingGivesTheButtonsBackWithoutAQuestion) {
    for (uint16_t signal : {SIG_NAV_PREVIOUS, SIG_NAV_MENU}) {
        barLog_.clear();
        PegMessageRecord leave(MSG_LEAVE, analyse_);
        leave.data[0] = signal;
        queue_->Post(leave);
        manager_->DispatchPending();
        ASSERT_EQ(1u, barLog_.size());
        EXPECT_EQ(MSG_FORM_CLOSED, barLog_[0].type);
        EXPECT_EQ(WID_NAVIG, barLog_[0].param);
        EXPECT_EQ(signal, barLog_[0].data[0]);
    }
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(AnalyseScreen, ToolsOfferPrintSendAndExit) {
    // TOOLS meant for another window opens nothing.
    EXPECT_EQ(0, analyse_->HandleMessage(PegMessageRecord(MSG_TOOLS, bar_)));
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_TOOLS));

    std::vector<std::u16string> pressed;
    whileToolsOpen_ = [&](PegThing* tools) {
        // PRINT, then SEND, then EXIT; the pop-up stays open after the first two.
        static const char16_t* const order[] = {u"PRINT", u"SEND", u"EXIT"};
        // A fourth call means the pop-up is still there after EXIT was tapped.
        if (pressed.size() == 3) {
            ADD_FAILURE() << "EXIT left the pop-up open";
            return false;
        }
        const std::u16string next = order[pressed.size()];
        PegThing* button = FindBelow(tools, [&](const PegThing* t) {
            auto* text = dynamic_cast<const PegTextThing*>(t);
            return t->Type() == TYPE_TEXT_BUTTON && text && text->TextString() == next;
        });
        if (!button) return false;
        pressed.push_back(next);
        test_support::TapCentre(host_, button->Rect());
        return true;
    };
    Runs(1);
    Send(MSG_TOOLS, analyse_);
    EXPECT_EQ(3u, pressed.size());
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_TOOLS));
    // The single preview belongs to PRINT; SEND shows neither a page nor a box.
    EXPECT_EQ(1u, previews_.size());
    // Printing works from a copy of the result, which here still equals the current one.
    EXPECT_TRUE(SameResult(CurrentResult, PrintCopyResult));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(AnalyseScreen, PrintShowsTheAnalysisPageAtThePaperSize) {
    struct Case {
        uint8_t printer, paper;
        int width, height;
    } cases[] = {
        {PRINTER_LX300, PAPER_A4_12, 480, 744},
        {PRINTER_LX300, PAPER_5_5_INCH, 480, 368},
        {PRINTER_INKJET, PAPER_6_INCH, 480, 400},
        {PRINTER_DPU414, PAPER_A4_12, 320, 400},
    };
    Runs(1);
    for (const Case& c : cases) {
        SetupData.Printer.Printer = c.printer;
        SetupData.Printer.PaperSize = c.paper;
        // Each case then finds its own preview at index 0.
        previews_.clear();
        Send(MSG_PRINT, analyse_);
        ASSERT_EQ(1u, previews_.size());
        EXPECT_EQ(PegPoint(c.width, c.height), previews_[0].client) << int(c.printer) << " " << int(c.paper);
        EXPECT_EQ(c.width, previews_[0].screenWidth);
        EXPECT_EQ(c.height, previews_[0].screenHeight);
        // The whole page is shown, not only what falls on the instrument's own screen.
        EXPECT_TRUE(previews_[0].drawnBeyondTheInstrumentScreen);
        // The window has to be back at the instrument's size once the preview closes, before the
        // next case enlarges it again.
        EXPECT_EQ(PegPoint(240, 320), host_.ClientSize());
    }
    EXPECT_TRUE(SameResult(CurrentResult, PrintCopyResult));
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(AnalyseScreen, PrintWithoutPrinterSaysSo) {
    SetupData.Printer.Printer = PRINTER_NONE;
    // No run has been made, so the missing printer is reported even for a cleared result.
    Send(MSG_PRINT, analyse_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(NoPrinter, boxes_[0].text);
    EXPECT_TRUE(previews_.empty());
}

TEST_F(AnalyseScreen, RunsGoOnDuringThePreviewAndTheirBoxesTakeThePointer) {
    SetupData.Printer.Printer = PRINTER_LX300;
    SetupData.Printer.PaperSize = PAPER_A4_12;
    // The next run is the eighth, the first to raise a box, and it will come while the page is up.
    Runs(7);
    const SampleResult printed = CurrentResult;
    // While the page is up a second PRINT comes, and a run with its almost-full box, which the
    // operator closes with a tap on its OK button.
    int pumps = 0;
    whilePreviewOpen_ = [&] {
        // The first pump posts the second PRINT and lets a run period pass; the next one releases
        // the preview.
        if (++pumps > 1) return false;
        queue_->Post(PegMessageRecord(MSG_PRINT, analyse_));
        for (uint32_t i = 0; i < SIM_RUN_TICKS; ++i) queue_->TimerTick();
        return true;
    };
    int taps = 0;
    whileBoxOpen_ = [&] {
        // A limit for the case where taps do not reach the box: after three, the fixture closes it
        // with PM_CLOSE.
        if (++taps > 3) return false;
        PegThing* ok = FindBelow(manager_->FindWindowById(WID_PROMPT),
                                 [](const PegThing* t) { return t->Type() == TYPE_TEXT_BUTTON; });
        if (!ok) return false;
        test_support::TapCentre(host_, ok->Rect());
        return true;
    };
    Send(MSG_PRINT, analyse_);
    ASSERT_EQ(1u, boxes_.size());
    EXPECT_EQ(AlmostFull, boxes_[0].text);
    // One tap was enough, so the pointer went to the box and not to the preview beneath it.
    EXPECT_EQ(1, taps);
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_PROMPT));
    EXPECT_EQ(nullptr, manager_->FindWindowById(WID_PRINT_PREVIEW));
    // The second PRINT opened no preview of its own.
    EXPECT_EQ(1u, previews_.size());
    EXPECT_EQ(8u, AnalysisRunCount);
    // The run during the preview replaced the current result with number 7, but the copy being
    // printed is still the one from before it.
    EXPECT_TRUE(SameResult(printed, PrintCopyResult));
    EXPECT_TRUE(SameResult(BuiltinResults[7], CurrentResult));
}

}  // namespace
