#pragma once
// The daily log (id 249): one column per day with a mark for each event of the day (BIO, TEC,
// STC, INT, SUP, SUF, SDN, DIL, LYS, CLN, ACN, BLH, CAL, QC, DEL), the chosen day's date, number
// and NUM. below, and the print of a range of days from the tools pop-up. No log is read: the
// 365 days are made from the built-in days each time the screen is built.

#include <cstdint>
#include <vector>

#include "data/LogRecords.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"
#include "service/LogTools.h"

class AnalyseEditor;
class BaseSpreadEditor;

inline constexpr uint32_t DAILY_LOG_DAYS = 365;
// No day is current.
inline constexpr int32_t NO_LOG_ROW = -1;

extern FieldDescriptor DailyLogRows[];
extern FieldDescriptor DailyLogDetailForm[];
// The number of the day the detail shows (the current row + 1, 0 when none is current).
extern int32_t ShownLogDay;

class WinLogs : public PegWindow {
public:
    WinLogs();
    ~WinLogs() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;

    // The current row becomes row (NO_LOG_ROW: none) and the shown day number row + 1.
    void SelectLogRow(int32_t row);
    // The detail shows the all-zero day, and no day is current.
    void ClearLogDetail();
    void InitLogPrintSelection();

    const std::vector<DailyLogRecord>& Days() const { return days_; }
    int32_t CurrentRow() const { return currentRow_; }
    BaseSpreadEditor* Table() const { return table_; }
    AnalyseEditor* Detail() const { return detail_; }
    PrintSelection& Selection() { return tools_.Selection(); }

private:
    void ShowDay(int32_t row);
    uint32_t Count() const { return static_cast<uint32_t>(days_.size()); }

    std::vector<DailyLogRecord> days_;
    int32_t currentRow_ = NO_LOG_ROW;
    BaseSpreadEditor* table_ = nullptr;
    AnalyseEditor* detail_ = nullptr;
    LogPrintTools tools_;
};
