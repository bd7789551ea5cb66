#pragma once
// What the in-process screen fixtures share above the kit: the program's start-up under the
// navigation bar's stand-in, the operator's common steps and a tree search.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "data/Counts.h"
#include "host/HeadlessHost.h"
#include "ids/ProgramIds.h"
#include "kit/PegWindow.h"
#include "resources/FontTable.h"
#include "shell/StartApplication.h"
#include "tests/support/HeadlessKit.h"

namespace test_support {

// The navigation bar's stand-in: keeps the program messages that reach it.
class RecordingBar : public PegWindow {
public:
    explicit RecordingBar(std::vector<PegMessageRecord>* log)
        : PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE), log_(log) {
        SetId(WID_NAVIG);
    }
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

// The first thing below root, root included, that the test accepts.
inline PegThing* FindBelow(PegThing* root, const std::function<bool(const PegThing*)>& test) {
    std::vector<PegThing*> pending{root};
    while (!pending.empty()) {
        PegThing* thing = pending.back();
        pending.pop_back();
        if (!thing) continue;
        if (test(thing)) return thing;
        for (PegThing* child : thing->Children()) pending.push_back(child);
    }
    return nullptr;
}

// The program's start-up over the kit, its windows under the stand-in bar of barLog_, and the
// operator of the modal runs in Operate: the host runs it whenever its queue is empty, and a
// fixture that has nothing to answer closes the host window, which ends the run that waited.
class ProgramFixture : public HeadlessKit {
protected:
    void SetUp() override {
        StartKit(true);
        if (clock_) host_.SetClock(*clock_);
        host_.SetEventSource([this](HeadlessHost& host) { Operate(host); });
        if (wholeProgram_) {
            // The start-up builds the login screen and the real navigation bar itself.
            StartApplication(manager_.get());
            return;
        }
        StartApplication(nullptr);
        bar_ = new RecordingBar(&barLog_);
        manager_->AddChild(bar_);
    }
    void TearDown() override {
        StopKit();
        FreeFontPageCopies();
        SetKitHost(nullptr);
    }

    virtual void Operate(HeadlessHost& host) { host.CloseWindow(); }

    // Runs of the simulated analyser, in timer ticks.
    void Runs(uint32_t runs) { Tick(runs * SIM_RUN_TICKS); }

    // Adds a screen to the bar as its current screen and lets it settle.
    template <class Screen>
    Screen* Open(Screen* screen) {
        bar_->AddChild(screen, true);
        Pump();
        return screen;
    }
    void Close(PegThing* screen) {
        bar_->DestroyThing(screen);
        Pump();
    }

    // Operate's common steps. A preview up is tapped away (and returned); null when none is up.
    PegThing* TapPreviewAway(HeadlessHost& host) {
        PegThing* preview = manager_->FindWindowById(WID_PRINT_PREVIEW);
        if (preview) TapCentre(host, preview->Rect());
        return preview;
    }
    // A tools pop-up up is handed to the hook, then closed unless the hook keeps it open over one
    // more pump; false when none is up.
    bool OperateTools(const std::function<bool(PegThing*)>& hook) {
        PegThing* tools = manager_->FindWindowById(WID_TOOLS);
        if (!tools) return false;
        if (hook && hook(tools)) return true;
        queue_->Post(PegMessageRecord(PM_CLOSE, tools));
        return true;
    }

    // Set before SetUp: the host's clock at the start-up, and whether the start-up builds the
    // program's own windows instead of the stand-in bar.
    std::optional<PegLocalTime> clock_;
    bool wholeProgram_ = false;
    std::vector<PegMessageRecord> barLog_;
    RecordingBar* bar_ = nullptr;
};

}  // namespace test_support
