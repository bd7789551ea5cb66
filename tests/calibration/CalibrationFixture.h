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

class CalibrationScreens : public test_support::ProgramFixture {
protected:
    // With wholeProgram the start-up builds the login screen and the real navigation bar, on
    // 5 January 2004, and no stand-in bar is made.
    explicit CalibrationScreens(bool wholeProgram = false) {
        wholeProgram_ = wholeProgram;
        if (wholeProgram) clock_ = PegLocalTime{2004, 1, 5, 9, 0};
    }

    // The answers of the next boxes, in order.
    void Answers(std::initializer_list<uint32_t> answers) { answers_.insert(answers_.end(), answers); }

    void Operate(HeadlessHost& host) override {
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
        if (TapPreviewAway(host)) {
            ++previews_;
            return;
        }
        if (OperateTools(whileToolsOpen_)) return;
        host.CloseWindow();
    }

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
