/*
 * Checks when a window closes and with what result, how buttons feed that rule, and which windows
 * a paint may skip. A click posts a signal with the button's id, the window decides from the id
 * whether to close, and RunModal returns that id. Destruction is marked first and completed by
 * FlushDestroyed. The covering tests count Draw calls on two siblings. What a window covers is
 * learnt while it paints, so they often paint once before they measure.
 */
#include "kit/PegWindow.h"

#include <vector>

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
    // Each case gets a fresh window. IsDestroyed must be read before FlushDestroyed, since a
    // closed window is only marked until then. A window that stayed open is destroyed by hand so
    // that it does not linger into the next case.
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
    // One entry for each close or destroy message heard. Three windows are recorded, so three
    // entries mean that a closed window gets no destroy message on top, and that a child hears of
    // its parent's destruction once.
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
    // RunModal does not return until the box closes, so the press and release have to be queued as
    // steps beforehand.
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
    // The point (100, 90) is still inside the box but outside the button, which ends at (69, 79).
    Pointer(PM_LEFT_UP, 100, 90);
    manager->DispatchPending();
    EXPECT_FALSE(box->IsDestroyed());
    // ClearPressed disables the button: the same press and release inside it now give no click.
    // SetPressed below brings back both status bits.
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
    // The box is already centred when constructed, before it joins the manager. The middle of 0 to
    // 239 is 119.5 and that of 0 to 319 is 159.5, so a tolerance of 1 allows either rounding.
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
    // The range reaches down to the child's bottom edge at 160, beyond the window's own 99.
    EXPECT_EQ(window.VerticalScrollInfo().maximum, 160);
    window.ScrollClient(0, -100);
    EXPECT_EQ(child->Rect().top, 50);
}

// Counts its draws, and notes the paint area of the last one.
class CountingWindow : public ProbeWindow {
public:
    using ProbeWindow::ProbeWindow;
    // The paint area is read during the draw because it belongs to the paint in progress. The
    // screen can be null, and then area keeps its last value.
    void Draw() override {
        ++draws;
        if (PegScreen* screen = Screen()) area = screen->PaintArea();
        ProbeWindow::Draw();
    }
    int draws = 0;
    PegRectangle area;
};

class CoveredWindowTest : public KitFixture {
protected:
    // Both windows have the same rectangle, and AddChild puts the newer one in front, so front
    // hides back completely. The dispatch at the end gives them their first paint, after which the
    // covering is known.
    void SetUp() override {
        parent = new PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE);
        back = new CountingWindow(PegRectangle(0, 30, 239, 319));
        front = new CountingWindow(PegRectangle(0, 30, 239, 319));
        parent->AddChild(back);
        parent->AddChild(front);
        manager->AddChild(parent);
        manager->DispatchPending();
    }
    // One paint of the area; returns how often the back window was drawn.
    int Paint(const PegRectangle& area = PegRectangle(0, 0, 239, 319)) {
        back->draws = 0;
        // A test may have deleted the front window and set the pointer to null.
        if (front) front->draws = 0;
        screen->Invalidate(area);
        manager->PaintInvalid();
        return back->draws;
    }
    PegWindow* parent = nullptr;
    CountingWindow* back = nullptr;
    CountingWindow* front = nullptr;
};

TEST_F(CoveredWindowTest, AWindowWhollyCoveredByAnOpaqueSiblingIsNotDrawnAndStaysShown) {
    EXPECT_EQ(Paint(), 0);
    EXPECT_EQ(front->draws, 1);
    EXPECT_TRUE(back->IsVisible());
    // Uncovered, it is drawn again without being shown anew: it was never hidden.
    parent->RemoveChild(front);
    // No Invalidate is needed, because RemoveChild itself marks the uncovered area. Paint left the
    // count at 0, so 1 means a single draw.
    manager->PaintInvalid();
    EXPECT_EQ(back->draws, 1);
    EXPECT_EQ(back->Count(PM_HIDE), 0);
    EXPECT_EQ(back->Count(PM_SHOW), 1);
    delete front;
}

TEST_F(CoveredWindowTest, APartlyCoveredWindowOrOneBehindASeeThroughSiblingIsDrawn) {
    // Front now starts one row lower, which leaves only row 30 of back in view. The first Paint
    // lets the new position take effect, and the second is measured.
    front->SetRect(PegRectangle(0, 31, 239, 319));
    Paint();
    // Drawn only where the sibling leaves it, and the picture is the same as drawn whole.
    EXPECT_EQ(Paint(), 1);
    EXPECT_EQ(back->area, PegRectangle(0, 30, 239, 30));
    // One byte per pixel, copied because the frame buffer is painted over next. Back is then drawn
    // whole without front and front is put on top again, which must give the same bytes.
    const std::vector<uint8_t> narrowed(screen->FrameBuffer(), screen->FrameBuffer() + 240 * 320);
    parent->RemoveChild(front);
    Paint();
    parent->AddChild(front);
    Paint();
    EXPECT_EQ(std::vector<uint8_t>(screen->FrameBuffer(), screen->FrameBuffer() + 240 * 320), narrowed);
    // Only the part the paint needs counts: inside the sibling nothing of it shows.
    EXPECT_EQ(Paint(PegRectangle(10, 40, 50, 80)), 0);
    // Two siblings that cover it together hide it as one does.
    auto* top = new CountingWindow(PegRectangle(0, 0, 239, 40));
    // Rows 0 to 40 of top and 31 to 319 of front together cover back's rows 30 to 319, though
    // neither does so alone.
    parent->AddChild(top);
    manager->DispatchPending();
    EXPECT_EQ(Paint(), 0);
    parent->RemoveChild(top);
    delete top;

    uint8_t clear[4] = {255, 255, 255, 255};
    PegBitmapRecord seeThrough{8, 255, 2, 2, clear};
    // Front gets its full rectangle back, so only the see-through wallpaper can be the reason that
    // back is drawn.
    front->SetRect(PegRectangle(0, 30, 239, 319));
    front->SetWallpaper(&seeThrough);
    Paint();
    EXPECT_EQ(Paint(), 1);
}

// Painted while none of its children covered anything, the parent still learns of the one that
// comes to cover the others, whether it paints its first time there or comes back having painted.
TEST_F(CoveredWindowTest, AParentWhoseChildrenCoveredNothingLearnsOfOneThatComesToCover) {
    uint8_t clear[4] = {255, 255, 255, 255};
    PegBitmapRecord seeThrough{8, 255, 2, 2, clear};
    parent->RemoveChild(front);
    // With this wallpaper back covers nothing either, so the parent has no covering child at all.
    back->SetWallpaper(&seeThrough);
    EXPECT_EQ(Paint(), 1);
    EXPECT_EQ(Paint(), 1);
    // Back, having painted its whole rectangle before.
    parent->AddChild(front);
    EXPECT_EQ(Paint(), 0);
    parent->RemoveChild(front);
    delete front;
    front = nullptr;
    EXPECT_EQ(Paint(), 1);
    // New, painting there for the first time.
    front = new CountingWindow(PegRectangle(0, 30, 239, 319));
    parent->AddChild(front);
    // The new window has not painted yet, so nothing is known of what it covers and back is drawn
    // once more. The next paint skips it.
    EXPECT_EQ(Paint(), 1);
    EXPECT_EQ(Paint(), 0);
    EXPECT_EQ(front->draws, 1);
}

TEST_F(CoveredWindowTest, AWindowThatStaysOnTopCoversTheOthersWhereverItIsInTheList) {
    auto* box = new CountingWindow(PegRectangle(0, 0, 239, 319));
    box->SetStatusBits(PSF_ALWAYS_ON_TOP);
    // Last in the list would normally mean behind parent; the status bit alone keeps the box on
    // top.
    manager->AddChildLast(box);
    manager->DispatchPending();
    Paint();
    // With front gone, only the box can be what hides back. Its count is reset by hand, as Paint
    // resets just back and front.
    parent->RemoveChild(front);
    manager->PaintInvalid();
    box->draws = 0;
    EXPECT_EQ(Paint(), 0);
    EXPECT_EQ(box->draws, 1);
    delete front;
}

TEST_F(PegWindowTest, ADisabledButtonIsDrawnFlatInADottedFrame) {
    auto* box = new PegWindow(PegRectangle(20, 20, 159, 99));
    auto* button = new PegTextButton(PegRectangle(30, 40, 129, 69), u"FACTORS", 1);
    box->AddChild(button);
    manager->AddChild(box);
    // Five pixels down the left edge, from just below the corner, then one pixel a column inside
    // the right edge. In the dotted frame odd rows are white and even rows black, and the white
    // last value means no shadow.
    auto frameAndShadow = [&] {
        std::vector<uint8_t> pixels;
        for (int y = 41; y <= 45; ++y) pixels.push_back(screen->Pixel(30, y));
        pixels.push_back(screen->Pixel(128, 55));  // the raised shadow
        return pixels;
    };
    const std::vector<uint8_t> solid = {BLACK, BLACK, BLACK, BLACK, BLACK, BLACK};
    const std::vector<uint8_t> dotted = {WHITE, BLACK, WHITE, BLACK, WHITE, WHITE};
    screen->Invalidate(box->Rect());
    button->Draw();
    EXPECT_EQ(frameAndShadow(), solid);
    button->ClearPressed();
    screen->Invalidate(box->Rect());
    button->Draw();
    EXPECT_EQ(frameAndShadow(), dotted);
    button->SetPressed();
    screen->Invalidate(box->Rect());
    button->Draw();
    EXPECT_EQ(frameAndShadow(), solid);
}
