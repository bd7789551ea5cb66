#pragma once
// Results by date (id 260): a table of months, a table of the days of the chosen month with
// their number of results, and the choice of the source (the internal memory or the mass
// storage). VIEW sends the chosen day and source back to the archive screen, which closes this
// one. Its tools pop-up prints, sends, saves or deletes the results of a range of days. No
// memory or device is read: the lists are generated with the program's generator each time
// they are built.

#include <cstdint>
#include <vector>

#include "data/DateStamp.h"
#include "data/DayEntry.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class BaseSpreadEditor;
class Editor;

// The record of the tools pop-up; the two flags are one radio group.
struct DaySelection {
    std::uint32_t selectAll;    // 1: ALL chosen
    std::uint32_t selectRange;  // 1: FROM chosen
    DateStamp fromDate;
    DateStamp toDate;
    std::uint16_t pages;  // shown as NB PAGES
};
KORVEX_PLAIN_RECORD(DaySelection);

// One record serves the window.
extern DaySelection DayListSelection;
// The choice of the source combo: 0 internal memory, 1 mass storage.
extern uint8_t DayListSourceChoice;

extern FieldDescriptor MonthColumns[];
extern FieldDescriptor DayColumns[];
extern FieldDescriptor DayListForm[];
extern FieldDescriptor DayToolsTable[];

// Fields of the lower form by number.
inline constexpr uint16_t DAY_FORM_SOURCE = 1;
inline constexpr uint16_t DAY_FORM_VIEW = 5;

// Whole dates in order: year, then month, then day.
int CompareDays(const DateStamp& a, const DateStamp& b);

class WinDayList : public PegWindow {
public:
    // Builds the month list selecting the given month, the day list selecting the given day,
    // the tables and the form; the caller adds the window to the navigation bar.
    WinDayList(uint8_t source, uint8_t day, uint8_t month, uint8_t year);
    ~WinDayList() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    void BuildMonthList(bool selectLast);
    void BuildDayList();
    void InitDaySelection();
    // With FROM chosen and FROM after TO: "PARAMETER FROM IS NOT COHERENT" and 0; else 1.
    int32_t CheckDateRange();
    // The archive indices of the chosen days, or false after "NO RESULT IS AVAILABLE".
    bool CountSelectedResults(int32_t& first, int32_t& last);

    uint8_t Source() const { return source_; }
    const std::vector<DayEntry>& Months() const { return months_; }
    const std::vector<DayEntry>& Days() const { return days_; }
    int32_t SelectedMonth() const { return selectedMonth_; }
    int32_t SelectedDay() const { return selectedDay_; }
    BaseSpreadEditor* MonthTable() const { return monthTable_; }
    BaseSpreadEditor* DayTable() const { return dayTable_; }
    Editor* Form() const { return form_; }

private:
    void ChangeSource(uint8_t source);
    void View();
    void OpenTools();
    uint16_t PagesOfDays() const;
    // The checks every command starts with; false when one refused.
    bool CommandAllowed();
    void Print();
    void Send();
    void Save();
    void Delete();

    uint8_t source_ = 0;
    uint8_t day_ = 0;
    uint8_t month_ = 0;
    uint8_t year_ = 0;
    std::vector<DayEntry> months_;
    std::vector<DayEntry> days_;
    int32_t selectedMonth_ = 0;
    int32_t selectedDay_ = 0;
    bool firstSelection_ = true;
    BaseSpreadEditor* monthTable_ = nullptr;
    BaseSpreadEditor* dayTable_ = nullptr;
    Editor* form_ = nullptr;
};
