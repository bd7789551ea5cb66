// The renaming of the blood types: nineteen names with type 1 selected at every opening, the
// check that keeps blank and equal names out, the names written at close and shown at once by
// the blood-type menu.

#include "setup/WinEditType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "kit/PegComboBox.h"
#include "kit/PegPrompt.h"
#include "kit/PegRadioButton.h"
#include "setup/WinTypeParam.h"
#include "SetupFixture.h"

namespace {

// The radio button of type i has the field id i + 1; VALID and ESC have the kit's button ids.
constexpr uint16_t VALID_FIELD = BUTTON_VALID;
// Both buttons are looked up with Field() like the radio buttons, so their ids must stay clear of
// 2 to 20, the fields of types 1 to 19.
constexpr uint16_t ESC_FIELD = BUTTON_ESC;

// Clearing the whole field first keeps letters of an older, longer name from surviving behind a
// shorter one. A name of more than ten letters is cut to its first ten.
void SetName(TypeName& record, const std::u16string& name) {
    std::fill(std::begin(record.Name), std::end(record.Name), u'\0');
    std::copy_n(name.begin(), std::min<size_t>(name.size(), 10), record.Name);
}

// Keeps the menu beneath the renaming screen at hand, so that a test can compare three places: the
// texts in the radio buttons, the names in SetupData and the entries the menu displays.
class WinEditTypeTest : public SetupFixture {
protected:
    // Type 1 is field 2 and type 19 is field 20. The result is null when the field is missing or
    // is no radio button.
    static PegRadioButton* Radio(WinEditType* screen, int type) {
        return dynamic_cast<PegRadioButton*>(Field(screen, static_cast<uint16_t>(type + 1)));
    }
    // The menu beneath, then the renaming above it as RENAME TYPES opens it.
    WinEditType* OpenFromMenu() {
        // menu_ has to be set before MenuEntry() is used. The screen on top after the Pump is
        // taken as the renaming; it comes back null if another kind of screen is there.
        menu_ = Open<WinTypeParam>();
        queue_->Post(PegMessageRecord(MSG_RENAME_TYPES, menu_));
        Pump();
        return dynamic_cast<WinEditType*>(navigation_->First());
    }
    // Reads the text held by the combo's entry, not SetupData, so it shows whether the menu itself
    // was refreshed. Entry ids start at 900: type 19 is 919. A missing entry gives "?", which
    // matches no expected name.
    std::u16string MenuEntry(int type) const {
        auto* combo = menu_->Form()->FieldWidget(TYPE_PARAM_COMBO_ID);
        auto* entry = dynamic_cast<PegPrompt*>(combo->FindChild(static_cast<uint16_t>(900 + type), false));
        return entry ? entry->TextString() : u"?";
    }
    // The boxes are answered during the click, so each answer must be queued with Answer()
    // beforehand, in the order the boxes come. A test that expects the screen to close pumps
    // afterwards.
    void Valid(WinEditType* screen) { ClickNow(Field(screen, VALID_FIELD)); }

    WinTypeParam* menu_ = nullptr;
};

TEST_F(WinEditTypeTest, NineteenNamesWithoutTheStandardAndTheFirstSelectedAtEveryOpening) {
    for (int opening = 0; opening < 2; ++opening) {
        auto* screen = Open<WinEditType>();
        EXPECT_EQ(screen->Id(), WID_ADVANCED);
        int selected = 0;
        for (int type = 1; type < 20; ++type) {
            PegRadioButton* radio = Radio(screen, type);
            ASSERT_NE(radio, nullptr) << type;
            EXPECT_EQ(radio->TextString(), std::u16string(SetupData.TypeNames[type].Name)) << type;
            EXPECT_NE(radio->TextString(), u"STANDARD");
            // Counts the selected buttons: a total of 1, together with the check on type 1 below,
            // rules out a second selection left from the earlier opening.
            selected += radio->IsSelected();
        }
        EXPECT_EQ(selected, 1);
        EXPECT_TRUE(Radio(screen, 1)->IsSelected());
        EXPECT_EQ(TypeSelectionStates[1], 1u);
        // Another choice is left behind for the next opening, which selects type 1 again.
        Radio(screen, 7)->SetSelected(true);
        // The selection is left in the state array as well as in the button, because the array
        // outlives the screen and could carry type 7 into the second opening.
        TypeSelectionStates[7] = 1;
        navigation_->DestroyThing(screen);
        Pump();
    }
}

// CheckTypeNames() returns -1 when all names are good, otherwise the row at fault. For two equal
// names that is the later row: "8" given to type 3 repeats the start-up name of type 7, so 7 is
// returned, while "STANDARD" in row 3 repeats row 0 and gives 3. Case and trailing blanks count as
// differences.
TEST_F(WinEditTypeTest, TheCheckNamesTheFirstBlankOrRepeatedName) {
    struct Case {
        const char* what;
        int type;
        std::u16string name;
        int32_t row;
    } cases[] = {
        {"the start-up names", 1, u"2", -1},
        {"a name of another type", 3, u"8", 7},
        {"the standard type's name", 3, u"STANDARD", 3},
        {"the same word in small letters", 3, u"standard", -1},
        {"blanks only", 5, u"   ", 5},
        {"empty", 19, u"", 19},
        {"ten letters", 2, u"ABCDEFGHIJ", -1},
        {"a blank is a letter", 4, u"8 ", -1},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one case's name cannot collide with the next and the
        // live names stay as they were.
        TypeName names[BLOOD_TYPE_COUNT];
        std::copy_n(SetupData.TypeNames, BLOOD_TYPE_COUNT, names);
        SetName(names[c.type], c.name);
        EXPECT_EQ(CheckTypeNames(names), c.row) << c.what;
    }
    // Only the text up to the terminator counts, not an older name after it.
    TypeName names[BLOOD_TYPE_COUNT];
    std::copy_n(SetupData.TypeNames, BLOOD_TYPE_COUNT, names);
    SetName(names[2], u"AB");
    SetName(names[4], u"ABCDEF");
    // Row 4 now holds AB, a zero, then DEF. It reads as "AB", equal to row 2, so 4 is returned;
    // with X in place of the zero it reads "ABXDEF" and differs again.
    names[4].Name[2] = 0;
    EXPECT_EQ(CheckTypeNames(names), 4);
    names[4].Name[2] = u'X';
    EXPECT_EQ(CheckTypeNames(names), -1);
}

TEST_F(WinEditTypeTest, AcceptedNamesAreWrittenAtCloseAndTheMenuShowsThemAtOnce) {
    WinEditType* screen = OpenFromMenu();
    ASSERT_NE(screen, nullptr);
    // A text longer than a name keeps its first ten letters.
    Radio(screen, 1)->SetText(u"ALPHA");
    Radio(screen, 19)->SetText(u"ABCDEFGHIJKL");
    Answer(YES_BUTTON);
    Valid(screen);
    Pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
    EXPECT_EQ(Current(), WID_LABO_PARAMETER);
    EXPECT_EQ(std::u16string(SetupData.TypeNames[1].Name), u"ALPHA");
    // Read with an explicit length because ten letters leave no zero inside the name. The
    // terminator after it must still be 0, so K and L were dropped and did not spill over.
    EXPECT_EQ(std::u16string(SetupData.TypeNames[19].Name, 10), u"ABCDEFGHIJ");
    EXPECT_EQ(SetupData.TypeNames[19].Terminator, 0);
    EXPECT_EQ(std::u16string(SetupData.TypeNames[0].Name), u"STANDARD");
    // The menu was not opened again since the renaming, so these texts come from a refresh of its
    // existing combo.
    EXPECT_EQ(MenuEntry(1), u"ALPHA");
    EXPECT_EQ(MenuEntry(19), u"ABCDEFGHIJ");
}

TEST_F(WinEditTypeTest, ARefusedNameKeepsTheTextsTypedAndStoresNothingUntilCorrected) {
    WinEditType* screen = OpenFromMenu();
    Radio(screen, 1)->SetText(u"ALPHA");
    Radio(screen, 3)->SetText(u"8");
    // Two boxes are expected from one VALID: the save question first, then the error. Equal names
    // are thus found only after YES, unlike a blank name, which is refused before the question.
    Answer(YES_BUTTON);
    Answer(OK_BUTTON);
    Valid(screen);
    ASSERT_EQ(boxes_.size(), 2u);
    EXPECT_EQ(boxes_[1].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[1].text, u"PARAMETER TYPE IS NOT COHERENT");
    EXPECT_EQ(Current(), WID_ADVANCED);
    EXPECT_EQ(Radio(screen, 1)->TextString(), u"ALPHA");
    EXPECT_EQ(Radio(screen, 3)->TextString(), u"8");
    // ALPHA is a good name but is not stored either: one refused row holds back the whole set, and
    // row 3 of the working copy keeps its old "4" too.
    EXPECT_EQ(std::u16string(SetupData.TypeNames[1].Name), u"2");
    EXPECT_EQ(std::u16string(TypeNameWorkingCopy[3].Name), u"4");
    EXPECT_EQ(MenuEntry(1), u"2");

    // Corrected, VALID asks again and keeps both names.
    Radio(screen, 3)->SetText(u"BETA");
    // The first two answers are used up, so the repeated question needs its own. boxes_ is not
    // cleared, which makes this box the third.
    Answer(YES_BUTTON);
    Valid(screen);
    Pump();
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_EQ(boxes_[2].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
    EXPECT_EQ(Current(), WID_LABO_PARAMETER);
    EXPECT_EQ(std::u16string(SetupData.TypeNames[1].Name), u"ALPHA");
    EXPECT_EQ(std::u16string(SetupData.TypeNames[3].Name), u"BETA");
    EXPECT_EQ(MenuEntry(3), u"BETA");
}

TEST_F(WinEditTypeTest, ABlankNameIsRefusedBeforeTheQuestion) {
    WinEditType* screen = OpenFromMenu();
    Radio(screen, 2)->SetText(u"  ");
    // Only OK is queued, since the single box expected is the error; the save question must not
    // appear.
    Answer(OK_BUTTON);
    Valid(screen);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"INPUT PARAMETER TYPE IS WRONG.\rIT MUST BE NOT EMPTY.");
    EXPECT_EQ(Current(), WID_ADVANCED);
    EXPECT_EQ(std::u16string(SetupData.TypeNames[2].Name), u"3");
}

TEST_F(WinEditTypeTest, NothingChangedOrCancelledWritesNothing) {
    TypeName before[BLOOD_TYPE_COUNT];
    std::copy_n(SetupData.TypeNames, BLOOD_TYPE_COUNT, before);
    // VALID with nothing changed closes without a question.
    WinEditType* screen = OpenFromMenu();
    // No answer is queued because no box may come up.
    Valid(screen);
    Pump();
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(Current(), WID_LABO_PARAMETER);
    // ESC answered YES, and a leave answered YES, throw the edited names away.
    for (bool leave : {false, true}) {
        // The menu is still open from the first part, so the message goes to it directly instead
        // of opening a second one with OpenFromMenu().
        queue_->Post(PegMessageRecord(MSG_RENAME_TYPES, menu_));
        Pump();
        screen = dynamic_cast<WinEditType*>(navigation_->First());
        ASSERT_NE(screen, nullptr);
        Radio(screen, 1)->SetText(u"GAMMA");
        // YES here agrees to lose the changes, the opposite of YES after VALID.
        Answer(YES_BUTTON);
        if (leave) {
            // Leave() only brings the question; the test then removes the screen itself. ESC
            // closes the screen on its own, once the queue is pumped.
            Leave(screen);
            navigation_->DestroyThing(screen);
        } else {
            ClickNow(Field(screen, ESC_FIELD));
        }
        Pump();
        EXPECT_EQ(Current(), WID_LABO_PARAMETER) << leave;
    }
    for (size_t i = 0; i < BLOOD_TYPE_COUNT; ++i)
        EXPECT_EQ(std::u16string(SetupData.TypeNames[i].Name), std::u16string(before[i].Name)) << i;
}

}  // namespace
