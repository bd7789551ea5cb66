#include "reports/PrintHistoryReport.h"

#include <cstring>
#include <new>

#include "data/Globals.h"
#include "data/Random.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "reports/AnalysisLayouts.h"
#include "reports/PageFooter.h"
#include "reports/PageRows.h"
#include "reports/PrintAnalyseReport.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

namespace {

constexpr uint32_t HISTORY_TABLE_OPTIONS = TABLE_WHITE_TITLES | TABLE_WHITE_HEADERS | TABLE_NO_SEL_BUTTON;

FieldDescriptor Label(uint16_t x, uint16_t y, int16_t text, uint8_t length, uint8_t font = 0) {
    return {.kind = FIELD_LABEL,
            .x = x,
            .y = y,
            .labelText = text,
            .labelStyle = uint32_t{font} << 24,
            .length = length,
            .flags = FLAG_PIXELS,
            .font = font};
}

std::uint32_t PagesFor(std::uint32_t lines) { return (lines + HISTORY_LINES_PER_PAGE - 1) / HISTORY_LINES_PER_PAGE; }

}  // namespace

FieldDescriptor HistoryHeaderTable[] = {
    {.kind = FIELD_GROUP,
     .dataType = VALUE_GROUP_BEGIN,
     .x = 6,
     .y = 1,
     .labelText = NO_TEXT,
     .flags = FLAG_PIXELS,
     .font = 3,
     .min = 732,
     .max = 51},
    {.kind = FIELD_GROUP, .dataType = VALUE_GROUP_END},
    Label(18, 12, 760, 15, 1),
    Label(18, 35, 690, 12),
    PageValue({FIELD_AT(FIELD_TEXT, VALUE_DATE, ClockCopy)}, 108, 35, nullptr, 0),
    PageValue({FIELD_AT(FIELD_TEXT, VALUE_TIME_SECONDS, ClockCopy)}, 174, 35, nullptr, 0),
    Label(264, 35, 536, 2),
    PageValue({FIELD_AT(FIELD_TEXT, VALUE_TEXT, Instrument.Operator)}, 294, 35, "20s", 10),
    Label(544, 12, 458, 16),
    PageValue({FIELD_AT(FIELD_TEXT, VALUE_TEXT, SetupData.InstrumentSerial)}, 652, 12, "13s", 13),
    Label(544, 26, 777, 16),
    PageValue({FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftVersion)}, 652, 26, "-10s", 8),
    PageValue({FIELD_AT(FIELD_TEXT, VALUE_STRING, SoftRelease)}, 688, 26, "-4s", 4),
    FIELD_TERMINATOR(1, 1, 40, 7, COLORS_NORMAL),
};

FieldDescriptor HistoryIdentityColumns[] = {
    PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, ArchiveEntry, Seq)}, 735, "05d", 5),
    PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Sid)}, 740, "16s", 16),
    PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Pid)}, 686, "16s", 16),
    PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Id)}, 599, "20s", 20),
    PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ArchiveEntry, Identity.Type)}, 769, "10s", 10),
    PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, ArchiveEntry, Date)}, 188, "6s", 6),
    PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_TIME, ArchiveEntry, Date)}, 756, "6s", 6),
    NumberedRowsEnd(),
};

FieldDescriptor* HistoryResultColumns() {
    // SEQ, the sixteen routine parameters, PCT and PDW under RUO, the terminator.
    static FieldDescriptor table[1 + PRINTED_PARAMETER_COUNT + 2 + 1];
    static bool built = false;
    if (!built) {
        std::size_t n = 0;
        table[n++] = PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, ArchiveEntry, Seq)}, 735, "05d", 5);
        for (unsigned position = 0; position < PRINTED_PARAMETER_COUNT; ++position) {
            if (position == PRINTED_PARAMETER_COUNT - 2)
                table[n++] = FieldDescriptor{FIELD_AT(FIELD_CONDITION, VALUE_IF_SET, SetupData.Ident.Ruo)};
            const unsigned p = PrintedParameterOrder[position];
            FieldDescriptor row = PageColumn({FIELD_BIND(FIELD_TEXT, VALUE_RESULT, ArchiveEntry, Values[0])},
                                             ShortParameterLabels[position], nullptr, 5);
            row.recordOffset += static_cast<int32_t>(sizeof(ParamValue) * p);
            row.command = static_cast<uint16_t>(p);
            table[n++] = row;
        }
        table[n++] = FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF};
        table[n++] = NumberedRowsEnd();
        built = true;
    }
    return table;
}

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
        pageCount += PagesFor(days[i].resultCount);
    }
    currentDay = days;
}

PrintHistoryReport::~PrintHistoryReport() {
    delete[] lines;
    delete[] days;
}

std::uint32_t PrintHistoryReport::GetPageCount() { return pageCount; }

bool PrintHistoryReport::BuildDemoHistoryLines() {
    if (pageOfDay == 0) {
        delete[] lines;
        lines = new (std::nothrow) ArchiveEntry[DEMO_ARCHIVE_COUNT];
        lineCount = lines != nullptr ? DEMO_ARCHIVE_COUNT : 0;
        BuildDemoArchive(lines, lineCount, ArchiveNumbering::Builtin);
        pagesOfDay = PagesFor(lineCount);
    }
    ++pageOfDay;
    return lines != nullptr;
}

PegWindow* PrintHistoryReport::BuildPage(std::uint32_t page) {
    identityTable = nullptr;
    resultTable = nullptr;
    header = nullptr;
    if (page < 1 || page > pageCount) return nullptr;
    const int pageWidth = pageRect.right - pageRect.left;
    // Without the line list there is nothing to print, and no page is better than a page of
    // rows read from nowhere.
    if (!BuildDemoHistoryLines()) {
        pageOfDay = 0;
        return nullptr;
    }
    PegWindow* pageWin = CreatePrintPage(pageRect);
    pageWindow = pageWin;

    header = new Editor(nullptr, HistoryHeaderTable, nullptr, 0);
    pageWin->AddChild(header, false);
    const int top = header->ClientRect().bottom;

    const bool endsDay = pageOfDay >= pagesOfDay;
    std::uint32_t shown = HISTORY_LINES_PER_PAGE;
    if (endsDay && lineCount % HISTORY_LINES_PER_PAGE != 0) shown = lineCount % HISTORY_LINES_PER_PAGE;
    ArchiveEntry* first = lines + (pageOfDay - 1) * HISTORY_LINES_PER_PAGE;
    const auto firstNumber = static_cast<int32_t>(request.firstLineNumber + (pageOfDay - 1) * HISTORY_LINES_PER_PAGE);
    const auto count = static_cast<int32_t>(shown);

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
    resultTable = makeTable(PegRectangle(4, 250, pageWidth, (count + 1) * 15 + 280), HistoryResultColumns(), 1);

    FormatPageFooter(page, pageCount);
    pageWin->AddChild(new Editor(nullptr, LandscapeFooterTable, nullptr, 0), false);

    if (endsDay) {
        pageOfDay = 0;
        if (currentDay != nullptr && currentDay + 1 < days + dayCount) ++currentDay;
    }
    return pageWin;
}
