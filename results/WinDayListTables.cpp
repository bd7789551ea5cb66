// The descriptor tables of the results-by-date screen: the month and day tables, the lower form
// and the tools pop-up.

#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "texts/TextIds.h"
#include "results/WinDayList.h"

// Starts with neither radio chosen; InitDaySelection sets FROM before the pop-up opens.
DaySelection DayListSelection{};
// Kept equal to the window's source_ by its constructor and by ChangeSource.
uint8_t DayListSourceChoice = 0;

namespace {

constexpr uint8_t TABLE_FONT = 3;

// The order is the source number: entry 0 is the internal memory and entry 1 the mass storage.
// LIST_END closes the list.
const int16_t SourceTexts[] = {TEXT_INTERNAL_MEMORY, TEXT_MASS_STORAGE, LIST_END};

// A two-digit part of a date in the form; its column is set by the DATE FORMAT.
FieldDescriptor DatePart(FieldDescriptor row, uint16_t y) {
    // The row arrives by value with only its binding set. Its x stays unset here, and
    // PlaceDateFields must supply it before the form is built.
    row.y = y;
    row.format = "02d";
    row.flags = FLAG_NO_LABEL;
    row.font = TABLE_FONT;
    return row;
}

// A two-digit entry of the pop-up's dates.
FieldDescriptor DateEntry(FieldDescriptor row, uint16_t y, float low, float high) {
    row.y = y;
    row.format = "02d";
    row.flags = FLAG_NO_LABEL;
    // The limits hold for one part on its own; the order of the two whole dates is left to
    // CheckDateRange.
    row.min = low;
    row.max = high;
    return row;
}

}  // namespace

// Both columns bind the whole dayDate, and the value kind picks the part shown.
FieldDescriptor MonthColumns[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_YEAR, DayEntry, dayDate)}, TEXT_DATE, "6s").Font(TABLE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_MONTH, DayEntry, dayDate)}, TEXT_MONTH, "5s").Font(TABLE_FONT),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// The count is padded to four digits, so 7 shows as 0007.
FieldDescriptor DayColumns[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_DAY, DayEntry, dayDate)}, TEXT_DATE, "4s").Font(TABLE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, DayEntry, resultCount)}, TEXT_NUMBER, "04d").Font(TABLE_FONT),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// Day, month and year must stay together in this order from row 1, where the window places them.
// The combo uses a fixed address instead of a DayEntry field, so binding another day leaves the
// source choice alone.
FieldDescriptor DayListForm[] = {
    {FIELD_AT(FIELD_COMBO, VALUE_NONE, DayListSourceChoice), .x = 2, .y = 32,
     .flags = FLAG_NO_LABEL | FLAG_COMBO_NOTIFY, .min = 19, .max = 6, .list = {.messageIds = SourceTexts}},
    DatePart({FIELD_BIND(FIELD_TEXT, VALUE_UINT8, DayEntry, dayDate.Day)}, 32),
    DatePart({FIELD_BIND(FIELD_TEXT, VALUE_UINT8, DayEntry, dayDate.Month)}, 32),
    DatePart({FIELD_BIND(FIELD_TEXT, VALUE_UINT8, DayEntry, dayDate.Year)}, 32),
    Button(Cell(33, 31), TEXT_VIEW, MSG_VIEW, 6),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// The window reaches rows 3, 7 and 16 by index, so adding, removing or moving rows here means
// adjusting its row constants. The page count is a text row: it is shown, not typed.
FieldDescriptor DayToolsTable[] = {
    Group(Cell(5, 7), 30, 11, TEXT_SELECTION),
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, DaySelection, selectAll), .x = 7, .y = 9, .labelText = TEXT_ALL},
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, DaySelection, selectRange), .x = 7, .y = 11, .labelText = TEXT_FROM},
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, DaySelection, fromDate.Day)}, 11, 1, 31),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, DaySelection, fromDate.Month)}, 11, 1, 12),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, DaySelection, fromDate.Year)}, 11, 0, 99),
    Label(Cell(9, 14), TEXT_TO).Format("-4s"),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, DaySelection, toDate.Day)}, 14, 1, 31),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, DaySelection, toDate.Month)}, 14, 1, 12),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, DaySelection, toDate.Year)}, 14, 0, 99),
    {FIELD_BIND(FIELD_TEXT, VALUE_UINT16, DaySelection, pages), .x = 7, .y = 16, .labelWidth = 10,
     .labelText = TEXT_NB_PAGES, .format = "2d"},
    EndGroup(),
    Group(Cell(5, 19), 30, 8, TEXT_RESULT),
    Button(Cell(7, 21), TEXT_PRINT, MSG_PRINT, 12),
    Button(Cell(21, 21), TEXT_SEND, MSG_SEND, 12),
    Button(Cell(7, 24), TEXT_DELETE, MSG_DELETE_ALL, 12),
    Button(Cell(21, 24), TEXT_SAVE, MSG_SAVE, 12),
    EndGroup(),
    Button(Cell(14, 29), TEXT_EXIT, PM_CLOSE, 12),
    FIELD_TERMINATOR(3, 5, 34, 28, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration MonthColumnsRegistration("MonthColumns", MonthColumns, sizeof(DayEntry));
const FieldTableRegistration DayColumnsRegistration("DayColumns", DayColumns, sizeof(DayEntry));
const FieldTableRegistration DayListFormRegistration("DayListForm", DayListForm, sizeof(DayEntry));
// The size has to match the record the rows bind to, which for the pop-up is DaySelection and for
// the other three tables DayEntry.
const FieldTableRegistration DayToolsRegistration("DayToolsTable", DayToolsTable, sizeof(DaySelection));
}  // namespace
