/*
 * Exercises the queue without a presentation manager: order, merging of pointer moves, timers, and
 * removal of what belongs to a thing. TimerTick is called by hand and puts expiries into the same
 * queue as PM_TIMER records, so they are counted and popped like posted messages.
 */
#include "kit/PegEventQueue.h"

#include <gtest/gtest.h>

#include "kit/PegThing.h"

TEST(PegEventQueue, PostingNeverDropsAMessage) {
    PegEventQueue queue;
    // The parameter carries the sequence number, so the order is checked as well as the count.
    for (int i = 0; i < 5000; ++i) queue.Post(PegMessageRecord(PM_USER_BASE, nullptr, i));
    ASSERT_EQ(queue.Count(), 5000u);
    PegMessageRecord m;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(queue.Pop(m));
        EXPECT_EQ(m.param, i);
    }
    EXPECT_FALSE(queue.Pop(m));
}

TEST(PegEventQueue, DataWordsCarryPointers) {
    PegEventQueue queue;
    static const char text[] = "page 1";
    PegMessageRecord m(PM_USER_BASE + 0x9d);
    m.SetDataPointer(0, text);
    queue.Post(m);
    PegMessageRecord out;
    ASSERT_TRUE(queue.Pop(out));
    // Compares addresses, not characters: the record must hand back the very pointer it was given.
    EXPECT_EQ(out.DataPointer<const char>(0), text);
}

TEST(PegEventQueue, PointerMovesMergeInPlace) {
    PegEventQueue queue;
    PegMessageRecord move(PM_POINTER_MOVE);
    move.point = PegPoint(1, 1);
    queue.PostOrMerge(move);
    queue.Post(PegMessageRecord(PM_LEFT_DOWN));
    move.point = PegPoint(5, 6);
    // The new point replaces that of the move already queued, although a press came after it. The
    // move keeps its place, so it is still popped before the press.
    queue.PostOrMerge(move);
    ASSERT_EQ(queue.Count(), 2u);
    PegMessageRecord m;
    queue.Pop(m);
    EXPECT_EQ(m.type, PM_POINTER_MOVE);
    EXPECT_EQ(m.point, PegPoint(5, 6));
}

// The first expiry takes 2 ticks and later ones 1 tick each. The five ticks in the loop expire
// five times but leave one record, because one is still pending; after it is popped, the next tick
// posts again.
TEST(PegEventQueue, TimerKeepsOnePendingExpiryAndReloads) {
    PegEventQueue queue;
    PegThing owner;
    queue.StartTimer(&owner, 7, 2, 1);
    queue.TimerTick();
    EXPECT_TRUE(queue.IsEmpty());
    for (int i = 0; i < 5; ++i) queue.TimerTick();
    ASSERT_EQ(queue.Count(), 1u);
    PegMessageRecord m;
    queue.Pop(m);
    EXPECT_EQ(m.type, PM_TIMER);
    EXPECT_EQ(m.target, &owner);
    EXPECT_EQ(m.param, 7);
    queue.TimerTick();
    EXPECT_EQ(queue.Count(), 1u);
}

TEST(PegEventQueue, OneShotTimerExpiresOnce) {
    PegEventQueue queue;
    PegThing owner;
    // A reload of 0 makes the timer one-shot: it expires at the third tick and is removed, so the
    // other seven do nothing.
    queue.StartTimer(&owner, 1, 3, 0);
    for (int i = 0; i < 10; ++i) queue.TimerTick();
    EXPECT_EQ(queue.Count(), 1u);
    EXPECT_FALSE(queue.HasTimer(&owner, 1));
}

TEST(PegEventQueue, StartingAgainUpdatesTheSameTimer) {
    PegEventQueue queue;
    PegThing owner;
    queue.StartTimer(&owner, 1, 5, 5);
    // Owner and id together identify a timer. The second start replaces the 5 ticks by 1, so the
    // first tick already expires it.
    queue.StartTimer(&owner, 1, 1, 0);
    EXPECT_EQ(queue.TimerCount(), 1u);
    queue.TimerTick();
    EXPECT_EQ(queue.Count(), 1u);
}

TEST(PegEventQueue, StopTimerIdZeroStopsAllAndDropsPendingExpiries) {
    PegEventQueue queue;
    PegThing owner;
    PegThing other;
    queue.StartTimer(&owner, 1, 1, 1);
    queue.StartTimer(&owner, 2, 1, 1);
    queue.StartTimer(&other, 1, 1, 1);
    queue.TimerTick();
    ASSERT_EQ(queue.Count(), 3u);
    // Id 0 means all timers of this owner. Its two queued expiries go as well, which leaves one
    // timer and one record, both of the other thing.
    queue.StopTimer(&owner, 0);
    EXPECT_EQ(queue.TimerCount(), 1u);
    EXPECT_EQ(queue.Count(), 1u);
    queue.StopTimer(&other, 1);
    EXPECT_EQ(queue.TimerCount(), 0u);
}

TEST(PegEventQueue, PurgeDropsMessagesToTheThingAndClearsItAsSource) {
    PegEventQueue queue;
    PegThing a;
    PegThing b;
    queue.Post(PegMessageRecord(PM_USER_BASE, &a));
    PegMessageRecord fromA(PM_USER_BASE, &b);
    fromA.source = &a;
    queue.Post(fromA);
    // A record from the purged thing to another one must still arrive, but with a null source, so
    // that its receiver is not handed a pointer to a thing that may be gone.
    queue.Purge(&a);
    ASSERT_EQ(queue.Count(), 1u);
    EXPECT_EQ(queue.Peek()->target, &b);
    EXPECT_EQ(queue.Peek()->source, nullptr);
}
