#include "kit/PegGroup.h"

#include "kit/PegTextButton.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegGroupTest = ControlFixture;

TEST_F(PegGroupTest, HoldsControlsAndDrawsItsFrameAndCaption) {
    auto* group = new PegGroup(PegRectangle(18, 40, 222, 128), u"OPTIONS", 3);
    auto* button = new PegTextButton(PegRectangle(30, 60, 80, 80), u"OK", 5);
    group->AddChild(button);
    window_->AddChild(group);
    Pump();
    EXPECT_EQ(window_->FindChild(5, true), button);
    // The frame runs through the caption's middle; the caption's cell interrupts it.
    EXPECT_EQ(Pixel(18, 100), BLACK);
    EXPECT_EQ(Pixel(222, 100), BLACK);
    EXPECT_EQ(Pixel(100, 128), BLACK);
    EXPECT_EQ(Pixel(20, 40 + TestFont::kHeight / 2), BLACK);
    EXPECT_EQ(Pixel(24, 42), BLACK);
    Click(40, 70);
    // The group passes its controls' signals on to the window that holds it.
    ASSERT_EQ(Signals(PS_CLICKED).size(), 1u);
    EXPECT_EQ(Signals(PS_CLICKED)[0].type, SignalType(5, PS_CLICKED));
}

TEST_F(PegGroupTest, WithoutCaptionTheFrameIsTheEdge) {
    auto* group = new PegGroup(PegRectangle(2, 67, 237, 275));
    window_->AddChild(group);
    Pump();
    EXPECT_EQ(Pixel(100, 67), BLACK);
    EXPECT_EQ(Pixel(100, 68), WHITE);
}

}  // namespace
