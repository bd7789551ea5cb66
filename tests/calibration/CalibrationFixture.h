#pragma once
// The calibration screens under a stand-in navigation bar, over the headless host, with the
// program's data, fonts and printouts. The operator answers each box with the next answer of the
// test's list (OK, or PM_CLOSE, when the list is empty), notes its text, taps each preview away
// and closes each tools pop-up unless the test acts in it; a pump with nothing to answer closes
// the host window, which ends the modal run that waited.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Counts.h"
#include "host/HeadlessHost.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "resources/FontTable.h"
#include "ids/ProgramIds.h"
#include "shell/StartApplication.h"
#include "tests/support/ProgramFixture.h"

namespace calibration_test {

using test_support::FindBelow;
using test_support::RecordingBar;

inline std::u16string BoxText(PegThing* box) {
    PegThing* text =
        FindBelow(box, [](const PegThing* t) { return t->Type() == TYPE_EDIT_BOX || t->Type() == TYPE_TEXT_BOX; });
    auto* thing = dynamic_cast<PegTextThing*>(text);
    return thing ? thing->TextString() : std::u16string();
}

inline std::u16string WidgetText(PegThing* widget) {
    auto* text = dynamic_cast<PegTextThing*>(widget);
    return text ? text->TextString() : u"<none>";
}

inline std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

class CalibrationScreens : public ::testing::Test {
protected:
    // With wholeProgram the start-up builds the login screen and the real navigation bar, on
    // 5 January 2004, and no stand-in bar is made.
    explicit CalibrationScreens(bool wholeProgram = false) : wholeProgram_(wholeProgram) {}

    void SetUp() override {
        SetKitHost(&host_);
        screen_ = std::make_unique<PegWinScreen>(&host_, PegRectangle(0, 0, 239, 319));
        queue_ = std::make_unique<PegEventQueue>();
        manager_ = std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
        manager_->SetHost(&host_);
        host_.SetEventSource([this](HeadlessHost& host) { Answer(host); });
        if (wholeProgram_) {
            host_.SetClock(PegLocalTime{2004, 1, 5, 9, 0});
            StartApplication(manager_.get());
            return;
        }
        StartApplication(nullptr);
        bar_ = new RecordingBar(&barLog_);
        manager_->AddChild(bar_);
    }
    void TearDown() override {
        manager_.reset();
        queue_.reset();
        screen_.reset();
        FreeFontPageCopies();
        SetKitHost(nullptr);
    }

    // Adds a screen to the bar as its current screen and lets it settle.
    template <class Screen>
    Screen* Open(Screen* screen) {
        bar_->AddChild(screen, true);
        manager_->DispatchPending();
        return screen;
    }
    void Close(PegThing* screen) {
        bar_->DestroyThing(screen);
        manager_->DispatchPending();
    }
    void Tick(uint32_t ticks) {
        for (uint32_t i = 0; i < ticks; ++i) {
            queue_->TimerTick();
            manager_->DispatchPending();
        }
    }
    void Runs(uint32_t runs) { Tick(runs * SIM_RUN_TICKS); }
    void Send(uint32_t type, PegThing* target, int32_t param = 0) {
        queue_->Post(PegMessageRecord(type, target, param));
        manager_->DispatchPending();
    }
    // The answers of the next boxes, in order.
    void Answers(std::initializer_list<uint32_t> answers) { answers_.insert(answers_.end(), answers); }

    void Answer(HeadlessHost& host) {
        PegThing* box = manager_->FindWindowById(WID_PROMPT);
        if (box) {
            if (box != openBox_) {
                openBox_ = box;
                boxes_.push_back(BoxText(box));
            }
            if (whileBoxOpen_ && whileBoxOpen_()) return;
            openBox_ = nullptr;
            uint32_t answer = PM_CLOSE;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            queue_->Post(PegMessageRecord(answer, box));
            return;
        }
        if (PegThing* preview = manager_->FindWindowById(WID_PRINT_PREVIEW)) {
            ++previews_;
            test_support::TapCentre(host, preview->Rect());
            return;
        }
        if (PegThing* tools = manager_->FindWindowById(WID_TOOLS)) {
            if (whileToolsOpen_ && whileToolsOpen_(tools)) return;
            queue_->Post(PegMessageRecord(PM_CLOSE, tools));
            return;
        }
        host.CloseWindow();
    }

    bool wholeProgram_ = false;
    HeadlessHost host_;
    std::unique_ptr<PegWinScreen> screen_;
    std::unique_ptr<PegEventQueue> queue_;
    std::unique_ptr<PegPresentationManager> manager_;
    std::vector<PegMessageRecord> barLog_;
    RecordingBar* bar_ = nullptr;
    std::deque<uint32_t> answers_;
    std::vector<std::u16string> boxes_;
    PegThing* openBox_ = nullptr;
    int previews_ = 0;
    // Returns true to keep the box in front open over one more pump.
    std::function<bool()> whileBoxOpen_;
    // Returns true to keep the pop-up open over one more pump, after acting in it.
    std::function<bool(PegThing*)> whileToolsOpen_;
};

}  // namespace calibration_test
