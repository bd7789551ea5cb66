/*
 * Holds the messages waiting for delivery in one first-in, first-out list and the running timers
 * in another. TimerTick counts the timers down and appends PM_TIMER messages, which leave through
 * Pop like posted ones. The two lists are tied by each timer's pending flag, set when an expiry is
 * queued and cleared when Pop takes it.
 */
#include "kit/PegEventQueue.h"

#include <algorithm>

#include "kit/PegKitRegistry.h"
#include "kit/PegThing.h"

PegEventQueue::PegEventQueue() { RegisterKitQueue(this); }

PegEventQueue::~PegEventQueue() { UnregisterKitQueue(this); }

void PegEventQueue::Post(const PegMessageRecord& message) {
    if (message.target && message.target->IsDestroyed()) return;
    messages_.push_back(message);
}

void PegEventQueue::PostOrMerge(const PegMessageRecord& message) {
    if (message.target && message.target->IsDestroyed()) return;
    // The newer record takes over the older one's position, so it is delivered ahead of messages
    // posted in between.
    for (PegMessageRecord& pending : messages_) {
        if (pending.type == message.type && pending.target == message.target) {
            pending = message;
            return;
        }
    }
    messages_.push_back(message);
}

bool PegEventQueue::Pop(PegMessageRecord& message) {
    if (messages_.empty()) return false;
    message = messages_.front();
    messages_.pop_front();
    // Clearing the flag here lets the next expiry be queued. A one-shot timer is already gone by
    // now, so finding none is normal.
    if (message.type == PM_TIMER) {
        if (Timer* timer = FindTimer(message.target, static_cast<uint16_t>(message.param))) timer->pending = false;
    }
    return true;
}

void PegEventQueue::Purge(const PegThing* thing) {
    if (!thing) return;
    std::erase_if(messages_, [thing](const PegMessageRecord& m) { return m.target == thing; });
    // Messages sent by the thing are still delivered, but without a pointer back to it.
    for (PegMessageRecord& m : messages_) {
        if (m.source == thing) m.source = nullptr;
    }
}

void PegEventQueue::Clear() {
    messages_.clear();
    // With its message gone, a timer left pending would never post again.
    for (Timer& timer : timers_) timer.pending = false;
}

PegEventQueue::Timer* PegEventQueue::FindTimer(const PegThing* owner, uint16_t id) {
    for (Timer& timer : timers_) {
        if (timer.owner == owner && timer.id == id) return &timer;
    }
    return nullptr;
}

void PegEventQueue::StartTimer(PegThing* owner, uint16_t id, uint32_t ticks, uint32_t reload) {
    if (!owner || owner->IsDestroyed()) return;
    // At least 1, because TimerTick decrements before it compares and an unsigned 0 would wrap
    // around.
    uint32_t start = std::max<uint32_t>(ticks, 1);
    if (Timer* timer = FindTimer(owner, id)) {
        timer->remaining = start;
        timer->reload = reload;
        return;
    }
    timers_.push_back(Timer{owner, id, start, reload, false});
}

void PegEventQueue::StopTimer(PegThing* owner, uint16_t id) {
    std::erase_if(timers_, [owner, id](const Timer& t) { return t.owner == owner && (id == 0 || t.id == id); });
    // A stopped timer's pending expiry must not arrive afterwards.
    std::erase_if(messages_, [owner, id](const PegMessageRecord& m) {
        return m.type == PM_TIMER && m.target == owner && (id == 0 || m.param == id);
    });
}

bool PegEventQueue::HasTimer(const PegThing* owner, uint16_t id) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [owner, id](const Timer& t) { return t.owner == owner && t.id == id; });
}

void PegEventQueue::TimerTick() {
    bool oneShotDone = false;
    for (Timer& timer : timers_) {
        if (--timer.remaining > 0) continue;
        if (!timer.pending) {
            timer.pending = true;
            PegMessageRecord message(PM_TIMER, timer.owner, timer.id);
            messages_.push_back(message);
        }
        // With ticks 3 and reload 2, expiries fall on ticks 3, 5 and 7. The countdown restarts
        // even if the earlier expiry is still queued.
        if (timer.reload > 0) {
            timer.remaining = timer.reload;
        } else {
            oneShotDone = true;
        }
    }
    // Erased after the loop, since removing elements inside it would invalidate the iteration.
    if (oneShotDone) std::erase_if(timers_, [](const Timer& t) { return t.remaining == 0; });
}
