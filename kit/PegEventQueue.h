#pragma once
// The kit's message queue and its timers. Posting never drops a message: the queue grows.

#include <cstdint>
#include <deque>
#include <vector>

#include "kit/PegMessageRecord.h"

class PegEventQueue {
public:
    // Registers itself as the kit's queue.
    PegEventQueue();
    ~PegEventQueue();
    PegEventQueue(const PegEventQueue&) = delete;
    PegEventQueue& operator=(const PegEventQueue&) = delete;

    // A copy goes to the tail. A message for a destroyed thing is dropped.
    void Post(const PegMessageRecord& message);
    // As Post, but a pending message of the same type and target is replaced in its place.
    void PostOrMerge(const PegMessageRecord& message);
    // Takes the head message; false when the queue is empty.
    bool Pop(PegMessageRecord& message);
    const PegMessageRecord* Peek() const { return messages_.empty() ? nullptr : &messages_.front(); }
    bool IsEmpty() const { return messages_.empty(); }
    size_t Count() const { return messages_.size(); }
    // Drops every message to the thing; messages from it lose their source.
    void Purge(const PegThing* thing);
    void Clear();

    // Starts or updates the timer (owner, id): it expires after ticks ticks (at least one), then
    // every reload ticks; reload 0 is one-shot. Each expiry posts PM_TIMER (parameter id) to the
    // owner, at most one pending at a time.
    void StartTimer(PegThing* owner, uint16_t id, uint32_t ticks, uint32_t reload);
    // Stops the timer (owner, id), or every timer of the owner with id 0, and drops its pending expiry.
    void StopTimer(PegThing* owner, uint16_t id);
    bool HasTimer(const PegThing* owner, uint16_t id) const;
    size_t TimerCount() const { return timers_.size(); }
    // One 50 ms tick: every timer counts down.
    void TimerTick();

private:
    struct Timer {
        PegThing* owner;
        uint16_t id;
        uint32_t remaining;
        uint32_t reload;
        bool pending;
    };
    Timer* FindTimer(const PegThing* owner, uint16_t id);

    std::deque<PegMessageRecord> messages_;
    std::vector<Timer> timers_;
};
