// The touch-screen calibration with the host's pointer, whose raw points are screen pixels.

#include <gtest/gtest.h>

#include <utility>

#include "setup/WinCalibTouch.h"
#include "SetupFixture.h"

namespace {

// Drives the calibration screen with taps from the host's pointer and reads back its step, its
// count of failed checks and the correction it worked out. A round is three touches: two targets
// give the correction, and the third checks it near the middle. A good check closes the window,
// while a bad one returns it to step 1 for another round.
class WinCalibTouchTest : public SetupFixture {
protected:
    WinCalibTouch* OpenCalibration() {
        auto* window = new WinCalibTouch();
        manager_->AddChild(window, true);
        Pump();
        return window;
    }
    void Tap(int x, int y) {
        host_.Input().Pointer(PM_LEFT_DOWN, x, y, 0);
        host_.Input().Pointer(PM_LEFT_UP, x, y, 0);
        Pump();
    }
    // Makes the first two touches of a round, 160 columns and 240 rows apart; the check touch is
    // left to the caller.
    void Calibrate() {
        Tap(41, 41);
        Tap(201, 281);
    }
};

TEST_F(WinCalibTouchTest, TwoTouchesGiveTheUnscaledCorrection) {
    auto* window = OpenCalibration();
    EXPECT_EQ(window->Step(), 1);
    Tap(41, 41);
    EXPECT_EQ(window->Step(), 2);
    Tap(201, 281);
    EXPECT_EQ(window->Step(), 3);
    // Raw points are already pixels, so the columns come out as offset 0 and span 240, and the
    // rows as offset 320 and span -320.
    EXPECT_DOUBLE_EQ(window->Bx(), 0);
    EXPECT_DOUBLE_EQ(window->Sx(), 240);
    EXPECT_DOUBLE_EQ(window->By(), 320);
    EXPECT_DOUBLE_EQ(window->Sy(), -320);
}

TEST_F(WinCalibTouchTest, TheCheckPassesWithinTenPercentOfTheMiddleTarget) {
    struct Case {
        int x;
        int y;
        bool good;
    };
    // Around the middle at 121,161 a miss of 13 columns passes (134 and 108) and 14 fails; 17 rows
    // pass (178) and 18 fail.
    for (const Case& c : {Case{121, 161, true}, Case{134, 161, true}, Case{135, 161, false}, Case{108, 161, true},
                          Case{121, 178, true}, Case{121, 179, false}}) {
        auto* window = OpenCalibration();
        Calibrate();
        Tap(c.x, c.y);
        EXPECT_EQ(!Shown(WID_CALIBRATION), c.good) << c.x << "," << c.y;
        if (!c.good) {
            EXPECT_EQ(window->Step(), 1);
            EXPECT_EQ(window->FailedChecks(), 1);
            manager_->DestroyThing(window);
            Pump();
        }
    }
}

TEST_F(WinCalibTouchTest, TheSixthBadCheckCloses) {
    auto* window = OpenCalibration();
    for (int i = 0; i < 5; ++i) {
        Calibrate();
        Tap(200, 40);
        ASSERT_TRUE(Shown(WID_CALIBRATION));
        EXPECT_EQ(window->FailedChecks(), i + 1);
    }
    // The sixth failure closes the window, so its count is no longer read through the pointer.
    Calibrate();
    Tap(200, 40);
    EXPECT_FALSE(Shown(WID_CALIBRATION));
}

TEST_F(WinCalibTouchTest, AZeroSpanIsABadCheckAndAPressAloneDoesNothing) {
    auto* window = OpenCalibration();
    host_.Input().Pointer(PM_LEFT_DOWN, 41, 41, 0);
    Pump();
    EXPECT_EQ(window->Step(), 1);
    host_.Input().Pointer(PM_LEFT_UP, 41, 41, 0);
    Pump();
    // The second touch on the first one's raw column and row.
    Tap(41, 41);
    // Both touches share column 41, so the span is 0 and even an exact hit on the middle must
    // fail.
    EXPECT_DOUBLE_EQ(window->Sx(), 0);
    Tap(121, 161);
    ASSERT_TRUE(Shown(WID_CALIBRATION));
    EXPECT_EQ(window->Step(), 1);
    EXPECT_EQ(window->FailedChecks(), 1);
}

TEST_F(WinCalibTouchTest, RawTouchPointsCountAndAWildCheckIsMerelyBad) {
    auto* window = OpenCalibration();
    PegMessageRecord touch;
    touch.type = MSG_TOUCH_POINT;
    // Two ordinary targets, then a check point at the ends of the 16-bit range.
    for (auto [x, y] : {std::pair{41, 41}, std::pair{201, 281}, std::pair{32767, -32768}}) {
        touch.data[0] = x;
        touch.data[1] = y;
        window->HandleMessage(touch);
    }
    EXPECT_EQ(window->Step(), 1);
    EXPECT_EQ(window->FailedChecks(), 1);
    touch.type = MSG_TOUCH_EVENT;
    window->HandleMessage(touch);
    EXPECT_EQ(window->Step(), 1);
}

}  // namespace
