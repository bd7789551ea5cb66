/*
 * Drives the archive screen through posted messages over a generated list of 530 results and
 * checks its table, identity form, pop-up commands and the windows it opens. Run sets a hook and
 * sends MSG_TOOLS; the hook notes what the window proposed, replaces the record and posts one
 * command back to the window by its id. The test then reads the logged boxes, progress texts,
 * previews and waits, and sets answers_ beforehand where a question will come. Rows count from 0
 * and Seq numbers from 1, so the fresh list has Seq 530 in row 529.
 */
#include "results/WinHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "data/Globals.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/WinTools.h"
#include "kit/PegEditField.h"
#include "kit/PegMLTextButton.h"
#include "kit/PegPrompt.h"
#include "results/ArchiveCommands.h"
#include "results/WinDayList.h"
#include "results/WinRecordPage.h"

namespace {

// A null text gives an empty string. Only spaces are cut, at both ends, so comparisons do not
// depend on padding.
std::u16string Trimmed(const char16_t* text) {
    std::u16string s = text ? text : u"";
    while (!s.empty() && s.front() == u' ') s.erase(s.begin());
    while (!s.empty() && s.back() == u' ') s.pop_back();
    return s;
}

class History : public ArchiveFixture {
protected:
    void SetUp() override {
        ArchiveFixture::SetUp();
        savedLmg_ = SetupData.Ident.AbsoluteLmg;
        savedRuo_ = SetupData.Ident.Ruo;
    }
    // Google Test runs TearDown after a failed ASSERT too, so the two global settings are put back
    // even when a test stops halfway.
    void TearDown() override {
        SetupData.Ident.AbsoluteLmg = savedLmg_;
        SetupData.Ident.Ruo = savedRuo_;
        ArchiveFixture::TearDown();
    }
    WinHistory* Open() {
        history_ = new WinHistory();
        bar_->AddChild(history_, true);
        Pump();
        return history_;
    }
    void Clear() {
        boxes_.clear();
        progress_.clear();
        previews_.clear();
        waits_.clear();
    }
    const C2PegSpreadSheet& Sheet() const { return *history_->Table()->Sheet(); }
    // Reads just the columns of the page on show, five on the last page, not the whole list.
    std::vector<std::u16string> ColumnHeads() const {
        std::vector<std::u16string> heads;
        for (int c = 0; c < Sheet().ColumnCount(); ++c) heads.push_back(Trimmed(Sheet().HeaderText(c)));
        return heads;
    }
    std::vector<std::u16string> RowTitles() const {
        std::vector<std::u16string> titles;
        for (int r = 0; r < Sheet().RowCount(); ++r) titles.push_back(Trimmed(Sheet().RowTitle(r)));
        return titles;
    }
    // A widget that is missing or is no text widget gives a marker string, so the check fails with
    // a readable mismatch and is not mistaken for an empty field.
    std::u16string FieldText(uint16_t field) const {
        auto* text = dynamic_cast<PegTextThing*>(history_->IdentityForm()->FieldWidget(field));
        return text ? text->TextString() : u"<none>";
    }
    // Sets the pop-up's record, posts one command as its button does, then closes the pop-up.
    void OnToolsRun(PrintSelection selection, uint32_t command) {
        // Acts on its first call and returns true; later calls return false. The proposed
        // selection and the SAVE command are noted first, since the form's record is then
        // overwritten in place.
        onTools_ = [this, selection, command, done = false](PegThing* tools) mutable {
            if (done) return false;
            done = true;
            seenSelection_ = history_->Selection();
            // Row 11 is the SAVE row, whose command follows the source; the index depends on the
            // order of the table.
            seenSave_ = HistoryToolsTable[11].command;
            *static_cast<PrintSelection*>(static_cast<WinTools*>(tools)->Form()->Record()) = selection;
            static_cast<WinTools*>(tools)->Form()->RefreshFields();
            queue_->Post(PegMessageRecord(command, nullptr, WID_HISTORY));
            return true;
        };
    }
    void Run(PrintSelection selection, uint32_t command) {
        OnToolsRun(selection, command);
        Send(MSG_TOOLS, history_);
    }

    WinHistory* history_ = nullptr;
    PrintSelection seenSelection_{};
    uint16_t seenSave_ = 0;
    uint32_t savedLmg_ = 0;
    uint32_t savedRuo_ = 0;
};

// Both ends belong to the range, so Range(10, 20) covers 11 Seq numbers; selectAll stays 0.
PrintSelection Range(uint16_t from, uint16_t to) { return {.selectRange = 1, .from = from, .to = to}; }

}  // namespace

TEST(HistoryTables, PassTheTableCheck) {
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables())
        for (const char* name : {"HistoryColumns", "HistoryIdentityForm", "HistoryToolsTable"})
            found += std::string(entry.name) == name;
    EXPECT_EQ(found, 3);
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << "row " << problem.row << ": " << problem.reason;
}

TEST_F(History, OpensOnTheLastPageWithSeq530Selected) {
    Open();
    ASSERT_EQ(progress_.size(), 2u);
    EXPECT_EQ(progress_[0].rfind(u"SCANNING DAY", 0), 0u);
    EXPECT_EQ(progress_[1].rfind(u"READING RESULT", 0), 0u);
    ASSERT_EQ(history_->Count(), 530);
    EXPECT_EQ(history_->List().front().Seq, 1);
    EXPECT_EQ(history_->List().back().Seq, 530);
    EXPECT_EQ(history_->CurrentRow(), 529);
    EXPECT_TRUE(history_->RowSelected());
    EXPECT_EQ(history_->Table()->Page(), history_->Table()->LastPage());
    EXPECT_EQ(history_->Table()->SelectedRow(1), 529);
    // Five results fill a page, and 530 / 5 = 106 leaves no rest, so the last page shows Seq 526
    // to 530. Cell column 3 is therefore Seq 529 and column 4 Seq 530.
    EXPECT_EQ(ColumnHeads(), (std::vector<std::u16string>{u"0526", u"0527", u"0528", u"0529", u"0530"}));
    EXPECT_EQ(Trimmed(Sheet().CellText(0, 3)), u"19.1");
    EXPECT_EQ(Trimmed(Sheet().CellText(0, 4)), u"19.4");
    EXPECT_EQ(history_->Table()->TitlePrompt()->TextString(), u"SEQ #");
    EXPECT_EQ(FieldText(1), u"LAMBERT HUGO");
    EXPECT_EQ(FieldText(3), u"FR567");
    EXPECT_EQ(FieldText(4), u"00420");
    EXPECT_EQ(FieldText(5), u"05");
    EXPECT_EQ(FieldText(6), u"11");
    EXPECT_EQ(FieldText(7), u"04");
    const DateStamp day = history_->ListDay();
    EXPECT_EQ(day.Day, BuiltinResults[0].Date.Day);
    EXPECT_EQ(day.Month, BuiltinResults[0].Date.Month);
    EXPECT_EQ(day.Year, BuiltinResults[0].Date.Year);
}

TEST_F(History, RowsFollowAbsoluteLmgAndRuo) {
    const std::vector<std::u16string> tail = {u"RBC", u"HGB", u"HCT", u"MCV", u"MCH", u"MCHC", u"RDW", u"PLT", u"MPV"};
    struct Case {
        // Setting lmg to 1 drops the percent sign from the three differential rows; setting ruo to
        // 1 adds PCT and PDW at the end. That makes 15 rows with ruo and 13 without.
        uint32_t lmg, ruo;
        std::vector<std::u16string> differential;
        bool research;
    } cases[] = {
        {0, 1, {u"LYM%", u"MON%", u"GRA%"}, true},
        {1, 1, {u"LYM", u"MON", u"GRA"}, true},
        {0, 0, {u"LYM%", u"MON%", u"GRA%"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lmg * 10 + c.ruo);
        // Set before Open, so the window is built with these settings.
        SetupData.Ident.AbsoluteLmg = c.lmg;
        SetupData.Ident.Ruo = c.ruo;
        Open();
        std::vector<std::u16string> expected{u"WBC"};
        expected.insert(expected.end(), c.differential.begin(), c.differential.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        if (c.research) expected.insert(expected.end(), {u"PCT", u"PDW"});
        EXPECT_EQ(RowTitles(), expected);
        bar_->DestroyThing(history_);
        Pump();
    }
}

TEST_F(History, ToolsProposeTheSelectedSeqAndPagesOfTheWholeList) {
    Open();
    Run(PrintSelection{}, 0);
    EXPECT_EQ(seenSelection_.selectRange, 1u);
    EXPECT_EQ(seenSelection_.from, 530);
    EXPECT_EQ(seenSelection_.to, 530);
    // Pages count the whole list, not the proposed range of one: 530 results at 15 to a page need
    // 35.3, rounded up to 36.
    EXPECT_EQ(seenSelection_.pages, 36);
    EXPECT_EQ(seenSave_, MSG_SAVE);
    EXPECT_EQ(HistoryToolsTable[3].min, 1.0f);
    EXPECT_EQ(HistoryToolsTable[4].max, 530.0f);
}

TEST_F(History, PrintGivesTheHistoryPagesOfTheRange) {
    Open();
    struct Case {
        PrintSelection selection;
        size_t previews;
    } cases[] = {{Range(530, 530), 1}, {Range(10, 20), 4}, {{.selectAll = 1}, 4}};
    for (const Case& c : cases) {
        Clear();
        Run(c.selection, MSG_PRINT);
        ASSERT_FALSE(progress_.empty());
        EXPECT_EQ(progress_[0].rfind(u"PRINTING PAGE", 0), 0u);
        // The eleven results of 10 to 20 and the whole list both give 4 previews; the page count
        // proposed in the pop-up does not apply here.
        EXPECT_EQ(previews_.size(), c.previews);
        for (const PegPoint& size : previews_) EXPECT_EQ(size, PegPoint(744, 480));
    }
}

TEST_F(History, RefusedAndEmptyRangesDoNothing) {
    Open();
    // The range 600 to 700 is in order and passes the comparison of its ends; it is refused
    // because no entry lies in it.
    struct Case {
        const char* name;
        PrintSelection selection;
        uint32_t command;
        const char16_t* box;
    } cases[] = {
        {"reversed print", Range(20, 10), MSG_PRINT, u"PARAMETER TO IS NOT COHERENT"},
        {"reversed save", Range(20, 10), MSG_SAVE, u"PARAMETER TO IS NOT COHERENT"},
        {"reversed delete", Range(20, 10), MSG_DELETE_ALL, u"PARAMETER TO IS NOT COHERENT"},
        {"beyond the list print", Range(600, 700), MSG_PRINT, u"NO RESULT IS AVAILABLE"},
        {"beyond the list send", Range(600, 700), MSG_SEND, u"NO RESULT IS AVAILABLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        Run(c.selection, c.command);
        // Exactly one box: a refused delete stops before its question, so no answer is set up.
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, c.box);
        EXPECT_TRUE(progress_.empty());
        EXPECT_TRUE(previews_.empty());
        EXPECT_EQ(history_->Count(), 530);
    }
}

TEST_F(History, DeleteOfARangeKeepsTheOtherEntriesAndTheirSeqNumbers) {
    Open();
    answers_ = {YES_BUTTON_ID};
    Run(Range(10, 20), MSG_DELETE_ALL);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DELETING RESULTS ?");
    ASSERT_EQ(waits_.size(), 1u);
    EXPECT_EQ(waits_[0], static_cast<int>(DELETE_WAIT_TICKS));
    ASSERT_EQ(history_->Count(), 519);
    EXPECT_EQ(history_->List()[8].Seq, 9);
    // The 11 removed entries leave 519. The rest close up but keep their numbers: index 9 held Seq
    // 10 and now holds Seq 21, so after a delete a Seq cannot be taken for row + 1.
    EXPECT_EQ(history_->List()[9].Seq, 21);
    EXPECT_EQ(history_->List().back().Seq, 530);
    // The selection stays on Seq 530, which has moved to the new last row.
    EXPECT_EQ(history_->CurrentRow(), 518);
    EXPECT_EQ(history_->Table()->RecordCount(), 519);
    EXPECT_EQ(history_->Table()->SelectedRow(1), 518);
    // The range is gone: printing it prints nothing; the pages count the list left.
    Clear();
    Run(Range(10, 20), MSG_PRINT);
    // 519 / 15 = 34.6, rounded up.
    EXPECT_EQ(seenSelection_.pages, 35);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"NO RESULT IS AVAILABLE");
    EXPECT_TRUE(previews_.empty());
}

TEST_F(History, DeleteOfAllEmptiesTheTableAndTheIdentity) {
    Open();
    answers_ = {YES_BUTTON_ID};
    Run({.selectAll = 1}, MSG_DELETE_ALL);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU REALLY WANT TO DELETE ALL RESULTS ?");
    EXPECT_EQ(history_->Count(), 0);
    EXPECT_EQ(history_->Table()->RecordCount(), 0);
    // Row -1 stands for no current row, the state in which VIEW below asks for a selection.
    EXPECT_EQ(history_->CurrentRow(), -1);
    EXPECT_EQ(FieldText(3), u"");
    EXPECT_EQ(FieldText(1), u"");
    Clear();
    // An empty list is answered with a box. The hook left from Run has done its work and posts
    // nothing more.
    Send(MSG_TOOLS, history_);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"NO RESULT IS AVAILABLE");
    Clear();
    Send(MSG_VIEW, history_);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"ONE RESULT MUST BE SELECTED");
}

TEST_F(History, NoToADeleteKeepsTheList) {
    Open();
    answers_ = {NO_BUTTON_ID};
    Run({.selectAll = 1}, MSG_DELETE_ALL);
    EXPECT_EQ(history_->Count(), 530);
    EXPECT_TRUE(waits_.empty());
}

TEST_F(History, SaveAsksByAccessLevelAndLeavesTheList) {
    // Only the TEC level is asked about copying; the other three are asked about moving. The list
    // keeps its 530 entries at every level, whatever the question says.
    struct Case {
        uint8_t level;
        const char16_t* question;
    } cases[] = {
        {USER_LEVEL_USR,
         u"YOU ARE ABOUT TO MOVE RESULTS FROM INTERNAL MEMORY TO THE USB THUMB DRIVE. DO YOU CONFIRM ?"},
        {USER_LEVEL_BIO,
         u"YOU ARE ABOUT TO MOVE RESULTS FROM INTERNAL MEMORY TO THE USB THUMB DRIVE. DO YOU CONFIRM ?"},
        {USER_LEVEL_TEC,
         u"YOU ARE ABOUT TO COPY RESULTS FROM INTERNAL MEMORY TO THE USB THUMB DRIVE. DO YOU CONFIRM ?"},
        {USER_LEVEL_NUL,
         u"YOU ARE ABOUT TO MOVE RESULTS FROM INTERNAL MEMORY TO THE USB THUMB DRIVE. DO YOU CONFIRM ?"},
    };
    // The window is opened once, before the level changes, so the question has to follow the level
    // in force when SAVE runs and not the one at opening.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UserLevel = c.level;
        Clear();
        answers_ = {YES_BUTTON_ID};
        Run(Range(1, 530), MSG_SAVE);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].title, u"WARNING");
        EXPECT_EQ(boxes_[0].text, c.question);
        ASSERT_EQ(progress_.size(), 1u);
        EXPECT_EQ(progress_[0].rfind(u"SAVING RESULT", 0), 0u);
        EXPECT_EQ(history_->Count(), 530);
        // NO ends the command.
        Clear();
        answers_ = {NO_BUTTON_ID};
        Run(Range(1, 530), MSG_SAVE);
        EXPECT_TRUE(progress_.empty());
    }
    // UserLevel is a global, so it is set again for the tests that follow.
    UserLevel = USER_LEVEL_USR;
}

TEST_F(History, TheExternalSourceRefusesSaveAndDeletesWithDelDay) {
    Open();
    Send(MSG_STORAGE_SOURCE, history_, SOURCE_EXTERNAL);
    EXPECT_EQ(history_->Source(), SOURCE_EXTERNAL);
    // Posts what the SAVE row holds for the external source, the command that brings the
    // information box.
    Run(Range(530, 530), MSG_NOT_AVAILABLE);
    EXPECT_EQ(seenSave_, MSG_NOT_AVAILABLE);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INFORMATION");
    Clear();
    answers_ = {YES_BUTTON_ID};
    Run(Range(530, 530), MSG_DELETE_ALL);
    ASSERT_EQ(progress_.size(), 1u);
    EXPECT_EQ(progress_[0].rfind(u"DEL. DAY", 0), 0u);
    EXPECT_TRUE(waits_.empty());
    // Unlike the day list, the archive screen drops the deleted entry from its own list, for this
    // source too.
    EXPECT_EQ(history_->Count(), 529);
}

TEST_F(History, ViewOpensTheRecordPageWhoseStepsTheTableFollows) {
    Open();
    Send(MSG_VIEW, history_);
    auto* page = dynamic_cast<WinRecordPage*>(bar_->First());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CurrentRow(), 529);
    EXPECT_EQ(page->Count(), 530);
    // One step on the page moves the archive's row, its table selection and its identity fields
    // along.
    Click(page->PreviousButton());
    EXPECT_EQ(history_->CurrentRow(), 528);
    EXPECT_EQ(history_->Table()->SelectedRow(1), 528);
    EXPECT_EQ(FieldText(3), u"R4857");
    // The archive rebuilding its list cannot leave the page reading freed entries.
    Send(MSG_LOAD_ARCHIVE, history_);
    // The page goes on from row 528, where it stood before the reload.
    Click(page->PreviousButton());
    EXPECT_EQ(page->CurrentRow(), 527);
}

TEST_F(History, ViewStoresTheTypedIdentityAndASelectionDropsIt) {
    Open();
    auto* pid = dynamic_cast<PegEditField*>(history_->IdentityForm()->FieldWidget(3));
    ASSERT_NE(pid, nullptr);
    pid->SetText(u"TYPED");
    // Selecting another row fills the identity form anew, so typed text that VIEW has not stored
    // is lost and row 529 keeps its own value.
    history_->Table()->SelectRow(527, 0);
    Pump();
    EXPECT_EQ(FieldText(3), std::u16string(BuiltinResults[7].Identity.Pid));
    EXPECT_NE(std::u16string(history_->List()[529].Identity.Pid), u"TYPED");
    history_->Table()->SelectRow(529, 0);
    Pump();
    // Looked up again, so that the test does not rely on a field widget outliving a change of
    // selection.
    pid = dynamic_cast<PegEditField*>(history_->IdentityForm()->FieldWidget(3));
    pid->SetText(u"TYPED");
    // VIEW copies the form's fields into the current entry, which is why the typed text now
    // appears in the list.
    Send(MSG_VIEW, history_);
    EXPECT_EQ(std::u16string(history_->List()[529].Identity.Pid), u"TYPED");
}

TEST_F(History, DateOpensTheDayListAndItsViewReturnsWithTheDayAndSource) {
    Open();
    Send(MSG_CHANGE, history_);
    auto* days = dynamic_cast<WinDayList*>(bar_->First());
    ASSERT_NE(days, nullptr);
    // A refresh that does not come from the day list changes nothing.
    Clear();
    Send(MSG_REFRESH, history_);
    EXPECT_TRUE(progress_.empty());
    EXPECT_EQ(bar_->First(), days);
    PegMessageRecord refresh(MSG_REFRESH, history_);
    // The source is what makes the screen accept this refresh. The packed bytes keep the order in
    // which the day list sends them: day, month, year, source.
    refresh.source = days;
    refresh.data[0] = PackDayRefresh(20, 6, 3, SOURCE_EXTERNAL);
    queue_->Post(refresh);
    Pump();
    EXPECT_EQ(bar_->First(), history_);
    EXPECT_EQ(manager_->FindWindowById(WID_DAY_LIST), nullptr);
    // One text: the results are read for the given day without a SCANNING DAY step.
    ASSERT_EQ(progress_.size(), 1u);
    EXPECT_EQ(progress_[0].rfind(u"READING RESULT", 0), 0u);
    EXPECT_EQ(history_->Source(), SOURCE_EXTERNAL);
    EXPECT_EQ(history_->ListDay().Day, 20);
    EXPECT_EQ(history_->ListDay().Month, 6);
    EXPECT_EQ(history_->ListDay().Year, 3);
    EXPECT_EQ(history_->CurrentRow(), 529);
    EXPECT_EQ(history_->Count(), 530);
}

TEST_F(History, ReadsAgainWhenAskedAndOnTheNextFocusAfterAReloadNotice) {
    Open();
    Clear();
    Send(MSG_READ_RESULTS, history_);
    ASSERT_EQ(progress_.size(), 1u);
    EXPECT_EQ(progress_[0].rfind(u"READING RESULT", 0), 0u);
    Clear();
    Send(MSG_RELOAD_ON_FOCUS, history_);
    // The notice just raises a flag. The reading waits for the next focus, which also clears the
    // flag.
    EXPECT_EQ(history_->ReloadFlag(), 1u);
    EXPECT_TRUE(progress_.empty());
    Send(PM_GAIN_FOCUS, history_);
    EXPECT_EQ(progress_.size(), 1u);
    EXPECT_EQ(history_->ReloadFlag(), 0u);
}

TEST_F(History, ClosingShowsTheInitialisationBoxForASecond) {
    Open();
    // Takes the sleep so far as the base, so that waits made while opening do not count.
    const unsigned slept = host_.SleptMilliseconds();
    bar_->DestroyThing(history_);
    Pump();
    EXPECT_EQ(host_.SleptMilliseconds() - slept, 1000u);
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
}
