#pragma once
// The log printouts: the error log and the daily log on portrait pages of 50 numbered entries,
// each from its own list made the way the log screens make theirs.

#include <cstdint>

#include "data/LogRecords.h"
#include "forms/FieldDescriptor.h"
#include "reports/PrintReport.h"

class BaseSpreadEditor;
class Editor;

inline constexpr std::uint32_t LOG_LINES_PER_PAGE = 50;
inline constexpr std::uint32_t ERROR_LOG_PRINT_ENTRIES = 600;
inline constexpr std::uint32_t DAILY_LOG_PRINT_ENTRIES = 365;
inline constexpr std::uint32_t ERROR_LOG_SYSTEM_CODE = 0x20060;

// Entry i of the error-log list, as the error-log screen makes it: demonstration record i
// modulo 10 with code (i + 1) modulo 168, origin (i + 1) modulo 3 and task (i + 1) modulo 10.
// The texts are not filled.
void MakeErrorLogEntry(ErrorLogRecord& entry, std::uint32_t index);
// Fills the message, task name and origin name that the printout shows.
void FillErrorLogTexts(ErrorLogRecord& entry);

// The part both printouts share: the range, the pages and the page layout.
class PrintLogPages : public PrintReport {
public:
    std::uint32_t GetPageCount() override { return pageCount; }
    // Page 1 to the page count; null outside them.
    PegWindow* BuildPage(std::uint32_t page) override;

    std::uint32_t Count() const { return count; }
    const BaseSpreadEditor* Table() const { return table; }

protected:
    PrintLogPages(const ReportRequest& request, std::uint32_t listSize);
    // The range within the list, or false (nothing printed) when the request's range leaves it.
    bool RangeFits() const { return rangeFits; }
    virtual unsigned char* Entry(std::uint32_t index) = 0;
    virtual std::uint32_t EntrySize() const = 0;
    virtual FieldDescriptor* Header() const = 0;
    virtual FieldDescriptor* Columns() const = 0;

    std::uint32_t pageCount = 0;
    BaseSpreadEditor* table = nullptr;
    Editor* header = nullptr;
    std::uint32_t count = 0;

private:
    bool rangeFits = false;
};

class PrintLogErrReport : public PrintLogPages {
public:
    explicit PrintLogErrReport(const ReportRequest& request);
    ~PrintLogErrReport() override;
    const ErrorLogRecord* Entries() const { return entries; }

private:
    unsigned char* Entry(std::uint32_t index) override { return reinterpret_cast<unsigned char*>(entries + index); }
    std::uint32_t EntrySize() const override { return sizeof(ErrorLogRecord); }
    FieldDescriptor* Header() const override;
    FieldDescriptor* Columns() const override;

    ErrorLogRecord* entries = nullptr;
};

class PrintLogReport : public PrintLogPages {
public:
    explicit PrintLogReport(const ReportRequest& request);
    ~PrintLogReport() override;
    const DailyLogRecord* Entries() const { return entries; }

private:
    unsigned char* Entry(std::uint32_t index) override { return reinterpret_cast<unsigned char*>(entries + index); }
    std::uint32_t EntrySize() const override { return sizeof(DailyLogRecord); }
    FieldDescriptor* Header() const override;
    FieldDescriptor* Columns() const override;

    DailyLogRecord* entries = nullptr;
};

// The header tables are built on their first use.
FieldDescriptor* ErrorLogReportHeader();
FieldDescriptor* DailyLogReportHeader();
extern FieldDescriptor ErrorLogColumns[];
extern FieldDescriptor DailyLogColumns[];
