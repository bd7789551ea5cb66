/*
 * Turns two raw touches into a linear map from the touch panel to the 240 by 320 screen and tries
 * it on a third touch. HandleMessage feeds releases and raw touch points to Touch, whose step_
 * runs from 1 to 3: the first two steps record a point each, the third asks CheckIsGood. A bad
 * check goes back to step 1, so the correction is worked out afresh from two new touches. Draw and
 * Blink use the same step_ to mark the target that is due.
 */
#include "setup/WinCalibTouch.h"

#include <cmath>

#include "ids/ProgramIds.h"
#include "kit/PegEventQueue.h"
#include "kit/PegScreen.h"

namespace {
constexpr uint16_t BLINK_TIMER = 2;
constexpr uint32_t BLINK_TICKS = 9;
constexpr int SCREEN_WIDTH = 240;
constexpr int SCREEN_HEIGHT = 320;
constexpr int SQUARE_HALF = 16;
constexpr int CROSS_HALF = 15;
constexpr int CHECK_PERCENT = 10;
// The sixth bad check closes the window.
constexpr int MAX_FAILED_CHECKS = 5;

const PegColorRecord WhiteOutline{BLACK, WHITE, CF_FILL};
const PegColorRecord Black{BLACK, BLACK, CF_NONE};
const PegColorRecord White{WHITE, WHITE, CF_NONE};
}  // namespace

WinCalibTouch::WinCalibTouch() : PegWindow(PegRectangle(1, 1, 238, 318)) {
    SetId(WID_CALIBRATION);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    // With the window at (1, 1) the targets are (41, 41), (201, 281) and, halfway between them,
    // (121, 161). The first two must differ in both x and y, because Touch divides by those
    // differences.
    targets_[0] = PegPoint(rect_.left + 40, rect_.top + 40);
    targets_[1] = PegPoint(targets_[0].x + 160, targets_[0].y + 240);
    targets_[2] = PegPoint((targets_[0].x + targets_[1].x) / 2, (targets_[0].y + targets_[1].y) / 2);
}

int32_t WinCalibTouch::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        const int32_t result = PegWindow::HandleMessage(message);
        if (PegEventQueue* queue = MessageQueue()) queue->StartTimer(this, BLINK_TIMER, BLINK_TICKS, BLINK_TICKS);
        return result;
    }
    // The timer runs only between show and hide, since Blink draws straight to the screen.
    case PM_HIDE:
        if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, BLINK_TIMER);
        return PegWindow::HandleMessage(message);
    case PM_TIMER:
        Blink();
        return 0;
    case PM_LEFT_UP:
        Touch(message.point.x, message.point.y);
        return 0;
    case MSG_TOUCH_POINT:
        // A raw touch point carries x and y in its two data words.
        Touch(static_cast<int>(message.data[0]), static_cast<int>(message.data[1]));
        return 0;
    case MSG_TOUCH_EVENT:
        return 0;
    default:
        return PegWindow::HandleMessage(message);
    }
}

void WinCalibTouch::Touch(int x, int y) {
    if (step_ == 1) {
        x1_ = static_cast<int16_t>(x);
        y1_ = static_cast<int16_t>(y);
        step_ = 2;
        Invalidate();
        return;
    }
    if (step_ == 2) {
        x2_ = static_cast<int16_t>(x);
        y2_ = static_cast<int16_t>(y);
        const int tx1 = targets_[0].x;
        const int ty1 = targets_[0].y;
        const int tx2 = targets_[1].x;
        const int ty2 = targets_[1].y;
        // BX is kept in whole raw units, as the touch controller reports them.
        bx_ = static_cast<double>((tx1 * x2_ - x1_ * tx2) / (tx1 - tx2));
        // Raw y is taken to grow upwards, so the targets are counted from the bottom: 279 and 39.
        // Raw y of 2990 and 590 give (39 * 2990 - 279 * 590) / -240 = 200.
        by_ = (static_cast<double>(SCREEN_HEIGHT - ty2) * y1_ - static_cast<double>(SCREEN_HEIGHT - ty1) * y2_) /
              static_cast<double>(ty1 - ty2);
        // SX and SY are the raw spans of the full width and height. Raw x of 756 and 3316 give a
        // BX of 100 and an SX of 656 * 240 / 41 = 3840.
        sx_ = (x1_ - bx_) * SCREEN_WIDTH / tx1;
        sy_ = (y1_ - by_) * SCREEN_HEIGHT / (SCREEN_HEIGHT - ty1);
        step_ = 3;
        Invalidate();
        return;
    }
    if (CheckIsGood(x, y)) {
        if (Parent()) Parent()->DestroyThing(this);
        return;
    }
    step_ = 1;
    Invalidate();
    if (++failures_ > MAX_FAILED_CHECKS && Parent()) Parent()->DestroyThing(this);
}

bool WinCalibTouch::CheckIsGood(int x, int y) const {
    // Two calibration touches on one raw column or row leave no span to divide by: the check
    // cannot pass.
    if (sx_ == 0 || sy_ == 0) return false;
    const double screenX = (x - bx_) * SCREEN_WIDTH / sx_;
    const double screenY = SCREEN_HEIGHT - (y - by_) * SCREEN_HEIGHT / sy_;
    const double x3 = targets_[2].x;
    const double y3 = targets_[2].y;
    // Compared as doubles, so that a wild touch never overflows an integer.
    const double ex = std::trunc(std::fabs(screenX - x3) / x3 * 100);
    // Truncation lets an error just under 11 percent pass: on y, 17 pixels off give 10.5 and pass,
    // 18 give 11.1 and fail.
    const double ey = std::trunc(std::fabs(screenY - y3) / y3 * 100);
    return ex <= CHECK_PERCENT && ey <= CHECK_PERCENT;
}

void WinCalibTouch::Blink() {
    Invalidate();
    blink_ ^= 1;
    PegScreen* screen = Screen();
    if (!screen) return;
    // step_ stays within 1 to 3, so the index is always valid.
    const PegPoint& t = targets_[step_ - 1];
    screen->BeginDraw(this);
    screen->DrawRectangle(this,
                          PegRectangle(t.x - SQUARE_HALF, t.y - SQUARE_HALF, t.x + SQUARE_HALF, t.y + SQUARE_HALF),
                          blink_ == 0 ? Black : White, 1);
    screen->EndDraw();
}

void WinCalibTouch::Draw() {
    PegScreen* screen = Screen();
    if (!screen) return;
    screen->BeginDraw(this);
    DrawFrame(true);
    for (const PegPoint& t : targets_)
        screen->DrawRectangle(this,
                              PegRectangle(t.x - SQUARE_HALF, t.y - SQUARE_HALF, t.x + SQUARE_HALF, t.y + SQUARE_HALF),
                              WhiteOutline, 1);
    // The crosses come after the filled squares, which would otherwise paint over them.
    for (int i = 0; i < 3; ++i) {
        const PegPoint& t = targets_[i];
        const PegColorRecord& color = i == step_ - 1 ? Black : White;
        screen->DrawLine(this, t.x - CROSS_HALF, t.y, t.x + CROSS_HALF, t.y, color, 2);
        screen->DrawLine(this, t.x, t.y - CROSS_HALF, t.x, t.y + CROSS_HALF, color, 2);
    }
    DrawChildren();
    screen->EndDraw();
}
