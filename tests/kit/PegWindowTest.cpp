#include "kit/PegWindow.h"

#include "KitFixture.h"
#include "kit/PegMessageWindow.h"
#include "kit/PegTextButton.h"

using PegWindowTest = KitFixture;

TEST_F(PegWindowTest, CloseRuleByMessage) {
    struct Case {
        uint32_t type;
        int32_t result;
        bool closes;
    } cases[] = {
        {PM_CLOSE, 1000, true},
        {SignalType(1000, PS_CLICKED), 1000, true},
        {SignalType(1002, PS_CLICKED), 1002, true},
        {SignalType(1008, PS_CLICKED), 1008, true},
        {SignalType(1001, PS_CLICKED), 0, false},
        {SignalType(1009, PS_CLICKED), 0, false},
        {SignalType(1000, PS_SCROLLED), 0, false},  // a scroll bar with id 1000
    };
    for (const Case& c : cases) {
        auto* window = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
        manager->AddChild(window);
        PegMessageRecord m(c.type, window, SignalId(c.type));
        EXPECT_EQ(manager->Dispatch(m), c.result) << std::hex << c.type;
        EXPECT_EQ(window->IsDestroyed(), c.closes) << std::hex << c.type;
        manager->FlushDestroyed();
        if (!c.closes) manager->DestroyThing(window);
        manager->FlushDestroyed();
    }
}

TEST_F(PegWindowTest, AWindowHearsCloseOrDestroyOnlyOnce) {
    auto* closed = new ProbeWindow(PegRectangle(0, 0, 99, 99), 1);
    auto* destroyed = new ProbeWindow(PegRectangle(0, 0, 99, 99), 2);
    auto* parent = new ProbeWindow(PegRectangle(0, 0, 99, 99), 3);
    auto* withParent = new ProbeWindow(PegRectangle(0, 0, 9, 9), 4);
    parent->AddChild(withParent);
    for (PegThing* w :
         {static_cast<PegThing*>(closed), static_cast<PegThing*>(destroyed), static_cast<PegThing*>(parent)})
        manager->AddChild(w);
    std::vector<std::pair<ProbeWindow*, int>> counts;
    auto record = [&](ProbeWindow* w) {
        w->onMessage = [&counts](ProbeWindow& self, const PegMessageRecord& m) {
            if (m.type == PM_CLOSE || m.type == PM_DESTROY) counts.push_back({&self, 1});
            return -1;
        };
    };
    record(closed);
    record(destroyed);
    record(withParent);
    Post(PM_CLOSE, closed);
    manager->DispatchPending();
    manager->DestroyThing(destroyed);
    manager->DestroyThing(parent);
    manager->FlushDestroyed();
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0].first, closed);
    EXPECT_EQ(counts[1].first, destroyed);
    EXPECT_EQ(counts[2].first, withParent);
}

TEST_F(PegWindowTest, ClickOfAButtonClosesTheModalBoxWithItsId) {
    auto* box = new PegWindow(PegRectangle(20, 20, 119, 99));
    box->AddChild(new PegTextButton(PegRectangle(30, 60, 69, 79), u"YES", 1002));
    host.steps.push_back([&] { Pointer(PM_LEFT_DOWN, 40, 70); });
    host.steps.push_back([&] { Pointer(PM_LEFT_UP, 40, 70); });
    EXPECT_EQ(box->RunModal(), 1002);
    EXPECT_TRUE(manager->Children().empty());
}

TEST_F(PegWindowTest, ReleaseOutsideTheButtonIsNoClick) {
    auto* box = new PegWindow(PegRectangle(20, 20, 119, 99));
    auto* button = new PegTextButton(PegRectangle(30, 60, 69, 79), u"YES", 1002);
    box->AddChild(button);
    manager->AddChild(box);
    Pointer(PM_LEFT_DOWN, 40, 70);
    Pointer(PM_LEFT_UP, 100, 90);
    manager->DispatchPending();
    EXPECT_FALSE(box->IsDestroyed());
    button->ClearPressed();
    Pointer(PM_LEFT_DOWN, 40, 70);
    Pointer(PM_LEFT_UP, 40, 70);
    manager->DispatchPending();
    EXPECT_FALSE(box->IsDestroyed());
    button->SetPressed();
    EXPECT_EQ(button->Status() & (PSF_SELECTABLE | PSF_TAB_STOP), PSF_SELECTABLE | PSF_TAB_STOP);
}

TEST_F(PegWindowTest, MessageWindowIsCentredAndClosesWithOk) {
    auto* box = new PegMessageWindow(u"Warning", u"Windows with no ID");
    PegPoint centre = box->RectCenter();
    EXPECT_NEAR(centre.x, 119, 1);
    EXPECT_NEAR(centre.y, 159, 1);
    PegThing* ok = box->FindChild(1000);
    ASSERT_NE(ok, nullptr);
    PegPoint at = ok->RectCenter();
    host.steps.push_back([&] { Pointer(PM_LEFT_DOWN, at.x, at.y); });
    host.steps.push_back([&] { Pointer(PM_LEFT_UP, at.x, at.y); });
    EXPECT_EQ(box->RunModal(), 1000);
}

TEST_F(PegWindowTest, ScrollClientMovesTheChildren) {
    PegWindow window(PegRectangle(0, 0, 99, 99));
    auto* child = new PegThing(PegRectangle(10, 150, 20, 160));
    window.AddChild(child);
    EXPECT_EQ(window.VerticalScrollInfo().maximum, 160);
    window.ScrollClient(0, -100);
    EXPECT_EQ(child->Rect().top, 50);
}
