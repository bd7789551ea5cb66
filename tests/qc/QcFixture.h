#pragma once
// The quality-control screens under a stand-in navigation bar, over the headless host, with the
// program's data, fonts and printouts. Each box that comes is noted and answered with the next
// queued answer (closed when none is queued); each preview is noted and tapped away; a tools
// pop-up is handed to the test's hook, then closed; a pump with nothing to answer closes the
// host window.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/Editor.h"
#include "host/HeadlessHost.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "resources/FontTable.h"
#include "ids/ProgramIds.h"
#include "shell/StartApplication.h"
#include "tests/calibration/CalibrationFixture.h"

namespace qc_test {

// The bar's stand-in and the box text are the calibration tests' own.
using calibration_test::BoxText;
using calibration_test::RecordingBar;

inline std::vector<PegThing*> AllBelow(PegThing* root) {
    std::vector<PegThing*> found;
    std::vector<PegThing*> pending{root};
    while (!pending.empty()) {
        PegThing* thing = pending.back();
        pending.pop_back();
        if (!thing) continue;
        found.push_back(thing);
        for (PegThing* child : thing->Children()) pending.push_back(child);
    }
    return found;
}

// Every text shown below root, in no particular order.
inline std::vector<std::u16string> TextsBelow(PegThing* root) {
    std::vector<std::u16string> texts;
    for (PegThing* thing : AllBelow(root))
        if (auto* text = dynamic_cast<PegTextThing*>(thing)) texts.push_back(text->TextString());
    return texts;
}

inline bool ShowsText(PegThing* root, const std::u16string& wanted) {
    for (const std::u16string& text : TextsBelow(root))
        if (text == wanted) return true;
    return false;
}

inline std::u16string Cell(const BaseSpreadEditor* table, int row, int column) {
    const char16_t* text = table->Sheet() ? table->Sheet()->CellText(row, column) : nullptr;
    std::u16string s = text ? text : u"";
    while (!s.empty() && s.front() == u' ') s.erase(s.begin());
    while (!s.empty() && s.back() == u' ') s.pop_back();
    return s;
}

inline std::u16string FieldText(const Editor* form, uint16_t field) {
    auto* text = form ? dynamic_cast<PegTextThing*>(form->FieldWidget(field)) : nullptr;
    std::u16string s = text ? text->TextString() : u"<none>";
    while (!s.empty() && s.front() == u' ') s.erase(s.begin());
    while (!s.empty() && s.back() == u' ') s.pop_back();
    return s;
}

struct SeenPreview {
    int width;
    int height;
};

class QcScreens : public test_support::ProgramFixture {
protected:
    QcScreens() { clock_ = PegLocalTime{.year = 2004, .month = 7, .day = 1, .hour = 10, .minute = 0}; }

    // A click of the control with that id, as its parent receives it.
    void Click(PegThing* parent, uint16_t id, uint16_t signal = PS_CLICKED, int32_t param = 0) {
        PegMessageRecord message(ControlSignal(id, signal), parent, param);
        queue_->Post(message);
        manager_->DispatchPending();
    }
    // The first kit thing of that type below root.
    template <class T>
    T* Find(PegThing* root) {
        for (PegThing* thing : AllBelow(root))
            if (auto* found = dynamic_cast<T*>(thing)) return found;
        return nullptr;
    }

    void Operate(HeadlessHost& host) override {
        PegThing* box = manager_->FindWindowById(WID_PROMPT);
        if (box) {
            boxes_.push_back(BoxText(box));
            if (whileBoxOpen_ && whileBoxOpen_(box)) return;
            uint32_t answer = PM_CLOSE;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            queue_->Post(PegMessageRecord(answer, box));
            return;
        }
        if (PegThing* progress = manager_->FindWindowById(WID_BARGRAPH)) {
            // The progress window runs on its own timer.
            if (progress != lastProgress_) progressWindows_.push_back(progress);
            lastProgress_ = progress;
            queue_->TimerTick();
            return;
        }
        lastProgress_ = nullptr;
        if (TapPreviewAway(host)) {
            previews_.push_back({screen_->Width(), screen_->Height()});
            return;
        }
        if (OperateTools(whileToolsOpen_)) return;
        host.CloseWindow();
    }

    std::vector<std::u16string> boxes_;
    std::deque<uint32_t> answers_;
    std::vector<SeenPreview> previews_;
    // The progress windows seen, one entry per window (addresses may repeat between windows).
    std::vector<PegThing*> progressWindows_;
    PegThing* lastProgress_ = nullptr;
    // Each returns true to keep its box or pop-up open over one more pump.
    std::function<bool(PegThing*)> whileBoxOpen_;
    std::function<bool(PegThing*)> whileToolsOpen_;
};

}  // namespace qc_test
