#include "kit/PegPrompt.h"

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
        if (step.marked) EXPECT_EQ(screen_.InvalidRects().size(), 1u);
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

}  // namespace
