/*
 * Prints archive lines on landscape pages, where an identity table and a result table show the
 * same lines one above the other. The constructor sets up the days and adds up their pages.
 * BuildPage must then be called in page order, because the line list and the page of the day carry
 * over from one call to the next. The first page of a day makes a new list, and the last one
 * resets the page of the day so that the next call starts another.
 */
#include "reports/PrintHistoryReport.h"

#include <cstring>
#include <new>
#include <vector>

#include "data/Globals.h"
#include "data/Random.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/TableOnFirstUse.h"
#include "reports/AnalysisLayouts.h"
#include "reports/PageFooter.h"
#include "reports/PageHeader.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr uint32_t HISTORY_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_SEL_BUTTON;

// Rounds up, so a part-filled page counts as a page: 0 lines give 0 pages, 15 give 1, 16 give 2
// and 50 give 4.
std::uint32_t PagesFor(std::uint32_t lines) { return (lines + HISTORY_LINES_PER_PAGE - 1) / HISTORY_LINES_PER_PAGE; }

std::vector<FieldDescriptor> MakeHistoryHeader() {
    std::vector<FieldDescriptor> rows;
    WritePageHeader(rows, PageShape::LANDSCAPE, Label(Pixel(18, 12), TEXT_HISTORY_REPORT, 15).Font(1));
    rows.push_back(EndGroup());
    rows.push_back(FormEnd(1, 1, 40, 7));
    return rows;
}

}  // namespace

FieldDescriptor* HistoryHeaderTable() { return RowsOnFirstUse<MakeHistoryHeader>().data(); }

FieldDescriptor HistoryIdentityColumns[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, ArchiveEntry, Seq)}, TEXT_SEQUENCE_NUMBER, "05d")
        .Length(5)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Sid)}, TEXT_SAMPLE_ID, "16s")
        .Length(16)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Pid)}, TEXT_PATIENT_ID, "16s")
        .Length(16)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Id)}, TEXT_IDENTIFICATION, "20s")
        .Length(20)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Type)}, TEXT_TYPE, "10s")
        .Length(10)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, ArchiveEntry, Date)}, TEXT_DATE, "6s")
        .Length(6)
        .Font(PAGE_VALUE_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TIME, ArchiveEntry, Date)}, TEXT_HOUR, "6s").Length(6).Font(PAGE_VALUE_FONT),
    NumberedRowsEnd(),
};

// Built at the first call and kept in a static array. The array size is exact, so a further column
// or condition must be counted there as well.
FieldDescriptor* HistoryResultColumns() {
    // SEQ, the sixteen routine parameters, PCT and PDW under RUO, the terminator.
    static FieldDescriptor table[1 + PRINTED_PARAMETER_COUNT + 2 + 1];
    static bool built = false;
    if (!built) {
        std::size_t n = 0;
        table[n++] = Column({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, ArchiveEntry, Seq)}, TEXT_SEQUENCE_NUMBER, "05d")
                         .Length(5)
                         .Font(PAGE_VALUE_FONT);
        for (unsigned position = 0; position < PRINTED_PARAMETER_COUNT; ++position) {
            // The condition opens before the last two parameters and closes after the loop, so
            // these two columns depend on the Ruo setting. The IfSet and the EndIf are the two
            // extra places in the array size.
            if (position == PRINTED_PARAMETER_COUNT - 2) table[n++] = IfSet(SetupData.Ident.Ruo);
            // Two orders meet here: position gives the place on the page and the label, while p is
            // the index of the parameter in the values of the entry.
            const unsigned p = PrintedParameterOrder[position];
            table[n++] = Column({FIELD_BIND(FIELD_TEXT, VALUE_RESULT, ArchiveEntry, Values[0])},
                                ShortParameterLabels[position], nullptr)
                             .Length(5)
                             .Font(PAGE_VALUE_FONT)
                             .Element(p)
                             .Parameter(p);
        }
        table[n++] = EndIf();
        table[n++] = NumberedRowsEnd();
        built = true;
    }
    return table;
}

// The dates count as one day when their stamps are equal byte for byte. That day has 1 result if
// the request names a single index, else 50, which makes 4 pages. Different dates give 20 days.
PrintHistoryReport::PrintHistoryReport(const ReportRequest& source) : PrintReport(source) {
    const bool oneDay = std::memcmp(&request.dateFrom, &request.dateTo, sizeof(DateStamp)) == 0;
    dayCount = oneDay ? 1 : 20;
    days = new DayEntry[dayCount]{};
    for (std::uint32_t i = 0; i < dayCount; ++i) {
        if (oneDay) {
            days[i].resultCount =
                static_cast<std::uint16_t>(static_cast<std::int64_t>(request.firstIndex) == request.lastIndex ? 1 : 50);
            days[i].dayDate.Year = 4;
        } else {
            // The program's own generator, so that every run prints the same pages.
            days[i].resultCount = static_cast<std::uint16_t>(RandomBetween(0, 50));
            days[i].dayDate.Year = static_cast<std::uint8_t>(i);
        }
        // A day without results adds no page. The sum is the limit that BuildPage checks page
        // numbers against.
        pageCount += PagesFor(days[i].resultCount);
    }
    currentDay = days;
}

// currentDay points into days and owns nothing, so it is not deleted.
PrintHistoryReport::~PrintHistoryReport() {
    delete[] lines;
    delete[] days;
}

std::uint32_t PrintHistoryReport::GetPageCount() { return pageCount; }

// A pageOfDay of 0 marks the start of a day: the old list is replaced and the pages of the day are
// counted again. The counter then goes up, so BuildPage sees the first page of a day as 1.
bool PrintHistoryReport::BuildDemoHistoryLines() {
    if (pageOfDay == 0) {
        delete[] lines;
        // The nothrow form gives null when memory runs out, which the method reports as false
        // instead of throwing.
        lines = new (std::nothrow) ArchiveEntry[DEMO_ARCHIVE_COUNT];
        lineCount = lines != nullptr ? DEMO_ARCHIVE_COUNT : 0;
        BuildDemoArchive(lines, lineCount, ArchiveNumbering::Builtin);
        pagesOfDay = PagesFor(lineCount);
    }
    ++pageOfDay;
    return lines != nullptr;
}

PegWindow* PrintHistoryReport::BuildPage(std::uint32_t page) {
    // Cleared before the checks, so that after a refused page the accessors return null and not
    // the forms of an earlier page.
    identityTable = nullptr;
    resultTable = nullptr;
    header = nullptr;
    if (page < 1 || page > pageCount) return nullptr;
    const int pageWidth = pageRect.right - pageRect.left;
    // Without the line list there is nothing to print, and no page is better than a page of
    // rows read from nowhere.
    if (!BuildDemoHistoryLines()) {
        // The failed call has already counted a page. Going back to 0 makes the next call try to
        // make the list again.
        pageOfDay = 0;
        return nullptr;
    }
    PegWindow* pageWin = CreatePrintPage(pageRect);
    pageWindow = pageWin;

    header = new Editor(nullptr, HistoryHeaderTable(), nullptr, 0);
    pageWin->AddChild(header, false);
    const int top = header->ClientRect().bottom;

    const bool endsDay = pageOfDay >= pagesOfDay;
    std::uint32_t shown = HISTORY_LINES_PER_PAGE;
    // The last page of a day shows the remainder: 50 lines leave 5 for page 4. With 45 lines the
    // remainder is 0 and page 3 is a full page of 15.
    if (endsDay && lineCount % HISTORY_LINES_PER_PAGE != 0) shown = lineCount % HISTORY_LINES_PER_PAGE;
    // pageOfDay counts from 1, so page 2 starts at entry 15 and its first printed number is
    // firstLineNumber + 15.
    ArchiveEntry* first = lines + (pageOfDay - 1) * HISTORY_LINES_PER_PAGE;
    const auto firstNumber = static_cast<int32_t>(request.firstLineNumber + (pageOfDay - 1) * HISTORY_LINES_PER_PAGE);
    const auto count = static_cast<int32_t>(shown);

    // Both tables get the same entries, count and first number, so that a line in one belongs to
    // the same line in the other. The first number is set before Renumber, which works from it.
    auto makeTable = [&](const PegRectangle& rect, FieldDescriptor* columns, int layout) {
        auto* table =
            new BaseSpreadEditor(rect, columns, sizeof(ArchiveEntry), count, first, 1, 0, 1, HISTORY_TABLE_OPTIONS);
        table->HideBackground();
        table->SetTitleWide(TextByIdOrBase(TEXT_SEQUENCE_NUMBER));
        pageWin->AddChild(table, false);
        table->SetFirstRowNumber(firstNumber);
        table->Renumber();
        table->Refresh(0, layout);
        return table;
    };
    identityTable = makeTable(PegRectangle(4, top, pageWidth, top + 30 + (count + 1) * 12), HistoryIdentityColumns, 0);
    // The result table starts at a fixed 250, not below the identity table, so it keeps its place
    // on a page with few lines.
    resultTable = makeTable(PegRectangle(4, 250, pageWidth, (count + 1) * 15 + 280), HistoryResultColumns(), 1);

    FormatPageFooter(page, pageCount);
    pageWin->AddChild(new Editor(nullptr, LandscapeFooterTable, nullptr, 0), false);

    if (endsDay) {
        pageOfDay = 0;
        // Stops at the last day, so currentDay stays inside the array.
        if (currentDay != nullptr && currentDay + 1 < days + dayCount) ++currentDay;
    }
    return pageWin;
}
