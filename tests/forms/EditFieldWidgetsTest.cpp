/*
 * Runs EditField against real kit widgets and follows a value from the variable to the widget and
 * back. Refresh shows the variable, Validate compares the widget with it and sets the valid and
 * changed states, and ReadBack stores the entry, so the tests validate before they read back. A
 * new EditField is often made for the next round, which shows that the lasting state is in the
 * variable and the widget.
 */
#include "forms/EditField.h"

#include "data/Globals.h"
#include "data/Units.h"
#include "forms/PWString.h"
#include "kit/PegCheckBox.h"
#include "kit/PegComboBox.h"
#include "kit/PegEditBox.h"
#include "kit/PegPrompt.h"
#include "kit/PegRadioButton.h"
#include "tests/kit_controls/ControlFixture.h"
#include "texts/Languages.h"

namespace {

class EditFieldWidgetsTest : public ControlFixture {
protected:
    void SetUp() override {
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        SetupData.Ident.Units = UNIT_STANDARD;
    }
    // Returns the widget in its own type for further use. No test here deletes what it has added
    // to the window.
    template <class W>
    W* Add(W* widget) {
        window_->AddChild(widget, false);
        return widget;
    }
};

TEST_F(EditFieldWidgetsTest, EditFieldRoundTrip) {
    FieldDescriptor row{.kind = FIELD_EDIT, .dataType = VALUE_UINT16, .format = "5d", .min = 0, .max = 1000};
    uint16_t value = 250;
    auto* entry = Add(new PegEditField(PegRectangle(0, 0, 50, 12), nullptr, 1, AF_TAB_STOP, 5));
    EditField(&row, &value, entry).Refresh();
    // Format 5d pads 250 to five places. The Validate that follows must read the padded text as
    // the same number, or an untouched field would count as changed.
    EXPECT_EQ(entry->TextString(), u"  250");
    EditField untouched(&row, &value, entry);
    untouched.Validate();
    EXPECT_TRUE(untouched.IsValid());
    EXPECT_FALSE(untouched.IsChanged());
    entry->SetText(u"999");
    EditField edited(&row, &value, entry);
    edited.Validate();
    EXPECT_TRUE(edited.IsChanged());
    edited.ReadBack();
    EXPECT_EQ(value, 999);
    // 1001 is the first whole number past the maximum of 1000, so it tests the limit itself.
    entry->SetText(u"1001");
    EditField wrong(&row, &value, entry);
    wrong.Validate();
    EXPECT_FALSE(wrong.IsValid());
}

TEST_F(EditFieldWidgetsTest, ChoicesAndCombos) {
    FieldDescriptor checkRow{.kind = FIELD_CHECK};
    uint32_t checked = 1;
    auto* check = Add(new PegCheckBox(PegRectangle(0, 0, 20, 10), u"X", 2));
    EditField(&checkRow, &checked, check).Refresh();
    EXPECT_TRUE(check->IsChecked());
    check->SetChecked(false);
    EditField checkField(&checkRow, &checked, check);
    checkField.Validate();
    EXPECT_TRUE(checkField.IsChanged());
    checkField.ReadBack();
    EXPECT_EQ(checked, 0u);

    FieldDescriptor comboRow{.kind = FIELD_COMBO};
    auto* combo = Add(new PegComboBox(PegRectangle(0, 20, 60, 60), 3));
    // The entries carry ids 900 to 902, but the variable holds the position in the list, 0 to 2.
    for (int i = 0; i < 3; ++i) combo->AddChildLast(new PegPrompt(0, 0, u"E", static_cast<uint16_t>(900 + i)), false);
    uint8_t index = 200;  // A corrupted setup: beyond the entries.
    EditField(&comboRow, &index, combo).Refresh();
    EXPECT_EQ(combo->SelectedIndex(), -1);
    EditField none(&comboRow, &index, combo);
    // With nothing selected there is no choice to store. Writing the index of -1 into the byte
    // would turn 200 into 255, so the variable must stay as it is.
    none.Validate();
    EXPECT_FALSE(none.IsChanged());
    none.ReadBack();
    EXPECT_EQ(index, 200);
    index = 2;
    EditField(&comboRow, &index, combo).Refresh();
    EXPECT_EQ(combo->SelectedIndex(), 2);
    // The combo's entries show their list texts, not the variable.
    FieldDescriptor textRow{.kind = FIELD_TEXT, .dataType = VALUE_UINT8, .format = "d"};
    EditField(&textRow, &index, combo->ItemAt(0)).Refresh();
    EXPECT_EQ(static_cast<PegPrompt*>(combo->ItemAt(0))->TextString(), u"E");
}

TEST_F(EditFieldWidgetsTest, RadioCaptionBuffer) {
    // Room for five characters and the terminator, which is why LOT22222 is stored as LOT22
    // further down.
    char16_t caption[6] = u"LOT1";
    FieldDescriptor row{.kind = FIELD_RADIO,
                        .labelText = 409,
                        .flags = FLAG_TEXT_LIST | FLAG_NOT_EMPTY,
                        .list = {.caption = caption, .captionSize = 6}};
    uint32_t selected = 1;
    auto* radio = Add(new PegRadioButton(PegRectangle(0, 0, 40, 10), u"", 4));
    // The caption buffer supplies the text here, although the row also has a label text.
    EditField(&row, &selected, radio).Refresh();
    EXPECT_EQ(radio->TextString(), u"LOT1");
    EXPECT_TRUE(radio->IsSelected());
    radio->SetText(u"LOT22222");
    EditField field(&row, &selected, radio);
    field.Validate();
    // The selection has not moved, so the change comes from the caption alone.
    EXPECT_TRUE(field.IsChanged());
    field.ReadBack();
    EXPECT_EQ(std::u16string(caption), u"LOT22");
    // Blanks alone count as empty under FLAG_NOT_EMPTY. The same EditField is validated a second
    // time, so the earlier valid result must not stick.
    radio->SetText(u"  ");
    field.Validate();
    EXPECT_FALSE(field.IsValid());
}

TEST_F(EditFieldWidgetsTest, EmptiedMaskedFieldStoresAnEmptyText) {
    char16_t password[5] = u"1234";
    FieldDescriptor row{.kind = FIELD_PASSWORD, .dataType = VALUE_TEXT, .format = "4s"};
    auto* masked = Add(new PWString(PegRectangle(0, 0, 40, 12), nullptr, 5, AF_TAB_STOP, 4, u'*'));
    EditField(&row, password, masked).Refresh();
    EXPECT_EQ(masked->TextString(), u"****");
    // A null text stands for an entry the user has emptied. It has to count as a change and be
    // stored as a terminator at index 0, or the old 1234 would survive.
    masked->SetText(nullptr);
    EditField field(&row, password, masked);
    field.Validate();
    EXPECT_TRUE(field.IsChanged());
    field.ReadBack();
    EXPECT_EQ(password[0], 0);
}

TEST_F(EditFieldWidgetsTest, ResultPromptTurnsBold) {
    SetupData.Ident.BoldDisplay[BOLD_REJECT] = 1;
    FieldDescriptor row{.kind = FIELD_TEXT, .dataType = VALUE_RESULT, .command = PARAM_WBC};
    ParamValue value{6.5f, PARAM_DOUBTFUL};
    auto* prompt = Add(new PegPrompt(0, 0, nullptr, 6));
    EditField field(&row, &value, prompt);
    field.Refresh();
    // The row has no format, so the text follows the parameter named in command.
    EXPECT_EQ(prompt->TextString(), u"6.5");
    // Compares with the font the field itself works out, so this tells whether Refresh passed that
    // font on to the prompt.
    EXPECT_EQ(prompt->Font(), field.Font());
    EXPECT_EQ(field.Severity(), 3);
    // Cleared by hand, since SetUp of this fixture sets only the language and the units.
    SetupData.Ident.BoldDisplay[BOLD_REJECT] = 0;
}

TEST_F(EditFieldWidgetsTest, TextBoxShowsTheTextAtItsAddress) {
    char16_t message[] = u"LINE";
    FieldDescriptor row{.kind = FIELD_TEXT_BOX, .dataType = VALUE_TEXT, .valueAddress = message};
    auto* box = Add(new PegEditBox(PegRectangle(0, 0, 100, 40), 7));
    EditField(&row, message, box).Refresh();
    EXPECT_EQ(box->TextString(), u"LINE");
}

}  // namespace
