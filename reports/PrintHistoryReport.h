#pragma once
// The history printout: the results archive as a list of 15 lines a page on landscape pages,
// an identity table above a result table.

#include <cstdint>

#include "data/ArchiveEntry.h"
#include "data/DayEntry.h"
#include "forms/FieldDescriptor.h"
#include "reports/PrintReport.h"

class BaseSpreadEditor;
class Editor;

inline constexpr std::uint32_t HISTORY_LINES_PER_PAGE = 15;

class PrintHistoryReport : public PrintReport {
public:
    explicit PrintHistoryReport(const ReportRequest& request);
    ~PrintHistoryReport() override;

    std::uint32_t GetPageCount() override;
    // Pages are built in order from 1; the lines run on from page to page.
    PegWindow* BuildPage(std::uint32_t page) override;

    std::uint32_t DayCount() const { return dayCount; }
    const DayEntry* Days() const { return days; }
    const BaseSpreadEditor* IdentityTable() const { return identityTable; }
    const BaseSpreadEditor* ResultTable() const { return resultTable; }

private:
    // Makes the line list at the first page of each day and counts the page of the day.
    bool BuildDemoHistoryLines();

    std::uint32_t pageCount = 0;
    std::uint32_t pagesOfDay = 0;
    std::uint32_t pageOfDay = 0;
    BaseSpreadEditor* identityTable = nullptr;
    BaseSpreadEditor* resultTable = nullptr;
    DayEntry* days = nullptr;
    DayEntry* currentDay = nullptr;
    std::uint32_t dayCount = 0;
    Editor* header = nullptr;
    ArchiveEntry* lines = nullptr;
    std::uint32_t lineCount = 0;
};

// The tables of the page, exposed for the table check; the header is built on its first use.
FieldDescriptor* HistoryHeaderTable();
extern FieldDescriptor HistoryIdentityColumns[];
FieldDescriptor* HistoryResultColumns();
