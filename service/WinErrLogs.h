#pragma once
// The error log (id 256): one row per recorded error (date, hour, error number, short text), the
// whole message of the chosen error below, and the print of a range of errors from the tools
// pop-up. No log is read: the 250 errors are made from the built-in ones each time the screen is
// built.

#include <cstdint>
#include <vector>

#include "data/LogRecords.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"
#include "service/LogTools.h"

class AnalyseEditor;
class BaseSpreadEditor;

inline constexpr uint32_t ERROR_LOG_ENTRIES = 250;
inline constexpr uint32_t ERROR_SHORT_TEXT = 12;
inline constexpr uint32_t ERROR_DETAIL_TEXT = 75;

extern FieldDescriptor ErrorLogColumnsOnScreen[];
extern FieldDescriptor ErrorLogDetailForm[];
// The first 75 characters of the chosen error's message, shown below the list.
extern char16_t ErrorLogDetail[ERROR_DETAIL_TEXT + 1];

// Entry index of the screen's list, with the texts the screen shows: the short text from the
// catalogue message in the list language (English under Chinese), padded to 12 characters, and
// the message in the current language; code 1 shows its system code.
void MakeErrorLogScreenEntry(ErrorLogRecord& entry, uint32_t index);

class WinErrLogs : public PegWindow {
public:
    WinErrLogs();
    ~WinErrLogs() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;

    void InitErrLogPrintSelection();

    const std::vector<ErrorLogRecord>& Entries() const { return entries_; }
    int32_t CurrentRow() const { return currentRow_; }
    BaseSpreadEditor* Table() const { return table_; }
    AnalyseEditor* Detail() const { return detail_; }
    PrintSelection& Selection() { return tools_.Selection(); }

private:
    void ShowMessage(int32_t row);
    uint32_t Count() const { return static_cast<uint32_t>(entries_.size()); }

    std::vector<ErrorLogRecord> entries_;
    int32_t currentRow_ = 0;
    BaseSpreadEditor* table_ = nullptr;
    AnalyseEditor* detail_ = nullptr;
    LogPrintTools tools_;
};
