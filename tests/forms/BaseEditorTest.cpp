#include "forms/BaseEditor.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/Globals.h"
#include "data/Units.h"
#include "kit/PegEditField.h"
#include "kit/PegMultiLineChart.h"
#include "kit/PegPrompt.h"
#include "resources/FontTable.h"
#include "tests/forms/FormFixture.h"

namespace {

struct ShowRecord {
    uint32_t show;
    uint16_t a;
    uint16_t b;
};

struct RectCase {
    const char* name;
    FieldDescriptor end;
    PegRectangle expected;
};

class BaseEditorRectTest : public FormFixture, public ::testing::WithParamInterface<RectCase> {};

TEST_P(BaseEditorRectTest, WindowRectangleFromTheTerminator) {
    FieldDescriptor table[] = {GetParam().end};
    const PegRectangle caller(10, 20, 100, 200);
    BaseEditor form(&caller, table, nullptr, FORM_KIND_EDITOR);
    EXPECT_EQ(form.Rect(), GetParam().expected);
    EXPECT_EQ(form.DescriptorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Terminators, BaseEditorRectTest,
    ::testing::Values(
        RectCase{"Zero", FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL), PegRectangle(10, 20, 100, 200)},
        RectCase{"Cells", FIELD_TERMINATOR(4, 4, 30, 15, COLORS_NORMAL), PegRectangle(20, 26, 196, 142)},
        RectCase{"ZeroColumn", FIELD_TERMINATOR(0, 4, 30, 15, COLORS_NORMAL), PegRectangle(2, 6, 178, 122)},
        RectCase{"Pixels",
                 FieldDescriptor{
                     .recordOffset = TERMINATOR_OFFSET, .x = 10, .y = 20, .flags = FLAG_PIXELS, .min = 100, .max = 50},
                 PegRectangle(12, 22, 108, 68)}),
    [](const ::testing::TestParamInfo<RectCase>& param) { return std::string(param.param.name); });

FieldDescriptor ConditionalTable[] = {
    {FIELD_BIND(FIELD_CONDITION, VALUE_IF_SET, ShowRecord, show)},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, ShowRecord, a), .x = 12, .y = 3, .labelWidth = 8, .labelText = 186,
     .format = "5d", .valueStyle = STYLE_FOCUSABLE, .font = FONT_CONDITIONAL, .min = 0, .max = 1000},
    {.kind = FIELD_CONDITION, .dataType = VALUE_END_IF},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, ShowRecord, b), .x = 12, .y = 6, .format = "5d",
     .valueStyle = STYLE_FOCUSABLE, .flags = FLAG_INITIAL_FOCUS, .min = 0, .max = 1000},
    FIELD_TERMINATOR(1, 1, 40, 20, COLORS_NORMAL),
};

class BaseEditorTest : public FormFixture {};

TEST_F(BaseEditorTest, HiddenConditionalFieldsJoinTheWindowOnceShownAndStay) {
    ShowRecord record{1, 11, 22};
    ConditionalTable[1].font = FONT_CONDITIONAL;
    auto* form = new BaseEditor(nullptr, ConditionalTable, &record, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    ASSERT_NE(form->HiddenHolder(), nullptr);
    EXPECT_EQ(form->FieldWidget(2), nullptr);
    ASSERT_NE(form->FieldWidget(4), nullptr);

    // The hidden field is not stored and has no changed flag.
    form->StoreFields();
    EXPECT_EQ(form->FieldChanged(1), 0u);

    ConditionalTable[1].font = FONT_CONDITIONAL | FONT_SHOWN;
    form->RefreshFields();
    auto* a = static_cast<PegEditField*>(form->FieldWidget(2));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->TextString(), u"   11");
    EXPECT_EQ(a->Parent(), form);

    ConditionalTable[1].font = FONT_CONDITIONAL;
    form->RefreshFields();
    EXPECT_EQ(form->FieldWidget(2), a);
    ConditionalTable[1].font = FONT_CONDITIONAL;
}

TEST_F(BaseEditorTest, FocusFieldAndInitialFocus) {
    ShowRecord record{1, 11, 22};
    auto* form = new BaseEditor(nullptr, ConditionalTable, &record, FORM_KIND_EDITOR);
    window_->AddChild(form);
    EXPECT_EQ(form->InitialFocus(), 4);
    form->SetFocusField(-1);
    EXPECT_TRUE(form->FieldWidget(4)->Status() & PSF_DEFAULT_FOCUS);
    EXPECT_EQ(form->DefaultFocusIndex(), 3);
    // Field 2 waits in the hidden holder: the old mark goes and nothing takes it.
    form->SetFocusField(2);
    EXPECT_FALSE(form->FieldWidget(4)->Status() & PSF_DEFAULT_FOCUS);
    EXPECT_EQ(form->DefaultFocusIndex(), 4);
    // An ordinary form keeps the flag of its table; only the keyboard's copies lose it.
    EXPECT_TRUE(ConditionalTable[3].HasFlag(FLAG_INITIAL_FOCUS));
    form->MarkInitialFocus(1);
    EXPECT_FALSE(ConditionalTable[1].HasFlag(FLAG_INITIAL_FOCUS));
}

TEST_F(BaseEditorTest, StoreRecordsWhichFieldsChanged) {
    ShowRecord record{1, 11, 22};
    auto* form = new BaseEditor(nullptr, ConditionalTable, &record, FORM_KIND_EDITOR);
    window_->AddChild(form);
    static_cast<PegEditField*>(form->FieldWidget(4))->SetText(u"33");
    form->StoreFields();
    EXPECT_EQ(record.b, 33);
    EXPECT_EQ(record.a, 11);
    EXPECT_EQ(form->FieldChanged(3), 1u);
    EXPECT_EQ(form->FieldChanged(4), 0u);
}

// Counts its draws and fills its rectangle black.
class DrawCounter : public PegThing {
public:
    DrawCounter(const PegRectangle& rect, int* draws) : PegThing(rect), draws_(draws) {}
    void Draw() override {
        ++*draws_;
        Screen()->DrawRectangle(this, rect_, PegColorRecord(BLACK, BLACK, CF_FILL), 0);
    }

private:
    int* draws_;
};

TEST_F(BaseEditorTest, AFormInsideAFormDrawsEachChildOnceOverItsBackground) {
    FieldDescriptor empty[] = {FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
    const uint8_t whiteRows[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const PegBitmapRecord white = {1, 0, 8, 8, whiteRows};
    const PegRectangle outerRect(20, 20, 120, 120);
    const PegRectangle innerRect(40, 40, 100, 100);
    auto* outer = new BaseEditor(&outerRect, empty, nullptr, FORM_KIND_EDITOR);
    auto* inner = new BaseEditor(&innerRect, empty, nullptr, FORM_KIND_EDITOR);
    outer->SetBackground(&white);
    outer->ShowFrame();
    inner->SetBackground(&white);
    int draws = 0;
    inner->AddChild(new DrawCounter(PegRectangle(50, 50, 59, 59), &draws));
    outer->AddChild(inner);
    window_->AddChild(outer);
    Pump();
    draws = 0;
    screen_->Invalidate(PegRectangle(0, 0, 239, 319));
    Pump();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(screen_->Pixel(55, 55), BLACK);  // The child over both backgrounds.
    EXPECT_EQ(screen_->Pixel(45, 45), WHITE);  // The inner background.
    EXPECT_EQ(screen_->Pixel(20, 60), BLACK);  // The outer frame.
    EXPECT_EQ(screen_->Pixel(30, 30), WHITE);  // The outer background.
}

struct TwoValues {
    int32_t first;
    int32_t second;
};

FieldDescriptor TwoValueTable[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_INT32, TwoValues, first), .x = 2, .y = 2, .labelText = NO_TEXT, .format = "4d"},
    {FIELD_BIND(FIELD_TEXT, VALUE_INT32, TwoValues, second), .x = 2, .y = 20, .labelText = NO_TEXT, .format = "4d"},
    FIELD_TERMINATOR(1, 1, 40, 30, COLORS_NORMAL),
};

TEST_F(BaseEditorTest, RefreshFieldsMarksOnlyTheValuesThatChanged) {
    TwoValues values{12, 34};
    auto* form = new BaseEditor(nullptr, TwoValueTable, &values, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    form->RefreshFields();
    EXPECT_FALSE(screen_->HasInvalid());
    values.second = 56;
    form->RefreshFields();
    ASSERT_EQ(screen_->InvalidRects().size(), 1u);
    EXPECT_EQ(screen_->InvalidRects()[0], form->FieldWidget(2)->Rect());
    Pump();
    EXPECT_EQ(static_cast<PegTextThing*>(form->FieldWidget(2))->TextString(), u"  56");
}

// The widgets of the fields are found again whenever the tree changed since the last refresh: a
// widget put in for a field (the one furthest right takes it), one that took a field's id, one
// moved past another, and one deleted are each followed.
TEST_F(BaseEditorTest, ARefreshFindsTheWidgetsAsTheTreeNowHoldsThem) {
    TwoValues values{12, 34};
    auto* form = new BaseEditor(nullptr, TwoValueTable, &values, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    auto* first = static_cast<PegTextThing*>(form->FieldWidget(1));
    ASSERT_NE(first, nullptr);
    form->RefreshFields();
    auto textOf = [](PegThing* thing) { return static_cast<PegTextThing*>(thing)->TextString(); };

    // Put in to the right of the field's own widget.
    auto* right = new PegPrompt(first->Rect().left + 20, first->Rect().top, u"", 1);
    form->AddChild(right);
    values.first = 56;
    form->RefreshFields();
    EXPECT_EQ(textOf(right), u"  56");
    EXPECT_EQ(textOf(first), u"  12");

    // Moved to the left of it: the field's own widget is the one furthest right again.
    right->SetRect(PegRectangle(0, 0, 10, 10));
    values.first = 78;
    form->RefreshFields();
    EXPECT_EQ(textOf(first), u"  78");

    // Another widget given the field's id, further right than both.
    auto* other = new PegPrompt(first->Rect().right + 2, first->Rect().top, u"", 0);
    form->AddChild(other);
    form->RefreshFields();
    other->SetId(1);
    values.first = 90;
    form->RefreshFields();
    EXPECT_EQ(textOf(other), u"  90");

    // Deleted: the field goes back to its own widget, and nothing is read of the one gone.
    form->RemoveChild(other);
    delete other;
    values.first = 11;
    form->RefreshFields();
    EXPECT_EQ(textOf(first), u"  11");
    Pump();
}

struct NameRecord {
    char name[8];
    int32_t count;
};

FieldDescriptor NameTable[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_STRING, NameRecord, name), .x = 2, .y = 2, .labelText = NO_TEXT, .format = "7s"},
    {FIELD_BIND(FIELD_TEXT, VALUE_INT32, NameRecord, count), .x = 2, .y = 20, .labelText = NO_TEXT, .format = "4d"},
    FIELD_TERMINATOR(1, 1, 40, 30, COLORS_NORMAL),
};

// A text read up to its terminator is measured again at each refresh, a number is not: a text
// growing, shrinking or coming back to what it was is shown each time, and so is a number whose
// row changed its format.
TEST_F(BaseEditorTest, ARefreshFollowsTextsOfEveryLengthAndRowsThatChange) {
    NameRecord record{"AB", 7};
    FieldDescriptor table[3] = {NameTable[0], NameTable[1], NameTable[2]};
    auto* form = new BaseEditor(nullptr, table, &record, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    form->RefreshFields();
    auto text = [&](uint16_t id) { return static_cast<PegTextThing*>(form->FieldWidget(id))->TextString(); };
    for (const char* name : {"ABCDEF", "A", "", "AB"}) {
        std::snprintf(record.name, sizeof record.name, "%s", name);
        form->RefreshFields();
        Pump();
        EXPECT_EQ(text(1), std::u16string(name, name + std::strlen(name)));
    }
    EXPECT_EQ(text(2), u"   7");
    table[1].format = "-4d";
    form->RefreshFields();
    EXPECT_EQ(text(2), u"7   ");
}

struct LongName {
    char name[24];
};

FieldDescriptor LongNameTable[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_STRING, LongName, name), .x = 2, .y = 2, .labelText = NO_TEXT, .format = "23s"},
    FIELD_TERMINATOR(1, 1, 200, 30, COLORS_NORMAL),
};

// A note compares the bytes a text was made of, however many: a change of any one character of a
// text of any length, its terminator included, is shown.
TEST_F(BaseEditorTest, AChangeOfAnyCharacterOfATextOfAnyLengthIsShown) {
    LongName record{};
    auto* form = new BaseEditor(nullptr, LongNameTable, &record, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    auto shown = [&] { return static_cast<PegTextThing*>(form->FieldWidget(1))->TextString(); };
    for (std::size_t length = 0; length + 1 < sizeof record.name; ++length) {
        std::string text(length, 'a');
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i);
        for (std::size_t at = 0; at <= length; ++at) {
            std::snprintf(record.name, sizeof record.name, "%s", text.c_str());
            form->RefreshFields();
            std::string changed = text;
            if (at < length) changed[at] = 'Z';
            else changed.push_back('Z');
            std::snprintf(record.name, sizeof record.name, "%s", changed.c_str());
            form->RefreshFields();
            ASSERT_EQ(shown(), std::u16string(changed.begin(), changed.end())) << length << " " << at;
        }
    }
}

struct HgbRecord {
    float hgb;
};

FieldDescriptor HgbTable[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_PARAM, HgbRecord, hgb), .x = 2, .y = 2, .labelText = NO_TEXT, .command = PARAM_HGB},
    FIELD_TERMINATOR(1, 1, 40, 30, COLORS_NORMAL),
};

// A refresh that finds a value as it was skips it, but what else the text depends on still
// counts: the unit system, and a text that something else put into the widget.
TEST_F(BaseEditorTest, AnUnchangedValueIsSkippedUnlessItsUnitsOrItsWidgetChanged) {
    const int8_t units = SetupData.Ident.Units;
    SetupData.Ident.Units = UNIT_STANDARD;
    HgbRecord record{14.5f};
    auto* form = new BaseEditor(nullptr, HgbTable, &record, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    auto* text = static_cast<PegTextThing*>(form->FieldWidget(1));
    ASSERT_NE(text, nullptr);
    const std::u16string standard = text->TextString();
    form->RefreshFields();
    EXPECT_FALSE(screen_->HasInvalid());

    text->SetText(u"?");
    Pump();
    form->RefreshFields();
    EXPECT_TRUE(screen_->HasInvalid());
    EXPECT_EQ(text->TextString(), standard);
    Pump();
    // Nor is a font put in by something else kept.
    const PegFontRecord* font = text->Font();
    text->SetFont(FontTable[1].font == font ? FontTable[0].font : FontTable[1].font);
    Pump();
    form->RefreshFields();
    EXPECT_EQ(text->Font(), font);
    Pump();

    SetupData.Ident.Units = UNIT_MMOL;
    form->RefreshFields();
    EXPECT_TRUE(screen_->HasInvalid());
    EXPECT_NE(text->TextString(), standard);
    Pump();
    SetupData.Ident.Units = units;
}

struct ResultLine {
    ParamValue result;
    DateStamp date;
};

FieldDescriptor ResultLineTable[] = {
    {.kind = FIELD_LABEL, .x = 2, .y = 2, .labelText = 892, .format = "-4s"},
    {FIELD_BIND(FIELD_TEXT, VALUE_RESULT, ResultLine, result), .x = 8, .y = 2, .labelText = NO_TEXT, .length = 5,
     .command = PARAM_WBC},
    {FIELD_BIND(FIELD_TEXT, VALUE_RESULT_FLAGS, ResultLine, result), .x = 16, .y = 2, .labelText = NO_TEXT,
     .format = "-4s"},
    {FIELD_BIND(FIELD_TEXT, VALUE_TIME, ResultLine, date), .x = 2, .y = 4, .labelText = NO_TEXT, .format = "6s"},
    FIELD_TERMINATOR(1, 1, 40, 30, COLORS_NORMAL),
};

// A field is refreshed when what its text is made of changed, and only then: the flag letters
// follow the status, not the value; the time its hours and minutes, not the seconds.
TEST_F(BaseEditorTest, AFieldIsRefreshedWhenWhatItsTextIsMadeOfChanged) {
    ResultLine line{{7.25f, 0}, {9, 5, 13, 0, 5, 3, 7}};
    auto* form = new BaseEditor(nullptr, ResultLineTable, &line, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    form->RefreshFields();
    ASSERT_FALSE(screen_->HasInvalid());
    auto text = [&](uint16_t id) { return static_cast<PegTextThing*>(form->FieldWidget(id))->TextString(); };
    EXPECT_EQ(text(1), u"WBC ");
    struct Change {
        const char* name;
        void (*change)(ResultLine&);
        std::vector<uint16_t> refreshed;
        const char16_t* value;
        const char16_t* flags;
        const char16_t* time;
    };
    const Change changes[] = {
        {"Value", [](ResultLine& l) { l.result.Value = 8.5f; }, {2}, u"8.5", u" ", u"13:05"},
        // Each refresh notes the bytes it read: a value coming back to the one before is shown.
        {"ValueBack", [](ResultLine& l) { l.result.Value = 7.25f; }, {2}, u"7.3", u" ", u"13:05"},
        {"ValueAgain", [](ResultLine& l) { l.result.Value = 8.5f; }, {2}, u"8.5", u" ", u"13:05"},
        {"ValueShownAlike", [](ResultLine& l) { l.result.Value = 8.46f; }, {}, u"8.5", u" ", u"13:05"},
        {"Status", [](ResultLine& l) { l.result.Status = PARAM_HIGH; }, {3}, u"8.5", u" h", u"13:05"},
        {"NoValue", [](ResultLine& l) { l.result.Status = PARAM_NO_VALUE; }, {2, 3}, u".....", u" ", u"13:05"},
        {"Seconds", [](ResultLine& l) { l.date.Second = 40; }, {}, u".....", u" ", u"13:05"},
        {"Minutes", [](ResultLine& l) { l.date.Minute = 6; }, {4}, u".....", u" ", u"13:06"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.change(line);
        form->RefreshFields();
        std::vector<uint16_t> refreshed;
        for (uint16_t id = 1; id <= 4; ++id) {
            for (const PegRectangle& r : screen_->InvalidRects())
                if (r == form->FieldWidget(id)->Rect()) refreshed.push_back(id);
        }
        EXPECT_EQ(refreshed, c.refreshed);
        Pump();
        EXPECT_EQ(text(1), u"WBC ");
        EXPECT_EQ(text(2), c.value);
        EXPECT_EQ(text(3), c.flags);
        EXPECT_EQ(text(4), c.time);
    }
}

// A form refreshed again and again shows each result as a form built for it shows it, through
// changes of the units, of the value and of its status, for a row in its units and one raw.
TEST_F(BaseEditorTest, AKeptFormShowsEachResultAsAFreshOneShowsIt) {
    const int8_t units = SetupData.Ident.Units;
    FieldDescriptor table[] = {
        {FIELD_BIND(FIELD_TEXT, VALUE_RESULT, ResultLine, result), .x = 2, .y = 2, .labelText = NO_TEXT,
         .command = PARAM_HGB},
        {FIELD_BIND(FIELD_TEXT, VALUE_RESULT, ResultLine, result), .x = 2, .y = 4, .labelText = NO_TEXT, .length = 4,
         .command = PARAM_PLT},
        {FIELD_BIND(FIELD_TEXT, VALUE_RESULT, ResultLine, result), .x = 2, .y = 6, .labelText = NO_TEXT, .length = 6,
         .flags = FLAG_RAW_UNIT, .command = PARAM_HGB},
        FIELD_TERMINATOR(1, 1, 40, 30, COLORS_NORMAL),
    };
    ResultLine kept{{14.25f, 0}, {}};
    auto* form = new BaseEditor(nullptr, table, &kept, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    const struct {
        int8_t units;
        float value;
        uint16_t status;
    } steps[] = {
        {UNIT_STANDARD, 14.25f, 0},
        {UNIT_STANDARD, 9.95f, 0},
        {UNIT_SI, 9.95f, 0},
        {UNIT_SI, 123.456f, 0},
        {UNIT_MMOL, 123.456f, 0},
        {UNIT_MMOL, 0.05f, PARAM_HIGH},
        {UNIT_OTHERS, 250.0f, 0},
        {UNIT_OTHERS, 99999.0f, 0},
        {UNIT_STANDARD, 99999.0f, 0},
        {UNIT_STANDARD, -3.25f, 0},
        {UNIT_STANDARD, 1.0f, PARAM_NO_VALUE},
        {UNIT_STANDARD, 1.0f, PARAM_OVER_RANGE},
        {UNIT_STANDARD, 7.049f, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << int{step.units} << " " << step.value << " " << step.status);
        SetupData.Ident.Units = step.units;
        kept.result = ParamValue{step.value, step.status};
        form->RefreshFields();
        form->RefreshFields();
        ResultLine fresh = kept;
        BaseEditor built(nullptr, table, &fresh, FORM_KIND_EDITOR);
        for (uint16_t id = 1; id <= 3; ++id) {
            EXPECT_EQ(static_cast<PegTextThing*>(form->FieldWidget(id))->TextString(),
                      static_cast<PegTextThing*>(built.FieldWidget(id))->TextString())
                << id;
        }
        Pump();
    }
    SetupData.Ident.Units = units;
}

// A Levey-Jennings chart reads a whole QC file (its data type is a parameter number, not a value
// type), so a refresh after any run of the file changed fills it again.
TEST_F(BaseEditorTest, ALeveyJenningsChartFollowsEveryRunOfItsFile) {
    static QcFile file{};
    file.Count = 8;
    file.Target.Target[PARAM_HGB] = 10.0f;
    file.Target.Limit[PARAM_HGB] = 2.0f;
    for (int i = 0; i < 8; ++i) {
        file.Items[i].Head.Included = 1;
        file.Items[i].Values[PARAM_HGB] = ParamValue{10.0f, 0};
    }
    FieldDescriptor table[] = {
        {.kind = FIELD_LJ_GRAPH,
         .dataType = PARAM_HGB,
         .recordOffset = 0,
         .bindSize = sizeof(QcFile),
         .x = 1,
         .y = 1,
         .min = 0,
         .max = 5},
        FIELD_TERMINATOR(1, 1, 40, 30, COLORS_NORMAL),
    };
    auto* form = new BaseEditor(nullptr, table, &file, FORM_KIND_EDITOR);
    window_->AddChild(form);
    Pump();
    auto* chart = dynamic_cast<PegMultiLineChart*>(form->FieldWidget(1));
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->LineAt(1)->points.size(), 8u);
    file.Items[6].Values[PARAM_HGB].Value = 11.0f;
    form->RefreshFields();
    EXPECT_EQ(chart->LineAt(1)->points[6].y, 1100);
    EXPECT_TRUE(screen_->HasInvalid());
}

}  // namespace
