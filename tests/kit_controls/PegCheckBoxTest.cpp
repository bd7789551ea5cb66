/*
 * Checks that a check box flips and signals on a full click, and does neither when disabled or
 * released outside.
 */
#include "kit/PegCheckBox.h"

#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegCheckBoxTest = ControlFixture;

TEST_F(PegCheckBoxTest, EveryTouchFlipsAndReports) {
    auto* box = new PegCheckBox(10, 10, u"RUO", 4, AF_TAB_STOP);
    window_->AddChild(box);
    Pump();
    // Given only a position, the box sizes itself: three glyphs take 12 pixels, and the mark needs
    // room besides.
    EXPECT_GT(box->Rect().Width(), 3 * TestFont::kWidth);
    Click(12, 13);
    EXPECT_TRUE(box->IsChecked());
    Click(12, 13);
    EXPECT_FALSE(box->IsChecked());
    const auto signals = Signals(PS_CLICKED);
    ASSERT_EQ(signals.size(), 2u);
    EXPECT_EQ(signals[0].type, SignalType(4, PS_CLICKED));
    // Setting the state from code sends no signal, so the total stays at the two from the clicks.
    box->SetChecked(true);
    EXPECT_EQ(Signals(PS_CLICKED).size(), 2u);
}

TEST_F(PegCheckBoxTest, WithoutTabStopItIsDisabled) {
    auto* box = new PegCheckBox(10, 10, u"RUO", 4, 0);
    window_->AddChild(box);
    Pump();
    Click(12, 13);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_TRUE(Signals(PS_CLICKED).empty());
}

TEST_F(PegCheckBoxTest, AReleaseOutsideDoesNothing) {
    auto* box = new PegCheckBox(PegRectangle(10, 10, 60, 25), u"RUO", 4, AF_TAB_STOP);
    window_->AddChild(box);
    Pump();
    Pointer(PM_LEFT_DOWN, 12, 13);
    Pointer(PM_LEFT_UP, 120, 120);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_TRUE(Signals(PS_CLICKED).empty());
}

}  // namespace
