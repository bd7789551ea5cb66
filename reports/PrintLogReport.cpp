/*
 * Prints the error log and the daily log as numbered lists on portrait pages. PrintLogPages checks
 * the requested range, works out the page count and builds the pages; the two reports own the
 * entries and supply the header, the columns and the access to an entry. The base constructor runs
 * before the entries exist, so it works with numbers alone. BuildPage reads the entries and needs
 * a finished report.
 */
#include "reports/PrintLogReport.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/ErrorCatalogue.h"
#include "data/Globals.h"
#include "data/Memory.h"
#include "data/NameTables.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/TableOnFirstUse.h"
#include "reports/PageFooter.h"
#include "reports/PageHeader.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr uint32_t LOG_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_SEL_BUTTON;

std::vector<FieldDescriptor> MakeLogHeader() {
    std::vector<FieldDescriptor> rows;
    WritePageHeader(rows, PageShape::PORTRAIT, Label(Cell(4, 2), TEXT_LOG_REPORT, 10));
    rows.push_back(EndGroup());
    rows.push_back(FormEnd(1, 1, 40, 7));
    return rows;
}

// Each printout has a header table of its own: the forms adjust the tables they are built from.
std::vector<FieldDescriptor> MakeErrorLogHeader() { return MakeLogHeader(); }
std::vector<FieldDescriptor> MakeDailyLogHeader() { return MakeLogHeader(); }

// Copies at most max characters and leaves room for the terminating zero, which comes from
// clearing the buffer first. With a size and max of 4, the text "abcd" becomes "abc". A null text
// gives an empty string. The size must be at least 1.
void CopyNarrow(char* out, std::size_t size, const char* text, std::size_t max) {
    std::memset(out, 0, size);
    if (text == nullptr) return;
    std::size_t n = std::strlen(text);
    if (n > max) n = max;
    if (n + 1 > size) n = size - 1;
    std::memcpy(out, text, n);
}

}  // namespace

// The row list is kept for each maker function, so the two makers give two separate tables
// although their rows are alike.
FieldDescriptor* ErrorLogReportHeader() { return RowsOnFirstUse<MakeErrorLogHeader>().data(); }
FieldDescriptor* DailyLogReportHeader() { return RowsOnFirstUse<MakeDailyLogHeader>().data(); }

// The widths of the message and task name columns, 38 and 10, are the lengths FillErrorLogTexts
// cuts these texts to. Change them together.
FieldDescriptor ErrorLogColumns[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, ErrorLogRecord, Date)}, TEXT_DATE, "5s")
        .Length(5)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TIME, ErrorLogRecord, Date)}, TEXT_HOUR, "5s").Length(5).Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, ErrorLogRecord, Code)}, 580, "04d").Length(5).Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ErrorLogRecord, Message)}, 580, "38s").Length(38).Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_STRING, ErrorLogRecord, TaskName)}, NO_TEXT, "10s")
        .Length(10)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_STRING, ErrorLogRecord, OriginName)}, NO_TEXT, "3s")
        .Length(3)
        .Font(PAGE_VALUE_FONT),
    NumberedRowsEnd(),
};

// This is a macro because the binding needs the name of the member, which a function could not
// take as an argument.
#define DAY_COUNTER(member, heading)                                                        \
    Column({FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF_2, DailyLogRecord, member)}, heading, "3d") \
        .Length(3)                                                                          \
        .Font(PAGE_VALUE_FONT)

FieldDescriptor DailyLogColumns[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, DailyLogRecord, Date)}, TEXT_DATE, "5s")
        .Length(5)
        .Font(PAGE_VALUE_FONT),
    DAY_COUNTER(Bio, 336),
    DAY_COUNTER(Tec, 352),
    DAY_COUNTER(Stc, 350),
    DAY_COUNTER(Int, 343),
    DAY_COUNTER(Sup, 351),
    DAY_COUNTER(Suf, 349),
    DAY_COUNTER(Sdn, 348),
    DAY_COUNTER(Dil, 342),
    DAY_COUNTER(Lys, 344),
    DAY_COUNTER(Cln, 339),
    DAY_COUNTER(Acn, 345),
    DAY_COUNTER(Blh, 340),
    DAY_COUNTER(Cal, 337),
    DAY_COUNTER(Qc, 346),
    DAY_COUNTER(Del, 341),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, DailyLogRecord, Num)}, 742, "4d").Length(4).Font(PAGE_VALUE_FONT),
    NumberedRowsEnd(),
};

// Derives an entry from its index alone, so the same index gives the same entry each time. Index
// 12 takes built-in record 2 and gets code 13, origin 1 and task 3. Index 0 gets code 1, the one
// that also carries a system code, and index 167 wraps round to code 0.
void MakeErrorLogEntry(ErrorLogRecord& entry, std::uint32_t index) {
    entry = BuiltinErrorLog[index % 10];
    entry.Code = static_cast<std::uint16_t>((index + 1) % 168);
    if (entry.Code == 1) entry.SystemCode = ERROR_LOG_SYSTEM_CODE;
    entry.Origin = static_cast<std::uint16_t>((index + 1) % 3);
    entry.Task = static_cast<std::uint16_t>((index + 1) % 10);
}

void FillErrorLogTexts(ErrorLogRecord& entry) {
    // The loops below copy characters without a terminator, so the message must be zeroed first.
    std::memset(entry.Message, 0, sizeof entry.Message);
    constexpr std::size_t shown = 38;
    if (entry.Code == 1) {
        char text[40];
        // Code 1 prints its system code in place of a catalogue text. With a 32-bit number the
        // text has at most 18 characters, well inside the buffer.
        std::snprintf(text, sizeof text, "SYSTEM: 0x%x", static_cast<unsigned>(entry.SystemCode));
        for (std::size_t i = 0; i < shown && text[i] != 0; ++i) entry.Message[i] = static_cast<unsigned char>(text[i]);
    } else {
        const char16_t* text = TextByIdOrBase(static_cast<int16_t>(ErrorEntryOrOk(entry.Code).MessageId));
        // Without a text for the message the entry keeps an empty message.
        for (std::size_t i = 0; text != nullptr && i < shown && text[i] != 0; ++i) entry.Message[i] = text[i];
    }
    CopyNarrow(entry.TaskName, sizeof entry.TaskName, TaskName(entry.Task), 10);
    // The limit is the whole buffer here, so CopyNarrow cuts the name one character shorter to
    // keep the terminator.
    CopyNarrow(entry.OriginName, sizeof entry.OriginName, UserLevelName(entry.Origin), sizeof entry.OriginName);
}

PrintLogPages::PrintLogPages(const ReportRequest& source, std::uint32_t listSize) : PrintReport(source) {
    // The screens keep their ranges inside their lists; a range that is not (reversed, or past
    // the list) prints nothing rather than rows read beyond the list.
    const auto first = static_cast<std::int64_t>(request.firstIndex);
    const auto last = static_cast<std::int64_t>(request.lastIndex);
    // Both ends belong to the range, so 10 to 40 is 31 lines. The comparison and the subtraction
    // are done in signed 64 bits, where a reversed range comes out as reversed and does not wrap
    // to a huge count.
    rangeFits = first <= last && last < static_cast<std::int64_t>(listSize);
    count = rangeFits ? static_cast<std::uint32_t>(last - first + 1) : 0;
    // Rounds up to whole pages. A refused range has count 0 and so 0 pages, and BuildPage then
    // returns null for whatever page is asked for.
    pageCount = (count + LOG_LINES_PER_PAGE - 1) / LOG_LINES_PER_PAGE;
}

PegWindow* PrintLogPages::BuildPage(std::uint32_t page) {
    table = nullptr;
    header = nullptr;
    if (page < 1 || page > pageCount) return nullptr;
    PegWindow* pageWin = CreatePrintPage(pageRect);
    pageWindow = pageWin;
    const int width = pageRect.right - pageRect.left + 1;
    // This index selects the entry to read. The number printed beside it runs separately from
    // firstLineNumber, so a list may start at any number.
    const std::uint32_t firstIndex = request.firstIndex + (page - 1) * LOG_LINES_PER_PAGE;

    // The page check above has made sure that the range holds at least one entry, so the first one
    // can be given to the header.
    header = new Editor(nullptr, Header(), Entry(request.firstIndex), 0);
    pageWin->AddChild(header, true);
    const int bottom = header->ClientRect().bottom;

    std::uint32_t rows = LOG_LINES_PER_PAGE;
    // The last page takes the remainder, unless the lines fill it exactly, when the remainder is 0
    // and the full number stands.
    if (page == pageCount && count % LOG_LINES_PER_PAGE != 0) rows = count % LOG_LINES_PER_PAGE;
    table = new BaseSpreadEditor(PegRectangle(4, bottom, width, bottom + 30 + 12 * (static_cast<int>(count) + 1)),
                                 Columns(), EntrySize(), static_cast<int32_t>(rows), Entry(firstIndex), 1, 0, 0,
                                 LOG_TABLE_OPTIONS);
    table->HideBackground();
    pageWin->AddChild(table, true);
    table->SetFirstRowNumber(static_cast<int32_t>(request.firstLineNumber + (page - 1) * LOG_LINES_PER_PAGE));
    table->Renumber();
    table->Refresh(0, 1);

    // The footer table shows the text formatted last, so this must come before the footer form is
    // added.
    FormatPageFooter(page, pageCount);
    pageWin->AddChild(new Editor(&pageRect, PortraitFooterTable, nullptr, 0), true);
    return pageWin;
}

PrintLogErrReport::PrintLogErrReport(const ReportRequest& source) : PrintLogPages(source, ERROR_LOG_PRINT_ENTRIES) {
    entries = static_cast<ErrorLogRecord*>(AllocateBlock(sizeof(ErrorLogRecord) * ERROR_LOG_PRINT_ENTRIES));
    for (std::uint32_t i = 0; i < ERROR_LOG_PRINT_ENTRIES; ++i) MakeErrorLogEntry(entries[i], i);
    // Texts are filled in for the requested entries alone, as the others are not printed. The base
    // constructor has already set count, to 0 for a range that does not fit, so the index stays
    // inside the array.
    for (std::uint32_t i = 0; i < count; ++i) FillErrorLogTexts(entries[request.firstIndex + i]);
}

PrintLogErrReport::~PrintLogErrReport() { FreeAndClear(entries); }

FieldDescriptor* PrintLogErrReport::Header() const { return ErrorLogReportHeader(); }
FieldDescriptor* PrintLogErrReport::Columns() const { return ErrorLogColumns; }

PrintLogReport::PrintLogReport(const ReportRequest& source) : PrintLogPages(source, DAILY_LOG_PRINT_ENTRIES) {
    entries = static_cast<DailyLogRecord*>(AllocateBlock(sizeof(DailyLogRecord) * DAILY_LOG_PRINT_ENTRIES));
    // The ten built-in records repeat through the list: entry 12 is a copy of record 2. They are
    // printed as they stand, with no texts to fill in.
    for (std::uint32_t i = 0; i < DAILY_LOG_PRINT_ENTRIES; ++i) entries[i] = BuiltinDailyLog[i % 10];
}

PrintLogReport::~PrintLogReport() { FreeAndClear(entries); }

FieldDescriptor* PrintLogReport::Header() const { return DailyLogReportHeader(); }
FieldDescriptor* PrintLogReport::Columns() const { return DailyLogColumns; }
