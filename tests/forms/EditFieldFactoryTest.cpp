/*
 * Checks which label and widget an EditField builds from a row, and where they land. Labels and
 * widgets come from separate calls, and a null result means that the caller has nothing to add to
 * the window. Some rows act on later ones: an open group takes in the widgets that follow and an
 * open text box collects texts, both until a closing row. That state outlives the single
 * EditField, so the order of the Build calls matters and the factory is reset around each test.
 */
#include "forms/EditField.h"

#include <memory>

#include "forms/FormFactory.h"
#include "forms/PWString.h"
#include "kit/PegComboBox.h"
#include "kit/PegEditBox.h"
#include "kit/PegGroup.h"
#include "kit/PegTextButton.h"
#include "resources/FontTable.h"
#include "tests/kit_controls/ControlFixture.h"
#include "texts/Languages.h"

namespace {

class EditFieldFactoryTest : public ControlFixture {
protected:
    void SetUp() override {
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        ResetFormFactory();
    }
    void TearDown() override { ResetFormFactory(); }
    // Builds the row's label and widget as a window would, and keeps them in the window.
    PegThing* Build(FieldDescriptor& row, uint16_t id, void* value, PegThing** label = nullptr) {
        EditField field(&row, id, value);
        PegThing* built = field.CreateLabel();
        if (label != nullptr) *label = built;
        if (built != nullptr) window_->AddChild(built, false);
        PegThing* widget = field.CreateWidget();
        if (widget != nullptr) window_->AddChild(widget, false);
        return widget;
    }
};

TEST_F(EditFieldFactoryTest, GeometryOnTheCharacterGrid) {
    int32_t value = 0;
    FieldDescriptor text{.kind = FIELD_TEXT,
                         .dataType = VALUE_INT32,
                         .x = 1,
                         .y = 3,
                         .labelWidth = 12,
                         .labelText = 409,
                         .format = "5d"};
    PegThing* label = nullptr;
    // Cells are 6 pixels wide and 8 high, counted from 1: row 3 starts at (3 - 1) * 8 = 16. The
    // value stands one column after the 12 label columns, at (12 + 1) * 6 = 78.
    PegThing* prompt = Build(text, 1, &value, &label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Rect().left, 0);
    EXPECT_EQ(label->Rect().top, 16);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Rect().left, 78);

    FieldDescriptor edit{.kind = FIELD_EDIT, .dataType = VALUE_INT32, .x = 5, .y = 10, .format = "8d"};
    PegThing* entry = Build(edit, 2, &value);
    ASSERT_NE(entry, nullptr);
    // Left is (5 - 1) * 6 = 24, and the width is one cell more than the 8 characters, 9 * 6 = 54.
    // The top lies 3 pixels above the cell row at 72.
    EXPECT_EQ(entry->Rect(), PegRectangle(24, 69, 78, 82));
    EXPECT_EQ(entry->Signals(), 0x0402u);

    FieldDescriptor pixels{.kind = FIELD_BUTTON,
                           .dataType = VALUE_OK,
                           .x = 34,
                           .y = 156,
                           .labelText = 409,
                           .flags = FLAG_PIXELS,
                           .min = 200,
                           .max = 177};
    // With FLAG_PIXELS the four numbers are left, top, right and bottom as they stand; without it,
    // as in the next button, min and max count cells. An OK button takes the id 1002 in place of
    // the row's 3.
    PegThing* ok = Build(pixels, 3, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Rect(), PegRectangle(34, 156, 200, 177));
    EXPECT_EQ(ok->Id(), 1002);
    FieldDescriptor cells{
        .kind = FIELD_BUTTON, .dataType = VALUE_COMMAND, .x = 5, .y = 23, .labelText = 409, .min = 4, .max = 2};
    PegThing* command = Build(cells, 4, nullptr);
    EXPECT_EQ(command->Rect(), PegRectangle(24, 176, 48, 194));
    EXPECT_EQ(command->Id(), 4);
}

TEST_F(EditFieldFactoryTest, GroupReceivesTheWidgetsUpToItsEnd) {
    int32_t value = 0;
    FieldDescriptor group{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_BEGIN, .x = 4, .y = 6, .min = 34, .max = 11};
    FieldDescriptor inside{
        .kind = FIELD_TEXT, .dataType = VALUE_INT32, .x = 5, .y = 7, .labelText = 409, .format = "5d"};
    FieldDescriptor end{.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END};
    FieldDescriptor after{.kind = FIELD_TEXT, .dataType = VALUE_INT32, .x = 5, .y = 20, .format = "5d"};
    PegThing* box = Build(group, 1, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Rect(), PegRectangle(18, 40, 222, 128));
    PegThing* label = nullptr;
    // Null here does not mean that nothing was built: the widget went straight into the open
    // group, and adding it to the window too would give it two parents. The label is still
    // returned and belongs to the window.
    EXPECT_EQ(Build(inside, 2, &value, &label), nullptr);
    EXPECT_EQ(label->Parent(), window_);
    EXPECT_NE(box->FindChild(2, false), nullptr);
    EXPECT_EQ(Build(end, 3, nullptr), nullptr);
    EXPECT_NE(Build(after, 4, &value), nullptr);
}

TEST_F(EditFieldFactoryTest, ComboEntriesStopAtTheirEndOrAt25) {
    int16_t ids[31];
    for (int i = 0; i < 30; ++i) ids[i] = static_cast<int16_t>(400 + i);
    ids[30] = LIST_END;
    uint8_t index = 0;
    FieldDescriptor row{.kind = FIELD_COMBO, .x = 1, .y = 2, .min = 10, .max = 5, .list = {.messageIds = ids}};
    auto* combo = static_cast<PegComboBox*>(Build(row, 1, &index));
    ASSERT_NE(combo, nullptr);
    // 30 message ids precede the end mark, so the cap of 25 ends the list before the mark is
    // reached. Item 3 carries the id 903, not its message id 403.
    EXPECT_EQ(combo->ItemCount(), 25);
    EXPECT_EQ(combo->ItemAt(3)->Id(), 903);
    int16_t empty[] = {LIST_END};
    FieldDescriptor none{.kind = FIELD_COMBO, .x = 1, .y = 8, .min = 10, .max = 5, .list = {.messageIds = empty}};
    EXPECT_EQ(static_cast<PegComboBox*>(Build(none, 2, &index))->ItemCount(), 0);
    FieldDescriptor languages{
        .kind = FIELD_COMBO, .dataType = VALUE_LANGUAGE_LIST, .x = 1, .y = 14, .min = 10, .max = 5};
    EXPECT_EQ(static_cast<PegComboBox*>(Build(languages, 3, &index))->ItemCount(), LanguageDisplayCount);
}

TEST_F(EditFieldFactoryTest, TextBoxCollectsBoxTexts) {
    char16_t first[] = u"ONE";
    FieldDescriptor box{.kind = FIELD_TEXT_BOX, .dataType = VALUE_TEXT, .x = 1, .y = 1, .min = 30, .max = 4};
    FieldDescriptor line1{.kind = FIELD_BOX_TEXT, .valueAddress = first};
    FieldDescriptor line2{.kind = FIELD_BOX_TEXT, .labelText = 409};
    FieldDescriptor close{.kind = FIELD_TEXT_BOX, .dataType = VALUE_NO_BOX};
    auto* textBox = static_cast<PegEditBox*>(Build(box, 1, nullptr));
    ASSERT_NE(textBox, nullptr);
    EXPECT_EQ(textBox->Id(), 0);
    Build(line1, 2, nullptr);
    Build(line2, 3, nullptr);
    // Each text comes from its row, by address or by label number, since no variable is passed.
    // The separator stands only between texts, with none after the last.
    EXPECT_EQ(textBox->TextString(), u"ONE\rPASSWORD");
    Build(close, 4, nullptr);
    EXPECT_EQ(CurrentTextBox, nullptr);
    // With no box open the text is dropped, and the closed box keeps what it had.
    Build(line1, 5, nullptr);
    EXPECT_EQ(textBox->TextString(), u"ONE\rPASSWORD");
}

TEST_F(EditFieldFactoryTest, KindsThatBuildNothing) {
    FieldDescriptor title{.kind = FIELD_TITLE, .dataType = VALUE_NONE, .labelText = 409};
    EXPECT_EQ(Build(title, 1, nullptr), nullptr);
    FieldDescriptor noVariable{.kind = FIELD_TEXT, .dataType = VALUE_INT32, .format = "5d"};
    EXPECT_EQ(Build(noVariable, 2, nullptr), nullptr);
    FieldDescriptor reserved{.kind = FIELD_RESERVED_52};
    EXPECT_EQ(Build(reserved, 3, nullptr), nullptr);
    // Unlike the first title, this one has a text type and builds a widget from its label text,
    // although no variable is given.
    FieldDescriptor titled{.kind = FIELD_TITLE, .dataType = VALUE_TEXT, .labelText = 409};
    EXPECT_NE(Build(titled, 4, nullptr), nullptr);
}

TEST_F(EditFieldFactoryTest, MissingFontBuildsNothingAndLeavesTheTableAlone) {
    // The font table is shared by the whole program, so the entry must be put back. The checks
    // before that are EXPECT and not ASSERT, because a failing ASSERT would return and skip the
    // restore.
    const PegFontRecord* saved = FontTable[3].font;
    FontTable[3].font = nullptr;
    int32_t value = 0;
    FieldDescriptor row{.kind = FIELD_EDIT, .dataType = VALUE_INT32, .labelText = 409, .format = "5d", .font = 3};
    EditField field(&row, 1, &value);
    EXPECT_EQ(field.CreateLabel(), nullptr);
    EXPECT_EQ(field.CreateWidget(), nullptr);
    EXPECT_EQ(field.CharWidth(), 0);
    EXPECT_EQ(row.kind, FIELD_EDIT);
    FontTable[3].font = saved;
}

TEST_F(EditFieldFactoryTest, PasswordRowBuildsAMaskedEntry) {
    char16_t password[5] = {};
    FieldDescriptor row{
        .kind = FIELD_PASSWORD, .dataType = VALUE_TEXT, .x = 2, .y = 4, .labelText = 409, .format = "4s"};
    PegThing* widget = Build(row, 1, password);
    // The checked cast comes first so that the static casts below rest on a proven type. The
    // length limit of 4 is the format's width, and the array has one more place for the
    // terminator.
    ASSERT_NE(dynamic_cast<PWString*>(widget), nullptr);
    EXPECT_EQ(static_cast<PWString*>(widget)->MaskChar(), u'*');
    EXPECT_EQ(static_cast<PWString*>(widget)->MaxLength(), 4);
}

TEST_F(EditFieldFactoryTest, ColourWords) {
    PegThing thing;
    // A zero word does not make all roles 0: role 0 becomes 15. In 0x01000001 the two outer bytes
    // set roles 0 and 3 to 1, and role 2 gets 0.
    ApplyColors(0, &thing);
    EXPECT_EQ(thing.RoleColor(0), 15);
    EXPECT_EQ(thing.RoleColor(1), 0);
    EXPECT_EQ(thing.RoleColor(3), 0);
    ApplyColors(0x01000001, &thing);
    EXPECT_EQ(thing.RoleColor(0), 1);
    EXPECT_EQ(thing.RoleColor(2), 0);
    EXPECT_EQ(thing.RoleColor(3), 1);
    // Nothing is checked afterwards; the call only has to return when there is no thing to colour.
    ApplyColors(0x01000001, nullptr);
}

}  // namespace
