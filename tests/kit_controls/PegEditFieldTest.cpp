/*
 * Checks a one-line edit field: what focus, keys and touches do to its text and caret, when it
 * reports an edit, and how its buffer behaves. MakeField leaves the field without focus and the
 * window's record empty, so each test gives the focus itself and counts only what follows. Gaining
 * the focus marks the whole text, and the first key decides whether that text is replaced or
 * edited at a caret. The window's record keeps growing within a test, so later counts include
 * earlier reports.
 */
#include "kit/PegEditField.h"

#include <string>

#include "kit/PegKeys.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

class PegEditFieldTest : public ControlFixture {
protected:
    PegEditField* MakeField(const char16_t* text, int maxLength = 8) {
        auto* field = new PegEditField(PegRectangle(10, 10, 100, 23), text, 3, AF_TAB_STOP | FF_THIN, maxLength);
        field->SetSignals(0x0402);
        window_->AddChild(field);
        // Added to the focused window the field takes the focus; the tests start without it.
        Unfocus();
        // Adding the field and taking its focus away can leave messages here; kept, they would
        // spoil the counts of the tests.
        window_->received.clear();
        return field;
    }
    std::u16string TextOf(const PegEditField* field) const { return field->TextString(); }
};

TEST_F(PegEditFieldTest, TakingTheFocusMarksTheWholeTextForReplacement) {
    PegEditField* field = MakeField(u"ABCD");
    manager_.FocusThing(field);
    EXPECT_TRUE(field->IsMarked());
    EXPECT_TRUE(field->IsReplaceAll());
    EXPECT_EQ(field->SelectionStart(), 0);
    EXPECT_EQ(field->SelectionEnd(), 4);
    EXPECT_FALSE(field->CaretMode());
    EXPECT_EQ(Signals(PS_FOCUS).size(), 1u);

    Type(u"X");
    EXPECT_EQ(TextOf(field), u"X");
    EXPECT_FALSE(field->IsReplaceAll());
    EXPECT_TRUE(field->CaretMode());
    EXPECT_EQ(field->CaretIndex(), 1);
    EXPECT_TRUE(field->IsModified());
}

TEST_F(PegEditFieldTest, EditingKeysAtTheCaret) {
    struct Case {
        const char16_t* start;
        std::vector<int32_t> keys;
        const char16_t* result;
        int caret;
    };
    // Each case starts with the whole text marked. Backspace, Delete or a character then acts on
    // all of it, while Home and End drop the mark first. Home, Right, Right puts the caret at 2,
    // so Backspace removes B and leaves it at 1. A text of eight characters is at the default
    // limit: a ninth at the end is refused, but typed over the mark it fits.
    const Case cases[] = {
        {u"ABCD", {PK_END, PK_BACKSPACE}, u"ABC", 3},
        {u"ABCD", {PK_HOME, PK_RIGHT, PK_RIGHT, PK_BACKSPACE}, u"ACD", 1},
        {u"ABCD", {PK_HOME, PK_DELETE}, u"BCD", 0},
        {u"ABCD", {PK_END, PK_DELETE}, u"ABCD", 4},
        {u"ABCD", {PK_HOME, PK_BACKSPACE}, u"ABCD", 0},
        {u"ABCD", {PK_END, PK_LEFT, u'Z'}, u"ABCZD", 4},
        {u"ABCD", {PK_BACKSPACE}, u"", 0},
        {u"ABCD", {PK_DELETE}, u"", 0},
        {u"ABCD", {PK_HOME, PK_F1, PK_INSERT}, u"ABCD", 0},
        {u"", {u'A', u'B'}, u"AB", 2},
        {u"ABCDEFGH", {PK_END, u'I'}, u"ABCDEFGH", 8},
        {u"ABCDEFGH", {u'I'}, u"I", 1},
    };
    for (const Case& c : cases) {
        PegEditField* field = MakeField(c.start);
        manager_.FocusThing(field);
        for (int32_t key : c.keys) Key(key);
        EXPECT_EQ(TextOf(field), std::u16string(c.result)) << "start " << std::string(c.start, c.start + 0);
        EXPECT_EQ(field->CaretIndex(), c.caret);
        EXPECT_EQ(std::u16string(field->TextBuffer()), TextOf(field));
        // The next case puts a field with the same id and rectangle in this window, so the old one
        // has to go first.
        window_->DestroyThing(field);
        Pump();
    }
}

TEST_F(PegEditFieldTest, EnterReportsTheEditOnceAndGoesOnToTheParent) {
    PegEditField* field = MakeField(u"12");
    manager_.FocusThing(field);
    Type(u"5");
    Key(PK_CR);
    ASSERT_EQ(Signals(PS_TEXT_EDIT).size(), 1u);
    EXPECT_EQ(Signals(PS_TEXT_EDIT)[0].type, SignalType(3, PS_TEXT_EDIT));
    ASSERT_FALSE(window_->received.empty());
    // The key is the last message received, so the edit report reached the window before the Enter
    // did.
    EXPECT_EQ(window_->received.back().type, PM_KEY);
    EXPECT_EQ(window_->received.back().param, PK_CR);
    // Losing the focus after the Enter reports nothing more.
    Unfocus();
    EXPECT_EQ(Signals(PS_TEXT_EDIT).size(), 1u);
}

TEST_F(PegEditFieldTest, LosingTheFocusAfterAChangeReportsTheEdit) {
    PegEditField* field = MakeField(u"");
    manager_.FocusThing(field);
    Type(u"AB");
    Unfocus();
    EXPECT_EQ(Signals(PS_TEXT_EDIT).size(), 1u);
    // Focus gained and lost without a change adds no report, so the running count stays at 1.
    manager_.FocusThing(field);
    Unfocus();
    EXPECT_EQ(Signals(PS_TEXT_EDIT).size(), 1u);
}

TEST_F(PegEditFieldTest, TheTextBufferStaysInPlaceAndTakesOutsideWrites) {
    PegEditField* field = MakeField(u"AB", 6);
    char16_t* buffer = field->TextBuffer();
    // The field was made for 6 characters, so the text is cut after "A LONG" and the buffer need
    // not move; code that holds its address can keep using it.
    field->SetText(u"A LONGER TEXT");
    EXPECT_EQ(field->TextBuffer(), buffer);
    EXPECT_EQ(TextOf(field), u"A LONG");
    field->SetText(nullptr);
    EXPECT_EQ(field->TextBuffer(), buffer);
    EXPECT_EQ(buffer[0], u'\0');
    // A writer that fills the buffer directly is seen at the next edit.
    buffer[0] = u'Q';
    buffer[1] = u'\0';
    manager_.FocusThing(field);
    EXPECT_EQ(TextOf(field), u"Q");
}

TEST_F(PegEditFieldTest, ATouchGivesTheFocusAndASecondPlacesTheCaret) {
    PegEditField* field = MakeField(u"ABCD");
    Click(20, 15);
    EXPECT_TRUE(field->HasFocus());
    EXPECT_TRUE(field->IsReplaceAll());
    // Glyphs are 4 pixels wide from one pixel inside the frame: x = 20 is in the third glyph.
    Click(field->ClientRect().left + 1 + 9, 15);
    EXPECT_FALSE(field->IsReplaceAll());
    // The touch is 9 pixels into the text, and 9 / 4 = 2, so the caret lands before C.
    EXPECT_EQ(field->CaretIndex(), 2);
}

TEST_F(PegEditFieldTest, TheTextIsDrawnInTheField) {
    MakeField(u"AB");
    // The first glyph is a black block one pixel inside the thin frame.
    EXPECT_EQ(Pixel(12, 14), BLACK);
    // The glyph covers x = 12 to 14; 15 is its blank column, and 50 lies well past the second
    // glyph.
    EXPECT_EQ(Pixel(15, 14), WHITE);
    EXPECT_EQ(Pixel(50, 14), WHITE);
}

}  // namespace
