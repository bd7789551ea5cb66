// The descriptor tables of the results archive: the archive table, the identity form and the
// tools pop-up.

#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "reports/AnalysisLayouts.h"
#include "forms/FieldRows.h"
#include "texts/TextIds.h"
#include "results/WinHistory.h"

namespace {

constexpr uint8_t LINE_FONT = 3;
// The font number sits in the top byte of a label style, so font 3 becomes 0x03000000.
constexpr uint32_t LINE_LABEL_STYLE = uint32_t{LINE_FONT} << 24;
// The entry fields' value style: focusable, as the analysis screen's identity entry.
constexpr uint16_t ENTRY_STYLE = 0x2042 | STYLE_FOCUSABLE;

// The parameter at a place of the printed order, as a row of 5 characters titled with its name.
FieldDescriptor ParameterRow(unsigned position) {
    // The row binds Values[0] and receives the parameter's own index through Element, while its
    // label is looked up by position. ShortParameterLabels must therefore run in printed order,
    // not in parameter order, or titles and values part company.
    const unsigned parameter = PrintedParameterOrder[position];
    return Column({FIELD_BIND(FIELD_TEXT, VALUE_RESULT, ArchiveEntry, Values[0])}, ShortParameterLabels[position],
                  nullptr)
        .Length(5)
        .Font(LINE_FONT)
        .Element(parameter)
        .Parameter(parameter);
}

// The terminator's labelStyle holds a plain number here, the entries per page, and not a font
// shifted into the top byte. For this table it is 5.
FieldDescriptor PagedEnd(uint16_t entriesPerPage) {
    FieldDescriptor end = FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL);
    end.labelStyle = entriesPerPage;
    return end;
}

// Completes a row that brings little more than its binding; place, label, format and styles given
// before the call are overwritten, the limits are left as they were. A label takes a width of 3,
// and NO_TEXT takes none.
FieldDescriptor Entry(FieldDescriptor row, uint16_t x, uint16_t y, int16_t label, const char* format) {
    row.x = x;
    row.y = y;
    row.labelWidth = label == NO_TEXT ? 0 : 3;
    row.labelText = label;
    row.labelStyle = LINE_LABEL_STYLE;
    row.format = format;
    row.valueStyle = ENTRY_STYLE;
    row.font = LINE_FONT;
    // The flags are replaced, not combined, so a row without a label loses flags set before the
    // call.
    if (label == NO_TEXT) row.flags = FLAG_NO_LABEL;
    return row;
}

// Pads to two digits, so 7 shows as 07, and holds the entry between low and high. The x handed on
// is 0; a row that needs its own column sets it on the returned copy, as the hour and minute do.
FieldDescriptor DateEntry(FieldDescriptor row, uint16_t y, float low, float high) {
    row = Entry(row, 0, y, NO_TEXT, "02d");
    row.min = low;
    row.max = high;
    return row;
}

}  // namespace

// The two ABSOLUTE LMG groups test the same flag in opposite senses, so one group of three is in
// force at a time. With the flag clear and Ruo set, the table has SEQ #, position 0, positions 4
// to 6, 7 to 15, and 16 and 17: 16 rows, or 14 without Ruo. A row added between an IfSet or
// IfClear and its EndIf becomes conditional too.
FieldDescriptor HistoryColumns[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_UINT16, ArchiveEntry, Seq), .labelStyle = LINE_LABEL_STYLE, .format = "04d",
     .font = LINE_FONT},
    ParameterRow(0),
    // The differential as absolute counts under ABSOLUTE LMG, else as percentages.
    IfSet(SetupData.Ident.AbsoluteLmg),
    ParameterRow(1),
    ParameterRow(2),
    ParameterRow(3),
    EndIf(),
    IfClear(SetupData.Ident.AbsoluteLmg),
    ParameterRow(4),
    ParameterRow(5),
    ParameterRow(6),
    EndIf(),
    ParameterRow(7),
    ParameterRow(8),
    ParameterRow(9),
    ParameterRow(10),
    ParameterRow(11),
    ParameterRow(12),
    ParameterRow(13),
    ParameterRow(14),
    ParameterRow(15),
    // PCT and PDW are research parameters.
    IfSet(SetupData.Ident.Ruo),
    ParameterRow(16),
    ParameterRow(17),
    EndIf(),
    PagedEnd(HISTORY_ENTRIES_PER_PAGE),
};

FieldDescriptor HistoryIdentityForm[] = {
    {FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Id), .x = 2, .y = 34, .labelWidth = 3,
     .labelText = TEXT_ID, .labelStyle = LINE_LABEL_STYLE, .format = "20s", .font = LINE_FONT},
    // In pixels: the button keeps clear of the table above and the date entries below.
    Button(Pixel(186, 262), TEXT_DATE, MSG_CHANGE, 228, 275),
    Entry({FIELD_BIND(FIELD_EDIT, VALUE_TEXT, ArchiveEntry, Identity.Pid)}, 2, 36, TEXT_PID, "-16s"),
    Entry({FIELD_BIND(FIELD_EDIT, VALUE_TEXT, ArchiveEntry, Identity.Sid)}, 2, 38, TEXT_SID, "-16s"),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, ArchiveEntry, Date.Day)}, 36, 1, 31),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, ArchiveEntry, Date.Month)}, 36, 1, 12),
    DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, ArchiveEntry, Date.Year)}, 36, 0, 99),
    // The time as hour and minute entries; in 12-hour form it is shown only.
    IfClear(SetupData.AmPmMode),
    [] {
        // An initialiser list has no place for an assignment, so a lambda called on the spot
        // builds the row, moves it and returns it.
        FieldDescriptor hour = DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, ArchiveEntry, Date.Hour)}, 38, 0, 23);
        hour.x = 24;
        return hour;
    }(),
    [] {
        // Three columns right of the hour, which itself takes two digits.
        FieldDescriptor minute = DateEntry({FIELD_BIND(FIELD_EDIT, VALUE_UINT8, ArchiveEntry, Date.Minute)}, 38, 0, 59);
        minute.x = 27;
        return minute;
    }(),
    EndIf(),
    IfSet(SetupData.AmPmMode),
    {FIELD_BIND(FIELD_TEXT, VALUE_TIME, ArchiveEntry, Date), .x = 24, .y = 38, .format = "6s", .flags = FLAG_NO_LABEL,
     .font = LINE_FONT},
    EndIf(),
    Button(Cell(33, 37), TEXT_VIEW, MSG_VIEW, 6),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// The fields edit a PrintSelection in place, so the buttons need to post only a command. DELETE
// posts MSG_DELETE_ALL, though it works on the chosen range. The terminator holds the pop-up's
// place and size: with its top at 5 and a height of 28 it reaches past EXIT at 29, so moving EXIT
// down calls for a larger height.
FieldDescriptor HistoryToolsTable[] = {
    Group(Cell(5, 7), 30, 11, TEXT_SELECTION),
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, PrintSelection, selectAll), .x = 7, .y = 9, .labelText = TEXT_ALL},
    {FIELD_BIND(FIELD_RADIO, VALUE_NONE, PrintSelection, selectRange), .x = 7, .y = 11,
     .labelText = TEXT_SEQUENCE_NUMBER},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, PrintSelection, from), .x = 7, .y = 14, .labelWidth = 4,
     .labelText = TEXT_FROM, .format = "04d", .min = 1, .max = 9999},
    {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, PrintSelection, to), .x = 20, .y = 14, .labelWidth = 2, .labelText = TEXT_TO,
     .format = "04d", .min = 1, .max = 9999},
    {FIELD_BIND(FIELD_TEXT, VALUE_UINT16, PrintSelection, pages), .x = 7, .y = 16, .labelWidth = 10,
     .labelText = TEXT_NB_PAGES, .format = "3d"},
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
// Objects in one source file are initialised in the order they are defined, so the registrations
// stay below the tables they name. The size passed is that of the record the rows bind to and must
// change with it.
const FieldTableRegistration HistoryColumnsRegistration("HistoryColumns", HistoryColumns, sizeof(ArchiveEntry));
const FieldTableRegistration HistoryIdentityRegistration("HistoryIdentityForm", HistoryIdentityForm,
                                                         sizeof(ArchiveEntry));
const FieldTableRegistration HistoryToolsRegistration("HistoryToolsTable", HistoryToolsTable, sizeof(PrintSelection));
}  // namespace
