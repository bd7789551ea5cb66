/*
 * Lets tests drive the kit without a real window or clock. A test posts records into the queue and
 * then either dispatches them itself or starts a modal run, whose loop calls the host's Pump and
 * so plays the next step. Probe windows in the tree note the messages that reach them, and their
 * answers can end a run.
 */
#pragma once
// A kit of its own for each test: screen, queue, presentation manager and a host whose event
// loop runs the steps a test gives it.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "kit/PegEventQueue.h"
#include "kit/PegHost.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegWindow.h"

class StepHost : public PegHost {
public:
    std::deque<std::function<void()>> steps;
    int pumps = 0;
    // Plays one step per call. The step is taken off the list before it runs, because it may lead
    // to a nested run that pumps again. With no steps left it returns false, so a run that never
    // gets its result ends instead of hanging.
    bool Pump(bool) override {
        ++pumps;
        if (steps.empty()) return false;
        auto step = std::move(steps.front());
        steps.pop_front();
        step();
        return true;
    }
    void Present(const PegScreen&, const PegRectangle&) override {}
    PegPoint ClientSize() const override { return PegPoint(240, 320); }
    void SetClientSize(int, int) override {}
    void Sleep(unsigned) override {}
    PegLocalTime LocalTime() const override { return {}; }
    PegWriteResult WriteFile(const std::string&, const uint8_t*, size_t) override { return PegWriteResult::Failed; }
    bool CreateFolder(const std::string&) override { return false; }
};

// A window that records what it receives and answers with a chosen result.
class ProbeWindow : public PegWindow {
public:
    explicit ProbeWindow(const PegRectangle& rect, uint16_t id = 0, std::vector<uint32_t>* log = nullptr)
        : PegWindow(rect), log_(log) {
        SetId(id);
    }
    std::function<int32_t(ProbeWindow&, const PegMessageRecord&)> onMessage;
    // The type is noted before the callback runs, so answered messages are counted too. A callback
    // result of -1 means not handled and leads on to PegWindow; any other value is the final
    // answer.
    int32_t HandleMessage(const PegMessageRecord& m) override {
        received.push_back(m.type);
        if (log_) log_->push_back(m.type);
        if (onMessage) {
            int32_t r = onMessage(*this, m);
            if (r != -1) return r;
        }
        return PegWindow::HandleMessage(m);
    }
    int Count(uint32_t type) const {
        int n = 0;
        for (uint32_t t : received) n += t == type;
        return n;
    }
    std::vector<uint32_t> received;

private:
    // Not owned and may be null. Several probes can share it, and it stays readable after the
    // windows are deleted.
    std::vector<uint32_t>* log_;
};

class KitFixture : public ::testing::Test {
protected:
    // Rectangle corners are inclusive: 0 to 239 by 0 to 319 is the 240x320 screen.
    KitFixture()
        : screen(std::make_unique<PegWinScreen>(&host, PegRectangle(0, 0, 239, 319))),
          queue(std::make_unique<PegEventQueue>()),
          manager(std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319))) {
        manager->SetHost(&host);
    }
    // The manager goes first, while queue and screen still exist, because windows left in it
    // receive PM_DESTROY at this point.
    ~KitFixture() override {
        manager.reset();
        queue.reset();
        screen.reset();
    }
    void Post(uint32_t type, PegThing* target = nullptr, int32_t param = 0) {
        queue->Post(PegMessageRecord(type, target, param));
    }
    void Pointer(uint32_t type, int x, int y) {
        PegMessageRecord m(type);
        m.point = PegPoint(x, y);
        queue->Post(m);
    }

    // Declared first, so that it outlives the screen and the manager, which are given its address.
    StepHost host;
    std::unique_ptr<PegWinScreen> screen;
    std::unique_ptr<PegEventQueue> queue;
    std::unique_ptr<PegPresentationManager> manager;
};
