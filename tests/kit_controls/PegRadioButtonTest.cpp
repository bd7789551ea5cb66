/*
 * Checks that radio buttons in one window exclude each other by touch, and when PS_CLICKED is
 * sent.
 */
#include "kit/PegRadioButton.h"

#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegRadioButtonTest = ControlFixture;

TEST_F(PegRadioButtonTest, SelectingOneClearsItsNeighbours) {
    auto* first = new PegRadioButton(10, 10, u"ONE", 1);
    auto* second = new PegRadioButton(10, 30, u"TWO", 2);
    window_->AddChild(first);
    window_->AddChild(second);
    first->SetSelected(true);
    Pump();
    // SetSelected sends no PS_CLICKED, so the one signal counted further down comes from the touch
    // on the second button.
    EXPECT_TRUE(Signals(PS_CLICKED).empty());

    Click(12, 33);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_FALSE(first->IsSelected());
    ASSERT_EQ(Signals(PS_CLICKED).size(), 1u);
    EXPECT_EQ(Signals(PS_CLICKED)[0].type, SignalType(2, PS_CLICKED));
    // Touching the selected one again changes nothing.
    Click(12, 33);
    EXPECT_EQ(Signals(PS_CLICKED).size(), 1u);

    second->SetText(u"LONGER CAPTION");
    EXPECT_EQ(second->TextString(), u"LONGER CAPTION");
}

}  // namespace
