/*
 * Drives a whole Editor form with touches and keys and checks what it stores, asks and reports.
 * Open builds the form from TestTable over record_; a test then edits fields and takes the OK,
 * cancel, combo or leave path, which decides whether the record is written and the screen closed.
 * Answers are queued before the action that raises a box, because the box runs inside that
 * action's pump. Two message logs show what reached the navigation bar and the parent screen, and
 * they can still be read after the form is gone.
 */
#include "forms/Editor.h"

#include "forms/EditField.h"
#include "kit/PegComboBox.h"
#include "kit/PegEditField.h"
#include "tests/forms/FormFixture.h"

namespace {

struct TestRecord {
    uint16_t count;
    float level;
    // Ten characters, as in the row's 10s format, and the terminator.
    char16_t name[11];
    uint8_t choice;
};

// The record stores the position in this list, not the message id, so a choice of 2 means OK.
const int16_t ChoiceIds[] = {182, 128, 130, LIST_END};  // YES, NO, OK

// For the numeric rows, min and max are the limits quoted in the input error, and the label text
// gives the field its name there.
FieldDescriptor TestTable[] = {
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, TestRecord, count), .x = 12, .y = 3, .labelWidth = 10, .labelText = 186,
     .format = "5d", .valueStyle = STYLE_FOCUSABLE, .min = 0, .max = 1000},
    {FIELD_BIND(FIELD_EDIT, VALUE_FLOAT, TestRecord, level), .x = 12, .y = 6, .labelWidth = 10, .labelText = 700,
     .format = "6.2f", .valueStyle = STYLE_FOCUSABLE, .min = 0, .max = 100},
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, TestRecord, name), .x = 12, .y = 9, .labelWidth = 10, .labelText = 659,
     .format = "10s", .valueStyle = STYLE_FOCUSABLE},
    {FIELD_BIND(FIELD_COMBO, VALUE_NONE, TestRecord, choice), .x = 12, .y = 12, .labelWidth = 10, .labelText = 769,
     .format = "8s", .min = 10, .max = 10, .list = {.messageIds = ChoiceIds}},
    {.kind = FIELD_BUTTON, .dataType = VALUE_OK, .x = 2, .y = 35, .labelText = 130, .min = 8, .max = 2},
    {.kind = FIELD_BUTTON, .dataType = VALUE_CANCEL, .x = 14, .y = 35, .labelText = 97, .min = 8, .max = 2},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 26,
     .y = 35,
     .labelText = 165,
     .min = 8,
     .max = 2,
     .command = MSG_SEND},
    FIELD_TERMINATOR(1, 1, 40, 39, COLORS_NORMAL),
};

// Field ids count the rows of TestTable from 1, so a row added or moved there shifts these
// constants. The row index of a field is its id minus 1.
constexpr uint16_t COUNT_FIELD = 1;
constexpr uint16_t LEVEL_FIELD = 2;
constexpr uint16_t NAME_FIELD = 3;
constexpr uint16_t CHOICE_FIELD = 4;
constexpr uint16_t SEND_FIELD = 7;

class EditorTest : public FormFixture {
protected:
    EditorTest() {
        // The level shows as 12.35 under 6.2f, so reading the text back would alter the stored
        // 12.3456. Several tests use this to detect a needless write.
        record_ = TestRecord{250, 12.3456f, u"ALICE", 0};
        // TestTable outlives the fixture, and the combo tests set this flag, so it is cleared
        // before each test.
        TestTable[CHOICE_FIELD - 1].flags = 0;
    }
    // With notify at 1 the form tells the navigation bar when it opens and closes; with 0 it sends
    // no such notices. Once the form has closed, form_ must not be used, so the tests then look at
    // ScreenOpen, the logs and the record.
    Editor* Open(int32_t notify) {
        form_ = new Editor(nullptr, TestTable, &record_, notify);
        window_->AddChild(form_);
        Pump();
        return form_;
    }
    // The cast holds for the three edit rows; the combo row has to be fetched as a PegComboBox.
    PegEditField* Entry(uint16_t id) const { return static_cast<PegEditField*>(form_->FieldWidget(id)); }
    // Replaces a field's entry the way the user does: touch it, type, press Enter.
    void Retype(uint16_t id, const std::u16string& text) {
        ClickNow(Entry(id));
        TypeNow(text);
        TypeNow(u"\r");
    }
    // The OK and cancel rows are found under BUTTON_VALID and BUTTON_ESC, while the command button
    // is found under its field id, 7.
    void Press(uint16_t controlId) { ClickNow(form_->FindChild(controlId, true)); }
    // Asks the manager by id, because window_ would point to a deleted window after a close.
    bool ScreenOpen() const { return manager_->FindWindowById(WID_ANALYSE) != nullptr; }

    TestRecord record_{};
    Editor* form_ = nullptr;
};

TEST_F(EditorTest, BuildsOneWidgetPerRowNumberedByPosition) {
    Open(0);
    EXPECT_EQ(form_->Rect(), PegRectangle(2, 2, 238, 310));
    EXPECT_EQ(form_->Id(), WID_EDITOR);
    EXPECT_EQ(form_->LastFieldId(), 7);
    EXPECT_EQ(Entry(COUNT_FIELD)->TextString(), u"  250");
    EXPECT_EQ(Entry(LEVEL_FIELD)->TextString(), u" 12.35");
    EXPECT_NE(form_->FindChild(BUTTON_VALID, true), nullptr);
    EXPECT_NE(form_->FindChild(BUTTON_ESC, true), nullptr);
    EXPECT_EQ(form_->FieldChanged(0), 0u);
    // FieldChanged takes a row index from 0, unlike the field ids. An index of -1 lies before the
    // first row and must give 0.
    EXPECT_EQ(form_->FieldChanged(-1), 0u);
    // Without navigation notices the bar keeps its buttons.
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 0);
}

TEST_F(EditorTest, OkUnchangedClosesWithoutQuestionOrWrite) {
    Open(1);
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 1);
    Press(BUTTON_VALID);
    // The rounded text of the level must not count as a change, or the question would appear here.
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(screenLog_.closes, 1);
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(record_.level, 12.3456f);
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_CLOSED), 1);
}

TEST_F(EditorTest, OkWithChangeAnsweredYesStoresOnlyTheChangedFields) {
    Open(0);
    Retype(COUNT_FIELD, u"500");
    Answer(YES_BUTTON);
    Press(BUTTON_VALID);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"WARNING");
    EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
    EXPECT_EQ(record_.count, 500);
    // The untouched float shows a rounded text; storing must not write that back.
    EXPECT_EQ(record_.level, 12.3456f);
    EXPECT_EQ(screenLog_.closes, 1);
}

TEST_F(EditorTest, OkWithChangeAnsweredNoKeepsVariablesAndEntries) {
    Open(0);
    Retype(NAME_FIELD, u"BOB");
    Answer(NO_BUTTON);
    Press(BUTTON_VALID);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(std::u16string(record_.name), u"ALICE");
    EXPECT_EQ(Entry(NAME_FIELD)->TextString(), u"BOB");
    EXPECT_TRUE(ScreenOpen());
    // Modified tells of stored changes, not typed ones: it is 0 although BOB still stands in the
    // entry.
    EXPECT_EQ(form_->Modified(), 0u);
}

TEST_F(EditorTest, CancelAsksAndClosesWithoutStoring) {
    Open(0);
    Retype(COUNT_FIELD, u"7");
    // Yes agrees to drop the edit here, so the 7 is lost and the record keeps 250.
    Answer(YES_BUTTON);
    Press(BUTTON_ESC);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO CANCEL MODIFICATIONS ?");
    EXPECT_EQ(record_.count, 250);
    EXPECT_FALSE(ScreenOpen());
}

TEST_F(EditorTest, CancelUnchangedClosesAtOnce) {
    Open(0);
    Press(BUTTON_ESC);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_FALSE(ScreenOpen());
}

// One leave request: whether a field is edited first, how the question is answered, and which
// messages the navigation bar must then get, in order.
struct LeaveCase {
    const char* name;
    bool change;
    uint16_t answer;  // 0: no question expected
    std::vector<uint32_t> navigation;
};

class EditorLeaveTest : public EditorTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EditorLeaveTest, LeaveRequest) {
    const LeaveCase& c = GetParam();
    Open(1);
    if (c.change) Retype(COUNT_FIELD, u"9");
    if (c.answer) Answer(c.answer);
    // Drops the notice sent when the form opened, so that the log holds only what the leave
    // request causes.
    navigationLog_.received.clear();
    PegMessageRecord leave(MSG_LEAVE, form_);
    // The form must hand this signal back in data[0] of its closing notice.
    leave.data[0] = SIG_NAV_MENU;
    queue_->Post(leave);
    Pump();
    EXPECT_EQ(boxes_.size(), c.answer ? 1u : 0u);
    if (c.answer) {
        EXPECT_EQ(boxes_[0].text, u"EXIT WITHOUT SAVING MODIFICATIONS ?");
    }
    EXPECT_EQ(navigationLog_.Types(), c.navigation);
    // After a No the last message is MSG_FORM_OPENED, which has no signal to compare.
    if (!navigationLog_.received.empty() && navigationLog_.received.back().type == MSG_FORM_CLOSED) {
        EXPECT_EQ(navigationLog_.received.back().data[0], SIG_NAV_MENU);
    }
    EXPECT_EQ(record_.count, 250);
}

// Asking the question adds a MSG_FORM_OPENED; a Yes then adds MSG_FORM_CLOSED, while a No leaves
// the form open. The name becomes part of the test name, so it must be unique and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorLeaveTest,
    ::testing::Values(LeaveCase{"Unchanged", false, 0, {MSG_FORM_CLOSED}},
                      LeaveCase{"ChangedYes", true, YES_BUTTON, {MSG_FORM_OPENED, MSG_FORM_CLOSED}},
                      LeaveCase{"ChangedNo", true, NO_BUTTON, {MSG_FORM_OPENED}}),
    [](const ::testing::TestParamInfo<LeaveCase>& param) { return std::string(param.param.name); });

TEST_F(EditorTest, QuestionOfAFormWithoutNoticesLendsNothing) {
    Open(0);
    Retype(COUNT_FIELD, u"9");
    Answer(NO_BUTTON);
    Press(BUTTON_VALID);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 0);
}

TEST_F(EditorTest, InvalidEntryIsRefusedAtOkAndThePreviousValueShown) {
    Open(0);
    Retype(COUNT_FIELD, u"2000");
    Answer(OK_BUTTON);
    Press(BUTTON_VALID);
    // One box only: the entry is checked before the save question, which a wrong value never
    // reaches.
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[0].text, u"INPUT PARAMETER COUNT IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 1000.00.");
    EXPECT_EQ(Entry(COUNT_FIELD)->TextString(), u"  250");
    EXPECT_EQ(record_.count, 250);
    EXPECT_TRUE(ScreenOpen());
}

TEST_F(EditorTest, EditedFieldIsReportedWhenAnotherEntryTakesTheFocus) {
    Open(0);
    Retype(LEVEL_FIELD, u"150");
    // Enter does not check the entry. It stays pending until another entry takes the focus, and
    // only then does the box appear.
    EXPECT_TRUE(form_->HasPendingField());
    EXPECT_TRUE(boxes_.empty());
    Answer(OK_BUTTON);
    ClickNow(Entry(NAME_FIELD));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"INPUT PARAMETER LEVEL IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 100.00.");
    EXPECT_FALSE(form_->HasPendingField());
    EXPECT_EQ(Entry(LEVEL_FIELD)->TextString(), u" 12.35");
    // The touch was on the name, but the focus returns to the refused entry.
    EXPECT_EQ(manager_->Focus(), Entry(LEVEL_FIELD));
}

TEST_F(EditorTest, CommandButtonPostsItsCommandToTheParent) {
    Open(0);
    Press(SEND_FIELD);
    EXPECT_EQ(screenLog_.Count(MSG_SEND), 1);
}

TEST_F(EditorTest, NotifyingComboWritesItsOwnChoiceAndTellsTheParent) {
    // Set before Open, because the form is built from the table there.
    TestTable[CHOICE_FIELD - 1].flags = FLAG_COMBO_NOTIFY;
    Open(0);
    auto* combo = static_cast<PegComboBox*>(form_->FieldWidget(CHOICE_FIELD));
    ClickNow(combo);
    ASSERT_TRUE(combo->IsOpen());
    ClickNow(combo->ItemAt(2));
    // The combo's own choice is stored without a question; the next test shows that a change in
    // another field brings one.
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(record_.choice, 2);
    ASSERT_EQ(screenLog_.Count(MSG_COMBO_CHANGED), 1);
    // The message carries the new position as param and the combo as source.
    EXPECT_EQ(screenLog_.received.back().param, 2);
    EXPECT_EQ(screenLog_.received.back().source, combo);
}

TEST_F(EditorTest, NotifyingComboWithAnotherChangeAsksAndStaysOpen) {
    TestTable[CHOICE_FIELD - 1].flags = FLAG_COMBO_NOTIFY;
    Open(0);
    Retype(COUNT_FIELD, u"600");
    auto* combo = static_cast<PegComboBox*>(form_->FieldWidget(CHOICE_FIELD));
    ClickNow(combo);
    // Queued after the touch that opens the list, so that it is there for the pick. A step that
    // runs while no box is open answers nothing.
    Answer(YES_BUTTON);
    ClickNow(combo->ItemAt(1));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DO YOU WANT TO SAVE MODIFICATIONS ?");
    EXPECT_EQ(record_.count, 600);
    EXPECT_EQ(record_.choice, 1);
    EXPECT_EQ(form_->Modified(), 1u);
    EXPECT_EQ(form_->FieldChanged(COUNT_FIELD - 1), 1u);
    EXPECT_EQ(form_->FieldChanged(LEVEL_FIELD - 1), 0u);
    // The untouched float shows a rounded text; storing must not write that back.
    EXPECT_EQ(record_.level, 12.3456f);
    EXPECT_TRUE(ScreenOpen());
}

TEST_F(EditorTest, CloseUnderTheNavigationBarDestroysOnlyTheForm) {
    form_ = new Editor(nullptr, TestTable, &record_, 0);
    // The form hangs directly under the bar instead of window_. Closing it must remove the form
    // alone, whereas in the tests above the parent screen closes too.
    navigation_->AddChild(form_);
    Pump();
    form_->Close();
    Pump();
    EXPECT_EQ(navigation_->FindChild(WID_EDITOR, false), nullptr);
    EXPECT_EQ(navigationLog_.closes, 0);
}

}  // namespace
