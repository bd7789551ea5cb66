/*
 * Tests the checker for field tables on good and faulty rows, and runs it over every table
 * registered in the test program. The registrations are global objects, so the tables are listed
 * before the tests run. CheckFieldTable takes a table and the size of its record and returns the
 * problems found, so an empty result means the table passed. The rules covered are offsets and
 * sizes, formats, pairing and nesting of blocks, and the closing terminator.
 */
#include "forms/FieldTableCheck.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "data/SampleResult.h"
#include "data/SetupRecord.h"

namespace {

// Tests below pick rows by index: 0 is the delay, 4 the password and 6 the terminator. A row
// inserted here shifts them.
FieldDescriptor GoodTable[] = {
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, SetupRecord, Connex.DelayMs), .x = 2, .y = 3, .labelText = 10, .format = "5d",
     .min = 100, .max = 10000},
    {FIELD_BIND(FIELD_CONDITION, VALUE_IF_SET, SetupRecord, AmPmMode)},
    {FIELD_BIND(FIELD_TEXT, VALUE_DATE, SetupRecord, Reagents[0].Expiry), .x = 2, .y = 5, .format = "10s"},
    {.kind = FIELD_CONDITION, .dataType = VALUE_END_IF},
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SetupRecord, Autom.BiologistPassword), .format = "-10s"},
    {FIELD_BIND(FIELD_COMBO, VALUE_NONE, SetupRecord, Autom.DateFormat), .min = 10, .max = 4},
    FIELD_TERMINATOR(1, 5, 40, 30, COLORS_NORMAL),
};

// Reached only through its registration: by name in the order test, and by the check of all
// tables.
FieldDescriptor CurveTable[] = {
    {FIELD_BIND(FIELD_CURVE, VALUE_CURVE_ALT, SampleResult, WbcCurve), .min = 20, .max = 8},
    {FIELD_BIND(FIELD_CURVE, VALUE_CURVE, SampleResult, RbcCurve), .min = 20, .max = 8},
    {FIELD_BIND(FIELD_CURVE, VALUE_CURVE_128, SampleResult, PltCurve), .min = 20, .max = 8},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// Global objects of one source file are set up in the order they are defined, and a test below
// compares the list with that order. Moving one of the three registrations breaks it. The size
// given is that of the record the rows are bound to.
FieldTableRegistration GoodRegistration("GoodTable", GoodTable, sizeof(SetupRecord));

// A table built on its first use, registered between the other two.
FieldDescriptor LaterTable[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_UINT16, SampleResult, Seq), .format = "05d"},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};
// The local static is filled on the first call. The registration takes the function instead of a
// row address, so the vector need not exist when the table is registered.
std::vector<FieldDescriptor>& LaterRows() {
    static std::vector<FieldDescriptor> rows(std::begin(LaterTable), std::end(LaterTable));
    return rows;
}
FieldTableRegistration LaterRegistration("LaterTable", LaterRows, sizeof(SampleResult));
FieldTableRegistration CurveRegistration("CurveTable", CurveTable, sizeof(SampleResult));

TEST(FieldTableCheckTest, BindingsTakeOffsetAndSizeAtCompileTime) {
    EXPECT_EQ(GoodTable[0].recordOffset, static_cast<int32_t>(offsetof(SetupRecord, Connex.DelayMs)));
    EXPECT_EQ(GoodTable[0].bindSize, 2);
    // 22 bytes are eleven characters of two bytes: the ten of the -10s format and the terminator.
    EXPECT_EQ(GoodTable[4].bindSize, 22);
    EXPECT_EQ(GoodTable[6].recordOffset, TERMINATOR_OFFSET);
}

TEST(FieldTableCheckTest, EveryTableOfTheProgramFitsItsRecord) {
    // Adds one failure per problem and carries on, so a single run names all the faulty rows.
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << problem.reason << " (row " << problem.row << ")";
    // With an empty list the loop above would pass without having checked anything.
    EXPECT_GE(RegisteredFieldTables().size(), 2u);
}

TEST(FieldTableCheckTest, TablesAreListedOnceInTheOrderOfRegistration) {
    // Runs the check before reading the list, so that a table built or added a second time by the
    // check would show up as a repeated name.
    CheckAllFieldTables();
    std::vector<std::string> names;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables()) {
        std::string name = entry.name;
        // Other tables of the program may be registered as well, so only the three from here are
        // compared.
        if (name == "GoodTable" || name == "LaterTable" || name == "CurveTable") names.push_back(name);
        // The entry must point at the rows the function returns, not at LaterTable, from which
        // they were copied.
        if (name == "LaterTable") EXPECT_EQ(entry.table, LaterRows().data());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"GoodTable", "LaterTable", "CurveTable"}));
}

TEST(FieldTableCheckTest, FaultyRowsAreRefused) {
    struct Case {
        const char* what;
        FieldDescriptor row;
    };
    // The rows are checked against a record of 16 bytes. A 4-byte integer at offset 14 would end
    // at 18, so it is refused; a bindSize of 2 is too small for the same type even at offset 0.
    const Case cases[] = {
        {"offset past the record", {.kind = FIELD_TEXT, .dataType = VALUE_INT32, .recordOffset = 14, .format = "d"}},
        {"size past the record", {.kind = FIELD_TEXT, .dataType = VALUE_RESULT, .recordOffset = 10}},
        {"bad offset", {.kind = FIELD_TEXT, .dataType = VALUE_INT32, .recordOffset = -3, .format = "d"}},
        {"float format on an integer",
         {.kind = FIELD_EDIT, .dataType = VALUE_INT32, .recordOffset = 0, .format = "5.1f"}},
        {"no format", {.kind = FIELD_TEXT, .dataType = VALUE_UINT8, .recordOffset = 0}},
        {"edited text without length", {.kind = FIELD_EDIT, .dataType = VALUE_TEXT, .recordOffset = 0, .format = "s"}},
        {"parameter 33", {.kind = FIELD_TEXT, .dataType = VALUE_PARAM, .recordOffset = 0, .command = 33}},
        {"edited date", {.kind = FIELD_EDIT, .dataType = VALUE_TIME, .recordOffset = 0}},
        {"member smaller than its type",
         {.kind = FIELD_EDIT, .dataType = VALUE_INT32, .recordOffset = 0, .bindSize = 2, .format = "d"}},
        {"closing row alone", {.kind = FIELD_CONDITION, .dataType = VALUE_END_IF}},
        {"open group", {.kind = FIELD_GROUP, .dataType = VALUE_GROUP_BEGIN}},
    };
    for (const Case& c : cases) {
        // The terminator is added so that its absence is not the fault found. Since the test
        // accepts any problem, a new case should have no fault besides the one it names.
        FieldDescriptor table[] = {c.row, FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
        EXPECT_FALSE(CheckFieldTable(table, 16).empty()) << c.what;
    }
}

TEST(FieldTableCheckTest, ConditionsNestAtMostFiveDeep) {
    // Both tables close every block they open, so depth alone separates them: five levels pass and
    // six are refused. That is as many as the condition stack used by UpdateConditions can hold.
    FieldDescriptor open{.kind = FIELD_CONDITION, .dataType = VALUE_IF_EQUAL, .recordOffset = 0};
    FieldDescriptor close{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF};
    FieldDescriptor five[] = {
        open, open, open, open, open, close, close, close, close, close, FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
    EXPECT_TRUE(CheckFieldTable(five, 4).empty());
    FieldDescriptor six[] = {open,
                             open,
                             open,
                             open,
                             open,
                             open,
                             close,
                             close,
                             close,
                             close,
                             close,
                             close,
                             FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
    EXPECT_FALSE(CheckFieldTable(six, 4).empty());
}

TEST(FieldTableCheckTest, TerminatorMustEndTheTable) {
    // The label row is harmless in itself; the table is refused because nothing marks its end.
    FieldDescriptor noEnd[] = {{.kind = FIELD_LABEL, .labelText = 3}};
    EXPECT_FALSE(CheckFieldTable(noEnd, 0).empty());
    // A terminator alone is a complete table without fields and passes, while a null table is
    // reported as a problem.
    FieldDescriptor onlyEnd[] = {FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL)};
    EXPECT_TRUE(CheckFieldTable(onlyEnd, 0).empty());
    EXPECT_FALSE(CheckFieldTable(nullptr, 0, 0).empty());
}

TEST(FieldTableCheckTest, FormatLettersMatchTheirDataType) {
    // Flags and a width may stand before the letter, but the letter must come last, so 5dx fails.
    // It also has to suit the type: d for integers, f for floats and s for text.
    EXPECT_TRUE(FormatFitsDataType("-5d", VALUE_INT32));
    EXPECT_TRUE(FormatFitsDataType("02d", VALUE_UINT8));
    EXPECT_TRUE(FormatFitsDataType("5.1f", VALUE_FLOAT));
    EXPECT_FALSE(FormatFitsDataType("5.1f", VALUE_INT32));
    EXPECT_FALSE(FormatFitsDataType("5d", VALUE_FLOAT));
    EXPECT_FALSE(FormatFitsDataType("5dx", VALUE_INT32));
    EXPECT_TRUE(FormatFitsDataType("-10s", VALUE_TEXT));
}

}  // namespace
