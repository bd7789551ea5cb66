/*
 * Drives scroll bars by touch, by setter and by message, and checks the position they hold, the
 * PS_SCROLLED signals and the children they move. MakeBar hangs a vertical bar into the fixture's
 * window and pumps once, so that touches meet a bar already laid out. The last test lets a window
 * make its own bar instead.
 */
#include "kit/PegScrollBar.h"

#include "kit/PegHScroll.h"
#include "kit/PegPrompt.h"
#include "kit/PegVScroll.h"
#include "kit/PegWindowScrollBars.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

class PegScrollBarTest : public ControlFixture {
protected:
    PegVScroll* MakeBar(int32_t current = 0) {
        PegScrollInfo info;
        info.minimum = 0;
        info.maximum = 19;
        info.current = current;
        info.step = 1;
        info.visible = 5;
        auto* bar = new PegVScroll(PegRectangle(100, 20, 116, 119), &info, 1000);
        window_->AddChild(bar);
        Pump();
        return bar;
    }
};

TEST_F(PegScrollBarTest, ArrowsAndTrackReportTheNewPositionInDataWordZero) {
    PegVScroll* bar = MakeBar();
    Click(108, 117);  // lower arrow
    Click(108, 95);   // track below the thumb: one page
    const auto signals = Signals(PS_SCROLLED);
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].type, 0x3F08u);
    EXPECT_EQ(signals[0].data[0], 1);
    // A page is the 5 visible lines: the arrow went from 0 to 1, the track from 1 to 6.
    EXPECT_EQ(signals[1].data[0], 6);
    EXPECT_EQ(bar->ScrollState().current, 6);
    // A bar with id 1000 never closes its window.
    EXPECT_FALSE(window_->IsDestroyed());
    EXPECT_TRUE(Signals(PS_CLICKED).empty());
}

TEST_F(PegScrollBarTest, TheCurrentValueStopsWhereTheLastPageShows) {
    PegVScroll* bar = MakeBar(14);
    // The last page holds 15 to 19, so the highest current value is 19 - 5 + 1 = 15.
    EXPECT_EQ(bar->MaxCurrent(), 15);
    Click(108, 117);
    Click(108, 117);
    EXPECT_EQ(bar->ScrollState().current, 15);
    // The first touch goes from 14 to 15; the second changes nothing and so sends no signal.
    EXPECT_EQ(Signals(PS_SCROLLED).size(), 1u);
    PegScrollInfo beyond = bar->ScrollState();
    beyond.current = 99;
    bar->SetScrollState(beyond);
    EXPECT_EQ(bar->ScrollState().current, 15);
}

TEST_F(PegScrollBarTest, AClearedBarHasNothingToScroll) {
    PegVScroll* bar = MakeBar(3);
    bar->ClearScrollState();
    EXPECT_EQ(bar->ScrollState().maximum, 0);
    EXPECT_EQ(bar->ScrollState().current, 0);
    Click(108, 117);
    Click(108, 60);
    EXPECT_TRUE(Signals(PS_SCROLLED).empty());
}

TEST_F(PegScrollBarTest, AWindowBarScrollsTheWindowsChildren) {
    auto* area = new PegWindow(PegRectangle(20, 20, 119, 99), FF_NONE);
    area->SetScrollBars(WSM_AUTOHSCROLL | WSM_AUTOVSCROLL);
    auto* wide = new PegPrompt(PegRectangle(20, 20, 319, 40), u"WIDE");
    area->AddChild(wide);
    window_->AddChild(area);
    Pump();
    PegScrollBar* bar = nullptr;
    for (PegThing* child : area->Children()) {
        // The child is 300 pixels wide in an area of 100 but only 21 high, so the bar found is the
        // horizontal one.
        if (PegIsWindowScrollBar(child)) bar = static_cast<PegScrollBar*>(child);
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsVertical());
    EXPECT_EQ(bar->Rect().bottom, 99);
    Click(bar->Rect().right - 2, bar->Rect().top + 8);  // right arrow: one pixel
    EXPECT_EQ(wide->Rect().left, 19);
    EXPECT_EQ(bar->Rect().bottom, 99);

    // PM_HSCROLL handed to the window scrolls it from the old position to the new one.
    PegMessageRecord scroll(PM_HSCROLL, area, 20);
    scroll.data[0] = 60;
    area->HandleMessage(scroll);
    // The move is the difference of the two positions in the message: 19 - (60 - 20) = -21.
    EXPECT_EQ(wide->Rect().left, -21);
}

}  // namespace
