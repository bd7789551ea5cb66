/*
 * Drives the graph screen the way an operator reaches it: through the result screen, with chosen
 * runs marked, and by clicks on its buttons. OpenGraphs does that work and leaves both screens in
 * result_ and graphs_, which the helpers read, so it has to run before them. The tests then
 * compare the cursor in three places that must agree: the charts, the strip with time and day, and
 * the shared LjCursorIndex and LjCursorValues.
 */
#include "qc/WinGraphLj.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/DemoData.h"
#include "kit/PegBitmapButton.h"
#include "kit/PegMultiLineChart.h"
#include "kit/PegTextButton.h"
#include "data/WorkingQcFile.h"
#include "qc/WinQcResult.h"
#include "tests/qc/QcFixture.h"

namespace {

using namespace qc_test;

// The graphs of the result screen's runs 2, 5 and 9 of slot 0 (built-in results 2, 5 and 3).
class LjScreen : public QcScreens {
protected:
    void SetUp() override {
        QcScreens::SetUp();
        LoadDemoQcLots(nullptr, slots_, 0);
    }
    WinGraphLj* OpenGraphs(std::initializer_list<int> rows) { return OpenGraphs(std::vector<int>(rows)); }
    // Runs are marked after the result screen opens, because its File holds them, and before the
    // click, because the graphs show the marked runs. The result is null if the bar's first window
    // is not the graph screen, so a test that depends on it should assert first.
    WinGraphLj* OpenGraphs(const std::vector<int>& rows) {
        result_ = Open(new WinQcResult(slots_, 0));
        for (int row : rows) result_->File()->Items[row].Head.Included = 1;
        Click(result_, QC_LJ_BUTTON_ID);
        graphs_ = dynamic_cast<WinGraphLj*>(bar_->First());
        return graphs_;
    }
    // Text k of the text form of page row k: 1 the label, 2 the cursor value, 3 to 7 the bands.
    std::u16string Text(unsigned row, uint16_t field) const { return FieldText(graphs_->TextForm(row), field); }
    std::u16string StripTime() const { return FieldText(graphs_->CursorStrip(), 1); }
    std::u16string StripDay() const { return FieldText(graphs_->CursorStrip(), 2); }

    QcTarget slots_[QC_LOT_SLOT_COUNT]{};
    WinQcResult* result_ = nullptr;
    WinGraphLj* graphs_ = nullptr;
};

TEST_F(LjScreen, OpensOnPageZeroWithTheCursorOnTheLastSelectedRun) {
    ASSERT_NE(nullptr, OpenGraphs({2, 5, 9}));
    EXPECT_EQ(WID_LJ, graphs_->Id());
    EXPECT_EQ(0, graphs_->Page());
    EXPECT_EQ(5, graphs_->GraphCount());
    EXPECT_EQ(nullptr, graphs_->PrevPageButton());
    ASSERT_NE(nullptr, graphs_->NextPageButton());
    const char16_t* labels[5] = {u"WBC", u"RBC", u"HGB", u"HCT", u"PLT"};
    for (unsigned k = 0; k < 5; ++k) {
        EXPECT_EQ(labels[k], Text(k, 1)) << k;
        ASSERT_NE(nullptr, graphs_->Chart(k));
        EXPECT_EQ(3u, graphs_->Chart(k)->LineAt(1)->points.size());
        EXPECT_TRUE(graphs_->Chart(k)->HasCursor());
        // Runs lie 4 pixels apart, so the last of three is at 2 * 4 = 8. LjCursorIndex counts
        // marked runs instead, and is 2 for the same run.
        EXPECT_EQ(8, graphs_->Chart(k)->CursorValue());
    }
    // WBC of slot 0: target 19.9, limit 2; the bands top to bottom.
    const char16_t* bands[5] = {u"23.9", u"21.9", u"19.9", u"17.9", u"15.9"};
    // The bands are the target plus 4, plus 2, itself, minus 2 and minus 4, that is two limits to
    // either side; fields 3 to 7 hold them in that order.
    for (uint16_t b = 0; b < 5; ++b) EXPECT_EQ(bands[b], Text(0, static_cast<uint16_t>(3 + b)));
    EXPECT_EQ(8, graphs_->CursorX());
    EXPECT_EQ(2, LjCursorIndex);
    EXPECT_EQ(0, std::memcmp(LjCursorValues, BuiltinResults[3].Values, sizeof LjCursorValues));
    EXPECT_EQ(u"10:01", StripTime());
    EXPECT_EQ(u"01/11", StripDay());
}

TEST_F(LjScreen, TheCursorMovesWithinTheSelectedRuns) {
    OpenGraphs({2, 5, 9});
    Click(graphs_->CursorStrip(), LJ_CURSOR_LEFT_ID);
    EXPECT_EQ(4, graphs_->CursorX());
    EXPECT_EQ(1, LjCursorIndex);
    EXPECT_EQ(u"13:18", StripTime());
    EXPECT_EQ(u"02/11", StripDay());
    EXPECT_EQ(0, std::memcmp(LjCursorValues, BuiltinResults[5].Values, sizeof LjCursorValues));
    for (unsigned k = 0; k < 5; ++k) EXPECT_EQ(4, graphs_->Chart(k)->CursorValue());
    // The cursor stands at 4, so the first click brings it to 0 and the second must leave it
    // there. The three clicks to the right below likewise go 4, 8 and stay at 8.
    Click(graphs_->CursorStrip(), LJ_CURSOR_LEFT_ID);
    Click(graphs_->CursorStrip(), LJ_CURSOR_LEFT_ID);
    EXPECT_EQ(0, graphs_->CursorX());
    EXPECT_EQ(0, LjCursorIndex);
    for (int i = 0; i < 3; ++i) Click(graphs_->CursorStrip(), LJ_CURSOR_RIGHT_ID);
    EXPECT_EQ(8, graphs_->CursorX());
    EXPECT_EQ(u"10:01", StripTime());
}

TEST_F(LjScreen, TheGraphAreaScrollsToACursorBeyondItsWidth) {
    // With all 100 runs marked, the last one lies at 99 * 4 = 396 pixels, which is wider than the
    // graph area.
    std::vector<int> all(100);
    for (int i = 0; i < 100; ++i) all[i] = i;
    ASSERT_NE(nullptr, OpenGraphs(all));
    EXPECT_EQ(396, graphs_->CursorX());
    // The charts moved left so that the cursor at 396 pixels is in view.
    const PegRectangle chart = graphs_->Chart(0)->Rect();
    EXPECT_LT(chart.left, 78);
    EXPECT_LE(chart.left + 396, graphs_->GraphArea()->Rect().right);
    // A move of the cursor does not scroll again.
    Click(graphs_->CursorStrip(), LJ_CURSOR_LEFT_ID);
    EXPECT_EQ(chart.left, graphs_->Chart(0)->Rect().left);
    EXPECT_EQ(392, graphs_->Chart(0)->CursorValue());
}

TEST_F(LjScreen, OneSelectedRunKeepsTheCursorStill) {
    // The only run is both first and last, so neither button has anywhere to go.
    OpenGraphs({7});
    EXPECT_EQ(0, graphs_->CursorX());
    Click(graphs_->CursorStrip(), LJ_CURSOR_RIGHT_ID);
    Click(graphs_->CursorStrip(), LJ_CURSOR_LEFT_ID);
    EXPECT_EQ(0, graphs_->CursorX());
    EXPECT_EQ(0, std::memcmp(LjCursorValues, BuiltinResults[1].Values, sizeof LjCursorValues));
}

TEST_F(LjScreen, PagesTurnBetweenTheirButtons) {
    struct Case {
        uint32_t ruo;
        uint8_t lastPageGraphs;
    };
    for (const Case c : {Case{0, 2}, Case{1, 4}}) {
        SetupData.Ident.Ruo = c.ruo;
        OpenGraphs({2, 5, 9});
        // Four turns lead from page 0 to page 4, the last one, where the next button is gone.
        for (int turn = 0; turn < 4; ++turn) Click(graphs_, LJ_NEXT_PAGE_ID);
        EXPECT_EQ(4, graphs_->Page());
        EXPECT_EQ(nullptr, graphs_->NextPageButton());
        ASSERT_NE(nullptr, graphs_->PrevPageButton());
        EXPECT_EQ(c.lastPageGraphs, graphs_->GraphCount());
        EXPECT_EQ(u"PLT", Text(0, 1));
        EXPECT_EQ(u"MPV", Text(1, 1));
        // Text 3 belongs to the fourth graph, which this page has only when Ruo is 1; with 0 it
        // holds two graphs.
        if (c.ruo == 1) {
            EXPECT_EQ(u"PDW", Text(3, 1));
        }
        // The cursor keeps its run on every page.
        EXPECT_EQ(8, graphs_->Chart(1)->CursorValue());
        Click(graphs_, LJ_PREV_PAGE_ID);
        EXPECT_EQ(3, graphs_->Page());
        EXPECT_EQ(u"LYM%", Text(1, 1));
        ASSERT_NE(nullptr, graphs_->NextPageButton());
        // Both screens are closed, the upper one first, because the next case opens a new pair and
        // overwrites the two pointers.
        Close(graphs_);
        Close(result_);
    }
}

TEST_F(LjScreen, PrintsTheThreeGraphPagesOfTheFile) {
    OpenGraphs({2, 5, 9});
    // Cleared so that the check at the end proves that printing itself set the pointer to the
    // result screen's file.
    WorkingQcFile = nullptr;
    Send(MSG_PRINT, graphs_);
    ASSERT_EQ(3u, previews_.size());
    for (const SeenPreview& p : previews_) {
        EXPECT_EQ(744, p.width);
        EXPECT_EQ(480, p.height);
    }
    EXPECT_EQ(result_->File(), WorkingQcFile);
}

TEST_F(LjScreen, LeavingHandsTheSignalBack) {
    OpenGraphs({2});
    // Drops what opening the screens logged, so that the last entry can only come from leaving.
    barLog_.clear();
    PegMessageRecord leave(MSG_LEAVE, graphs_);
    // The signal travels in data[0] and must arrive unchanged in the MSG_FORM_CLOSED that the bar
    // receives.
    leave.data[0] = SIG_NAV_PREVIOUS;
    queue_->Post(leave);
    manager_->DispatchPending();
    ASSERT_FALSE(barLog_.empty());
    EXPECT_EQ(MSG_FORM_CLOSED, barLog_.back().type);
    EXPECT_EQ(SIG_NAV_PREVIOUS, barLog_.back().data[0]);
}

}  // namespace
