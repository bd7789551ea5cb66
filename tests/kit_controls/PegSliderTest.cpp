/*
 * Checks a slider's value under touch, drag, keys and setters: whatever the input, it ends between
 * minimum and maximum. MakeSlider starts from a range of 0 to 100.
 */
#include "kit/PegSlider.h"

#include "kit/PegKeys.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

class PegSliderTest : public ControlFixture {
protected:
    PegSlider* MakeSlider() {
        auto* slider = new PegSlider(PegRectangle(15, 50, 224, 89), 0, 100, 2, FF_RAISED | AF_ENABLED, 5);
        window_->AddChild(slider);
        Pump();
        return slider;
    }
};

TEST_F(PegSliderTest, ATouchMovesTheValueAndReportsIt) {
    PegSlider* slider = MakeSlider();
    slider->SetMaximum(110);
    slider->SetMinimum(50);
    slider->SetValue(80);
    // Ticks stand 5 apart with one at both ends: (110 - 50) / 5 + 1 = 13.
    EXPECT_EQ(slider->TickCount(), 13);
    EXPECT_TRUE(Signals(PS_SLIDER_CHANGE).empty());

    Click(slider->ClientRect().right - 4, 70);
    EXPECT_EQ(slider->Value(), 110);
    const auto signals = Signals(PS_SLIDER_CHANGE);
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].type, SignalType(2, PS_SLIDER_CHANGE));
    EXPECT_EQ(signals[0].data[0], 110);
}

TEST_F(PegSliderTest, DraggingAndKeysStayWithinTheRange) {
    PegSlider* slider = MakeSlider();
    Pointer(PM_LEFT_DOWN, 120, 70);
    // The slider begins at x = 15; a held pointer that leaves it to the left still drags, down to
    // the minimum.
    Pointer(PM_POINTER_MOVE, 5, 70);
    EXPECT_EQ(slider->Value(), 0);
    Pointer(PM_LEFT_UP, 5, 70);
    Key(PK_LEFT);
    EXPECT_EQ(slider->Value(), 0);
    Key(PK_RIGHT);
    EXPECT_EQ(slider->Value(), 1);
    // After the release a pointer move no longer drags.
    Pointer(PM_POINTER_MOVE, 200, 70);
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(PegSliderTest, SettersKeepTheBoundsInOrder) {
    PegSlider* slider = MakeSlider();
    slider->SetValue(500);
    EXPECT_EQ(slider->Value(), 100);
    // A minimum above the maximum takes the maximum, and with it the value, up to 150.
    slider->SetMinimum(150);
    EXPECT_EQ(slider->Maximum(), 150);
    EXPECT_EQ(slider->Value(), 150);
    // A range of one value draws and takes touches without dividing by zero.
    Click(100, 70);
    EXPECT_EQ(slider->Value(), 150);
}

}  // namespace
