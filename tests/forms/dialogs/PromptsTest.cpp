/*
 * Tests the modal prompts that are built from field tables, along with the wait boxes, which are
 * not modal. A text usually goes into the global MessageBuffer first, then ShowPrompt opens the
 * table's box, runs it until a queued answer presses a button, and returns what the table assigns
 * to that button. CreatePrompt only builds the box, so a test can inspect it. The last tests lay
 * out the longest messages in every offered language to find texts that are cut or do not fit.
 */
#include "forms/dialogs/Prompts.h"

#include "data/ErrorCatalogue.h"
#include "forms/Editor.h"
#include "forms/dialogs/ErrorMessage.h"
#include "forms/WideFormat.h"
#include "kit/PegLayoutCheck.h"
#include "tests/forms/FormFixture.h"
#include "texts/TextIds.h"

namespace {

class PromptsTest : public FormFixture {
protected:
    // Shows the text in a box of the table and expects it whole, with nothing the layout check finds.
    void ExpectShownWhole(FieldDescriptor* table, const std::u16string& text, const std::string& where) {
        // MessageBuffer takes at most 120 characters, so a longer translation is cut here and
        // fails the comparison below.
        SetMessageText(text.c_str());
        WinPrompt* box = CreatePrompt(table);
        manager_->AddChild(box);
        manager_->Draw();
        EXPECT_EQ(Describe(box).text, text) << where;
        for (const PegLayoutFinding& finding : PegCheckLayout(manager_.get()))
            ADD_FAILURE() << where << ": " << finding.Line();
        // The box is removed before the next text is tried; otherwise the layout check would still
        // find it on the screen.
        manager_->DestroyThing(box);
        Pump();
    }
};

struct AnswerCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    FieldDescriptor* table;
    uint16_t button;
    int32_t answer;
};

class PromptAnswerTest : public FormFixture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PromptAnswerTest, ButtonGivesItsAnswer) {
    const AnswerCase& c = GetParam();
    SetMessageText(u"QUESTION");
    // Queued beforehand, since ShowPrompt does not return until the box has its answer.
    Answer(c.button);
    EXPECT_EQ(ShowPrompt(c.table), c.answer);
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
    ASSERT_EQ(boxes_.size(), 1u);
}

// A table made just for this test: a button with VALUE_COMMAND makes ShowPrompt return its
// command, here MSG_DELETE_ALL, in place of one of the PROMPT values. FIELD_TERMINATOR must come
// last, as the table carries no length.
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

// The same button can mean different things. No gives PROMPT_NO in YesNoTable but PROMPT_CLOSED in
// SaveQuestionTable, and Yes in LeaveQuestionTable also gives PROMPT_CLOSED. Callers must
// therefore compare with the answers of the table they show.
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
    // A carriage return separates the lines and comes back unchanged in the box's text.
    SetMessageText(u"LINE ONE\rLINE TWO");
    Answer(OK_BUTTON);
    ShowPrompt(InformationOkTable);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INFORMATION");
    EXPECT_EQ(boxes_[0].text, u"LINE ONE\rLINE TWO");
}

TEST_F(PromptsTest, BoxTakesTheRectangleOfItsTable) {
    // This box is never added to the manager, so the test owns it and deletes it at the end.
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
    // Null is accepted and empties the buffer, so no earlier message is left in it.
    SetMessageText(nullptr);
    EXPECT_EQ(MessageBuffer[0], 0);
}

TEST_F(PromptsTest, WaitBoxIsShownAtOnceCentredAndNeverFocused) {
    // Unlike ShowPrompt, this returns while the box is still open, and the caller has to destroy
    // it when the work is done.
    WinPrompt* box = ShowWaitBox();
    Pump();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Parent(), manager_.get());
    EXPECT_EQ(box->Rect().Width(), 153);
    // Centred on a screen 240 wide: (240 - 153) / 2 gives 43.
    EXPECT_EQ(box->Rect().left, (240 - 153) / 2);
    EXPECT_FALSE(box->Status() & PSF_ACCEPTS_FOCUS);
    EXPECT_EQ(Describe(box).text, u"PROCESSING ...\rPLEASE WAIT");
    manager_->DestroyThing(box);
    Pump();
    EXPECT_EQ(manager_->FindWindowById(WID_PROMPT), nullptr);
}

TEST_F(PromptsTest, InitWaitBoxStaysWhereItsTablePutsItUnlessCentred) {
    // With 0 the box keeps its table's rectangle, whose left edge 38 is not the centred position.
    WinPrompt* box = ShowInitWaitBox(0);
    EXPECT_EQ(box->Rect(), PegRectangle(38, 10, 196, 110));
    manager_->DestroyThing(box);
    Pump();
}

TEST_F(PromptsTest, PromptWithoutTableIsTheNoToolsBox) {
    // Without a table the box falls back to a built-in one with its own text and two buttons. Like
    // the box of AccessDeniedTable, it stays with the test and is deleted here.
    auto* box = new WinPrompt(nullptr);
    EXPECT_EQ(box->Rect(), PegRectangle(20, 26, 196, 262));
    EXPECT_EQ(Describe(box).text, u"NO TOOLS AVAILABLE IN THIS WINDOW");
    EXPECT_NE(box->FindChild(4, true), nullptr);  // SEND
    EXPECT_NE(box->FindChild(5, true), nullptr);  // EXIT
    delete box;
}

// The longest refusals the forms put in the INPUT ERROR box: the range message with the widest
// limits (a sample identity, 0 to 1000000000) and with the longest labels of ranged fields, and the
// coherence message with the longest labels that a check names. Each is read whole, in every
// offered language.
TEST_F(PromptsTest, InputErrorBoxShowsTheLongestRefusalsWholeInEveryLanguage) {
    // The limits matter only to the range message; the rows with other messages carry zeros.
    struct Refusal {
        int16_t message;
        int16_t label;
        double low;
        double high;
    } refusals[] = {
        {TEXT_VALUE_OUT_OF_RANGE, TEXT_CURRENT_SID, 0, 1000000000},
        {TEXT_VALUE_OUT_OF_RANGE, TEXT_START_SID, 1, 1000000000},
        {TEXT_VALUE_OUT_OF_RANGE, TEXT_SHUT_DOWN_MN, 30, 720},
        {TEXT_VALUE_OUT_OF_RANGE, TEXT_DELAY, 100, 10000},
        {TEXT_VALUE_OUT_OF_RANGE, TEXT_LYSE_MICROLITRES, 250, 500},
        {TEXT_VALUE_EMPTY, TEXT_SHUT_DOWN_MN, 0, 0},
        {TEXT_NOT_COHERENT, TEXT_BIOLOGIST_PASSWORD, 0, 0},
        {TEXT_NOT_COHERENT, TEXT_SERIAL_NUMBER, 0, 0},
        {TEXT_NOT_COHERENT, TEXT_SHUT_DOWN_MN, 0, 0},
    };
    for (int i = 0; i < LanguageDisplayCount; ++i) {
        SetCurrentLanguage(LanguageDisplayOrder[i]);
        for (const Refusal& r : refusals) {
            // All three arguments are passed for each message, in the order label, low, high, so a
            // translation has to keep that order in its conversions.
            const std::u16string text = WideFormat(TextById(r.message), {TextById(r.label), r.low, r.high});
            ExpectShownWhole(InputErrorTable, text,
                             "language " + std::to_string(LanguageDisplayOrder[i]) + ", message " +
                                 std::to_string(r.message) + ", label " + std::to_string(r.label));
        }
    }
    // The language is global, and other tests expect English. The checks in the loop do not abort
    // the test when they fail, so this line is still reached.
    SetCurrentLanguage(LANGUAGE_ENGLISH);
}

// The update screen's notices and its refusals are the longest texts of the INFORMATION box and of
// the warning layout of the error box; a driver's name takes its full eight characters.
TEST_F(PromptsTest, UpdateNoticesAndRefusalsShowWholeInEveryLanguage) {
    // The two refusals take their message from the error catalogue. The found entry is
    // dereferenced at once, so both codes must stay in the catalogue.
    struct Notice {
        FieldDescriptor* table;
        int16_t message;
    } notices[] = {
        {InformationOkTable, TEXT_DRIVER_UPLOADED},
        {InformationOkTable, TEXT_RELEASE_UPLOADED},
        {ErrorWarningTable, static_cast<int16_t>(FindErrorEntry(ERR_BAD_PRINTER_DRIVER)->MessageId)},
        {ErrorWarningTable, static_cast<int16_t>(FindErrorEntry(ERR_BAD_VERSION_RELEASE)->MessageId)},
    };
    for (int i = 0; i < LanguageDisplayCount; ++i) {
        SetCurrentLanguage(LanguageDisplayOrder[i]);
        for (const Notice& n : notices) {
            // W is among the widest letters, so eight of them stand for the widest name a driver
            // can have.
            const std::u16string text = WideFormat(TextById(n.message), {u"WWWWWWWW"});
            ExpectShownWhole(
                n.table, text,
                "language " + std::to_string(LanguageDisplayOrder[i]) + ", message " + std::to_string(n.message));
        }
    }
    SetCurrentLanguage(LANGUAGE_ENGLISH);
}

}  // namespace
