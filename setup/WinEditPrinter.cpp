/*
 * Lays out the print options as a table of rows and hands it, with the live SetupData, to the form
 * builder of the setup screen. The check boxes are bound to elements of two arrays in the record,
 * Content and AutoPrint, and the two text fields to its header lines, so the table alone decides
 * which setting a control changes. The table is also registered once, while the program's static
 * objects are built.
 */
#include "setup/WinEditPrinter.h"

#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace setup_rows;

namespace {}  // namespace

// The two header rows differ only in member and row. They carry a label text although
// FLAG_NO_LABEL is set; the visible heading is a separate Label row above them.
#define HEADER_ENTRY(member, row)                                                                                      \
    FieldDescriptor {                                                                                                  \
        FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SetupRecord, member), .x = 2, .y = (row), .labelText = TEXT_HEADER,         \
                                                                 .format = "80s", .length = HEADER_LINE_LENGTH,        \
                                                                 .valueStyle = STYLE_FOCUSABLE, .flags = FLAG_NO_LABEL \
    }

// AUTO-PRINT is drawn above PRINT, though its rows come after.
FieldDescriptor PrinterOptionsTable[] = {
    Group(Cell(2, 11), 37, 11, TEXT_PRINT),
    SETUP_CHECK(SetupRecord, Printer.Content[PRINT_NORMAL_LIMITS], TEXT_NORMAL_LIMITS, 4, 14),
    SETUP_CHECK(SetupRecord, Printer.Content[PRINT_PATHOLOGIES], TEXT_PATHOLOGIES, 4, 16),
    SETUP_CHECK(SetupRecord, Printer.Content[PRINT_HEADER], TEXT_HEADER, 4, 18),
    SETUP_CHECK(SetupRecord, Printer.Content[PRINT_FLAGS], TEXT_FLAGS, 4, 20),
    SETUP_CHECK(SetupRecord, Printer.Content[PRINT_COMMENTS], TEXT_COMMENTS, 22, 14),
    SETUP_CHECK(SetupRecord, Printer.Content[PRINT_CURVES], TEXT_CURVES, 22, 16),
    SETUP_CHECK(SetupRecord, Printer.Content[PRINT_UNITS], TEXT_UNITS, 22, 18),
    EndGroup(),
    Group(Cell(2, 5), 37, 5, TEXT_AUTO_PRINT),
    SETUP_CHECK(SetupRecord, Printer.AutoPrint[AUTO_PRINT_ANALYSIS], TEXT_ANALYSIS, 4, 8),
    SETUP_CHECK(SetupRecord, Printer.AutoPrint[AUTO_PRINT_QC], TEXT_QC, 17, 8),
    SETUP_CHECK(SetupRecord, Printer.AutoPrint[AUTO_PRINT_STARTUP], TEXT_STARTUP, 26, 8),
    EndGroup(),
    Label(Cell(3, 24), TEXT_HEADER, 8),
    HEADER_ENTRY(Printer.HeaderLine1, 26),
    HEADER_ENTRY(Printer.HeaderLine2, 28),
    SetupKeyboard(4, 31),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

#undef HEADER_ENTRY

namespace {
// The size is that of the record the rows are bound to, and has to follow if they are ever bound
// to another type.
const FieldTableRegistration PrinterOptionsRegistration("PrinterOptionsTable", PrinterOptionsTable,
                                                        sizeof(SetupRecord));
}  // namespace

// The form gets the live record itself, so there is no working copy to fill here and no
// CommitAtClose to write one back.
WinEditPrinter::WinEditPrinter() : SetupScreen(WID_PRINTER) { BuildForm(PrinterOptionsTable, &SetupData); }
