#pragma once
// Helpers shared by the screen fixtures: the navigation bar's stand-in and a tree search.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/HeadlessHost.h"
#include "ids/ProgramIds.h"
#include "kit/PegWindow.h"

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

// A tap in the middle of a window, as the operator closes a print preview.
inline void TapCentre(HeadlessHost& host, const PegRectangle& r) {
    host.Input().Pointer(PM_LEFT_DOWN, (r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
    host.Input().Pointer(PM_LEFT_UP, (r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
}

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

}  // namespace test_support
