/*
 * Checks a multi-line edit box's text after direct calls and typed keys, and its report on losing
 * the focus.
 */
#include "kit/PegEditBox.h"

#include "kit/PegKeys.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

using PegEditBoxTest = ControlFixture;

TEST_F(PegEditBoxTest, InsertCharThenAppendTextAddsALine) {
    auto* box = new PegEditBox(PegRectangle(10, 10, 149, 80), 5);
    window_->AddChild(box);
    box->AppendText(u"FIRST");
    // Character 13 is the carriage return that separates lines.
    box->InsertChar(13);
    box->AppendText(u"SECOND");
    EXPECT_EQ(box->TextString(), u"FIRST\rSECOND");
    EXPECT_EQ(box->LineCount(), 2);
    Pump();
}

TEST_F(PegEditBoxTest, TypingEditsAndLosingTheFocusReports) {
    auto* box = new PegEditBox(PegRectangle(10, 10, 149, 80), 5, FF_THIN | AF_TAB_STOP, u"AB", 3);
    window_->AddChild(box);
    manager_.FocusThing(box);
    Key(u'C');
    Key(u'D');  // the box is full
    EXPECT_EQ(box->TextString(), u"ABC");
    // From ABC, Backspace leaves AB, Home puts the caret before A, and Delete leaves B.
    Key(PK_BACKSPACE);
    Key(PK_HOME);
    Key(PK_DELETE);
    EXPECT_EQ(box->TextString(), u"B");
    Unfocus();
    EXPECT_EQ(Signals(PS_TEXT_EDIT).size(), 1u);
}

}  // namespace
