/*
 * Opens the on-screen keyboard from a form, types on it by clicking keys, and checks what comes
 * back to the form's widgets, its record and the focus. The keyboard edits copies of the form's
 * fields: confirming writes them to the widgets, and the record changes only when the form itself
 * is confirmed. Steps for the open keyboard are queued before the click that opens it, because it
 * has closed again when that click returns. A second group builds the keyboard directly to check
 * its pages and key layout for several languages.
 */
#include "forms/keyboard.h"

#include "data/Globals.h"
#include "forms/Editor.h"
#include "forms/PWString.h"
#include "kit/PegEditField.h"
#include "kit/PegGroup.h"
#include "kit/PegTextButton.h"
#include "tests/forms/FormFixture.h"

namespace {

// Ten characters and a terminator, matching the "10s" format of the fields.
struct NameRecord {
    char16_t first[11];
    char16_t second[11];
    char16_t secret[11];
};

// The entries have ids 1 to 3 by position. The tests find the buttons through the BUTTON_
// constants instead.
FieldDescriptor NameTable[] = {
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, NameRecord, first), .x = 12, .y = 3, .labelWidth = 10, .labelText = 659,
     .format = "10s", .valueStyle = STYLE_FOCUSABLE},
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, NameRecord, second), .x = 12, .y = 6, .labelWidth = 10, .labelText = 497,
     .format = "10s", .valueStyle = STYLE_FOCUSABLE},
    {FIELD_BIND(FIELD_PASSWORD, VALUE_TEXT, NameRecord, secret), .x = 12, .y = 9, .labelWidth = 10, .labelText = 409,
     .format = "10s", .valueStyle = STYLE_FOCUSABLE},
    {.kind = FIELD_BUTTON, .dataType = VALUE_OK, .x = 2, .y = 35, .labelText = 130, .min = 8, .max = 2},
    {.kind = FIELD_BUTTON, .dataType = VALUE_KEYBOARD, .x = 14, .y = 35, .labelText = 183, .min = 8, .max = 2},
    {.kind = FIELD_BUTTON, .dataType = VALUE_KEYBOARD_ABC, .x = 26, .y = 35, .labelText = 355, .min = 8, .max = 2},
    FIELD_TERMINATOR(1, 1, 40, 39, COLORS_NORMAL),
};

class KeyboardTest : public FormFixture {
protected:
    KeyboardTest() {
        record_ = NameRecord{u"ANN", u"BEN", u"XY"};
        // SetupData is global and the page tests change its language, so it is set again here to
        // keep the expected keys independent of test order.
        SetupData.Ident.Language = 0;
    }
    void Open() {
        // Reads record_ at construction, so a test that wants other starting texts must change the
        // record before calling Open.
        form_ = new Editor(nullptr, NameTable, &record_, 0);
        window_->AddChild(form_);
        Pump();
    }
    PegEditField* Entry(uint16_t id) const { return static_cast<PegEditField*>(form_->FieldWidget(id)); }
    keyboard* Board() const { return static_cast<keyboard*>(manager_->FindWindowById(WID_KEYBOARD)); }
    // The key of a character on the keyboard's page on show.
    PegThing* Key(char16_t character) const {
        // Just the page on show is found under KEY_PANEL_ID, so a character of another page gives
        // null.
        PegThing* panel = Board()->FindChild(KEY_PANEL_ID, true);
        for (PegThing* key : panel->Children()) {
            auto* button = static_cast<PegTextButton*>(key);
            // The id is compared too, so that a special key whose label begins with the same
            // letter is not taken for the character key.
            if (button->Text() && button->Text()[0] == character && key->Id() == KEY_CHARACTER_ID) return key;
        }
        return nullptr;
    }
    // Steps run while the keyboard is open.
    void OnKeyboard(std::function<void()> step) {
        // A step whose keyboard has already closed is skipped without failing, so tests need their
        // own checks on the outcome.
        steps_.push_back([this, step] {
            if (Board()) step();
        });
    }
    void ClickKeyboardButton(uint16_t id) { Click(Board()->FindChild(id, true)); }

    NameRecord record_{};
    Editor* form_ = nullptr;
};

TEST_F(KeyboardTest, ValidWritesTheTypedTextIntoTheFormsWidget) {
    Open();
    ClickNow(Entry(2));
    OnKeyboard([this] {
        // The copy of the field focused in the form holds the focus.
        EXPECT_EQ(Board()->FocusedCopy(), 1);
        Click(Key(u'Z'));
        Click(Key(u'O'));
    });
    OnKeyboard([this] { ClickKeyboardButton(BUTTON_VALID); });
    // Returns after the queued steps have run and the keyboard has closed, hence the check for
    // null right after it.
    ClickNow(form_->FindChild(BUTTON_KEYBOARD_ABC, true));
    EXPECT_EQ(Board(), nullptr);
    // The focused entry was all marked, so the keys replaced its text.
    EXPECT_EQ(Entry(2)->TextString(), u"ZO");
    // Confirming the keyboard changes the widget alone. The record keeps BEN until the form's own
    // button is pressed and the question it raises is answered with yes.
    EXPECT_EQ(std::u16string(record_.second), u"BEN");
    EXPECT_EQ(manager_->Focus(), Entry(2));
    EXPECT_EQ(screenLog_.Count(MSG_KEYBOARD_DONE), 1);
    Answer(YES_BUTTON);
    ClickNow(form_->FindChild(BUTTON_VALID, true));
    EXPECT_EQ(std::u16string(record_.second), u"ZO");
}

// Starts on entry 1 but touches the second copy on the keyboard. Leaving by ESC drops the typed Q,
// yet the focus moves to entry 2, the last copy touched.
TEST_F(KeyboardTest, EscLeavesTheFormsWidgetsAndRefocusesTheLastCopyTouched) {
    Open();
    ClickNow(Entry(1));
    OnKeyboard([this] { Click(Board()->FieldWidget(2)); });
    OnKeyboard([this] {
        EXPECT_EQ(Board()->FocusedCopy(), 1);
        Click(Key(u'Q'));
    });
    OnKeyboard([this] { ClickKeyboardButton(BUTTON_ESC); });
    ClickNow(form_->FindChild(BUTTON_KEYBOARD_ABC, true));
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Entry(1)->TextString(), u"ANN");
    EXPECT_EQ(Entry(2)->TextString(), u"BEN");
    EXPECT_EQ(manager_->Focus(), Entry(2));
}

// The single key replaces the old secret, and the widget must hold the letter K itself, not a
// masking character.
TEST_F(KeyboardTest, MaskedFieldGetsTheTypedTextNotTheMask) {
    Open();
    ClickNow(form_->FieldWidget(3));
    OnKeyboard([this] { Click(Key(u'K')); });
    OnKeyboard([this] { ClickKeyboardButton(BUTTON_VALID); });
    ClickNow(form_->FindChild(BUTTON_KEYBOARD_ABC, true));
    auto* secret = static_cast<PWString*>(form_->FieldWidget(3));
    // Stops the test here on null, since building a string from a null pointer is undefined.
    ASSERT_NE(secret->Text(), nullptr);
    EXPECT_EQ(std::u16string(secret->Text()), u"K");
}

TEST_F(KeyboardTest, EnterCommitsAndEscKeyClosesWithoutWriting) {
    Open();
    ClickNow(Entry(1));
    OnKeyboard([this] { Click(Key(u'M')); });
    // Sent as a typed character through the host's input, not as a click: carriage return must act
    // like the confirming button.
    OnKeyboard([this] { host_.Input().Character(u'\r', 0); });
    ClickNow(form_->FindChild(BUTTON_KEYBOARD_ABC, true));
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Entry(1)->TextString(), u"M");

    // Second opening without clicking an entry first, so the keyboard takes up the focus left by
    // the first. Character 27 is Escape, and the N must not replace the M.
    OnKeyboard([this] { Click(Key(u'N')); });
    OnKeyboard([this] { host_.Input().Character(27, 0); });
    ClickNow(form_->FindChild(BUTTON_KEYBOARD_ABC, true));
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(Entry(1)->TextString(), u"M");
}

// One language and the layout expected for it. The row is the alphabet table's row in use, which
// differs from the language when latinOnly is set or the language lies beyond the table.
struct PageCase {
    const char* name;
    uint8_t language;
    int32_t latinOnly;
    int32_t pages;
    uint8_t row;
    int spaceCell;  // cell index of SPACE on page 0
};

class KeyboardPageTest : public FormFixture, public ::testing::WithParamInterface<PageCase> {};

// Turns the space key's pixel position back into a cell number, with the first key at left 7 and
// top 75. The division by KEY_HEIGHT truncates to a row before the multiplication, so row 2,
// column 1 gives 2 * KEY_COLUMNS + 1. Gives -1 when the panel has no space key.
int SpaceCell(const PegThing* panel) {
    for (const PegThing* key : panel->Children()) {
        if (key->Id() != KEY_SPACE_ID) continue;
        return (key->Rect().top - 75) / KEY_HEIGHT * KEY_COLUMNS + (key->Rect().left - 7) / KEY_WIDTH;
    }
    return -1;
}

TEST_P(KeyboardPageTest, PagesOfTheLanguage) {
    const PageCase& c = GetParam();
    SetupData.Ident.Language = c.language;
    char16_t text[11] = u"A";
    FieldDescriptor copies[] = {
        {FIELD_AT(FIELD_EDIT, VALUE_TEXT, text), .x = 5, .y = 2, .format = "10s", .valueStyle = STYLE_FOCUSABLE},
        FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
    };
    // Built without a form, since just pages and layout are checked. It works on the local copies
    // table, so it is destroyed before the test returns.
    auto* board = new keyboard(nullptr, copies, nullptr, c.latinOnly);
    manager_->AddChild(board);
    Pump();
    EXPECT_EQ(board->Rect(), PegRectangle(0, 0, 239, 319));
    EXPECT_EQ(board->Id(), WID_KEYBOARD);
    EXPECT_EQ(board->LanguageRow(), c.row);
    EXPECT_EQ(board->PageCount(), c.pages);
    EXPECT_EQ(board->PreviousPageButton(), nullptr);
    // The first page has no way back, and a way forward exists only when there are two pages. The
    // buttons change with the page, so they are asked for again after each click.
    EXPECT_EQ(board->NextPageButton() != nullptr, c.pages == 2);
    EXPECT_EQ(SpaceCell(board->Panel(0)), c.spaceCell);
    EXPECT_EQ(board->FindChild(KEY_PANEL_ID, true), board->Panel(0));
    if (c.pages == 2) {
        ClickNow(board->NextPageButton());
        EXPECT_EQ(board->CurrentPage(), 1);
        EXPECT_EQ(board->FindChild(KEY_PANEL_ID, true), board->Panel(1));
        EXPECT_NE(board->PreviousPageButton(), nullptr);
        EXPECT_EQ(board->NextPageButton(), nullptr);
        ClickNow(board->PreviousPageButton());
        EXPECT_EQ(board->CurrentPage(), 0);
        EXPECT_EQ(board->FindChild(KEY_PANEL_ID, true), board->Panel(0));
    }
    manager_->DestroyThing(board);
    Pump();
}

// Language 8 has two pages on row 8, but with latinOnly set it falls back to the single page of
// row 0. Language 20 has no row and falls back the same way. A spaceCell of 26 means 26 cells come
// before the space key.
INSTANTIATE_TEST_SUITE_P(Languages, KeyboardPageTest,
                         ::testing::Values(PageCase{"English", 0, 0, 1, 0, 26}, PageCase{"Russian", 8, 0, 2, 8, 33},
                                           PageCase{"Spanish", 9, 0, 1, 9, 33},
                                           PageCase{"RussianLatinOnly", 8, 1, 1, 0, 26},
                                           PageCase{"StoredLanguageBeyondTheTable", 20, 0, 1, 0, 26}),
                         [](const ::testing::TestParamInfo<PageCase>& param) { return std::string(param.param.name); });

// The text has 43 characters for 35 cells, so the last 8 must be left out instead of being placed
// below the panel. The blank at index 10 uses up a cell without making a character key there,
// which leaves 34 children.
TEST_F(KeyboardTest, LongPageTextKeepsItsKeysInsideThePanel) {
    const char16_t* saved = KeyboardAlphabetTable[0].alphabet;
    KeyboardAlphabetTable[0].alphabet = u"ABCDEFGHIJ KLMNOPQRSTUVWXYZABCDEFGHIJKLMNOP";
    char16_t text[11] = u"";
    FieldDescriptor copies[] = {
        {FIELD_AT(FIELD_EDIT, VALUE_TEXT, text), .x = 5, .y = 2, .format = "10s", .valueStyle = STYLE_FOCUSABLE},
        FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
    };
    auto* board = new keyboard(nullptr, copies, nullptr, 1);
    // Restored as soon as the keyboard is built and before any check, because the table is shared
    // with the other tests.
    KeyboardAlphabetTable[0].alphabet = saved;
    PegGroup* panel = board->Panel(0);
    EXPECT_EQ(panel->Children().size(), 34u);  // 35 cells, one of them the gap of the blank
    for (const PegThing* key : panel->Children()) EXPECT_TRUE(panel->Rect().Contains(key->Rect()));
    // It was not added to the manager, so the test still owns it and deletes it directly.
    delete board;
}

}  // namespace
