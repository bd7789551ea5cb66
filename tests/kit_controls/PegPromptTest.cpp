#include "kit/PegPrompt.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "kit/PegComboBox.h"
#include "kit/PegMessageWindow.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegPromptTest = ControlFixture;

TEST_F(PegPromptTest, SizedFromItsTextAndFont) {
    PegPrompt plain(10, 20, u"ABC", 0, FF_NONE | TT_COPY);
    EXPECT_EQ(plain.Rect().left, 10);
    EXPECT_EQ(plain.Rect().Width(), 3 * TestFont::kWidth + 2);
    EXPECT_EQ(plain.Rect().Height(), TestFont::kHeight);
    PegPrompt framed(10, 20, u"ABC", 0, 0x6042);
    EXPECT_EQ(framed.Rect().Height(), TestFont::kHeight + 2);
    PegPrompt empty(0, 0, nullptr);
    EXPECT_FALSE(empty.Rect().IsEmpty());
}

TEST_F(PegPromptTest, ATouchGoesToTheThingBelow) {
    auto* prompt = new PegPrompt(10, 10, u"LABEL");
    window_->AddChild(prompt);
    Pump();
    Click(12, 12);
    EXPECT_FALSE(prompt->HasFocus());
    prompt->SetText(u"NEW");
    EXPECT_EQ(prompt->TextString(), u"NEW");
    Pump();
    EXPECT_EQ(Pixel(11, 12), BLACK);
}

// A text and a font shown together mark the prompt once, and only when either changes.
TEST_F(PegPromptTest, ATextShownWithItsFontIsMarkedOnceAndOnlyWhenItChanges) {
    auto* prompt = new PegPrompt(PegRectangle(10, 10, 60, 20), u"ABC");
    window_->AddChild(prompt);
    Pump();
    TestFont other;
    struct Step {
        const char16_t* text;
        const PegFontRecord* font;
        bool marked;
    };
    const Step steps[] = {
        {u"ABC", &font_.font, false}, {u"ABD", &font_.font, true}, {u"ABD", &other.font, true},
        {u"XY", &font_.font, true},   {u"XY", &font_.font, false},
    };
    for (const Step& step : steps) {
        const uint32_t revision = prompt->TextRevision();
        prompt->ShowText(step.text, step.font);
        EXPECT_EQ(screen_.HasInvalid(), step.marked);
        if (step.marked) {
            EXPECT_EQ(screen_.InvalidRects().size(), 1u);
        }
        EXPECT_EQ(prompt->TextRevision() != revision, step.marked);
        EXPECT_EQ(prompt->TextString(), step.text);
        EXPECT_EQ(prompt->Font(), step.font);
        Pump();
    }
    EXPECT_EQ(Pixel(12, 13), BLACK);
}

// Ink over its whole rectangle, under whatever is drawn after it.
class InkBlock : public PegThing {
public:
    using PegThing::PegThing;
    void Draw() override { Screen()->DrawRectangle(this, rect_, PegColorRecord(BLACK, BLACK, CF_FILL), 0); }
};

// A prompt alone on its window's plain fill lays no ground of its own, which the fill has just
// laid; over a sibling behind it, it does, also after the sibling went away and came back.
TEST_F(PegPromptTest, ItsGroundIsLaidWhereTheWindowsFillDoesNotLieBare) {
    auto* prompt = new PegPrompt(PegRectangle(10, 10, 60, 20), u"ABC");
    window_->AddChild(prompt);
    Pump();
    EXPECT_EQ(Pixel(16, 13), BLACK);
    prompt->SetText(u"A");
    Pump();
    EXPECT_EQ(Pixel(16, 13), WHITE);

    auto* ink = new InkBlock(PegRectangle(5, 5, 70, 30));
    window_->AddChildLast(ink);
    Pump();
    EXPECT_EQ(Pixel(8, 8), BLACK);
    EXPECT_EQ(Pixel(40, 15), WHITE);
    EXPECT_EQ(Pixel(12, 13), BLACK);
    ink->SetRect(PegRectangle(100, 100, 120, 120));
    Pump();
    ink->SetRect(PegRectangle(5, 5, 70, 30));
    Pump();
    EXPECT_EQ(Pixel(8, 8), BLACK);
    EXPECT_EQ(Pixel(40, 15), WHITE);
}

// Texts in a window under a box, to see which areas a paint pass draws with one thing alone.
class CountingWindow : public PegWindow {
public:
    using PegWindow::PegWindow;
    void Draw() override {
        ++draws;
        PegWindow::Draw();
    }
    bool LetsChildrenPaintAlone() const override { return letsAlone; }
    int draws = 0;
    bool letsAlone = true;
};

class SoleDrawingTest : public ControlFixture {
protected:
    SoleDrawingTest() {
        parent = new CountingWindow(PegRectangle(0, 0, 200, 200), FF_NONE);
        // Three texts one above the other, their rectangles touching.
        for (int i = 0; i < 3; ++i) {
            texts[i] = new PegPrompt(PegRectangle(10, 10 + 12 * i, 69, 21 + 12 * i), u"10.5");
            parent->AddChild(texts[i]);
        }
        window_->AddChild(parent);
        Pump();
        parent->draws = 0;
    }
    std::vector<uint8_t> Frame() const {
        return std::vector<uint8_t>(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
    }
    // The frame as a paint pass from the top draws it.
    std::vector<uint8_t> FrameRepaintedWhole() {
        screen_.Invalidate(PegRectangle(0, 0, 239, 319));
        Pump();
        return Frame();
    }
    CountingWindow* parent = nullptr;
    PegPrompt* texts[3] = {};
};

TEST_F(SoleDrawingTest, ChangedTextsAreDrawnAloneAndTheFrameIsAsAWholePassLeavesIt) {
    texts[0]->SetText(u"7.25");
    texts[1]->SetText(u"123.0");
    // Touching, the two areas are kept apart: each lies in the text that marked it.
    ASSERT_EQ(screen_.InvalidRects().size(), 2u);
    EXPECT_EQ(manager_.SolePainterOf(screen_.InvalidRects()[0], screen_.InvalidMarkers()[0]), texts[0]);
    Pump();
    EXPECT_EQ(parent->draws, 0);
    EXPECT_EQ(Pixel(11, 12), BLACK);
    const std::vector<uint8_t> alone = Frame();
    EXPECT_EQ(FrameRepaintedWhole(), alone);
}

// A text drawn alone is laid within the clip the screen knows for it, without a drawing bracket:
// centred, right-aligned, of two lines, highlighted, or with only part of it in the area drawn,
// it leaves the frame as a pass from the top does.
TEST_F(SoleDrawingTest, EveryKindOfTextDrawnAloneLeavesTheFrameAsAWholePass) {
    texts[0]->SetStyleBits(texts[0]->StyleBits() | TJ_CENTER);
    texts[1]->SetStyleBits(texts[1]->StyleBits() | TJ_RIGHT);
    texts[2]->SetHighlight(true);
    Pump();
    parent->draws = 0;
    texts[0]->SetText(u"7.25");
    texts[1]->SetText(u"12");
    texts[2]->SetText(u"1\n2");
    Pump();
    EXPECT_EQ(parent->draws, 0);
    const std::vector<uint8_t> alone = Frame();
    EXPECT_EQ(FrameRepaintedWhole(), alone);
    // An area that takes only the middle of a text is drawn alone within that area.
    std::vector<uint8_t> damaged = alone;
    for (int y = 10; y <= 21; ++y) {
        for (int x = 10; x <= 69; ++x) damaged[static_cast<size_t>(y * 240 + x)] ^= 1;
    }
    screen_.RestoreFrame(damaged);
    parent->draws = 0;
    const PegRectangle middle(30, 12, 40, 18);
    screen_.Invalidate(middle, texts[0]);
    Pump();
    EXPECT_EQ(parent->draws, 0);
    const std::vector<uint8_t> after = Frame();
    for (int y = 10; y <= 21; ++y) {
        for (int x = 10; x <= 69; ++x) {
            const size_t at = static_cast<size_t>(y * 240 + x);
            EXPECT_EQ(after[at], middle.Contains(PegPoint(x, y)) ? alone[at] : damaged[at]) << x << "," << y;
        }
    }
}

TEST_F(SoleDrawingTest, AnAreaIsDrawnAloneOnlyWhereNothingShownStandsInFrontAndEveryParentAllowsIt) {
    const PegRectangle inText(12, 12, 30, 18);
    EXPECT_EQ(manager_.SolePainterOf(inText, texts[0]), texts[0]);
    EXPECT_EQ(manager_.SolePainterOf(inText, nullptr), nullptr);
    // Reaching out of the text: the window, which painted its whole rectangle, draws it.
    EXPECT_EQ(manager_.SolePainterOf(PegRectangle(5, 12, 30, 18), texts[0]), parent);
    // A sibling in front reaching into the area, shown or not.
    auto* over = new PegPrompt(PegRectangle(25, 15, 80, 25), u"X");
    parent->AddChild(over);
    EXPECT_EQ(manager_.SolePainterOf(inText, texts[0]), parent);
    over->ClearStatusBits(PSF_VISIBLE);
    EXPECT_EQ(manager_.SolePainterOf(inText, texts[0]), texts[0]);
    parent->RemoveChild(over);
    delete over;
    // A box in front of the window.
    auto* box = new PegWindow(PegRectangle(20, 0, 100, 100));
    manager_.AddChild(box);
    EXPECT_EQ(manager_.SolePainterOf(inText, texts[0]), nullptr);
    manager_.RemoveChild(box);
    delete box;
    // Not in the tree shown.
    PegPrompt loose(PegRectangle(10, 10, 69, 21), u"1");
    EXPECT_EQ(manager_.SolePainterOf(inText, &loose), nullptr);
    // A parent that draws over its children: its icon would be lost under a text drawn alone.
    static const uint8_t dot[1] = {BLACK};
    static const PegBitmapRecord icon{8, 0, 1, 1, dot};
    auto* message = new PegMessageWindow(u"T", u"A TEXT", MW_OK | FF_THICK, nullptr, &icon);
    manager_.AddChild(message);
    Pump();
    int texted = 0;
    for (PegThing* child : message->Children()) {
        if (!child->PaintsWholeRectAlone()) continue;
        ++texted;
        const PegRectangle& r = child->Rect();
        EXPECT_NE(manager_.SolePainterOf(PegRectangle(r.left, r.top, r.left, r.top), child), child);
    }
    EXPECT_GT(texted, 0);
}

// The paint pass keeps, from one pass to the next, whether a text and everything above it stand in
// front over all of the text's rectangle: each change of the tree must make it ask again, and
// what the things answer for themselves is asked every time.
TEST_F(SoleDrawingTest, WhatIsKeptOfAPainterGoesStaleWithEveryChangeThatMatters) {
    const PegRectangle inText(12, 12, 30, 18);
    PegPrompt* text = texts[0];
    auto painterAfter = [&](const std::function<void()>& change) {
        change();
        return manager_.SolePainterOf(inText, text);
    };
    // Each text changed and drawn ends as a whole pass from the top leaves the frame.
    auto drawnAsAWhole = [&](const char16_t* value) {
        text->SetText(value);
        Pump();
        const std::vector<uint8_t> drawn = Frame();
        return FrameRepaintedWhole() == drawn;
    };
    ASSERT_EQ(manager_.SolePainterOf(inText, text), text);
    auto* other = new PegPrompt(PegRectangle(100, 100, 150, 111), u"X");
    EXPECT_EQ(painterAfter([&] { parent->AddChild(other); }), text);
    // Moved in front of the text; moved away; hidden in front of it; shown again; taken away.
    EXPECT_EQ(painterAfter([&] { other->SetRect(PegRectangle(25, 15, 80, 25)); }), parent);
    EXPECT_TRUE(drawnAsAWhole(u"1.5"));
    EXPECT_EQ(painterAfter([&] { other->ShiftBy(100, 0); }), text);
    EXPECT_EQ(painterAfter([&] { other->ShiftBy(-100, 0); }), parent);
    EXPECT_EQ(painterAfter([&] { other->ClearStatusBits(PSF_VISIBLE); }), text);
    EXPECT_EQ(painterAfter([&] { other->SetStatusBits(PSF_VISIBLE); }), parent);
    EXPECT_EQ(painterAfter([&] { parent->RemoveChild(other); }), text);
    delete other;
    EXPECT_TRUE(drawnAsAWhole(u"2.5"));
    // Put behind a sibling of the window, then raised over it.
    auto* front = new PegWindow(PegRectangle(0, 0, 50, 50));
    EXPECT_EQ(painterAfter([&] { manager_.AddChild(front); }), nullptr);
    EXPECT_EQ(painterAfter([&] { manager_.RaiseChild(window_); }), text);
    EXPECT_TRUE(drawnAsAWhole(u"3.5"));
    EXPECT_EQ(painterAfter([&] { manager_.RemoveChild(front); }), text);
    delete front;
    // A parent that, for a while, draws over its children: no tree change marks it.
    EXPECT_EQ(painterAfter([&] { parent->letsAlone = false; }), parent);
    EXPECT_EQ(painterAfter([&] { parent->letsAlone = true; }), text);
    // An open drop-down list elsewhere may hang over the text.
    auto* combo = new PegComboBox(PegRectangle(100, 100, 199, 159), 2);
    combo->AddChildLast(new PegPrompt(0, 0, u"A"));
    parent->AddChild(combo);
    Pump();
    manager_.FocusThing(combo);
    EXPECT_EQ(painterAfter([&] { combo->Open(); }), nullptr);
    EXPECT_EQ(painterAfter([&] { combo->Close(); }), text);
    // A text taken away and put back, and one deleted, whose place a new thing may take.
    EXPECT_EQ(painterAfter([&] { parent->RemoveChild(text); }), nullptr);
    EXPECT_EQ(painterAfter([&] { parent->AddChild(text); }), text);
    EXPECT_TRUE(drawnAsAWhole(u"4.5"));
    parent->RemoveChild(text);
    delete text;
    texts[0] = text = new PegPrompt(PegRectangle(10, 10, 69, 21), u"5.5");
    EXPECT_EQ(manager_.SolePainterOf(inText, text), nullptr);
    parent->AddChild(text);
    EXPECT_EQ(manager_.SolePainterOf(inText, text), text);
    EXPECT_TRUE(drawnAsAWhole(u"6.5"));
}

TEST_F(SoleDrawingTest, ATextDeletedAfterMarkingItsAreaLeavesNoNameBehind) {
    texts[2]->SetText(u"0.0");
    const PegThing* gone = texts[2];
    ASSERT_EQ(screen_.InvalidMarkers().back(), gone);
    parent->RemoveChild(texts[2]);
    delete texts[2];
    texts[2] = nullptr;
    const std::vector<const PegThing*>& markers = screen_.InvalidMarkers();
    EXPECT_EQ(std::count(markers.begin(), markers.end(), gone), 0);
    Pump();
    EXPECT_EQ(Pixel(11, 36), WHITE);
}

}  // namespace
