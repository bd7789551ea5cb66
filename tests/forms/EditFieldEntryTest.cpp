/*
 * Checks how an EditField judges typed text and writes it back into the variable behind a row.
 * Each test describes a row in a FieldDescriptor, binds a local variable, then calls
 * ValidateEntry, which sets the valid and changed states and the error text, or ReadBackEntry,
 * which stores. Neither call needs the other first. Language and units are global and decide
 * messages, limits and conversions, so they are put back around each test.
 */
#include "forms/EditField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/Globals.h"
#include "data/Units.h"
#include "texts/Languages.h"

namespace {

class EditFieldEntryTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    static void Restore() {
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        SetupData.Ident.Units = UNIT_STANDARD;
    }
};

TEST_F(EditFieldEntryTest, ResultEntriesUseTheInputRange) {
    FieldDescriptor wbc{.kind = FIELD_EDIT, .dataType = VALUE_RESULT, .labelText = 409, .command = PARAM_WBC};
    ParamValue value{5.0f, 0};
    struct Case {
        const char16_t* entry;
        bool valid;
        bool changed;
    };
    // Valid and changed are judged apart. 600 differs from the stored 5 but exceeds 500, so it is
    // changed and invalid; abc, nan and inf give no usable number and count as unchanged.
    const Case cases[] = {
        {u"500", true, true},   {u"600", false, true}, {u"abc", false, false}, {u"nan", false, false},
        {u"inf", false, false}, {u"-1", false, true},  {u"5.0", true, false},
    };
    for (const Case& c : cases) {
        EditField field(&wbc, 1, &value);
        field.ValidateEntry(c.entry);
        EXPECT_EQ(field.IsValid(), c.valid);
        EXPECT_EQ(field.IsChanged(), c.changed);
        EXPECT_EQ(field.ErrorText() != nullptr, !c.valid);
    }
    EditField field(&wbc, 1, &value);
    field.ValidateEntry(u"600");
    EXPECT_EQ(std::u16string(field.ErrorText()),
              u"INPUT PARAMETER PASSWORD IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 500.00.");
    // The same field is validated again after the unit switch and its upper limit grows from 500
    // to 5000, so limits belong to the moment of validation, not of construction.
    SetupData.Ident.Units = UNIT_OTHERS;
    field.ValidateEntry(u"999999");
    EXPECT_EQ(std::u16string(field.ErrorText()),
              u"INPUT PARAMETER PASSWORD IS WRONG.\rIT MUST BE BETWEEN 0.00 AND 5000.00.");
}

TEST_F(EditFieldEntryTest, UntouchedRoundedValueIsNeitherChangedNorWritten) {
    SetupData.Ident.Units = UNIT_MMOL;
    FieldDescriptor hgb{.kind = FIELD_EDIT, .dataType = VALUE_PARAM, .command = PARAM_HGB};
    float stored = 15.1f;
    // 15.1 times 0.621 is 9.377, shown as 9.38. Converting 9.38 back gives about 15.105, so an
    // entry equal to the shown text must not be stored, or an untouched value would drift.
    EditField shown(&hgb, 1, &stored);
    shown.FormatValue();
    std::u16string text = shown.Text();
    EXPECT_EQ(text, u"9.38");
    EditField field(&hgb, 1, &stored);
    field.ValidateEntry(text.c_str());
    EXPECT_TRUE(field.IsValid());
    EXPECT_FALSE(field.IsChanged());
    field.ReadBackEntry(text.c_str());
    EXPECT_EQ(stored, 15.1f);
    // A typed value is converted back and stored.
    field.ReadBackEntry(u"9.00");
    EXPECT_NEAR(stored, 9.0f / 0.621f, 0.05f);

    // A value too wide for its field shows '#' and is left alone as long as nobody edits it.
    FieldDescriptor narrow{
        .kind = FIELD_EDIT, .dataType = VALUE_INT32, .format = "d", .length = 3, .min = 0, .max = 100};
    int32_t wide = 12345;
    EditField hashes(&narrow, 1, &wide);
    // 12345 needs five places and shows as ###. The entry equals the shown text, so it passes
    // although 12345 lies outside 0 to 100.
    hashes.ValidateEntry(u"###");
    EXPECT_TRUE(hashes.IsValid());
    EXPECT_FALSE(hashes.IsChanged());
    hashes.ReadBackEntry(u"###");
    EXPECT_EQ(wide, 12345);
}

TEST_F(EditFieldEntryTest, IntegerLimitsAreTruncated) {
    FieldDescriptor row{.kind = FIELD_EDIT, .dataType = VALUE_UINT8, .format = "3d", .min = 0.9f, .max = 10.5f};
    uint8_t value = 4;
    struct Case {
        const char16_t* entry;
        bool valid;
    };
    // For an integer type the limits 0.9 and 10.5 are cut to 0 and 10, so 0 passes and 11 fails.
    // 7abc counts as its leading number 7, and the eleven-digit entry must fail rather than wrap
    // into the range.
    const Case cases[] = {{u"0", true},    {u"10", true}, {u"11", false}, {u"-1", false}, {u"99999999999", false},
                          {u"7abc", true}, {u"", false}};
    for (const Case& c : cases) {
        EditField field(&row, 1, &value);
        field.ValidateEntry(c.entry);
        EXPECT_EQ(field.IsValid(), c.valid);
    }
    EditField field(&row, 1, &value);
    field.ValidateEntry(u"11");
    // The message prints the limits as the row gives them, not the truncated ones used for the
    // check.
    EXPECT_EQ(std::u16string(field.ErrorText()), u"INPUT PARAMETER  IS WRONG.\rIT MUST BE BETWEEN 0.90 AND 10.50.");
    field.ReadBackEntry(u"7abc");
    EXPECT_EQ(value, 7);
    field.ReadBackEntry(u"abc");
    EXPECT_EQ(value, 7);
}

TEST_F(EditFieldEntryTest, FloatEntries) {
    FieldDescriptor row{.kind = FIELD_EDIT, .dataType = VALUE_FLOAT, .format = "-5.2f", .min = 0.5f, .max = 2.0f};
    float value = 1.0f;
    EditField field(&row, 1, &value);
    field.ValidateEntry(u"1.50");
    EXPECT_TRUE(field.IsValid());
    EXPECT_TRUE(field.IsChanged());
    field.ValidateEntry(u"inf");
    EXPECT_FALSE(field.IsValid());
    field.ReadBackEntry(u"nan");
    EXPECT_EQ(value, 1.0f);
    field.ReadBackEntry(u"1.5");
    EXPECT_EQ(value, 1.5f);
}

TEST_F(EditFieldEntryTest, TextEntriesKeepTheirTerminator) {
    FieldDescriptor row{
        .kind = FIELD_EDIT, .dataType = VALUE_TEXT, .labelText = 409, .format = "-4s", .flags = FLAG_NOT_EMPTY};
    char16_t text[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
    EditField field(&row, 1, text);
    // The format's width of 4 bounds the copy: four characters, then the terminator in text[4].
    // text[5] keeps its x, which shows that nothing is written past the terminator.
    field.ReadBackEntry(u"ABCDEFG");
    EXPECT_EQ(std::u16string(text), u"ABCD");
    EXPECT_EQ(text[5], u'x');
    field.ValidateEntry(u"ABCD");
    EXPECT_FALSE(field.IsChanged());
    field.ValidateEntry(u"   ");
    EXPECT_FALSE(field.IsValid());
    EXPECT_EQ(std::u16string(field.ErrorText()), u"INPUT PARAMETER PASSWORD IS WRONG.\rIT MUST BE NOT EMPTY.");
    field.ValidateEntry(nullptr);
    EXPECT_FALSE(field.IsValid());
    EXPECT_TRUE(field.IsChanged());
    // A null entry counts as empty. It is stored even though the row demands text, so refusing an
    // empty entry is the work of ValidateEntry alone.
    field.ReadBackEntry(nullptr);
    EXPECT_EQ(text[0], 0);
}

TEST_F(EditFieldEntryTest, NarrowTextRefusesWhatItCannotHold) {
    FieldDescriptor row{.kind = FIELD_EDIT, .dataType = VALUE_STRING, .format = "-8s"};
    char text[9] = "OLD";
    EditField field(&row, 1, text);
    // The variable holds one byte per character. U+0410 does not fit in a byte and is refused,
    // while U+00E9 fits as 0xE9; read back without regard to validation, U+0410 becomes a question
    // mark.
    field.ValidateEntry(u"\u0410BC");
    EXPECT_FALSE(field.IsValid());
    EXPECT_NE(field.ErrorText(), nullptr);
    field.ValidateEntry(u"caf\u00e9");
    EXPECT_TRUE(field.IsValid());
    EXPECT_TRUE(field.IsChanged());
    field.ReadBackEntry(u"caf\u00e9");
    EXPECT_EQ(static_cast<unsigned char>(text[3]), 0xE9);
    EXPECT_EQ(text[4], 0);
    field.ReadBackEntry(u"\u0410");
    EXPECT_EQ(text[0], '?');
}

TEST_F(EditFieldEntryTest, EditedDatesAreRefusedVisibly) {
    FieldDescriptor row{.kind = FIELD_EDIT, .dataType = VALUE_DATE, .length = 10};
    DateStamp date{0, 0, 0, 0, 5, 3, 7};
    EditField field(&row, 1, &date);
    field.ValidateEntry(u"05/03/2007");
    EXPECT_TRUE(field.IsValid());
    // 6 March is a real date, yet it is refused: a date row accepts only the text it already
    // shows.
    field.ValidateEntry(u"06/03/2007");
    EXPECT_FALSE(field.IsValid());
    EXPECT_NE(field.ErrorText(), nullptr);
}

TEST_F(EditFieldEntryTest, RowWithoutVariableIsNeverChecked) {
    FieldDescriptor row{.kind = FIELD_EDIT, .dataType = VALUE_INT32, .format = "d"};
    EditField field(&row, 1, nullptr);
    field.ValidateEntry(u"abc");
    EXPECT_TRUE(field.IsValid());
    EXPECT_FALSE(field.IsChanged());
}

}  // namespace
