/*
 * Checks the text, severity and font that FormatValue derives from a row, its variable and the
 * global setup. The first tests compare single values with literal texts; a broad sweep then
 * compares results with a second route through the format string. Two further tests guard the
 * conditions for skipping a refresh: row members outside FieldTextKey and variable bytes outside
 * Inputs must not alter the outcome. Units, date format, clock and bold switches are global and
 * are read while formatting, so tests set them before FormatValue and the fixture puts them back.
 */
#include "forms/EditField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

#include "data/Globals.h"
#include "data/Units.h"
#include "forms/ResultTexts.h"
#include "forms/WideFormat.h"
#include "resources/FontTable.h"
#include "texts/Languages.h"

namespace {

class EditFieldFormatTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }
    static void Restore() {
        SetCurrentLanguage(LANGUAGE_ENGLISH);
        SetupData.AmPmMode = 0;
        SetupData.Autom.DateFormat = 0;
        SetupData.Ident.Units = UNIT_STANDARD;
        for (auto& word : SetupData.Ident.BoldDisplay) word = 0;
    }
    template <class T>
    static std::u16string Shown(FieldDescriptor row, T value) {
        EditField field(&row, 1, &value);
        field.FormatValue();
        return field.Text() != nullptr ? std::u16string(field.Text()) : u"<none>";
    }
};

TEST_F(EditFieldFormatTest, DatesFollowTheDateFormat) {
    // The stamp reads seconds, minutes, hours, an unused 0 here, then day, month and years since
    // 2000: 5 March 2007, 13:05:00.
    DateStamp march5{0, 5, 13, 0, 5, 3, 7};
    FieldDescriptor date{.dataType = VALUE_DATE, .length = 10};
    FieldDescriptor dayMonth{.dataType = VALUE_DAY_MONTH, .length = 5};
    FieldDescriptor monthDay{.dataType = VALUE_MONTH_DAY, .length = 5};
    struct Case {
        uint8_t format;
        const char16_t* date;
        const char16_t* dayMonth;
    };
    // Formats 0 to 3 order the parts as day-month-year, month-day-year, year-month-day and
    // year-day-month, and 7 falls back to the order of 0. The day-month text follows the same
    // order, while the month-day text checked in the loop stays 03/05 throughout.
    const Case cases[] = {
        {0, u"05/03/2007", u"05/03"}, {1, u"03/05/2007", u"03/05"}, {2, u"2007/03/05", u"03/05"},
        {3, u"2007/05/03", u"05/03"}, {7, u"05/03/2007", u"05/03"},
    };
    for (const Case& c : cases) {
        SetupData.Autom.DateFormat = c.format;
        EXPECT_EQ(Shown(date, march5), c.date);
        EXPECT_EQ(Shown(dayMonth, march5), c.dayMonth);
        EXPECT_EQ(Shown(monthDay, march5), u"03/05");
    }
    // Short date parts are centred: four digits in a width of 6 leave one space on each side, and
    // two digits in a width of 4 do the same.
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_YEAR, .length = 6}, march5), u" 2007 ");
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_DAY, .length = 4}, march5), u" 05 ");
}

TEST_F(EditFieldFormatTest, TimesOnBothClocks) {
    FieldDescriptor time{.dataType = VALUE_TIME};
    FieldDescriptor seconds{.dataType = VALUE_TIME_SECONDS};
    DateStamp afternoon{9, 5, 13, 0, 1, 1, 7};
    DateStamp night{0, 30, 0, 0, 1, 1, 7};
    DateStamp noon{0, 0, 12, 0, 1, 1, 7};
    EXPECT_EQ(Shown(time, afternoon), u"13:05");
    EXPECT_EQ(Shown(seconds, afternoon), u"13:05:09");
    SetupData.AmPmMode = 1;
    EXPECT_EQ(Shown(time, afternoon), u"01:05P");
    // The twelve-hour clock takes 12 off the hours after 12 only. Half past midnight therefore
    // stays 00:30 with an A, and noon stays 12:00 with a P.
    EXPECT_EQ(Shown(time, night), u"00:30A");
    EXPECT_EQ(Shown(time, noon), u"12:00P");
    EXPECT_EQ(Shown(seconds, afternoon), u"01:05:09P");
}

TEST_F(EditFieldFormatTest, NumbersThroughTheirFormat) {
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_INT32, .format = "d", .length = 3}, int32_t{12345}), u"###");
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_FLOAT, .format = "-5.3f"}, 1.5f), u"1.500");
    // 12.5 with three decimals is 12.500, six characters for a width of 5, so the whole field
    // fills with #. Cutting the text instead would show a wrong number. 1.500 fits exactly.
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_FLOAT, .format = "-5.3f"}, 12.5f), u"#####");
    // The left-aligned format pads 3 with spaces, and those trailing spaces are trimmed. Leading
    // ones stay, as the right-aligned 42 shows.
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_FLOAT, .format = "-5.0f", .length = 5}, 3.0f), u"3");
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_UINT16, .format = "5d"}, uint16_t{42}), u"   42");
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_UINT8, .format = "02d"}, uint8_t{7}), u"07");
    // Without a format or a length the width is 0 and there is no text at all. The next row has a
    // width but a type that yields no characters, so its text exists and is empty.
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = VALUE_INT32}, int32_t{5}), u"<none>");
    EXPECT_EQ(Shown(FieldDescriptor{.dataType = 0x07, .length = 3}, int32_t{5}), u"");
}

TEST_F(EditFieldFormatTest, ResultsWithFillsAndSeverity) {
    FieldDescriptor wbc{.dataType = VALUE_RESULT, .command = PARAM_WBC};
    EXPECT_EQ(Shown(wbc, ParamValue{0, PARAM_NO_VALUE}), u".....");
    EXPECT_EQ(Shown(wbc, ParamValue{0, PARAM_OVER_RANGE}), u"+++++");
    // 7.25 is exact in binary and so a true tie at one decimal. It has to go up to 7.3, where
    // rounding half to even would give 7.2. In the other units it is 72.5 without decimals, and
    // the tie gives 73.
    EXPECT_EQ(Shown(wbc, ParamValue{7.25f, 0}), u"7.3");
    SetupData.Ident.Units = UNIT_OTHERS;
    EXPECT_EQ(Shown(wbc, ParamValue{7.25f, 0}), u"73");

    SetupData.Ident.Units = UNIT_STANDARD;
    // A doubtful result gets its severity and the second font only while the matching bold switch
    // is set. The panic result further down has its own switch at 0, so it keeps severity 0 and
    // the normal font.
    SetupData.Ident.BoldDisplay[BOLD_REJECT] = 1;
    ParamValue rejected{7.0f, PARAM_DOUBTFUL};
    EditField field(&wbc, 1, &rejected);
    field.FormatValue();
    EXPECT_EQ(field.Severity(), SEVERITY_REJECTED | SEVERITY_BOLD);
    EXPECT_EQ(field.Font(), FontTable[1].font);

    ParamValue high{7.0f, PARAM_PANIC_HIGH};
    EditField plain(&wbc, 1, &high);
    plain.FormatValue();
    EXPECT_EQ(plain.Severity(), 0);
    EXPECT_EQ(plain.Font(), FontTable[0].font);

    FieldDescriptor raw{.dataType = VALUE_RESULT, .flags = FLAG_RAW_UNIT, .command = PARAM_WBC};
    EXPECT_EQ(Shown(raw, ParamValue{3.14f, 0}), u"3.1");
}

// A refresh reads only the members of a row its key holds: changing any other member leaves the
// text, the severity, the font and the inputs as they were, so a note kept by the key holds.
TEST_F(EditFieldFormatTest, MembersOutsideTheTextKeyNeverChangeTheText) {
    // With the switch on, the flagged result has a severity and a bold font that a change could
    // disturb; with it off, those two comparisons would hold trivially for that row.
    SetupData.Ident.BoldDisplay[BOLD_PANIC_HIGH] = 1;
    struct Variable {
        ParamValue result;
        DateStamp date;
        char16_t text[6];
        int32_t number;
    };
    Variable variable{{7.25f, PARAM_PANIC_HIGH}, {9, 5, 13, 0, 5, 3, 7}, u"ABC", 42};
    const FieldDescriptor rows[] = {
        {.kind = FIELD_TEXT, .dataType = VALUE_RESULT, .length = 5, .font = 3, .command = PARAM_HGB},
        {.kind = FIELD_TEXT, .dataType = VALUE_RESULT_FLAGS, .format = "-4s", .font = 3},
        {.kind = FIELD_TEXT, .dataType = VALUE_TIME, .format = "6s"},
        {.kind = FIELD_TEXT, .dataType = VALUE_TEXT, .bindSize = 12, .format = "-5s"},
        {.kind = FIELD_TEXT, .dataType = VALUE_INT32, .format = "5d"},
    };
    void* variables[] = {&variable.result, &variable.result, &variable.date, variable.text, &variable.number};
    const char16_t caption[] = u"X";
    // Each entry alters one member that the key leaves out: position, label, styles, limits,
    // caption or colours. A member that starts to influence the text has to move from this list
    // into the key, or a kept note would show an outdated text.
    const std::function<void(FieldDescriptor&)> changes[] = {
        [](FieldDescriptor& r) { r.x = 30; },
        [](FieldDescriptor& r) { r.y = 30; },
        [](FieldDescriptor& r) { r.labelWidth = 9; },
        [](FieldDescriptor& r) { r.labelText = 892; },
        [](FieldDescriptor& r) { r.labelStyle = 0x03000041; },
        [](FieldDescriptor& r) { r.valueStyle = STYLE_FOCUSABLE; },
        [](FieldDescriptor& r) { r.min = 3; },
        [](FieldDescriptor& r) { r.max = 900; },
        [&](FieldDescriptor& r) { r.list.caption = const_cast<char16_t*>(caption); },
        [](FieldDescriptor& r) { r.labelColors = 0x01010101; },
        [](FieldDescriptor& r) { r.valueColors = COLORS_TITLE; },
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i);
        FieldDescriptor row = rows[i];
        EditField first(&row, 1, variables[i]);
        first.FormatValue();
        ASSERT_NE(first.Text(), nullptr);
        const FieldInputs inputs = first.Inputs();
        const FieldTextKey key = FieldTextKey::Of(row);
        for (std::size_t c = 0; c < std::size(changes); ++c) {
            SCOPED_TRACE(::testing::Message() << "change " << c);
            // The change is applied to a new copy of the row, so each one is tested alone and the
            // effects do not add up.
            FieldDescriptor changed = rows[i];
            changes[c](changed);
            EXPECT_TRUE(key.Matches(changed));
            EditField again(&changed, 1, variables[i]);
            again.FormatValue();
            ASSERT_NE(again.Text(), nullptr);
            EXPECT_EQ(again.TextView(), first.TextView());
            EXPECT_EQ(again.Severity(), first.Severity());
            EXPECT_EQ(again.Font(), first.Font());
            EXPECT_EQ(again.Inputs().offset, inputs.offset);
            EXPECT_EQ(again.Inputs().size, inputs.size);
        }
        // The counter-check: a length of 2 differs from the length of every row above, and the key
        // must notice it. A key that matched everything would pass all the checks before this.
        FieldDescriptor reformatted = rows[i];
        reformatted.length = 2;
        EXPECT_FALSE(key.Matches(reformatted));
    }
}

// A result's text as the row's float format writes it through the formatter, trimmed and
// filled the way every number of a field is: the way FormatValue took before it wrote results
// directly, kept to hold the direct way to it.
std::u16string ResultThroughItsFormat(const FieldDescriptor& row, const ParamValue& result) {
    // The constructor wants a mutable row, hence the cast. No variable is bound, because only the
    // width and the format string are asked of this field.
    EditField field(const_cast<FieldDescriptor*>(&row));
    const int n = field.FieldLength();
    const int8_t units = SetupData.Ident.Units;
    std::u16string work;
    // The missing value is tested before the range overflow, so a result with both bits shows
    // dots. A parameter at or above the limit gets no branch and leaves the text empty.
    if ((result.Status & PARAM_NO_VALUE) != 0) {
        work.assign(ParamWidth(row.command, units), u'.');
    } else if ((result.Status & PARAM_OVER_RANGE) != 0) {
        work.assign(ParamWidth(row.command, units), u'+');
    } else if (row.command < PARAMETER_LIMIT) {
        float shown = result.Value;
        // The stored value is in standard units, so it is converted to the current ones before
        // rounding. A raw-unit row skips this and shows the stored number.
        if (!row.HasFlag(FLAG_RAW_UNIT)) shown = ConvertUnit(row.command, shown, UNIT_STANDARD, units);
        work = WideFormat(field.FloatFormat(row.command).c_str(), {static_cast<double>(shown)});
    }
    if (work.size() > 100) work.resize(100);
    const std::size_t last = work.find_last_not_of(u' ');
    // Trailing spaces go first. A text of nothing but spaces has no last character, and the npos
    // case turns it into an empty one.
    work.resize(last == std::u16string::npos ? 0 : last + 1);
    std::size_t first = work.find_first_not_of(u' ');
    // For an empty text the search yields npos, and 0 - npos wraps to 1 in unsigned arithmetic.
    // Setting first to the size makes the counted width 0.
    if (first == std::u16string::npos) first = work.size();
    // Leading spaces stay in the text but do not count towards the width. With a width of 3, 999.5
    // needs five places and becomes three # signs.
    if (work.size() - first > static_cast<std::size_t>(n)) work.assign(static_cast<std::size_t>(n), u'#');
    return work;
}

// Results are written directly, not through their format's text: the same text for every value,
// parameter, unit system, width and status.
TEST_F(EditFieldFormatTest, ResultsShowWhatTheirFormatWrites) {
    // Chosen around the places where digits are decided: just below, at and above a rounding step
    // (0.049999, 0.05, 0.050001), carries that lengthen the number (9.95 to 10.0), widths that
    // overflow, negative zero, subnormals, NaN and the infinities.
    std::vector<float> values = {0.0f, -0.0f, 0.04f, 0.05f, 0.049999f, 0.050001f, 0.95f, 9.95f, 9.9499f, 99.95f, 999.5f,
                                 9999.5f, 99999.0f, 123456.7f, 1.0e7f, 3.4e38f, -1.25f, -999.5f, 7.25f, 0.125f, 2.5f,
                                 14.5f, 1e-40f, -1e-40f, 0.0005f, 0.0015f, 65535.0f, 1.0e-3f,
                                 // Where the digits of a rounded value stop being written from
                                 // its whole number: 2^23 units of the last decimal.
                                 8388.607f, 8388.608f, 83886.07f, 83886.08f, 838860.7f, 838860.8f, -838860.8f,
                                 8388607.0f, 8388608.0f, 16777217.0f, std::nanf(""),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // A fixed seed makes the 150 extra values the same on each run. The unsigned product may wrap,
    // which is well defined. The mantissa runs from 0 to 99.999, the exponent from -3 to 5, and
    // the top bit gives the sign.
    uint32_t seed = 12345;
    for (int i = 0; i < 150; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float mantissa = static_cast<float>(seed % 100000u) / 1000.0f;
        const int exponent = static_cast<int>((seed >> 20) % 9u) - 3;
        values.push_back((seed & 0x80000000u) != 0 ? -mantissa * std::pow(10.0f, exponent)
                                                   : mantissa * std::pow(10.0f, exponent));
    }
    // The last status carries flags that mark a result without replacing its number, so its text
    // must equal that of status 0.
    const uint16_t statuses[] = {0, PARAM_NO_VALUE, PARAM_OVER_RANGE, PARAM_DOUBTFUL | PARAM_HIGH};
    for (int8_t units : {int8_t{UNIT_STANDARD}, int8_t{UNIT_SI}, int8_t{UNIT_MMOL}, int8_t{UNIT_OTHERS}, int8_t{4}}) {
        SetupData.Ident.Units = units;
        // The range runs two numbers past the last valid parameter, where the reference text is
        // empty and the direct way must neither print nor convert anything.
        for (uint16_t parameter = 0; parameter <= PARAMETER_LIMIT + 1; ++parameter) {
            for (uint8_t flags : {uint8_t{0}, uint8_t{FLAG_RAW_UNIT}}) {
                // Length 0 leaves the width to the parameter, 3 forces many numbers into # signs,
                // and 12 leaves room for most ordinary ones.
                for (uint8_t length : {0, 3, 5, 12}) {
                    const FieldDescriptor row{
                        .dataType = VALUE_RESULT, .length = length, .flags = flags, .command = parameter};
                    for (uint16_t status : statuses) {
                        for (float value : values) {
                            const ParamValue result{value, status};
                            FieldDescriptor copy = row;
                            ParamValue variable = result;
                            EditField field(&copy, 1, &variable);
                            field.FormatValue();
                            const std::u16string shown =
                                field.Text() != nullptr ? std::u16string(field.TextView()) : u"<none>";
                            // The reference is asked only for a width of at least 1. It casts the
                            // width to an unsigned type, so a negative one would become huge
                            // there, and FormatValue gives no text in that case.
                            const std::u16string expected =
                                EditField(&copy).FieldLength() < 1 ? u"<none>" : ResultThroughItsFormat(row, result);
                            if (shown != expected) {
                                ADD_FAILURE()
                                    << "units " << int{units} << " parameter " << parameter << " flags " << int{flags}
                                    << " length " << int{length} << " status " << status << " value " << value;
                                // The first mismatch ends the test. One parameter in one unit
                                // system alone takes 2 * 4 * 4 * 191 = 6112 comparisons, so a
                                // common fault would bury its cause in messages. The fixture
                                // restores the units on this exit too.
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST_F(EditFieldFormatTest, FloatFormats) {
    FieldDescriptor wbc{.dataType = VALUE_PARAM, .command = PARAM_HGB};
    // FloatFormat needs only the row and the setup, so no variable is bound. The raw-unit row
    // further down has a narrower format for the same parameter, 3 places in place of 4, and
    // parameter 33 has none.
    EditField field(&wbc);
    EXPECT_EQ(field.FloatFormat(PARAM_HGB), "%-4.1f");
    EXPECT_EQ(field.FloatFormat(33), "");
    EXPECT_EQ(field.ValueFormat(), "%-4.1f");
    FieldDescriptor raw{.dataType = VALUE_PARAM, .flags = FLAG_RAW_UNIT};
    EXPECT_EQ(EditField(&raw).FloatFormat(PARAM_HGB), "%-3.1f");
    FieldDescriptor plain{.dataType = VALUE_INT32, .format = "5d"};
    // For a plain number the row's own format is used, with the percent sign put in front.
    EXPECT_EQ(EditField(&plain).ValueFormat(), "%5d");
}

TEST_F(EditFieldFormatTest, TextsAndSwitches) {
    FieldDescriptor flags{.dataType = VALUE_RESULT_FLAGS, .length = 2};
    EXPECT_EQ(Shown(flags, ParamValue{0, static_cast<uint16_t>(PARAM_DOUBTFUL | PARAM_PANIC_HIGH)}), u"*H");
    FieldDescriptor onOff{.dataType = VALUE_ON_OFF, .length = 4};
    // The mark for on stands in the last place of the width, after three spaces, while the second
    // kind of switch centres its X. Off gives spaces over the full width and not an empty text, so
    // these are not trimmed.
    EXPECT_EQ(Shown(onOff, uint32_t{1}), u"   \u0010");
    EXPECT_EQ(Shown(onOff, uint32_t{0}), u"    ");
    FieldDescriptor onOff2{.dataType = VALUE_ON_OFF_2, .length = 3};
    EXPECT_EQ(Shown(onOff2, uint32_t{1}), u" X ");
    // The second array lies directly behind the first, which has no terminator. The bind size of 8
    // bytes is four characters, so reading must stop after D even though the length of 10 would
    // let it go on to E.
    struct {
        char16_t text[4];
        char16_t after[4];
    } unterminated{{u'A', u'B', u'C', u'D'}, {u'E', 0}};
    FieldDescriptor text{.dataType = VALUE_TEXT, .bindSize = 8, .length = 10};
    EditField field(&text, 1, unterminated.text);
    field.FormatValue();
    EXPECT_EQ(std::u16string(field.Text()), u"ABCD");
    // The byte 0xE9 is negative where char is signed. It has to be widened as an unsigned value to
    // give U+00E9 and not U+FFE9.
    struct {
        char text[6];
    } narrow{{'a', static_cast<char>(0xE9), 'b', 0}};
    FieldDescriptor string{.dataType = VALUE_STRING, .format = "5s"};
    EXPECT_EQ(Shown(string, narrow), u"a\u00e9b");
    FieldDescriptor alarms{.dataType = VALUE_ALARM_FLAGS, .length = 40};
    EXPECT_EQ(Shown(alarms, uint32_t{1}), u"FLAGS:FL1 ");
}

// What a refresh reads is all a text is made of: whatever the bytes outside the inputs hold, the
// text, its severity and its font stay as they are. A refresh finding the inputs as they were
// is skipped on that ground.
TEST_F(EditFieldFormatTest, BytesOutsideTheInputsNeverChangeTheText) {
    // Both switches are on so that the flag bits show in severity and font as well. A status byte
    // wrongly left out of the inputs is then caught even where the text stays the same.
    SetupData.Ident.BoldDisplay[BOLD_REJECT] = 1;
    SetupData.Ident.BoldDisplay[BOLD_PANIC_HIGH] = 1;
    struct Case {
        const char* name;
        FieldDescriptor row;
        // The variable is held as plain bytes so that the loops can overwrite any position,
        // whatever its type is.
        std::vector<uint8_t> variable;
    };
    auto bytesOf = [](const auto& value) {
        std::vector<uint8_t> bytes(sizeof value);
        std::memcpy(bytes.data(), &value, sizeof value);
        return bytes;
    };
    const ParamValue flagged{7.25f, static_cast<uint16_t>(PARAM_DOUBTFUL | PARAM_PANIC_HIGH)};
    const DateStamp date{9, 5, 13, 0, 5, 3, 7};
    const Case cases[] = {
        {"Result", {.kind = FIELD_TEXT, .dataType = VALUE_RESULT, .command = PARAM_WBC}, bytesOf(flagged)},
        {"FlagLetters", {.kind = FIELD_TEXT, .dataType = VALUE_RESULT_FLAGS, .length = 2}, bytesOf(flagged)},
        {"DayMonth", {.kind = FIELD_TEXT, .dataType = VALUE_DAY_MONTH, .length = 5}, bytesOf(date)},
        {"MonthDay", {.kind = FIELD_TEXT, .dataType = VALUE_MONTH_DAY, .length = 5}, bytesOf(date)},
        {"Date", {.kind = FIELD_TEXT, .dataType = VALUE_DATE, .length = 10}, bytesOf(date)},
        {"Time", {.kind = FIELD_TEXT, .dataType = VALUE_TIME}, bytesOf(date)},
        {"TimeSeconds", {.kind = FIELD_TEXT, .dataType = VALUE_TIME_SECONDS}, bytesOf(date)},
        {"Year", {.kind = FIELD_TEXT, .dataType = VALUE_YEAR, .length = 6}, bytesOf(date)},
        {"Month", {.kind = FIELD_TEXT, .dataType = VALUE_MONTH, .length = 4}, bytesOf(date)},
        {"Day", {.kind = FIELD_TEXT, .dataType = VALUE_DAY, .length = 4}, bytesOf(date)},
        {"Narrow",
         {.kind = FIELD_TEXT, .dataType = VALUE_STRING, .bindSize = 8, .format = "7s"},
         {'A', 'B', 0, 'x', 'y', 'z', 0, 0}},
        {"Wide",
         {.kind = FIELD_TEXT, .dataType = VALUE_TEXT, .bindSize = 8, .format = "4s"},
         {'A', 0, 'B', 0, 0, 0, 'z', 0}},
        {"WideFull",
         {.kind = FIELD_TEXT, .dataType = VALUE_TEXT, .bindSize = 4, .format = "2s"},
         {'A', 0, 'B', 0, 'z', 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint8_t amPm : {0, 1}) {
            SetupData.AmPmMode = amPm;
            FieldDescriptor row = c.row;
            std::vector<uint8_t> variable = c.variable;
            EditField first(&row, 1, variable.data());
            // The inputs are asked before any formatting, so they must follow from the row and the
            // variable alone. The two asserts make sure that the range is not empty and stays
            // within the bytes, as a range outside them would make the loops below meaningless.
            const FieldInputs inputs = first.Inputs();
            ASSERT_GT(inputs.size, 0u);
            ASSERT_LE(inputs.offset + inputs.size, variable.size());
            first.FormatValue();
            ASSERT_NE(first.Text(), nullptr);
            // Where the inputs follow from the row's key, no byte of the variable moves them (a
            // note of the same row then takes its bytes again without asking); a text's inputs
            // follow its terminator.
            const bool followKey = EditField::InputsFollowKey(row);
            EXPECT_EQ(followKey, row.dataType != VALUE_STRING && row.dataType != VALUE_TEXT);
            // The test of followKey sits in the loop condition, so text rows skip the loop: for
            // them a moved terminator is allowed to change the range.
            for (std::size_t at = 0; followKey && at < variable.size(); ++at) {
                for (uint8_t byte : {0x00, 0x41, 0xFF}) {
                    std::vector<uint8_t> changed = c.variable;
                    changed[at] = byte;
                    const FieldInputs moved = EditField(&row, 1, changed.data()).Inputs();
                    EXPECT_EQ(moved.offset, inputs.offset) << "byte " << at;
                    EXPECT_EQ(moved.size, inputs.size) << "byte " << at;
                }
            }
            for (std::size_t at = 0; at < variable.size(); ++at) {
                // The range is half open: offset 4 with size 2 covers bytes 4 and 5. Those may
                // change the text and are skipped; all others are overwritten in turn.
                if (at >= inputs.offset && at < inputs.offset + inputs.size) continue;
                for (uint8_t byte : {0x00, 0x01, 0x41, 0x7F, 0xFF}) {
                    // Starting from the original bytes each time keeps a single byte different, so
                    // a failure points to exactly one position, which the trace below names.
                    std::vector<uint8_t> changed = c.variable;
                    changed[at] = byte;
                    EditField again(&row, 1, changed.data());
                    again.FormatValue();
                    SCOPED_TRACE(::testing::Message() << "byte " << at << " = " << int{byte});
                    ASSERT_NE(again.Text(), nullptr);
                    EXPECT_EQ(again.TextView(), first.TextView());
                    EXPECT_EQ(again.Severity(), first.Severity());
                    EXPECT_EQ(again.Font(), first.Font());
                }
            }
        }
    }
}

}  // namespace
