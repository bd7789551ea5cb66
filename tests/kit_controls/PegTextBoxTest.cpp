/*
 * Checks how a text box breaks its text into lines and how it limits, replaces and drops that
 * text.
 */
#include "kit/PegTextBox.h"

#include <string>

#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegTextBoxTest = ControlFixture;

TEST_F(PegTextBoxTest, CarriageReturnsAndWidthBreakTheLines) {
    auto* box = new PegTextBox(PegRectangle(10, 10, 51, 80), 0, FF_THIN);
    window_->AddChild(box);
    // The client is 40 pixels wide: 9 glyphs of 4 pixels fit after the 1-pixel margin.
    box->SetText(u"PROCESSING ...\rPLEASE WAIT");
    // The first line is cut after 9 glyphs for want of a space; PLEASE WAIT breaks at its space,
    // which neither line keeps.
    const std::vector<std::u16string> expected = {u"PROCESSIN", u"G ...", u"PLEASE", u"WAIT"};
    EXPECT_EQ(box->Lines(), expected);
    Pump();
}

TEST_F(PegTextBoxTest, ItHoldsAtMostItsMaximum) {
    PegTextBox box(PegRectangle(0, 0, 99, 99), 0, FF_THIN, nullptr, 1000);
    const std::u16string chunk(600, u'A');
    box.AppendText(chunk.c_str());
    box.AppendText(chunk.c_str());
    // Of the 1200 characters appended, the last 200 are dropped.
    EXPECT_EQ(box.TextString().size(), 1000u);
    box.Rewind(u"NEW");
    EXPECT_EQ(box.TextString(), u"NEW");
    EXPECT_EQ(box.TopLine(), 0);
    box.SetText(nullptr);
    EXPECT_EQ(box.Text(), nullptr);
}

}  // namespace
