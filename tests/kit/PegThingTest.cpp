/*
 * Checks how a thing keeps its children and reports to its parent. The child list runs front to
 * back, and moving, showing or hiding a thing carries down to its children. A child counts as
 * visible only once its window has joined the manager. A thing that a test takes out of its
 * parent, or never adds to one, is deleted by that test.
 */
#include "kit/PegThing.h"

#include "KitFixture.h"

using PegThingTest = KitFixture;

TEST_F(PegThingTest, AddChildPutsItInFrontAndShowsIt) {
    auto* window = new PegWindow(PegRectangle(0, 0, 99, 99));
    auto* a = new PegThing(PegRectangle(1, 1, 10, 10), 1);
    auto* b = new PegThing(PegRectangle(1, 1, 10, 10), 2);
    window->AddChild(a);
    window->AddChild(b);
    window->AddChildLast(new PegThing(PegRectangle(), 3));
    EXPECT_EQ(window->First(), b);
    EXPECT_EQ(window->Children().back()->Id(), 3);
    // The window holds a by now but has no parent itself, so a is not visible yet.
    EXPECT_FALSE(a->IsVisible());
    manager->AddChild(window);
    EXPECT_TRUE(a->IsVisible());
    window->RaiseChild(a);
    EXPECT_EQ(window->First(), a);
}

TEST_F(PegThingTest, FindChildSearchesDepthFirstFrontToBack) {
    PegThing root(PegRectangle(0, 0, 50, 50));
    auto* group = new PegThing(PegRectangle(), 10);
    auto* deep = new PegThing(PegRectangle(), 7);
    group->AddChild(deep);
    root.AddChildLast(group);
    auto* later = new PegThing(PegRectangle(), 7);
    root.AddChildLast(later);
    // The search goes into group before it reaches the next sibling, so the nested 7 wins over the
    // direct child. With false only direct children count, which leaves later.
    EXPECT_EQ(root.FindChild(7), deep);
    EXPECT_EQ(root.FindChild(7, false), later);
    EXPECT_EQ(root.FindChild(99), nullptr);
}

TEST_F(PegThingTest, MovingAThingMovesItsChildren) {
    PegThing parent(PegRectangle(0, 0, 99, 49));
    auto* child = new PegThing(PegRectangle(10, 10, 19, 19));
    auto* grandchild = new PegThing(PegRectangle(12, 12, 13, 13));
    child->AddChild(grandchild);
    parent.AddChild(child);
    // The size stays 100 x 50, so this is a pure move by (5, 20): the child goes from (10, 10) to
    // (15, 30).
    parent.SetRect(PegRectangle(5, 20, 104, 69));
    EXPECT_EQ(child->Rect(), PegRectangle(15, 30, 24, 39));
    EXPECT_EQ(grandchild->Rect(), PegRectangle(17, 32, 18, 33));
    parent.ShiftBy(-5, -20);
    EXPECT_EQ(grandchild->Rect(), PegRectangle(12, 12, 13, 13));
}

TEST_F(PegThingTest, CenterChildMovesTheChildAndItsChildren) {
    PegThing parent(PegRectangle(0, 0, 239, 319));
    auto* box = new PegThing(PegRectangle(0, 0, 99, 49));
    auto* inner = new PegThing(PegRectangle(10, 10, 19, 19));
    box->AddChild(inner);
    parent.CenterChild(box);
    // Edges are inclusive: a 100 x 50 box in a 240 x 320 parent gets left (240 - 100) / 2 = 70 and
    // top (320 - 50) / 2 = 135.
    EXPECT_EQ(box->Rect(), PegRectangle(70, 135, 169, 184));
    EXPECT_EQ(inner->Rect(), PegRectangle(80, 145, 89, 154));
    delete box;
}

TEST_F(PegThingTest, RemoveChildOfANonChildRemovesItFromItsOwnParent) {
    PegThing a(PegRectangle(0, 0, 9, 9));
    PegThing b(PegRectangle(0, 0, 9, 9));
    auto* child = new PegThing();
    a.AddChild(child);
    // Called on b, but a must lose the child, or a would still list it after the delete below.
    EXPECT_EQ(b.RemoveChild(child), child);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_TRUE(a.Children().empty());
    delete child;
}

TEST_F(PegThingTest, ShowAndHideReachChildren) {
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99));
    auto* child = new ProbeWindow(PegRectangle(0, 0, 9, 9));
    window->AddChild(child);
    manager->AddChild(window);
    EXPECT_EQ(child->Count(PM_SHOW), 1);
    manager->RemoveChild(window);
    EXPECT_EQ(child->Count(PM_HIDE), 1);
    EXPECT_FALSE(child->IsVisible());
    delete window;
}

TEST_F(PegThingTest, SignalsFollowTheFormula) {
    // Neighbouring ids lie 16 apart: 0x3f24 - 0xc4 = 15968 = (1002 - 4) * 16.
    EXPECT_EQ(SignalType(1002, PS_CLICKED), 0x3f24u);
    EXPECT_EQ(SignalType(4, PS_CLICKED), 0xc4u);
    EXPECT_EQ(SignalId(0x3fa4), 1010);
    EXPECT_EQ(SignalCode(0x3fa4), PS_CLICKED);
    EXPECT_LT(SignalType(1015, 15), PM_USER_BASE);
}

TEST_F(PegThingTest, PostSignalReportsToTheParentWithItselfAsSource) {
    auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99));
    auto* control = new PegThing(PegRectangle(0, 0, 9, 9), 3);
    window->AddChild(control);
    PegThing* source = nullptr;
    window->onMessage = [&](ProbeWindow&, const PegMessageRecord& m) {
        if (IsSignal(m.type)) source = m.source;
        return -1;
    };
    // Nothing is dispatched here, so the parent has to receive the signal within the call.
    control->PostSignal(PS_CLICKED);
    EXPECT_EQ(window->Count(SignalType(3, PS_CLICKED)), 1);
    EXPECT_EQ(source, control);
    control->PostSignal(PS_SCROLLED);  // not in the signal mask
    EXPECT_EQ(window->Count(SignalType(3, PS_SCROLLED)), 0);
    delete window;
}

TEST_F(PegThingTest, RoleColorsKeepTheirValues) {
    PegThing thing;
    thing.SetRoleColor(PCI_SELECTED, WHITE);
    thing.SetRoleColor(9, BLACK);
    EXPECT_EQ(thing.RoleColor(PCI_SELECTED), WHITE);
    EXPECT_EQ(thing.RoleColor(9), BLACK);
    EXPECT_EQ(thing.RoleColor(PCI_NORMAL), WHITE);
}
