/*
 * Checks that a bar draws its filled share in black and holds its value within the range.
 */
#include "kit/PegProgressBar.h"

#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegProgressBarTest = ControlFixture;

TEST_F(PegProgressBarTest, FillsInProportionAndStaysInRange) {
    auto* bar = new PegProgressBar(PegRectangle(84, 114, 226, 132), 0x1102, 0, 100, 0);
    window_->AddChild(bar);
    bar->SetValue(50);
    Pump();
    EXPECT_EQ(bar->Percent(), 50);
    const PegRectangle& client = bar->ClientRect();
    EXPECT_EQ(Pixel(client.left + 2, client.top + 1), BLACK);
    EXPECT_EQ(Pixel(client.right - 2, client.top + 1), WHITE);
    bar->SetValue(250);
    EXPECT_EQ(bar->Value(), 100);
    // With no width between the bounds, Percent gives 0, and the Pump after it draws the bar so.
    bar->SetRange(5, 5);
    EXPECT_EQ(bar->Percent(), 0);
    Pump();
}

}  // namespace
