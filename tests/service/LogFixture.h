#pragma once
// The log screens under the navigation bar's stand-in, after the whole start-up (the built-in
// days and errors, the fonts, the printer and the printouts), with their prints run to the end:
// every preview is closed by a tap and counted, and an INPUT ERROR or warning box is kept and
// answered.

#include <gtest/gtest.h>

#include <cstdint>

#include "../setup/SetupFixture.h"
#include "../support/ProgramFixture.h"
#include "kit/PegHost.h"
#include "resources/FontTable.h"
#include "results/PrintSelection.h"
#include "shell/StartApplication.h"

class LogFixture : public SetupFixture {
protected:
    // The print preview sizes the host window.
    LogFixture() {
        SetKitHost(&host_);
        StartApplication(nullptr);
    }
    ~LogFixture() override {
        FreeFontPageCopies();
        SetKitHost(nullptr);
    }

    // Runs PRINT of the screen over the selection, with steps enough for its previews and boxes.
    template <class Screen>
    void Print(Screen* screen, const PrintSelection& selection, int steps) {
        previews_ = 0;
        boxes_.clear();
        screen->Selection() = selection;
        for (int i = 0; i < steps; ++i)
            steps_.push_back([this] {
                if (PegThing* preview = manager_->FindWindowById(WID_PRINT_PREVIEW)) {
                    ++previews_;
                    test_support::TapCentre(host_, preview->Rect());
                } else if (PegThing* box = manager_->FindWindowById(WID_PROMPT)) {
                    boxes_.push_back(Describe(box));
                    Click(box->FindChild(OK_BUTTON, true));
                }
            });
        screen->HandleMessage(PegMessageRecord(MSG_PRINT, screen));
        Pump();
        steps_.clear();
    }

    // MSG_LEAVE with the navigation signal is handed back to the bar at once, without a box.
    template <class Screen>
    void ExpectLeftAtOnce(Screen* screen, intptr_t signal) {
        PegMessageRecord leave(MSG_LEAVE, screen);
        leave.data[0] = signal;
        screen->HandleMessage(leave);
        Pump();
        EXPECT_FALSE(Shown(WID_PROMPT));
        ASSERT_EQ(navigationLog_.Count(MSG_FORM_CLOSED), 1);
        for (const PegMessageRecord& m : navigationLog_.received)
            if (m.type == MSG_FORM_CLOSED) {
                EXPECT_EQ(m.data[0], signal);
            }
    }

    int previews_ = 0;
};
