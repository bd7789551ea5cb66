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

}  // namespace
