#pragma once
// The touch-screen calibration (window id 214): two blinking targets give a linear correction
// between raw touch points and screen pixels, and a third in the middle checks it. A good check,
// or the sixth bad one, closes the window; the correction lives and dies with the window.

#include <cstdint>

#include "kit/PegWindow.h"

class WinCalibTouch : public PegWindow {
public:
    WinCalibTouch();
    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;

    int Step() const { return step_; }
    int FailedChecks() const { return failures_; }
    double Bx() const { return bx_; }
    double By() const { return by_; }
    double Sx() const { return sx_; }
    double Sy() const { return sy_; }

private:
    void Touch(int x, int y);
    // True when the check touch lands within 10 percent of the middle target.
    bool CheckIsGood(int x, int y) const;
    void Blink();

    int step_ = 1;
    int failures_ = 0;
    int16_t x1_ = 0;
    int16_t y1_ = 0;
    int16_t x2_ = 0;
    int16_t y2_ = 0;
    PegPoint targets_[3];
    double bx_ = 0;
    double by_ = 0;
    double sx_ = 0;
    double sy_ = 0;
    int blink_ = 0;
};
