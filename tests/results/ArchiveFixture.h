#pragma once
// The archive screens over the headless host with the program's data, fonts and printouts,
// under a stand-in navigation bar that keeps the program messages reaching it. The operator
// waits out each progress window and wait box (the kit's timers tick while one is up), answers
// each question with the next queued button (PM_CLOSE when none is queued), taps each print
// preview and acts on the tools pop-up through a hook; with nothing to do the host window
// closes, so a run nobody ends cannot hang a test.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HeadlessHost.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "kit/PegWindow.h"
#include "resources/FontTable.h"
#include "ids/ProgramIds.h"
#include "shell/StartApplication.h"
#include "forms/dialogs/WinProgressBar.h"
#include "tests/support/ProgramFixture.h"

using ArchiveBar = test_support::RecordingBar;

// A screen beside the archive screens on the bar, keeping what is handed to it.
class NeighbourScreen : public PegWindow {
public:
    explicit NeighbourScreen(std::vector<PegMessageRecord>* log)
        : PegWindow(PegRectangle(0, 30, 239, 319), FF_NONE), log_(log) {}
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (IsProgramMessage(message.type)) {
            log_->push_back(message);
            return 0;
        }
        return PegWindow::HandleMessage(message);
    }

private:
    std::vector<PegMessageRecord>* log_;
};

// Field ids of the question boxes' buttons.
inline constexpr uint16_t YES_BUTTON_ID = 4;
inline constexpr uint16_t NO_BUTTON_ID = 5;

struct SeenArchiveBox {
    std::u16string title;
    std::u16string text;
};

class ArchiveFixture : public test_support::ProgramFixture {
protected:
    // A click of a control, as its parent gets it.
    void Click(PegThing* control) {
        ASSERT_NE(control, nullptr);
        PegMessageRecord clicked(SignalType(control->Id(), PS_CLICKED), control->Parent());
        clicked.source = control;
        queue_->Post(clicked);
        Pump();
    }

    static std::u16string TextIn(const PegThing* root, uint8_t type) {
        std::vector<const PegThing*> pending{root};
        while (!pending.empty()) {
            const PegThing* thing = pending.back();
            pending.pop_back();
            for (const PegThing* child : thing->Children()) pending.push_back(child);
            if (thing->Type() == type)
                if (auto* text = dynamic_cast<const PegTextThing*>(thing)) return text->TextString();
        }
        return {};
    }

    void Operate(HeadlessHost& host) override {
        if (manager_->FindWindowById(WID_BARGRAPH)) {
            queue_->TimerTick();
            // Each progress window starts with an empty counter line.
            std::u16string text(ProgressText);
            if (text.empty()) progressSeen_ = false;
            if (!text.empty() && !progressSeen_) {
                progress_.push_back(text);
                progressSeen_ = true;
            }
            return;
        }
        progressSeen_ = false;
        if (PegThing* box = manager_->FindWindowById(WID_PROMPT)) {
            SeenArchiveBox seen{TextIn(box, TYPE_TITLE), TextIn(box, TYPE_EDIT_BOX)};
            if (seen.text.empty()) seen.text = TextIn(box, TYPE_TEXT_BOX);
            if (seen.text.rfind(u"PROCESSING", 0) == 0) {
                // The wait box ends on its own timer.
                if (box != waitBox_) {
                    waits_.push_back(0);
                    waitBox_ = box;
                }
                ++waits_.back();
                queue_->TimerTick();
                return;
            }
            waitBox_ = nullptr;
            boxes_.push_back(seen);
            uint16_t button = 0;
            if (!answers_.empty()) {
                button = answers_.front();
                answers_.pop_front();
            }
            PegThing* control = button ? box->FindChild(button, true) : nullptr;
            if (control) {
                PegMessageRecord clicked(SignalType(control->Id(), PS_CLICKED), control->Parent());
                clicked.source = control;
                queue_->Post(clicked);
            } else {
                queue_->Post(PegMessageRecord(PM_CLOSE, box));
            }
            return;
        }
        waitBox_ = nullptr;
        if (PegThing* preview = manager_->FindWindowById(WID_PRINT_PREVIEW)) {
            previews_.push_back(host.ClientSize());
            test_support::TapCentre(host, preview->Rect());
            return;
        }
        if (OperateTools(onTools_)) return;
        host.CloseWindow();
    }

    // Field ids of the buttons that answer the coming questions, in order.
    std::deque<uint16_t> answers_;
    std::vector<SeenArchiveBox> boxes_;
    // The counter line of each progress window, as first seen.
    std::vector<std::u16string> progress_;
    bool progressSeen_ = false;
    // Pumps each wait box stayed up.
    std::vector<int> waits_;
    PegThing* waitBox_ = nullptr;
    std::vector<PegPoint> previews_;
    // Acts on the open pop-up; returns true to keep it open over one more pump.
    std::function<bool(PegThing*)> onTools_;
};
