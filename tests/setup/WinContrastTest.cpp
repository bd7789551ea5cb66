// The contrast screen: its slider's range around the stored contrast, and the setting written at
// every move.

#include <gtest/gtest.h>

#include "data/Globals.h"
#include "kit/PegSlider.h"
#include "setup/WinContrast.h"
#include "SetupFixture.h"

namespace {

// Checks the contrast slider in both directions: the stored contrast sets its range when the
// screen opens, and a tap on the slider writes the stored contrast. SetupData is the shared state,
// so the value left by one visit decides the range of the next.
class WinContrastTest : public SetupFixture {};

TEST_F(WinContrastTest, TheRangeIsTheStoredContrastPlusOrMinus30WithinAByte) {
    struct Case {
        uint8_t stored;
        int32_t minimum;
        int32_t maximum;
    };
    for (const Case& c :
         {Case{80, 50, 110}, Case{240, 210, 255}, Case{10, 0, 40}, Case{0, 0, 30}, Case{255, 225, 255}}) {
        SetupData.Ident.LcdContrast = c.stored;
        auto* screen = Open<WinContrast>();
        EXPECT_EQ(screen->Id(), WID_CONTRAST);
        EXPECT_EQ(screen->Slider()->Id(), CONTRAST_SLIDER_ID);
        EXPECT_EQ(screen->Slider()->Value(), c.stored);
        EXPECT_EQ(screen->Slider()->Minimum(), c.minimum) << int(c.stored);
        EXPECT_EQ(screen->Slider()->Maximum(), c.maximum) << int(c.stored);
        EXPECT_EQ(screen->Slider()->TickInterval(), 5);
        manager_->DestroyThing(screen);
        Pump();
    }
    // The loop left 255 stored; with 80 the range 50 to 110 in steps of 5 gives 60 / 5 + 1 = 13
    // ticks.
    SetupData.Ident.LcdContrast = 80;
    auto* screen = Open<WinContrast>();
    EXPECT_EQ(screen->Slider()->TickCount(), 13);
}

TEST_F(WinContrastTest, EveryMoveWritesTheContrastAtOnce) {
    auto* screen = Open<WinContrast>();
    // A reference into the slider, valid only until the screen is destroyed below.
    const PegRectangle& r = screen->Slider()->Rect();
    const int y = (r.top + r.bottom) / 2;
    host_.Input().Pointer(PM_LEFT_DOWN, r.left + 2, y, 0);
    host_.Input().Pointer(PM_LEFT_UP, r.left + 2, y, 0);
    Pump();
    EXPECT_EQ(screen->Slider()->Value(), 50);
    EXPECT_EQ(SetupData.Ident.LcdContrast, 50);
    host_.Input().Pointer(PM_LEFT_DOWN, r.right - 2, y, 0);
    host_.Input().Pointer(PM_LEFT_UP, r.right - 2, y, 0);
    Pump();
    // The first tap stored 50, yet the right end still gives 110: the range stays as fixed at
    // opening and does not follow the new value.
    EXPECT_EQ(SetupData.Ident.LcdContrast, 110);
    // Closing keeps what was set; the next visit centres on it.
    manager_->DestroyThing(screen);
    Pump();
    EXPECT_EQ(SetupData.Ident.LcdContrast, 110);
    EXPECT_EQ(Open<WinContrast>()->Slider()->Minimum(), 80);
}

}  // namespace
