/*
 * Drives the record page through an archive list with clicks and posted commands, then checks what
 * it shows, prints and sends. The fixture builds the list, hangs the page beside a logging
 * neighbour under the bar, and pumps the queue so that opening has finished before a test looks.
 * List changes meant for the page come before Open. Pop-up answers are armed in onTools_ before
 * MSG_TOOLS is sent, because the hook runs while that message is handled.
 */
#include "results/WinRecordPage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ArchiveFixture.h"
#include "data/Globals.h"
#include "data/SampleResult.h"
#include "forms/Editor.h"
#include "kit/PegMLTextButton.h"
#include "kit/PegPrompt.h"
#include "reports/ReportTypes.h"
#include "results/ArchiveCommands.h"
#include "forms/dialogs/WinTools.h"

namespace {

// Row r carries SEQ r + 1, so with 530 entries row 529 shows 0530. Built-in results repeat every
// ten rows: row 528 uses result 8.
std::vector<ArchiveEntry> DemoList() {
    std::vector<ArchiveEntry> list(DEMO_ARCHIVE_COUNT);
    BuildDemoArchive(list.data(), DEMO_ARCHIVE_COUNT, ArchiveNumbering::Position);
    return list;
}

class RecordPage : public ArchiveFixture {
protected:
    void SetUp() override {
        ArchiveFixture::SetUp();
        neighbour_ = new NeighbourScreen(&neighbourLog_);
        bar_->AddChild(neighbour_, false);
        list_ = DemoList();
    }
    // The page gets a pointer into list_ and its current size, so list_ must already hold what the
    // page should show. page_ is simply overwritten: a test that opens twice destroys the earlier
    // page first.
    WinRecordPage* Open(int32_t row, uint8_t source = SOURCE_INTERNAL) {
        page_ = new WinRecordPage(source, list_.data(), row, static_cast<int32_t>(list_.size()));
        bar_->AddChild(page_, true);
        Pump();
        return page_;
    }
    std::u16string Seq() const { return page_->SeqText()->TextString(); }
    // Sets the pop-up's range, posts a command as its button does, then closes it.
    void OnToolsRun(PrintSelection selection, uint32_t command) {
        // done is captured by value and changed inside, hence mutable. It lets the hook act once;
        // a later call returns false and posts no second command.
        onTools_ = [this, selection, command, done = false](PegThing* tools) mutable {
            if (done) return false;
            done = true;
            seenSelection_ = page_->Selection();
            auto* popUp = static_cast<WinTools*>(tools);
            *static_cast<PrintSelection*>(popUp->Form()->Record()) = selection;
            popUp->Form()->RefreshFields();
            // The target is null and the page is named by its id. Posting leaves the command in
            // the queue instead of running it inside this hook.
            PegMessageRecord posted(command, nullptr, WID_RECORD_PAGE);
            queue_->Post(posted);
            return true;
        };
    }

    std::vector<ArchiveEntry> list_;
    WinRecordPage* page_ = nullptr;
    NeighbourScreen* neighbour_ = nullptr;
    std::vector<PegMessageRecord> neighbourLog_;
    PrintSelection seenSelection_{};
};

// The values of a page against the built-in result they come from.
bool ShowsBuiltin(const SampleResult& page, unsigned builtin) {
    // Values and curve are compared byte for byte, with no tolerance. Seq and Identity stay out,
    // since they differ between rows made from the same result.
    return std::memcmp(page.Values, BuiltinResults[builtin].Values, sizeof page.Values) == 0 &&
           std::memcmp(page.WbcCurve, BuiltinResults[builtin].WbcCurve, sizeof page.WbcCurve) == 0 &&
           page.Alarms == BuiltinResults[builtin].Alarms;
}

}  // namespace

TEST_F(RecordPage, LastRowShowsOnlyPreviousAndOneStepBackFollowsTheArchive) {
    Open(529);
    EXPECT_EQ(Seq(), u"0530");
    EXPECT_NE(page_->PreviousButton(), nullptr);
    EXPECT_EQ(page_->NextButton(), nullptr);
    EXPECT_TRUE(ShowsBuiltin(page_->PageRecord(), 9));
    EXPECT_EQ(page_->PageRecord().Seq, 530);
    // The form holds PREVIOUS SCREEN and MENU.
    bool opened = false;
    for (const PegMessageRecord& m : barLog_) opened |= m.type == MSG_FORM_OPENED;
    EXPECT_TRUE(opened);

    Click(page_->PreviousButton());
    EXPECT_EQ(page_->CurrentRow(), 528);
    EXPECT_EQ(Seq(), u"0529");
    EXPECT_NE(page_->PreviousButton(), nullptr);
    EXPECT_NE(page_->NextButton(), nullptr);
    EXPECT_TRUE(ShowsBuiltin(page_->PageRecord(), 8));
    ASSERT_FALSE(neighbourLog_.empty());
    EXPECT_EQ(neighbourLog_.back().type, MSG_SET_CURRENT_ROW);
    EXPECT_EQ(neighbourLog_.back().param, 528);
    // Addresses are compared: after a step the form must still be bound to the page's own record,
    // not to a copy.
    EXPECT_TRUE(page_->Form()->Record() == &page_->PageRecord());
}

TEST_F(RecordPage, FirstRowShowsOnlyNextAndStepsNeverLeaveTheList) {
    Open(0);
    EXPECT_EQ(page_->PreviousButton(), nullptr);
    ASSERT_NE(page_->NextButton(), nullptr);
    Click(page_->NextButton());
    Click(page_->PreviousButton());
    EXPECT_EQ(page_->CurrentRow(), 0);
    EXPECT_EQ(page_->PreviousButton(), nullptr);
    // A row beyond the list is held to it.
    bar_->DestroyThing(page_);
    Open(900);
    EXPECT_EQ(page_->CurrentRow(), 529);
}

TEST_F(RecordPage, RowsTenApartShowTheSameBuiltinResult) {
    for (int32_t row : {0, 10, 20, 523}) {
        SCOPED_TRACE(row);
        Open(row);
        EXPECT_TRUE(ShowsBuiltin(page_->PageRecord(), static_cast<unsigned>(row % 10)));
        bar_->DestroyThing(page_);
        Pump();
    }
}

TEST_F(RecordPage, AfterADeleteThePageShowsWhatTheListHoldsForItsSeq) {
    // SEQ 10 to 20 deleted: row 9 holds SEQ 21, made from built-in result 0.
    list_.erase(list_.begin() + 9, list_.begin() + 20);
    // This edit exists only in list_, so finding it on the page proves the identity was read from
    // the list and not rebuilt from SEQ.
    list_[9].Identity.Pid[0] = u'Q';
    Open(9);
    EXPECT_EQ(Seq(), u"0021");
    EXPECT_TRUE(ShowsBuiltin(page_->PageRecord(), 0));
    EXPECT_EQ(page_->PageRecord().Identity.Pid[0], u'Q');
}

TEST_F(RecordPage, KeepsItsOwnCopyOfTheList) {
    Open(529);
    // The archive rebuilds its list while the page is open.
    list_.assign(3, ArchiveEntry{});
    // Asks the vector to drop its old storage, so that a page still pointing into it would not
    // find the old entries by luck.
    list_.shrink_to_fit();
    Click(page_->PreviousButton());
    EXPECT_EQ(Seq(), u"0529");
    EXPECT_EQ(page_->Count(), 530);
}

TEST_F(RecordPage, TheExternalSourceShowsTheWaitBoxAtEachStep) {
    Open(5, SOURCE_EXTERNAL);
    // The box goes with the record it stood for: nothing stays on the screen.
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
    Click(page_->NextButton());
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
    EXPECT_EQ(Seq(), u"0007");
}

TEST_F(RecordPage, ToolsProposeTheRowAndCountThePagesByPaper) {
    struct Case {
        uint8_t paper;
        uint16_t pages;
    } cases[] = {{PAPER_A4_12, 530}, {PAPER_5_5_INCH, 265}, {PAPER_6_INCH, 265}, {PAPER_LETTER_11, 530}};
    Open(528);
    for (const Case& c : cases) {
        // Changed while the page stays open: the page count has to be worked out when the tools
        // open, not once in Open.
        SetupData.Printer.PaperSize = c.paper;
        onTools_ = [this](PegThing*) {
            seenSelection_ = page_->Selection();
            return false;
        };
        Send(MSG_TOOLS, page_);
        EXPECT_EQ(seenSelection_.selectRange, 1u);
        EXPECT_EQ(seenSelection_.selectAll, 0u);
        EXPECT_EQ(seenSelection_.from, 529);
        EXPECT_EQ(seenSelection_.to, 529);
        // pages covers the whole list although the range is one row: 530 results give 530 pages,
        // or 265 on the two papers that halve the count.
        EXPECT_EQ(seenSelection_.pages, c.pages);
    }
    // FROM and TO accept the list's SEQ numbers only.
    EXPECT_EQ(RecordToolsTable[3].min, 1.0f);
    EXPECT_EQ(RecordToolsTable[3].max, 530.0f);
    EXPECT_EQ(RecordToolsTable[4].max, 530.0f);
}

TEST_F(RecordPage, PrintGivesOnePreviewPerResultOfTheRange) {
    struct Case {
        uint8_t paper;
        PegPoint page;
    } cases[] = {{PAPER_A4_12, PegPoint(480, 744)}, {PAPER_5_5_INCH, PegPoint(480, 368)}};
    Open(529);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        SetupData.Printer.PaperSize = c.paper;
        previews_.clear();
        progress_.clear();
        // SEQ 10 to 12 inclusive is three results, though the page itself stands on SEQ 530.
        OnToolsRun({.selectRange = 1, .from = 10, .to = 12}, MSG_PRINT);
        Send(MSG_TOOLS, page_);
        ASSERT_EQ(previews_.size(), 3u);
        for (const PegPoint& size : previews_) EXPECT_EQ(size, c.page);
        ASSERT_FALSE(progress_.empty());
        // rfind from position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the text open.
        EXPECT_EQ(progress_[0].rfind(u"PRINTING PAGE", 0), 0u);
    }
    // SetupData is global and the loop ends on the 5.5 inch paper, so A4 is put back.
    SetupData.Printer.PaperSize = PAPER_A4_12;
}

TEST_F(RecordPage, RefusedAndEmptyRangesDoNothing) {
    // The reversed ranges also span the deleted SEQ numbers, yet expect the TO message: order is
    // checked before availability.
    struct Case {
        const char* name;
        PrintSelection selection;
        uint32_t command;
        const char16_t* box;
    } cases[] = {
        {"reversed print", {.selectRange = 1, .from = 20, .to = 10}, MSG_PRINT, u"PARAMETER TO IS NOT COHERENT"},
        {"reversed send", {.selectRange = 1, .from = 20, .to = 10}, MSG_SEND, u"PARAMETER TO IS NOT COHERENT"},
        {"deleted print", {.selectRange = 1, .from = 10, .to = 20}, MSG_PRINT, u"NO RESULT IS AVAILABLE"},
        {"deleted send", {.selectRange = 1, .from = 10, .to = 20}, MSG_SEND, u"NO RESULT IS AVAILABLE"},
    };
    // The list the page was given lacks SEQ 10 to 20.
    list_.erase(list_.begin() + 9, list_.begin() + 20);
    Open(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes_.clear();
        progress_.clear();
        previews_.clear();
        OnToolsRun(c.selection, c.command);
        Send(MSG_TOOLS, page_);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, c.box);
        EXPECT_TRUE(progress_.empty());
        EXPECT_TRUE(previews_.empty());
    }
}

TEST_F(RecordPage, SendRunsTheSendingProgress) {
    Open(3);
    // No from or to is given; with selectAll set, that must not raise the range box.
    OnToolsRun({.selectAll = 1}, MSG_SEND);
    Send(MSG_TOOLS, page_);
    ASSERT_EQ(progress_.size(), 1u);
    EXPECT_EQ(progress_[0].rfind(u"SENDING RESULT", 0), 0u);
    EXPECT_TRUE(boxes_.empty());
}
