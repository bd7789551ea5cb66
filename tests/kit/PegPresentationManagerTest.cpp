/*
 * Checks how the manager routes messages through the window tree, runs modal loops, puts off
 * deletion and joins paint areas. A record waits in the queue until DispatchPending or a modal run
 * takes it. It then goes to its target, to a window found by id, to the focus holder or to the
 * thing under the pointer, and an unhandled one can pass up to the parent. RunModal blocks, so
 * tests that use it prepare their input beforehand as host steps.
 */
#include "kit/PegPresentationManager.h"

#include "KitFixture.h"

using PresentationManagerTest = KitFixture;

namespace {
constexpr uint32_t MSG_TEST = PM_USER_BASE + 0x40;
}

// A record without a target is matched by its parameter against the window ids, so 205 finds the
// bar nested in another window. 999 matches no window and 0 is no id to search for; both go to the
// focus holder. A given target wins over the parameter: the last post reaches the outer window
// although it carries 205.
TEST_F(PresentationManagerTest, ProgramMessageByIdReachesTheWindowAnywhereInTheTree) {
    auto* outer = new ProbeWindow(PegRectangle(0, 0, 239, 319), 1);
    auto* bar = new ProbeWindow(PegRectangle(0, 0, 239, 319), 205);
    outer->AddChild(bar);
    manager->AddChild(outer);
    auto* focused = new ProbeWindow(PegRectangle(0, 0, 10, 10), 3);
    manager->AddChild(focused);
    // The window added last takes the focus, which makes it the fallback for the cases below.
    ASSERT_EQ(manager->Focus(), focused);

    struct Case {
        int32_t param;
        ProbeWindow* receiver;
    } cases[] = {{205, bar}, {999, focused}, {0, focused}};
    for (const Case& c : cases) {
        bar->received.clear();
        focused->received.clear();
        Post(MSG_TEST, nullptr, c.param);
        manager->DispatchPending();
        EXPECT_EQ(c.receiver->Count(MSG_TEST), 1) << "parameter " << c.param;
    }
    outer->received.clear();
    Post(MSG_TEST, outer, 205);
    manager->DispatchPending();
    EXPECT_EQ(outer->Count(MSG_TEST), 1);
}

TEST_F(PresentationManagerTest, RoutingByIdMatchesWindowsOnlyFirstFrontToBack) {
    auto* back = new ProbeWindow(PegRectangle(0, 0, 99, 99), 211);
    auto* front = new ProbeWindow(PegRectangle(0, 0, 99, 99), 50);
    front->AddChild(new PegThing(PegRectangle(0, 0, 9, 9), 211));  // a control with that id
    auto* inner = new ProbeWindow(PegRectangle(0, 0, 9, 9), 211);
    // Placed after the control, so the search meets the control's equal id first and has to pass
    // over it. The back window has the id too, but lies behind the one added later.
    front->AddChildLast(inner);
    manager->AddChild(back);
    manager->AddChild(front);
    EXPECT_EQ(manager->FindWindowById(211), inner);
}

// Neither probe has a callback, so the child leaves the message unhandled and it passes up. Each
// window must see it exactly once.
TEST_F(PresentationManagerTest, UnhandledProgramMessagesGoUpButNeverToTheManager) {
    auto* screenWindow = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    auto* child = new ProbeWindow(PegRectangle(0, 0, 9, 9), 2);
    screenWindow->AddChild(child);
    manager->AddChild(screenWindow);
    Post(MSG_TEST, child);
    manager->DispatchPending();
    EXPECT_EQ(child->Count(MSG_TEST), 1);
    EXPECT_EQ(screenWindow->Count(MSG_TEST), 1);
}

TEST_F(PresentationManagerTest, KeysGoToTheFocusHolderAndBubbleUp) {
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    auto* field = new ProbeWindow(PegRectangle(0, 0, 9, 9), 2);
    window->AddChild(field);
    manager->AddChild(window);
    // Adding the window gives the focus to its child, and HasFocus is then true for the window
    // above it as well.
    EXPECT_EQ(manager->Focus(), field);
    EXPECT_TRUE(window->HasFocus());
    Post(PM_KEY, nullptr, 'a');
    manager->DispatchPending();
    EXPECT_EQ(field->Count(PM_KEY), 1);
    EXPECT_EQ(window->Count(PM_KEY), 1);
}

TEST_F(PresentationManagerTest, FocusMoveSendsLoseAndGain) {
    auto* a = new ProbeWindow(PegRectangle(0, 0, 9, 9), 1);
    auto* b = new ProbeWindow(PegRectangle(20, 0, 29, 9), 2);
    manager->AddChild(a);
    manager->AddChild(b);
    // There is no dispatch in this test: the focus messages must have reached both windows by the
    // time AddChild returns.
    EXPECT_EQ(a->Count(PM_LOSE_FOCUS), 1);
    EXPECT_EQ(b->Count(PM_GAIN_FOCUS), 1);
    manager->FocusThing(a);
    EXPECT_TRUE(a->HasFocus());
    EXPECT_FALSE(b->HasFocus());
}

TEST_F(PresentationManagerTest, PointerGoesToTheDeepestThingAndStaysCapturedUntilRelease) {
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    auto* button = new ProbeWindow(PegRectangle(10, 10, 29, 29), 2);
    window->AddChild(button);
    manager->AddChild(window);
    // The press captures the pointer for the button, so the move and the release at (60, 60) still
    // go to it, outside its 10 to 29 square. The release ends the capture and the second press
    // reaches the window. Its count of 1 also shows that the first press was not passed up.
    Pointer(PM_LEFT_DOWN, 15, 15);
    Pointer(PM_POINTER_MOVE, 60, 60);
    Pointer(PM_LEFT_UP, 60, 60);
    Pointer(PM_LEFT_DOWN, 60, 60);
    manager->DispatchPending();
    EXPECT_EQ(button->Count(PM_LEFT_DOWN), 1);
    EXPECT_EQ(button->Count(PM_POINTER_MOVE), 1);
    EXPECT_EQ(button->Count(PM_LEFT_UP), 1);
    EXPECT_EQ(window->Count(PM_LEFT_DOWN), 1);
}

TEST_F(PresentationManagerTest, AlwaysOnTopWindowsAreHitFirst) {
    auto* onTop = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    // The window added later would otherwise lie in front and take the press.
    onTop->SetStatusBits(PSF_ALWAYS_ON_TOP);
    manager->AddChild(onTop);
    auto* later = new ProbeWindow(PegRectangle(0, 0, 99, 99), 2);
    manager->AddChild(later);
    Pointer(PM_LEFT_DOWN, 5, 5);
    Pointer(PM_LEFT_UP, 5, 5);
    manager->DispatchPending();
    EXPECT_EQ(onTop->Count(PM_LEFT_DOWN), 1);
    EXPECT_EQ(later->Count(PM_LEFT_DOWN), 0);
}

// A window may destroy itself while handling a message. It leaves its parent at once, but the
// object and its children stay until the dispatch ends, because the handler is still running on
// them. Timers and queued records of the whole tree must go too, or they would point at deleted
// objects.
TEST_F(PresentationManagerTest, ThingDestroyedInItsOwnHandlerIsDeletedAfterTheDispatch) {
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    auto* child = new ProbeWindow(PegRectangle(0, 0, 9, 9), 2);
    window->AddChild(child);
    manager->AddChild(window);
    bool aliveAfterDestroy = false;
    window->onMessage = [&](ProbeWindow& self, const PegMessageRecord& m) {
        if (m.type != MSG_TEST) return -1;
        self.DestroyThing(&self);
        // Still safe to use until the dispatch is over.
        aliveAfterDestroy = self.IsDestroyed() && self.Parent() == nullptr && self.First() == child;
        // Even a record posted to the window after its destruction must not be left in the queue.
        self.MessageQueue()->Post(PegMessageRecord(MSG_TEST, &self));
        return 0;
    };
    queue->StartTimer(window, 1, 1, 1);
    queue->StartTimer(child, 1, 1, 1);
    Post(MSG_TEST, window);
    // Queued behind the window's own message, so its target is already part of a destroyed tree
    // when its turn comes.
    Post(MSG_TEST, child);
    manager->DispatchPending();
    EXPECT_TRUE(aliveAfterDestroy);
    EXPECT_TRUE(manager->Children().empty());
    EXPECT_EQ(queue->TimerCount(), 0u);
    EXPECT_TRUE(queue->IsEmpty());
}

// The child's handler destroys the parent, and with it the child itself, so both must stay valid
// until that handler returns. The message still queued for the window then has a destroyed target.
TEST_F(PresentationManagerTest, ParentDestroyedFromAChildHandler) {
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    auto* child = new ProbeWindow(PegRectangle(0, 0, 9, 9), 2);
    window->AddChild(child);
    manager->AddChild(window);
    child->onMessage = [&](ProbeWindow& self, const PegMessageRecord& m) {
        if (m.type != MSG_TEST) return -1;
        self.Parent()->DestroyThing(self.Parent());
        self.DestroyThing(&self);  // a second destruction of the same tree does nothing
        return 0;
    };
    Post(MSG_TEST, child);
    Post(MSG_TEST, window);
    manager->DispatchPending();
    EXPECT_TRUE(manager->Children().empty());
}

// Answers of other windows do not end a run. The first step makes the other window return 77,
// which is ignored; the second sends a message to the field, which leaves it to the box, and the
// box's 42 becomes the result.
TEST_F(PresentationManagerTest, ModalRunEndsWithTheWindowsOwnNonZeroResultOnly) {
    auto* other = new ProbeWindow(PegRectangle(0, 0, 239, 319), 5);
    other->onMessage = [](ProbeWindow&, const PegMessageRecord& m) { return m.type == MSG_TEST ? 77 : -1; };
    manager->AddChild(other);
    auto* box = new ProbeWindow(PegRectangle(20, 20, 100, 100), 225);
    auto* field = new ProbeWindow(PegRectangle(30, 30, 40, 40), 1);
    box->AddChild(field);
    box->onMessage = [](ProbeWindow&, const PegMessageRecord& m) { return m.type == MSG_TEST + 1 ? 42 : -1; };
    host.steps.push_back([&] { Post(MSG_TEST, other); });
    host.steps.push_back([&] { Post(MSG_TEST + 1, field); });  // passed up from the child
    EXPECT_EQ(box->RunModal(), 42);
    EXPECT_EQ(other->Count(MSG_TEST), 1);
    EXPECT_TRUE(box->Status() & PSF_ALWAYS_ON_TOP);
    // The box is still there after its run, so whoever ran it has to destroy it.
    manager->DestroyThing(box);
}

// The inner run starts inside a handler of the outer one, so two loops are on the stack when
// PM_EXIT comes. Each must end with -21, the inner first, so that the outer handler can return.
// The manager's own run answers 0 instead.
TEST_F(PresentationManagerTest, NestedModalRunsUnwindOnExit) {
    auto* outer = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    auto* inner = new ProbeWindow(PegRectangle(0, 0, 49, 49), 2);
    int32_t innerResult = 0;
    outer->onMessage = [&](ProbeWindow&, const PegMessageRecord& m) {
        if (m.type == MSG_TEST) innerResult = inner->RunModal();
        return -1;
    };
    host.steps.push_back([&] { Post(MSG_TEST, outer); });
    host.steps.push_back([&] { Post(PM_EXIT); });
    EXPECT_EQ(outer->RunModal(), -21);
    EXPECT_EQ(innerResult, -21);
    EXPECT_EQ(manager->RunModal(), 0);
}

TEST_F(PresentationManagerTest, HostCloseEndsEveryRun) {
    auto* box = new ProbeWindow(PegRectangle(0, 0, 49, 49), 2);
    // Delivers the exit straight to the manager, past the queue; it must end the runs just as a
    // posted one does.
    host.steps.push_back([&] { manager->Deliver(manager.get(), PegMessageRecord(PM_EXIT, manager.get())); });
    EXPECT_EQ(box->RunModal(), -21);
    EXPECT_EQ(manager->RunModal(), 0);
}

// The box is a child of the window whose timer handler destroys itself, so the box goes with it in
// the middle of its own run. The run has to notice this and return 1000, although the box never
// gave an answer.
TEST_F(PresentationManagerTest, ModalWindowDestroyedByAnotherEndsItsRunWith1000) {
    auto* screenWindow = new ProbeWindow(PegRectangle(0, 0, 239, 319), 1);
    manager->AddChild(screenWindow);
    auto* box = new ProbeWindow(PegRectangle(20, 20, 100, 100), 225);
    screenWindow->AddChild(box);
    queue->StartTimer(screenWindow, 1, 1, 0);
    screenWindow->onMessage = [&](ProbeWindow& self, const PegMessageRecord& m) {
        if (m.type == PM_TIMER) self.DestroyThing(&self);
        return -1;
    };
    // The tick only queues the expiry; the box's run dispatches it to the window behind.
    host.steps.push_back([&] { queue->TimerTick(); });
    EXPECT_EQ(box->RunModal(), 1000);
    EXPECT_TRUE(manager->Children().empty());
}

// The press at (200, 300) misses the box's 20 to 100 square and lies over the window behind, which
// must not get it either. The run goes on until the press at (50, 50), which the box answers with
// 5.
TEST_F(PresentationManagerTest, PointerOutsideTheModalWindowIsIgnored) {
    auto* screenWindow = new ProbeWindow(PegRectangle(0, 0, 239, 319), 1);
    manager->AddChild(screenWindow);
    auto* box = new ProbeWindow(PegRectangle(20, 20, 100, 100), 225);
    box->onMessage = [](ProbeWindow&, const PegMessageRecord& m) { return m.type == PM_LEFT_DOWN ? 5 : -1; };
    host.steps.push_back([&] { Pointer(PM_LEFT_DOWN, 200, 300); });
    host.steps.push_back([&] { Pointer(PM_LEFT_UP, 200, 300); });
    host.steps.push_back([&] { Pointer(PM_LEFT_DOWN, 50, 50); });
    EXPECT_EQ(box->RunModal(), 5);
    EXPECT_EQ(screenWindow->Count(PM_LEFT_DOWN), 0);
    manager->DestroyThing(box);
}

// The capture taken by the button must be over when the box starts its run, although the button's
// handler has not returned yet. Otherwise the touches at (50, 50) would go to the button, and the
// box would never see the release that ends its run with 6.
TEST_F(PresentationManagerTest, BoxOpenedWhileAPressIsHeldGetsTheNextTouches) {
    auto* screenWindow = new ProbeWindow(PegRectangle(0, 0, 239, 319), 1);
    auto* button = new ProbeWindow(PegRectangle(150, 150, 200, 200), 2);
    screenWindow->AddChild(button);
    manager->AddChild(screenWindow);
    auto* box = new ProbeWindow(PegRectangle(20, 20, 100, 100), 225);
    box->onMessage = [](ProbeWindow&, const PegMessageRecord& m) { return m.type == PM_LEFT_UP ? 6 : -1; };
    // The button's press holds the pointer; its handling of the release opens the box.
    button->onMessage = [&](ProbeWindow&, const PegMessageRecord& m) {
        if (m.type == PM_LEFT_UP) {
            EXPECT_EQ(box->RunModal(), 6);
        }
        return -1;
    };
    Pointer(PM_LEFT_DOWN, 160, 160);
    // Dispatched on its own, so that the button really holds the pointer before the release is
    // posted.
    manager->DispatchPending();
    ASSERT_EQ(manager->PointerOwner(), button);
    host.steps.push_back([&] { Pointer(PM_LEFT_DOWN, 50, 50); });
    host.steps.push_back([&] { Pointer(PM_LEFT_UP, 50, 50); });
    Pointer(PM_LEFT_UP, 160, 160);
    manager->DispatchPending();
    EXPECT_EQ(button->Count(PM_LEFT_DOWN), 1);
    EXPECT_EQ(button->Count(PM_LEFT_UP), 1);
    EXPECT_EQ(box->Count(PM_LEFT_DOWN), 1);
}

// Neither the answer 9 of a window nor the closing of the last window ends the manager's run. Two
// steps are played, and the third Pump finds none left and returns false.
TEST_F(PresentationManagerTest, MainLoopEndsOnlyOnExit) {
    std::vector<uint32_t> log;
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1, &log);
    window->onMessage = [](ProbeWindow&, const PegMessageRecord& m) { return m.type == MSG_TEST ? 9 : -1; };
    manager->AddChild(window);
    host.steps.push_back([&] { Post(MSG_TEST, window); });
    host.steps.push_back([&] { Post(PM_CLOSE, window); });
    EXPECT_EQ(manager->RunModal(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), MSG_TEST), 1);
    EXPECT_TRUE(manager->Children().empty());
    EXPECT_EQ(host.pumps, 3);  // the third turn ends the host loop
}

TEST_F(PresentationManagerTest, ClosingTheManagerSendsDestroyToWindowsNeverClosed) {
    // The log lives in the test because the windows, with their own lists, are deleted along with
    // the manager.
    std::vector<uint32_t> log;
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1, &log);
    window->AddChild(new ProbeWindow(PegRectangle(0, 0, 9, 9), 2, &log));
    manager->AddChild(window);
    // Drops what adding the windows caused, so only the shutdown is counted: one PM_DESTROY for
    // the window and one for its child.
    log.clear();
    manager.reset();
    EXPECT_EQ(std::count(log.begin(), log.end(), PM_DESTROY), 2);
}

namespace {
// A thing that paints its whole rectangle alone, at an area cost it is given, and keeps the
// paint areas it was drawn in.
class AreaPainter : public PegThing {
public:
    AreaPainter(const PegRectangle& rect, long cost) : PegThing(rect), cost_(cost) {}
    bool PaintsWholeRectAlone() const override { return true; }
    long AreaCostInPixels() const override { return cost_; }
    // Keeps the paint area of each call, so the size of the list is the number of drawings.
    void Draw() override {
        Screen()->BeginDraw(this);
        Screen()->DrawRectangle(this, rect_, PegColorRecord(BLACK, WHITE, CF_FILL), 0);
        Screen()->EndDraw();
        drawnIn.push_back(Screen()->PaintArea());
    }
    std::vector<PegRectangle> drawnIn;

private:
    long cost_;
};
}  // namespace

// Areas of one painter are drawn as one when the rectangle around them adds no more pixels than
// the painter says a drawing of its own costs; those of another painter are never joined to them.
TEST_F(PresentationManagerTest, AreasOfOnePainterAreJoinedWhenThatCostsLessThanDrawingThemApart) {
    struct Case {
        long cost;
        std::vector<int> columns;  // x of the one-pixel columns marked, each 10 pixels high
        size_t drawings;
    };
    // Two columns at 10 and 14 cover 20 pixels and the rectangle around them 5 x 10 = 50, so
    // joining adds 30: a cost of 30 joins them, 29 does not. A third at 18 then makes 90 instead
    // of 50 + 10, again 30 more, while one at 40 would make 310 instead of 60. Columns 30 apart
    // add 310 - 20 = 290, more than 256.
    const Case cases[] = {
        {2048, {10, 14}, 1},     // 30 pixels more than the two columns: joined
        {30, {10, 14}, 1},       // just as dear as a drawing of its own
        {29, {10, 14}, 2},       // a little cheaper apart
        {0, {10, 11}, 1},        // side by side, nothing added
        {30, {10, 14, 18}, 1},   // joined two by two, the third then within reach
        {30, {10, 14, 40}, 2},   // the far one stays apart
        {256, {10, 40, 70}, 3},  // a chart's columns far apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cost " << c.cost << ", " << c.columns.size() << " columns");
        auto* window = new PegWindow(PegRectangle(0, 0, 239, 319));
        auto* painter = new AreaPainter(PegRectangle(0, 100, 99, 109), c.cost);
        auto* other = new AreaPainter(PegRectangle(0, 120, 99, 129), 2048);
        window->AddChild(painter);
        window->AddChild(other);
        manager->AddChild(window);
        // Gets the first full drawing of the new window out of the way; the lists are cleared
        // after it, so only the columns marked below count.
        manager->DispatchPending();
        painter->drawnIn.clear();
        other->drawnIn.clear();
        // Marking and drawing are separate: all areas are collected before the dispatch, which is
        // what allows them to be joined.
        for (int x : c.columns) painter->Invalidate(PegRectangle(x, 100, x, 109));
        // This column lies close below the others, and its painter's cost of 2048 would allow a
        // join, yet it must be drawn by itself.
        other->Invalidate(PegRectangle(12, 120, 12, 129));
        manager->DispatchPending();
        EXPECT_EQ(painter->drawnIn.size(), c.drawings);
        EXPECT_EQ(other->drawnIn.size(), 1u);
        // Every column marked is drawn, within the painter.
        for (int x : c.columns) {
            // Exactly one drawing may hold each column: a joined area replaces its parts and is
            // not drawn in addition to them.
            EXPECT_EQ(std::count_if(painter->drawnIn.begin(), painter->drawnIn.end(),
                                    [&](const PegRectangle& r) { return r.Contains(PegPoint(x, 105)); }),
                      1);
        }
        for (const PegRectangle& r : painter->drawnIn) EXPECT_TRUE(painter->Rect().Contains(r));
        // Removes the tree before the next case, so that its painters cannot add drawings there.
        manager->DestroyThing(window);
        manager->DispatchPending();
    }
}
