#include "kit/PegMLTextButton.h"

#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegMLTextButtonTest = ControlFixture;

TEST_F(PegMLTextButtonTest, TheCaptionSplitsAtTheSeparator) {
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        {u"RINSE|CHAMBERS", {u"RINSE", u"CHAMBERS"}},
        {u"ONE", {u"ONE"}},
        {u"A||B", {u"A", u"", u"B"}},
        {u"END|", {u"END", u""}},
    };
    for (const Case& c : cases) {
        PegMLTextButton button(PegRectangle(0, 0, 50, 30), c.text, u'|', 7);
        EXPECT_EQ(button.Lines(), c.lines);
    }
}

TEST_F(PegMLTextButtonTest, LinesOfAChainWithATallerFirstPageStillFit) {
    // A 12-pixel page first (ideographs, none drawn here), then the 7-pixel test font: two Latin
    // lines must fit a button that two 12-pixel lines would overflow.
    static const uint16_t noGlyph[2] = {0, 0};
    static const uint8_t noRows[12] = {};
    const PegFontRecord chain{1, 10, 0, 12, 1, 0x4E00, 0x4E00, noGlyph, &font_.font, noRows};
    auto* button = new PegMLTextButton(PegRectangle(20, 20, 99, 37), u"AB|CD", u'|', 7);
    button->SetFont(&chain);
    window_->AddChild(button);
    Pump();
    const PegRectangle& client = button->ClientRect();
    ASSERT_LT(client.Height(), 24);
    const int column = client.left + (client.Width() - 2 * TestFont::kWidth) / 2;
    // Both lines whole inside the client (its last row is the button's shadow).
    int ink = 0;
    for (int y = client.top; y < client.bottom; ++y) ink += Pixel(column, y) == BLACK;
    EXPECT_EQ(ink, 2 * TestFont::kHeight);
}

TEST_F(PegMLTextButtonTest, AClickReachesTheParentAndTwoLinesAreDrawn) {
    auto* button = new PegMLTextButton(PegRectangle(20, 20, 99, 59), u"AB|CD", u'|', 7);
    window_->AddChild(button);
    Pump();
    // Two lines of 7 pixels centred in the client: ink in the upper and the lower half.
    const PegRectangle& client = button->ClientRect();
    const int left = client.left + (client.Width() - 2 * TestFont::kWidth) / 2;
    const int top = client.top + (client.Height() - 2 * TestFont::kHeight) / 2;
    EXPECT_EQ(Pixel(left, top + 3), BLACK);
    EXPECT_EQ(Pixel(left, top + 10), BLACK);
    EXPECT_EQ(Pixel(left - 2, top + 3), WHITE);
    Click(40, 40);
    ASSERT_EQ(Signals(PS_CLICKED).size(), 1u);
    EXPECT_EQ(Signals(PS_CLICKED)[0].type, SignalType(7, PS_CLICKED));
}

}  // namespace
