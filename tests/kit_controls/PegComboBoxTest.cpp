/*
 * Drives a combo box through simulated clicks and direct calls, checking its closed and open
 * shape, its selection and the signal it sends. MakeCombo puts a closed combo into the fixture's
 * window and pumps, so the rectangles are settled before a test reads them. A click on the field
 * opens the list. Entries have no area to aim at before that, so the tests open the combo first
 * and take the click point from ItemAt. A new choice by touch arrives as PS_COMBO_SELECT, while
 * SelectIndex changes the selection silently.
 */
#include "kit/PegComboBox.h"

#include "kit/PegPrompt.h"
#include "kit/PegScrollBar.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

class PegComboBoxTest : public ControlFixture {
protected:
    // Entries of the test font are 7 pixels high: open 40 pixels tall, the combo shows an
    // 11-pixel field and four entries.
    PegComboBox* MakeCombo(int entries = 5) {
        auto* combo = new PegComboBox(PegRectangle(20, 20, 119, 59), 2);
        const char16_t* texts[] = {u"ALPHA", u"BRAVO", u"CHARLIE", u"DELTA", u"ECHO", u"FOXTROT"};
        // The table holds six texts, so entries must lie between 0 and 6. AddChildLast keeps the
        // table's order, which ties index i to id 900 + i.
        for (int i = 0; i < entries; ++i) {
            combo->AddChildLast(new PegPrompt(0, 0, texts[i], static_cast<uint16_t>(900 + i), 0xa041));
        }
        combo->SetListScrollMode(1);
        window_->AddChild(combo);
        Pump();
        return combo;
    }
};

TEST_F(PegComboBoxTest, ClosedItIsOneFieldHighAndShowsNoEntry) {
    PegComboBox* combo = MakeCombo();
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(combo->Rect().Height(), combo->FieldHeight());
    EXPECT_LT(combo->Rect().Height(), combo->OpenRect().Height());
    EXPECT_EQ(combo->SelectedIndex(), -1);
    // A closed combo keeps its entries as children and only empties their rectangles, so the
    // rectangle, not the parent, tells whether an entry shows.
    EXPECT_TRUE(combo->ItemAt(0)->Rect().IsEmpty());
    EXPECT_EQ(combo->ItemAt(0)->Parent(), combo);
    EXPECT_EQ(combo->ItemAt(5), nullptr);
    EXPECT_EQ(combo->ItemAt(-1), nullptr);
}

TEST_F(PegComboBoxTest, OpensSelectsAndReportsTheItemId) {
    PegComboBox* combo = MakeCombo();
    Click(30, 22);
    ASSERT_TRUE(combo->IsOpen());
    EXPECT_EQ(combo->Rect(), combo->OpenRect());
    EXPECT_EQ(combo->VisibleItemCount(), 4);
    PegThing* second = combo->ItemAt(1);
    ASSERT_FALSE(second->Rect().IsEmpty());
    Click(second->Rect().left + 2, second->Rect().top + 2);

    EXPECT_FALSE(combo->IsOpen());
    EXPECT_EQ(combo->SelectedIndex(), 1);
    const auto signals = Signals(PS_COMBO_SELECT);
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(signals[0].type, SignalType(2, PS_COMBO_SELECT));
    EXPECT_EQ(signals[0].source, combo);
    // The signal carries the entry's id, not its index: entry 1 was made with 900 + 1.
    EXPECT_EQ(signals[0].param, 901);
}

TEST_F(PegComboBoxTest, MovedWithItsWindowItOpensUnderItsField) {
    PegComboBox* combo = MakeCombo();
    window_->ShiftBy(30, 20);
    // The open rectangle must move even while the combo is closed, or the list would drop at the
    // old place: 20 + 30 = 50 and 20 + 20 = 40.
    EXPECT_EQ(combo->OpenRect(), PegRectangle(50, 40, 149, 79));
    Click(60, 42);
    ASSERT_TRUE(combo->IsOpen());
    EXPECT_EQ(combo->Rect(), combo->OpenRect());
    PegThing* third = combo->ItemAt(2);
    ASSERT_FALSE(third->Rect().IsEmpty());
    EXPECT_GE(third->Rect().left, 50);
    Click(third->Rect().left + 2, third->Rect().top + 2);
    EXPECT_EQ(combo->SelectedIndex(), 2);
}

TEST_F(PegComboBoxTest, OpenListTakesTouchesPastItsWindow) {
    // A form one field high holds the combo; the open list hangs below the form.
    auto* form = new RecordingWindow(PegRectangle(10, 10, 129, 34));
    window_->AddChild(form);
    auto* combo = new PegComboBox(PegRectangle(20, 20, 119, 79), 2);
    for (uint16_t i = 0; i < 4; ++i)
        combo->AddChildLast(new PegPrompt(0, 0, u"ENTRY", static_cast<uint16_t>(900 + i), 0xa041));
    form->AddChild(combo);
    Pump();
    Click(30, 22);
    ASSERT_TRUE(combo->IsOpen());
    PegThing* last = combo->ItemAt(3);
    // The form ends at y = 34 and this entry starts lower, so the click below lands outside the
    // combo's parent and must still reach the entry.
    ASSERT_GT(last->Rect().top, form->Rect().bottom);
    Click(last->Rect().left + 2, last->Rect().top + 2);
    EXPECT_EQ(combo->SelectedIndex(), 3);
    EXPECT_FALSE(combo->IsOpen());
}

TEST_F(PegComboBoxTest, ChoosingTheSameEntryAgainReportsNothing) {
    PegComboBox* combo = MakeCombo();
    combo->SelectIndex(0);
    Click(30, 22);
    PegThing* first = combo->ItemAt(0);
    Click(first->Rect().left + 2, first->Rect().top + 2);
    EXPECT_FALSE(combo->IsOpen());
    EXPECT_TRUE(Signals(PS_COMBO_SELECT).empty());
}

TEST_F(PegComboBoxTest, SelectIndexAcceptsNoneAndIgnoresOutOfRange) {
    PegComboBox* combo = MakeCombo();
    combo->SelectIndex(3);
    EXPECT_EQ(combo->SelectedIndex(), 3);
    // Five entries allow 0 to 4, so 7 leaves the 3 in place, whereas -1 clears the selection.
    combo->SelectIndex(7);
    EXPECT_EQ(combo->SelectedIndex(), 3);
    combo->SelectIndex(-1);
    EXPECT_EQ(combo->SelectedIndex(), -1);
    EXPECT_TRUE(Signals(PS_COMBO_SELECT).empty());
}

TEST_F(PegComboBoxTest, TheScrollBarBringsLaterEntriesIntoView) {
    PegComboBox* combo = MakeCombo(6);
    Click(30, 22);
    auto* bar = static_cast<PegScrollBar*>(combo->FindChild(1000, false));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(combo->TopIndex(), 0);
    // The lower arrow of the bar steps one entry on; the combo stays open.
    Click(bar->Rect().left + 2, bar->Rect().bottom - 2);
    EXPECT_EQ(combo->TopIndex(), 1);
    EXPECT_TRUE(combo->IsOpen());
    // Four of six entries fit, so top index 1 shows entries 1 to 4: entry 0 loses its rectangle
    // and entry 4 gains one.
    EXPECT_TRUE(combo->ItemAt(0)->Rect().IsEmpty());
    EXPECT_FALSE(combo->ItemAt(4)->Rect().IsEmpty());
}

TEST_F(PegComboBoxTest, AnEmptyComboOpensAndClosesWithoutFault) {
    PegComboBox* combo = MakeCombo(0);
    Click(30, 22);
    EXPECT_TRUE(combo->IsOpen());
    EXPECT_EQ(combo->VisibleItemCount(), 0);
    // With no entry to choose, a second click on the field is what closes the list.
    Click(30, 22);
    EXPECT_FALSE(combo->IsOpen());
}

}  // namespace
