#pragma once
// The kit over the headless host, a stand-in for the navigation bar (window id 205) that keeps
// what reaches it, and a screen window that holds the form under test. Modal boxes get their
// answers from steps the host runs when the queue is empty; with no step left the host window
// closes, so a box nobody answers ends its run instead of hanging the test.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HeadlessHost.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEventQueue.h"
#include "kit/PegKeys.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "kit/PegWindow.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/Prompts.h"
#include "tests/support/HeadlessKit.h"
#include "texts/Languages.h"

// What reached a window; kept outside it, since a closed window is deleted.
struct MessageLog {
    std::vector<PegMessageRecord> received;
    int closes = 0;
    int Count(uint32_t type) const {
        int n = 0;
        for (const PegMessageRecord& m : received) n += m.type == type;
        return n;
    }
    std::vector<uint32_t> Types() const {
        std::vector<uint32_t> types;
        for (const PegMessageRecord& m : received) types.push_back(m.type);
        return types;
    }
};

// A window that keeps the program messages it receives and closes on PM_CLOSE.
class RecordingScreen : public PegWindow {
public:
    RecordingScreen(const PegRectangle& rect, uint16_t id, MessageLog* log) : PegWindow(rect, FF_NONE), log_(log) {
        SetId(id);
    }
    int32_t HandleMessage(const PegMessageRecord& message) override {
        if (IsProgramMessage(message.type)) {
            log_->received.push_back(message);
            return 0;
        }
        if (message.type == PM_CLOSE) log_->closes++;
        return PegWindow::HandleMessage(message);
    }

private:
    MessageLog* log_;
};

// Field ids of the standard boxes' buttons.
inline constexpr uint16_t OK_BUTTON = 4;
inline constexpr uint16_t YES_BUTTON = 4;
inline constexpr uint16_t NO_BUTTON = 5;

// What a box showed when it was answered.
struct ShownBox {
    std::u16string title;
    std::u16string text;
};

class FormFixture : public test_support::HeadlessKit {
protected:
    FormFixture() {
        StartKit(false);
        host_.SetEventSource([this](HeadlessHost& host) { test_support::RunNextStep(host, steps_); });
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        InitLanguageRecords();
        navigation_ = new RecordingScreen(PegRectangle(0, 0, 239, 319), WID_NAVIG, &navigationLog_);
        manager_->AddChild(navigation_);
        window_ = new RecordingScreen(PegRectangle(0, 0, 239, 319), WID_ANALYSE, &screenLog_);
        manager_->AddChild(window_);
        Pump();
    }
    ~FormFixture() override { StopKit(); }

    // A touch at the centre of a thing, through the host's input, for the next pump.
    void Click(const PegThing* thing) {
        ASSERT_NE(thing, nullptr);
        test_support::TapCentre(host_, thing->Rect());
    }
    void ClickNow(const PegThing* thing) {
        Click(thing);
        Pump();
    }
    void TypeNow(const std::u16string& text) {
        for (char16_t c : text) host_.Input().Character(c, 0);
        Pump();
    }

    // The shown box: its title and the text of its text box.
    static ShownBox Describe(const PegThing* box) {
        ShownBox shown;
        std::vector<const PegThing*> pending{box};
        while (!pending.empty()) {
            const PegThing* thing = pending.back();
            pending.pop_back();
            for (const PegThing* child : thing->Children()) pending.push_back(child);
            if (auto* text = dynamic_cast<const PegTextThing*>(thing)) {
                if (thing->Type() == TYPE_TITLE) shown.title = text->TextString();
                if (thing->Type() == TYPE_EDIT_BOX || thing->Type() == TYPE_TEXT_BOX) shown.text = text->TextString();
            }
        }
        return shown;
    }

    // Queues the answer to the next box: the button of field id of the box's table.
    void Answer(uint16_t buttonField) {
        steps_.push_back([this, buttonField] {
            PegThing* box = manager_->FindWindowById(WID_PROMPT);
            if (!box) return;
            boxes_.push_back(Describe(box));
            Click(box->FindChild(buttonField, true));
        });
    }

    std::deque<std::function<void()>> steps_;
    std::vector<ShownBox> boxes_;
    MessageLog navigationLog_;
    MessageLog screenLog_;
    RecordingScreen* navigation_ = nullptr;
    RecordingScreen* window_ = nullptr;
};
