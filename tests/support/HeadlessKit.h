#pragma once
// The kit over the headless host, as every in-process test of windows needs it, and the touches
// it takes through the host's input.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "host/HeadlessHost.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"

namespace test_support {

// A touch at a point through the host's input, left for the next pump to deliver.
inline void TouchAt(HeadlessHost& host, int x, int y) {
    host.Input().Pointer(PM_LEFT_DOWN, x, y, 0);
    host.Input().Pointer(PM_LEFT_UP, x, y, 0);
}

// A tap in the middle of a window, as the operator closes a print preview.
inline void TapCentre(HeadlessHost& host, const PegRectangle& r) {
    TouchAt(host, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Runs the first of a fixture's scripted steps; with none left, closes the host window, which
// ends the modal run that waited.
inline void RunNextStep(HeadlessHost& host, std::deque<std::function<void()>>& steps) {
    if (steps.empty()) {
        host.CloseWindow();
        return;
    }
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
}

// The kit over the headless host: its screen, event queue and presentation manager, made in
// that order and dropped in reverse. The fixture says when: at construction or in SetUp.
class HeadlessKit : public ::testing::Test {
protected:
    // With asKitHost the host becomes the kit's host first, as the program's start-up needs.
    void StartKit(bool asKitHost) {
        if (asKitHost) SetKitHost(&host_);
        screen_ = std::make_unique<PegWinScreen>(&host_, PegRectangle(0, 0, 239, 319));
        queue_ = std::make_unique<PegEventQueue>();
        manager_ = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        manager_->SetHost(&host_);
    }
    void StopKit() {
        manager_.reset();
        queue_.reset();
        screen_.reset();
    }

    void Pump() { manager_->DispatchPending(); }
    // Timer ticks, each delivered before the next.
    void Tick(uint32_t ticks) {
        for (uint32_t i = 0; i < ticks; ++i) {
            queue_->TimerTick();
            Pump();
        }
    }
    void Send(uint32_t type, PegThing* target, int32_t param = 0) {
        queue_->Post(PegMessageRecord(type, target, param));
        Pump();
    }
    // A touch at the centre of a thing, delivered at once.
    void Tap(const PegThing* thing) {
        ASSERT_NE(thing, nullptr);
        const PegRectangle& r = thing->Rect();
        TapAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void TapAt(int x, int y) {
        TouchAt(host_, x, y);
        Pump();
    }

    HeadlessHost host_;
    std::unique_ptr<PegWinScreen> screen_;
    std::unique_ptr<PegEventQueue> queue_;
    std::unique_ptr<PegPresentationManager> manager_;
};

}  // namespace test_support
