/*
 * Checks that a bitmap button centres its picture in the client area and reports a click under its
 * own id.
 */
#include "kit/PegBitmapButton.h"

#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegBitmapButtonTest = ControlFixture;

TEST_F(PegBitmapButtonTest, ShowsItsBitmapAndClicks) {
    // A 4 x 2 bitmap, all black (bits 0).
    static const uint8_t pixels[2] = {0x00, 0x00};
    const PegBitmapRecord bitmap{1, 0, 4, 2, pixels};
    auto* button = new PegBitmapButton(PegRectangle(20, 20, 37, 35), &bitmap, 1002);
    window_->AddChild(button);
    Pump();
    const PegRectangle& client = button->ClientRect();
    const int x = client.left + (client.Width() - 4) / 2;
    const int y = client.top + (client.Height() - 2) / 2;
    EXPECT_EQ(Pixel(x, y), BLACK);
    // The last pixel of the 4 x 2 bitmap; the next check, two columns left of it, must hit plain
    // background.
    EXPECT_EQ(Pixel(x + 3, y + 1), BLACK);
    EXPECT_EQ(Pixel(x - 2, y), WHITE);
    Click(25, 25);
    ASSERT_EQ(Signals(PS_CLICKED).size(), 1u);
    EXPECT_EQ(Signals(PS_CLICKED)[0].type, SignalType(1002, PS_CLICKED));
}

}  // namespace
