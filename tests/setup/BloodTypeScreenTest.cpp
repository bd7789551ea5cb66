// The rules every blood-type screen shares: the TYPE line and the INIT text on the window's own
// table copy, and INIT rewriting the live block at once.

#include "setup/BloodTypeScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BloodTypeFixture.h"
#include "data/Defaults.h"
#include "data/Globals.h"
#include "kit/PegTextThing.h"
#include "setup/CheckedEditor.h"

using namespace blood_type_rows;

namespace {

FieldDescriptor AlarmEntryTable[] = {
    TypeNameRow(2, 3),
    {FIELD_BIND(FIELD_EDIT, VALUE_FLOAT, TypeAlarmBlock, Percent[0]), .x = 3, .y = 8, .labelWidth = 6, .labelText = 29,
     .format = "5.1f", .valueStyle = STYLE_FOCUSABLE, .min = 0, .max = 100},
    {.kind = FIELD_BUTTON, .dataType = VALUE_OK, .x = 3, .y = 30, .labelText = TEXT_VALID_BUTTON, .min = 10, .max = 2},
    {.kind = FIELD_BUTTON,
     .dataType = VALUE_CANCEL,
     .x = 20,
     .y = 30,
     .labelText = TEXT_ESC_BUTTON,
     .min = 10,
     .max = 2},
    InitStandardButton(3, 34, 20),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};
constexpr uint16_t TYPE_FIELD = 1;
constexpr uint16_t PERCENT_FIELD = 2;
constexpr uint16_t INIT_FIELD = 5;

class AlarmEntryForm : public CheckedForm<TypeAlarmBlock> {
public:
    AlarmEntryForm(FieldDescriptor* table, TypeAlarmBlock* live)
        : CheckedForm<TypeAlarmBlock>(&SetupScreenArea, table, live, 1) {}
    static inline const PegRectangle SetupScreenArea{0, 30, 239, 319};

protected:
    FieldFault CheckOwnCopy() override { return FieldFault::None(); }
};

class AlarmEntryScreen : public BloodTypeScreen {
public:
    explicit AlarmEntryScreen(uint32_t type) : BloodTypeScreen(WID_ALARMS, type, TypeBlock::Alarms) {
        AttachForm(new AlarmEntryForm(OwnTypeTable(AlarmEntryTable), &LiveProfile().Alarms));
    }
};

class BloodTypeScreenTest : public BloodTypeFixture {
protected:
    AlarmEntryScreen* OpenFor(uint32_t type) { return BloodTypeFixture::OpenFor<AlarmEntryScreen>(type); }
    static std::u16string Text(SetupScreen* screen, uint16_t id) { return BloodTypeFixture::Text(Field(screen, id)); }
    void Close(SetupScreen* screen) {
        navigation_->DestroyThing(screen);
        Pump();
    }
};

TEST_F(BloodTypeScreenTest, TheTypeLineAndTheInitTextAreTheWindowsOwn) {
    std::copy_n(u"ALPHA", 6, SetupData.TypeNames[3].Name);
    auto* standard = OpenFor(0);
    EXPECT_EQ(standard->Type(), 0);
    EXPECT_EQ(Text(standard, TYPE_FIELD), u"STANDARD");
    EXPECT_EQ(Text(standard, INIT_FIELD), u"INIT. DEFAULT");
    Close(standard);
    // A later instance for another type starts from the module's rows, which were never written.
    auto* third = OpenFor(3);
    EXPECT_EQ(Text(third, TYPE_FIELD), u"ALPHA");
    EXPECT_EQ(Text(third, INIT_FIELD), u"INIT. STANDARD");
    EXPECT_EQ(AlarmEntryTable[0].valueAddress, nullptr);
    EXPECT_EQ(AlarmEntryTable[INIT_FIELD - 1].labelText, TEXT_INIT_STANDARD);
    Close(third);
    // A type beyond the twenty profiles is the standard type, never a row past the records.
    EXPECT_EQ(ValidBloodType(20), 0);
    EXPECT_EQ(ValidBloodType(19), 19);
}

TEST_F(BloodTypeScreenTest, InitRewritesTheLiveBlockAtOnceOnlyWhenConfirmed) {
    struct Case {
        uint32_t type;
        uint16_t answer;
        float standardPercent;  // type 0's FL1 before INIT
        float expected;         // the type's FL1 after INIT and ESC
        const char16_t* shown;
    } cases[] = {
        {4, NO_BUTTON, 42.0f, 7.0f, u"  7.0"},
        {4, YES_BUTTON, 42.0f, 42.0f, u" 42.0"},  // a copy of the standard type's block
        {0, YES_BUTTON, 42.0f, 5.0f, u"  5.0"},   // the factory values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        InitDefaults();
        SetupData.TypeProfiles[0].Alarms.Percent[0] = c.standardPercent;
        if (c.type != 0) SetupData.TypeProfiles[c.type].Alarms.Percent[0] = 7.0f;
        auto* screen = OpenFor(c.type);
        // An entry typed and not validated is lost by the reload.
        Enter(screen, PERCENT_FIELD, u"33.0");
        Answer(c.answer);
        ClickNow(Field(screen, INIT_FIELD));
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_.back().title, u"WARNING");
        EXPECT_EQ(boxes_.back().text, u"DO YOU CONFIRM ?");
        boxes_.clear();
        EXPECT_FALSE(Shown(WID_PROMPT));
        EXPECT_FLOAT_EQ(SetupData.TypeProfiles[c.type].Alarms.Percent[0], c.expected);
        if (c.answer == YES_BUTTON) {
            EXPECT_EQ(Text(screen, PERCENT_FIELD), c.shown);
            // Nothing left to ask: ESC closes at once and keeps the rewritten block.
            ClickNow(Field(screen, BUTTON_ESC));
            EXPECT_TRUE(boxes_.empty());
            EXPECT_FALSE(Shown(WID_ALARMS));
            EXPECT_FLOAT_EQ(SetupData.TypeProfiles[c.type].Alarms.Percent[0], c.expected);
        } else {
            Close(screen);
        }
    }
}

TEST(InitTypeBlock, CopiesTheStandardLimitsButNotItsFurtherValues) {
    InitDefaults();
    TypeProfile& standard = SetupData.TypeProfiles[0];
    TypeProfile& sixth = SetupData.TypeProfiles[5];
    standard.H[0] = 30.0f;
    standard.L[32] = 0.5f;
    standard.Further[0] = 77.0f;
    sixth.Further[0] = 11.0f;
    standard.Thresholds.Channel[THRESHOLD_M1] = 40;
    InitTypeBlock(5, TypeBlock::Limits);
    EXPECT_FLOAT_EQ(sixth.H[0], 30.0f);
    EXPECT_FLOAT_EQ(sixth.L[32], 0.5f);
    EXPECT_FLOAT_EQ(sixth.Further[0], 11.0f);
    EXPECT_NE(sixth.Thresholds.Channel[THRESHOLD_M1], 40);
    InitTypeBlock(5, TypeBlock::Thresholds);
    EXPECT_EQ(sixth.Thresholds.Channel[THRESHOLD_M1], 40);
    // For the standard type the factory values come back, the further values with them.
    InitTypeBlock(0, TypeBlock::Limits);
    EXPECT_FLOAT_EQ(standard.H[0], 15.0f);
    EXPECT_NE(standard.Further[0], 77.0f);
}

}  // namespace
