/*
 * Checks the rules an EditField applies to a field row when no widget is attached: how wide the
 * field is, which fonts and sizes it takes, whether a conditional row is shown, how condition
 * blocks nest and where the row's variable lies. The tests build descriptors on the stack and wrap
 * them in short-lived EditField objects. What must last from one row to the next, namely the skip
 * value, the depth and the condition stack, is therefore held by the caller. Language, units and
 * clock mode are globals that can sway the results, so the fixture sets them around each test.
 */
#include "forms/EditField.h"

#include <gtest/gtest.h>

#include "data/Globals.h"
#include "data/Units.h"
#include "resources/FontTable.h"
#include "texts/Languages.h"

namespace {

class EditFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        SetupData.AmPmMode = 0;
        SetupData.Ident.Units = UNIT_STANDARD;
    }
    // SetupData outlives the fixture, and the length test leaves AmPmMode at 1, so the defaults
    // are put back here.
    void TearDown() override { SetUp(); }
};

TEST_F(EditFieldTest, FieldLengthFromLengthFormatOrType) {
    struct Case {
        FieldDescriptor row;
        int expected;
    };
    // An explicit length wins over the format: -10s with length 12 gives 12. Otherwise the width
    // in the format counts, so 5.1f gives 5 and a bare s gives 0. With neither, the data type
    // decides. A result row takes the width of its parameter, 0 for number 33, but a format still
    // goes first, as 7.2f with number 40 shows.
    const Case cases[] = {
        {{.dataType = VALUE_TEXT, .format = "-10s"}, 10},
        {{.dataType = VALUE_TEXT, .format = "-10s", .length = 12}, 12},
        {{.dataType = VALUE_TEXT, .format = "s"}, 0},
        {{.dataType = VALUE_INT32, .format = "02d"}, 2},
        {{.dataType = VALUE_FLOAT, .format = "5.1f"}, 5},
        {{.dataType = VALUE_TIME}, 5},
        {{.dataType = VALUE_TIME_SECONDS}, 8},
        {{.dataType = VALUE_RESULT, .command = 0}, ParamWidth(0, UNIT_STANDARD)},
        {{.dataType = VALUE_RESULT, .command = 33}, 0},
        {{.dataType = VALUE_RESULT, .format = "7.2f", .command = 40}, 7},
    };
    for (const Case& c : cases) {
        FieldDescriptor row = c.row;
        EXPECT_EQ(EditField(&row).FieldLength(), c.expected) << c.row.dataType;
    }
    // AmPmMode adds two characters to both time types: 5 becomes 7 and 8 becomes 10.
    SetupData.AmPmMode = 1;
    FieldDescriptor time{.dataType = VALUE_TIME};
    FieldDescriptor seconds{.dataType = VALUE_TIME_SECONDS};
    EXPECT_EQ(EditField(&time).FieldLength(), 7);
    EXPECT_EQ(EditField(&seconds).FieldLength(), 10);
}

TEST_F(EditFieldTest, FontsAndSizes) {
    // Bit 24 of labelStyle makes the label use font table entry 1, while the value keeps entry 0.
    FieldDescriptor row{.kind = FIELD_TEXT, .labelStyle = 1u << 24, .font = 0};
    EditField field(&row);
    EXPECT_EQ(field.Font(), FontTable[0].font);
    // Latin-script languages lay font 0 out on the 8-pixel grid.
    EXPECT_EQ(field.CharHeight(1), FontTable[2].charHeight);
    EXPECT_EQ(field.CharWidth(), 6);
    EXPECT_EQ(field.LabelFont(), FontTable[1].font);
    // Once FONT_CONDITIONAL is set, the 1 beside it no longer selects entry 1; the row gets entry
    // 0.
    FieldDescriptor conditional{.kind = FIELD_TEXT, .font = FONT_CONDITIONAL | 1};
    EXPECT_EQ(EditField(&conditional).Font(), FontTable[0].font);
}

TEST_F(EditFieldTest, LabelWidth) {
    // A labelWidth that is set wins over the label text. Without one the width is the number of
    // characters in the text, or 0 for NO_TEXT.
    FieldDescriptor fixed{.labelWidth = 12, .labelText = 409};
    EXPECT_EQ(EditField(&fixed).LabelWidth(), 12);
    FieldDescriptor none{.labelText = NO_TEXT};
    EXPECT_EQ(EditField(&none).LabelWidth(), 0);
    FieldDescriptor fromText{.labelText = 409};  // "PASSWORD"
    EXPECT_EQ(EditField(&fromText).LabelWidth(), 8);
}

TEST_F(EditFieldTest, ShownBitOfConditionalRows) {
    FieldDescriptor plain{.font = 1};
    FieldDescriptor hidden{.font = FONT_CONDITIONAL};
    FieldDescriptor shown{.font = FONT_CONDITIONAL | FONT_SHOWN};
    EXPECT_TRUE(EditField(&plain).IsShown());
    EXPECT_FALSE(EditField(&hidden).IsShown());
    EXPECT_TRUE(EditField(&shown).IsShown());
}

// Keeps the stack and depth between calls, so that several Step calls act like one walk down a
// table.
struct ConditionRun {
    uint32_t stack[CONDITION_DEPTH] = {};
    uint16_t depth = 0;
    uint32_t Step(FieldDescriptor& row, void* value) {
        // The tests expect 0 or 1, so a call that left the 7 in place would fail.
        uint32_t skip = 7;
        EditField(&row, 0, value).UpdateConditions(&skip, &depth, stack);
        return skip;
    }
};

TEST_F(EditFieldTest, NestedConditions) {
    uint32_t zero = 0;
    uint32_t one = 1;
    uint8_t three = 3;
    FieldDescriptor ifSet{.kind = FIELD_CONDITION, .dataType = VALUE_IF_SET};
    FieldDescriptor ifNotSet{.kind = FIELD_CONDITION, .dataType = VALUE_IF_SET, .flags = FLAG_INVERT};
    FieldDescriptor ifEqual{.kind = FIELD_CONDITION, .dataType = VALUE_IF_EQUAL, .command = 0x0103};
    FieldDescriptor end{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF};
    FieldDescriptor text{.kind = FIELD_TEXT};

    // The outer condition is not met, so everything inside it is skipped, even the inner block
    // whose own test holds for 3, as the inverted run below shows.
    ConditionRun run;
    run.Step(ifSet, &zero);
    EXPECT_EQ(run.Step(ifEqual, &three), 1u);
    EXPECT_EQ(run.Step(text, nullptr), 1u);
    run.Step(end, nullptr);
    // The first closing row ends the inner block only, so the text is still skipped until the
    // second one ends the outer block.
    EXPECT_EQ(run.Step(text, nullptr), 1u);
    run.Step(end, nullptr);
    EXPECT_EQ(run.Step(text, nullptr), 0u);

    ConditionRun inverted;
    inverted.Step(ifNotSet, &zero);
    EXPECT_EQ(inverted.Step(ifEqual, &three), 0u);
    EXPECT_EQ(inverted.Step(ifSet, &one), 0u);
}

TEST_F(EditFieldTest, ConditionStackNeverOverruns) {
    uint32_t zero = 0;
    uint32_t one = 1;
    FieldDescriptor ifSet{.kind = FIELD_CONDITION, .dataType = VALUE_IF_SET};
    FieldDescriptor end{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF};
    FieldDescriptor text{.kind = FIELD_TEXT};
    // The guard lies directly behind the stack, so a write one element too far would change its
    // pattern.
    struct Guarded {
        uint32_t stack[CONDITION_DEPTH] = {};
        uint32_t guard = 0xABCD;
    } guarded;
    uint16_t depth = 0;
    uint32_t skip = 0;
    // A closing row at depth 0 leaves the depth at 0.
    EditField(&end).UpdateConditions(&skip, &depth, guarded.stack);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(skip, 0u);
    for (int i = 0; i < 5; ++i) EditField(&ifSet, 0, &one).UpdateConditions(&skip, &depth, guarded.stack);
    // A sixth block writes nothing past the stack and still pairs with its closing row.
    EditField(&ifSet, 0, &zero).UpdateConditions(&skip, &depth, guarded.stack);
    EXPECT_EQ(guarded.guard, 0xABCDu);
    // The depth counts the sixth block although it has no place on the stack. Without that, its
    // closing row would end the fifth block instead.
    EXPECT_EQ(depth, 6);
    EditField(&end).UpdateConditions(&skip, &depth, guarded.stack);
    EXPECT_EQ(depth, 5);
    EditField(&text).UpdateConditions(&skip, &depth, guarded.stack);
    EXPECT_EQ(skip, 0u);
}

TEST_F(EditFieldTest, VariableAddressRule) {
    struct Record {
        uint32_t a;
        uint32_t b;
    } record{};
    uint32_t other = 0;
    FieldDescriptor byOffset{.recordOffset = 4};
    // A direct address goes before the record and offset. Without one the variable is the record
    // plus the offset, here 4 for b, and a null record gives null.
    FieldDescriptor byAddress{.valueAddress = &other, .recordOffset = 4};
    // The two special offsets are marks, not distances, so they give null even with a record at
    // hand.
    FieldDescriptor none{.recordOffset = NO_RECORD_OFFSET};
    FieldDescriptor terminator{.recordOffset = TERMINATOR_OFFSET};
    EXPECT_EQ(FieldVariable(byOffset, &record), &record.b);
    EXPECT_EQ(FieldVariable(byOffset, nullptr), nullptr);
    EXPECT_EQ(FieldVariable(byAddress, &record), &other);
    EXPECT_EQ(FieldVariable(none, &record), nullptr);
    EXPECT_EQ(FieldVariable(terminator, &record), nullptr);
    EXPECT_EQ(CurveThresholdCount(VALUE_CURVE_ALT), 3);
    EXPECT_EQ(CurveThresholdCount(VALUE_CURVE), 2);
    EXPECT_EQ(CurveThresholdCount(VALUE_CURVE_128), 1);
}

}  // namespace
