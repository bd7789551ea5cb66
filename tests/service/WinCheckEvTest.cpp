// The valve test: each valve button shows its valve on in white on black, ALL EV switches every
// valve off and books the valve test cycle without changing a level.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../setup/SetupFixture.h"
#include "data/Globals.h"
#include "ids/ProgramIds.h"
#include "kit/PegConstants.h"
#include "kit/PegTextButton.h"
#include "service/WinCheckEv.h"

namespace {

// Opens the valve screen, clicks its buttons and compares two things that must agree: the on flag
// the screen holds for each valve and the colours of that valve's button. Valve index and button
// id differ by VALVE_FIRST_ID, so EV 1 is index 0 with id 2 and EV 3 is index 2 with id 4; ALL EV
// has id 13. A click on a valve button flips the flag and swaps the normal colours, while ALL EV
// only ever clears. The state belongs to one screen, so tests that open another destroy the first
// and pump the queue before they do.
class WinCheckEvTest : public SetupFixture {
protected:
    PegTextButton* Button(WinCheckEv* screen, uint16_t id) {
        // Gives null when the id is missing or belongs to something other than a text button.
        return dynamic_cast<PegTextButton*>(screen->FindChild(id, true));
    }
    static bool DrawnOn(const PegTextButton* button) {
        // Both roles must match, so a button with only one of its two colours changed does not
        // count as drawn on.
        return button->RoleColor(PCI_NORMAL) == BLACK && button->RoleColor(PCI_NTEXT) == WHITE;
    }
};

TEST_F(WinCheckEvTest, ButtonsStandInBuildOrderAtTheirPlaces) {
    auto* screen = Open<WinCheckEv>();
    EXPECT_EQ(Current(), WID_CHECK_VALVES);
    struct Row {
        uint16_t id;
        const char16_t* text;
        PegRectangle rect;
    };
    // The rows follow the build order and not the valve numbers: ALL EV comes first and EV 1 last.
    // EV 5 and EV 6 start at 94, one pixel above EV 4 at 95, and the comparison is exact.
    const Row rows[] = {
        {13, u"ALL EV", PegRectangle(40, 210, 199, 242)}, {3, u"EV 2", PegRectangle(100, 60, 139, 79)},
        {4, u"EV 3", PegRectangle(160, 60, 199, 79)},     {5, u"EV 4", PegRectangle(40, 95, 79, 114)},
        {6, u"EV 5", PegRectangle(100, 94, 139, 113)},    {7, u"EV 6", PegRectangle(160, 94, 199, 113)},
        {8, u"EV 7", PegRectangle(40, 130, 79, 149)},     {9, u"EV 8", PegRectangle(100, 130, 139, 149)},
        {10, u"EV 9", PegRectangle(160, 130, 199, 149)},  {11, u"EV 10", PegRectangle(40, 165, 79, 184)},
        {12, u"EV 11", PegRectangle(100, 165, 139, 184)}, {2, u"EV 1", PegRectangle(40, 60, 79, 79)},
    };
    std::vector<uint16_t> order;
    // Only direct children that are text buttons are collected, so titles or frames do not disturb
    // the order, but one more text button would.
    for (PegThing* child : screen->Children())
        if (dynamic_cast<PegTextButton*>(child)) order.push_back(child->Id());
    // Children may be listed front first; the build order holds either way round.
    std::vector<uint16_t> expected;
    for (const Row& row : rows) expected.push_back(row.id);
    std::vector<uint16_t> reversed(expected.rbegin(), expected.rend());
    EXPECT_TRUE(order == expected || order == reversed);
    for (const Row& row : rows) {
        PegTextButton* button = Button(screen, row.id);
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(button, nullptr) << row.id;
        EXPECT_EQ(std::u16string(button->Text()), row.text) << row.id;
        EXPECT_EQ(button->Rect(), row.rect) << row.id;
        EXPECT_EQ(button->RoleColor(PCI_NORMAL), WHITE) << row.id;
        EXPECT_EQ(button->RoleColor(PCI_SELECTED), BLACK) << row.id;
        EXPECT_EQ(button->RoleColor(PCI_STEXT), WHITE) << row.id;
    }
    for (uint8_t index = 0; index < VALVE_COUNT; ++index) {
        EXPECT_EQ(screen->Valve(index).on, 0u);
        // Each valve record must point at the button with its own id; a shifted link would switch
        // one valve and colour another.
        EXPECT_EQ(screen->Valve(index).button, Button(screen, static_cast<uint16_t>(VALVE_FIRST_ID + index)));
    }
}

TEST_F(WinCheckEvTest, AValveButtonSwitchesItsValveAndItsColours) {
    auto* screen = Open<WinCheckEv>();
    PegTextButton* ev3 = Button(screen, 4);
    ClickNow(ev3);
    EXPECT_EQ(screen->Valve(2).on, 1u);
    EXPECT_TRUE(DrawnOn(ev3));
    ClickNow(ev3);
    EXPECT_EQ(screen->Valve(2).on, 0u);
    EXPECT_EQ(ev3->RoleColor(PCI_NORMAL), WHITE);
    EXPECT_EQ(ev3->RoleColor(PCI_NTEXT), BLACK);
    // The selected colours stay as built.
    EXPECT_EQ(ev3->RoleColor(PCI_SELECTED), BLACK);
}

TEST_F(WinCheckEvTest, AllEvSwitchesOffOnlyTheValvesOnAndChangesNoLevel) {
    // With every valve off the booking still runs; with EV 2 and EV 5 on, only those two change.
    for (bool someOn : {false, true}) {
        SCOPED_TRACE(someOn);
        auto* screen = Open<WinCheckEv>();
        if (someOn) {
            // Ids 3 and 6 are EV 2 and EV 5, which are valve indexes 1 and 4.
            ClickNow(Button(screen, 3));
            ClickNow(Button(screen, 6));
        }
        std::array<float, REAGENT_COUNT> before{};
        // The levels are taken after the valve clicks and just before ALL EV, so the comparison
        // covers that one click.
        std::copy(std::begin(ReagentLevels), std::end(ReagentLevels), before.begin());
        ClickNow(screen->AllButton());
        for (uint8_t index = 0; index < VALVE_COUNT; ++index) {
            EXPECT_EQ(screen->Valve(index).on, 0u) << int(index);
            EXPECT_FALSE(DrawnOn(screen->Valve(index).button)) << int(index);
        }
        // ALL EV is no valve and keeps its built colours after the click, where a valve button
        // would have turned black.
        EXPECT_EQ(screen->AllButton()->RoleColor(PCI_NORMAL), WHITE);
        EXPECT_EQ(screen->AllButton()->RoleColor(PCI_SELECTED), BLACK);
        for (std::size_t r = 0; r < REAGENT_COUNT; ++r) EXPECT_FLOAT_EQ(ReagentLevels[r], before[r]) << r;
        manager_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(WinCheckEvTest, ANewValveTestStartsWithEveryValveOff) {
    auto* screen = Open<WinCheckEv>();
    // Indexes 0 and 10 are EV 1 and EV 11, the two ends of the valve list. They are switched by
    // direct calls, without a click.
    screen->ToggleValve(0);
    screen->ToggleValve(10);
    manager_->DestroyThing(screen);
    Pump();
    auto* again = Open<WinCheckEv>();
    for (uint8_t index = 0; index < VALVE_COUNT; ++index) EXPECT_EQ(again->Valve(index).on, 0u);
    EXPECT_FALSE(DrawnOn(again->Valve(0).button));
}

}  // namespace
