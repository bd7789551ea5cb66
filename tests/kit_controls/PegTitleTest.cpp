/*
 * Checks that a title takes its place from its parent window.
 */
#include "kit/PegTitle.h"

#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegTitleTest = ControlFixture;

TEST_F(PegTitleTest, LiesAcrossTheTopOfItsWindow) {
    auto* box = new PegWindow(PegRectangle(20, 40, 219, 139), FF_THIN);
    auto* title = new PegTitle(u"WARNING");
    box->AddChild(title);
    window_->AddChild(box);
    Pump();
    // The window spans 20 to 219 and its thin frame takes one pixel a side, which leaves 21 to
    // 218.
    EXPECT_EQ(title->Rect().left, 21);
    EXPECT_EQ(title->Rect().right, 218);
    EXPECT_EQ(title->Rect().top, 41);
    EXPECT_EQ(title->Rect().Height(), TestFont::kHeight + 4);
    EXPECT_EQ(Pixel(100, title->Rect().bottom), BLACK);
}

}  // namespace
