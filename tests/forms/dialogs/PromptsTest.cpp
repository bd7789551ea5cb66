#include "forms/dialogs/Prompts.h"

#include "forms/Editor.h"
#include "tests/forms/FormFixture.h"

namespace {

class PromptsTest : public FormFixture {};

struct AnswerCase {
    const char* name;
    FieldDescriptor* table;
    uint16_t button;
    int32_t answer;
};

class PromptAnswerTest : public FormFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PromptAnswerTest, ButtonGivesItsAnswer) {
    const AnswerCase& c = GetParam();
    SetMessageText(u"QUESTION");
    Answer(c.button);
    EXPECT_EQ(ShowPrompt(c.table), c.answer);
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
    ASSERT_EQ(boxes_.size(), 1u);
}

FieldDescriptor DeleteAllTable[] = {
    {.kind = FIELD_BOX_TEXT, .valueAddress = MessageBuffer},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 6,
     .y = 15,
     .labelText = 182,
     .min = 4,
     .max = 2,
     .command = MSG_DELETE_ALL},
    FIELD_TERMINATOR(4, 4, 30, 15, COLORS_NORMAL),
};

INSTANTIATE_TEST_SUITE_P(
    Boxes, PromptAnswerTest,
    ::testing::Values(AnswerCase{"YesNoYes", YesNoTable, YES_BUTTON, PROMPT_YES},
                      AnswerCase{"YesNoNo", YesNoTable, NO_BUTTON, PROMPT_NO},
                      AnswerCase{"LeaveYes", LeaveQuestionTable, YES_BUTTON, PROMPT_CLOSED},
                      AnswerCase{"WarningOk", WarningOkTable, OK_BUTTON, PROMPT_CLOSED},
                      AnswerCase{"LogsFullNo", LogsFullTable, NO_BUTTON, PROMPT_CLOSED},
                      AnswerCase{"DeleteAll", DeleteAllTable, 2, MSG_DELETE_ALL},
                      AnswerCase{"SaveYes", SaveQuestionTable, YES_BUTTON, MSG_SAVE},
                      AnswerCase{"SaveNo", SaveQuestionTable, NO_BUTTON, PROMPT_CLOSED},
                      AnswerCase{"DeleteAllYes", DeleteAllQuestionTable, YES_BUTTON, MSG_DELETE_ALL},
                      AnswerCase{"DeleteAllNo", DeleteAllQuestionTable, NO_BUTTON, PROMPT_CLOSED}),
    [](const ::testing::TestParamInfo<AnswerCase>& param) { return std::string(param.param.name); });

TEST_F(PromptsTest, BoxShowsItsTitleAndTheMessageBuffer) {
    SetMessageText(u"LINE ONE\rLINE TWO");
    Answer(OK_BUTTON);
    ShowPrompt(InformationOkTable);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INFORMATION");
    EXPECT_EQ(boxes_[0].text, u"LINE ONE\rLINE TWO");
}

TEST_F(PromptsTest, BoxTakesTheRectangleOfItsTable) {
    WinPrompt* box = CreatePrompt(AccessDeniedTable);
    EXPECT_EQ(box->Rect(), PegRectangle(20, 26, 196, 142));
    EXPECT_EQ(box->Form()->Rect(), box->Rect());
    EXPECT_EQ(box->Id(), WID_PROMPT);
    EXPECT_TRUE(box->Status() & PSF_ALWAYS_ON_TOP);
    EXPECT_EQ(Describe(box).text, u"ACCESS DENIED.\rYOU ARE NOT ALLOWED TO ACCESS TO THIS MENU.");
    delete box;
}

TEST_F(PromptsTest, MessageBufferHoldsAtMost120Characters) {
    std::u16string longText(150, u'X');
    SetMessageText(longText.c_str());
    EXPECT_EQ(std::u16string(MessageBuffer), std::u16string(120, u'X'));
    SetMessageText(nullptr);
    EXPECT_EQ(MessageBuffer[0], 0);
}

TEST_F(PromptsTest, WaitBoxIsShownAtOnceCentredAndNeverFocused) {
    WinPrompt* box = ShowWaitBox();
    Pump();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Parent(), manager_.get());
    EXPECT_EQ(box->Rect().Width(), 153);
    EXPECT_EQ(box->Rect().left, (240 - 153) / 2);
    EXPECT_FALSE(box->Status() & PSF_ACCEPTS_FOCUS);
    EXPECT_EQ(Describe(box).text, u"PROCESSING ...\rPLEASE WAIT");
    manager_->DestroyThing(box);
    Pump();
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
}

TEST_F(PromptsTest, InitWaitBoxStaysWhereItsTablePutsItUnlessCentred) {
    WinPrompt* box = ShowInitWaitBox(0);
    EXPECT_EQ(box->Rect(), PegRectangle(38, 10, 196, 110));
    manager_->DestroyThing(box);
    Pump();
}

TEST_F(PromptsTest, PromptWithoutTableIsTheNoToolsBox) {
    auto* box = new WinPrompt(nullptr);
    EXPECT_EQ(box->Rect(), PegRectangle(20, 26, 196, 262));
    EXPECT_EQ(Describe(box).text, u"NO TOOLS AVAILABLE IN THIS WINDOW");
    EXPECT_NE(box->FindChild(4, true), nullptr);  // SEND
    EXPECT_NE(box->FindChild(5, true), nullptr);  // EXIT
    delete box;
}

}  // namespace
