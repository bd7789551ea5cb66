/*
 * Drives the tools pop-up through queued button presses and checks which commands its owner
 * receives, where the pop-up lies and when it closes. The tests that open it with OpenToolsMenu
 * queue their steps first, then pump messages until the steps have run, and read the fixture's
 * logs last. The field tables fix what a press means: a field's id is its place in the table,
 * counted from 1. State that exists only while the pop-up is open has to be checked inside a step.
 */
#include "forms/dialogs/WinTools.h"

#include "forms/Editor.h"
#include "kit/PegEditField.h"
#include "tests/forms/FormFixture.h"

namespace {

struct ToolsRecord {
    int32_t copies;
};

// Ids by position: 1 prints, 2 sends, 3 closes. The terminator carries the form's rectangle, which
// RectanglesFollowTheTable compares in pixels.
FieldDescriptor PrintSendTable[] = {
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 5,
     .y = 5,
     .labelText = 134,
     .min = 16,
     .max = 2,
     .command = MSG_PRINT},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 5,
     .y = 8,
     .labelText = 165,
     .min = 16,
     .max = 2,
     .command = MSG_SEND},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 5,
     .y = 14,
     .labelText = 97,
     .min = 10,
     .max = 2,
     .command = PM_CLOSE},
    FIELD_TERMINATOR(3, 3, 20, 15, COLORS_NORMAL),
};

// The terminator gives an empty rectangle, so the pop-up has to find its size without the table's
// help.
FieldDescriptor NoRectTable[] = {
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 5,
     .y = 14,
     .labelText = 97,
     .min = 10,
     .max = 2,
     .command = PM_CLOSE},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// A copies field, a command, and the start-up answers and CONTRAST that close the pop-up.
FieldDescriptor RecordTable[] = {
    {FIELD_BIND(FIELD_EDIT, VALUE_INT32, ToolsRecord, copies), .x = 12, .y = 5, .labelWidth = 8, .labelText = 186,
     .format = "3d", .valueStyle = STYLE_FOCUSABLE, .min = 1, .max = 9},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 5,
     .y = 8,
     .labelText = 134,
     .min = 16,
     .max = 2,
     .command = MSG_PRINT},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 5,
     .y = 11,
     .labelText = 182,
     .min = 8,
     .max = 2,
     .command = MSG_SEND_RESULTS_YES},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_COMMAND,
     .x = 5,
     .y = 14,
     .labelText = 68,
     .min = 8,
     .max = 2,
     .command = MSG_CONTRAST},
    FIELD_TERMINATOR(3, 3, 30, 20, COLORS_NORMAL),
};

// Ids follow the order of RecordTable, so moving a row there means renumbering these.
constexpr uint16_t COPIES_FIELD = 1;
constexpr uint16_t PRINT_FIELD = 2;
constexpr uint16_t YES_FIELD = 3;
constexpr uint16_t CONTRAST_FIELD = 4;

class WinToolsTest : public FormFixture {
protected:
    // Queues a press of the pop-up's field, run when the queue is empty.
    void PressLater(uint16_t field) {
        // The field is captured by value because the step runs after PressLater has returned. The
        // pop-up is looked up when the step runs, and the press is skipped if it has closed by
        // then.
        steps_.push_back([this, field] {
            PegThing* popUp = manager_->FindWindowById(WID_TOOLS);
            if (popUp) Click(popUp->FindChild(field, true));
        });
    }
    void Later(std::function<void()> step) { steps_.push_back(std::move(step)); }
    WinTools* PopUp() const { return static_cast<WinTools*>(manager_->FindWindowById(WID_TOOLS)); }
};

TEST_F(WinToolsTest, CommandsReachTheOwnerWhileThePopUpStaysOpen) {
    int openAfterPrints = 0;
    PressLater(1);
    PressLater(1);
    // Checked in a step between the presses, because the close command has removed the pop-up by
    // the time Pump returns.
    Later([&] { openAfterPrints = PopUp() != nullptr && screenLog_.Count(MSG_PRINT) == 2; });
    PressLater(2);
    PressLater(3);
    EXPECT_EQ(OpenToolsMenu(PrintSendTable, WID_ANALYSE, nullptr), 0);
    Pump();
    EXPECT_TRUE(openAfterPrints);
    EXPECT_EQ(screenLog_.Types(), (std::vector<uint32_t>{MSG_PRINT, MSG_PRINT, MSG_SEND}));
    // The param of a forwarded command is the owner id given to OpenToolsMenu.
    for (const PegMessageRecord& m : screenLog_.received) EXPECT_EQ(m.param, WID_ANALYSE);
    EXPECT_EQ(PopUp(), nullptr);
}

TEST_F(WinToolsTest, RectanglesFollowTheTable) {
    struct Case {
        FieldDescriptor* table;
        PegRectangle form;
        PegRectangle window;
    } cases[] = {
        // Both tables put the pop-up over the navigation bar: it moves down below the bar.
        {PrintSendTable, PegRectangle(14, 32, 130, 148), PegRectangle(12, 30, 132, 150)},
        {NoRectTable, PegRectangle(16, 32, 204, 256), PegRectangle(14, 30, 206, 258)},
    };
    // The pop-up lives on the stack and is not added to the manager, so its geometry comes from
    // the constructor alone. The window is the form grown by 2 on every side: 14, 32, 130, 148
    // becomes 12, 30, 132, 150.
    for (const Case& c : cases) {
        WinTools popUp(WID_ANALYSE, c.table, nullptr);
        EXPECT_EQ(popUp.Form()->Rect(), c.form);
        EXPECT_EQ(popUp.Rect(), c.window);
        EXPECT_EQ(popUp.Id(), WID_TOOLS);
        EXPECT_TRUE(popUp.Status() & PSF_ALWAYS_ON_TOP);
        EXPECT_FALSE(popUp.Status() & (PSF_SIZEABLE | PSF_MOVEABLE));
    }
}

// The copies field takes 1 to 9. 42 is refused, so the first press of print sends nothing and
// opens an error box; once the entry is 7 the second press goes through. That is why the log holds
// one MSG_PRINT for two presses.
TEST_F(WinToolsTest, InvalidFieldHoldsTheCommandBackAndShowsItsError) {
    ToolsRecord record{3};
    // The entry is changed without an edit, so no error is pending: the first error is shown.
    Later([&] {
        auto* entry = static_cast<PegEditField*>(PopUp()->Form()->FieldWidget(COPIES_FIELD));
        entry->SetText(u"42");
        Click(PopUp()->FindChild(PRINT_FIELD, true));
    });
    // Queued between the two entries, since the box has to be answered before the entry can be
    // corrected.
    Answer(OK_BUTTON);
    Later([&] {
        auto* entry = static_cast<PegEditField*>(PopUp()->Form()->FieldWidget(COPIES_FIELD));
        entry->SetText(u"7");
        Click(PopUp()->FindChild(PRINT_FIELD, true));
    });
    PressLater(YES_FIELD);
    OpenToolsMenu(RecordTable, WID_ANALYSE, &record);
    Pump();
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INPUT ERROR");
    EXPECT_EQ(screenLog_.Types(), (std::vector<uint32_t>{MSG_PRINT, MSG_SEND_RESULTS_YES}));
    EXPECT_EQ(record.copies, 7);
    EXPECT_EQ(PopUp(), nullptr);
}

// No close command is pressed here: MSG_CONTRAST itself ends the pop-up, and the owner still gets
// it.
TEST_F(WinToolsTest, ContrastClosesThePopUpAndReachesTheOwner) {
    ToolsRecord record{3};
    PressLater(CONTRAST_FIELD);
    OpenToolsMenu(RecordTable, WID_NAVIG, &record);
    Pump();
    EXPECT_EQ(navigationLog_.Types(), (std::vector<uint32_t>{MSG_CONTRAST}));
    EXPECT_EQ(PopUp(), nullptr);
}

// No window with the owner's id is open, so the print command must reach neither log, and the
// pop-up still closes normally.
TEST_F(WinToolsTest, CommandForAMissingOwnerIsDropped) {
    PressLater(1);
    PressLater(3);
    EXPECT_EQ(OpenToolsMenu(PrintSendTable, WID_QC_MAIN, nullptr), 0);
    Pump();
    EXPECT_TRUE(screenLog_.received.empty());
    EXPECT_TRUE(navigationLog_.received.empty());
}

TEST_F(WinToolsTest, RefreshShowsTheChangedRecord) {
    ToolsRecord record{3};
    auto* popUp = new WinTools(WID_ANALYSE, RecordTable, &record);
    manager_->AddChild(popUp);
    Pump();
    // The pop-up works on the caller's record, so a change made here shows after a refresh. A null
    // pop-up must be accepted as well.
    record.copies = 8;
    RefreshToolsForm(popUp);
    RefreshToolsForm(nullptr);
    auto* entry = static_cast<PegEditField*>(popUp->Form()->FieldWidget(COPIES_FIELD));
    // Searches for the digit instead of comparing the whole text, so that padding from the "3d"
    // format does not matter.
    EXPECT_NE(std::u16string(entry->TextBuffer()).find(u'8'), std::u16string::npos);
    // The pop-up refers to the local record and must be gone before that leaves scope.
    manager_->DestroyThing(popUp);
    Pump();
}

}  // namespace
