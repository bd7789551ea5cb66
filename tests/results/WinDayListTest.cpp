/*
 * Drives the day list window through posted messages and checks the month and day lists it
 * generates, its selections, its pop-up commands and what it sends to the archive. A test opens
 * the window on the bar, lets the queue run, then reads logs of message boxes, progress texts,
 * previews and waits. Opening already fills the progress log, so a test that counts later entries
 * calls Clear first. The pop-up is played by a hook that must be set before MSG_TOOLS is sent;
 * hook and window share the global DayListSelection.
 */
#include "results/WinDayList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "data/Globals.h"
#include "data/Random.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/FieldTableCheck.h"
#include "forms/dialogs/WinTools.h"
#include "kit/PegPrompt.h"
#include "results/ArchiveCommands.h"
#include "results/WinRecordPage.h"

namespace {

// The archive screen as the day list finds it: window id 215 on the bar.
class HistoryStandIn : public NeighbourScreen {
public:
    explicit HistoryStandIn(std::vector<PegMessageRecord>* log) : NeighbourScreen(log) { SetId(WID_HISTORY); }
};

// Years count from 2000, so Day(5, 11, 4) is 5 November 2004. Nothing is range-checked, which lets
// a test build a day outside the generated years, such as year 50.
DateStamp Day(uint8_t day, uint8_t month, uint8_t year) {
    DateStamp d{};
    d.Day = day;
    d.Month = month;
    d.Year = year;
    return d;
}

class DayList : public ArchiveFixture {
protected:
    void SetUp() override {
        ArchiveFixture::SetUp();
        history_ = new HistoryStandIn(&historyLog_);
        bar_->AddChild(history_, false);
    }
    // The default day lies in year 4 while the generated entries stop at year 3, so a plain Open
    // finds no match and ends with row 19 selected in both lists. list_ holds just the latest
    // window: destroy the earlier one before opening another.
    WinDayList* Open(uint8_t source = SOURCE_INTERNAL, DateStamp day = Day(5, 11, 4)) {
        list_ = new WinDayList(source, day.Day, day.Month, day.Year);
        bar_->AddChild(list_, true);
        Pump();
        return list_;
    }
    // Gives the first row whose day has results, or has none, as asked; -1 means that the random
    // list holds no such day, and SelectDay rejects that value.
    int32_t FirstDayWith(bool results) const {
        for (size_t i = 0; i < list_->Days().size(); ++i)
            if ((list_->Days()[i].resultCount != 0) == results) return static_cast<int32_t>(i);
        return -1;
    }
    void SelectDay(int32_t row) {
        ASSERT_GE(row, 0);
        list_->DayTable()->SelectRow(row, 0);
        Pump();
        ASSERT_EQ(list_->SelectedDay(), row);
    }
    // Posts a command of the pop-up with the record set as given, then closes the pop-up.
    void OnToolsRun(DaySelection selection, uint32_t command) {
        // The done flag lives inside the lambda, hence mutable. The first call notes what the
        // window proposed, replaces the record, posts the command and returns true; later calls
        // return false without acting, so one MSG_TOOLS gives one command. Noting has to come
        // before replacing, or the proposal is lost.
        onTools_ = [this, selection, command, done = false](PegThing* tools) mutable {
            if (done) return false;
            done = true;
            seenSelection_ = DayListSelection;
            // Row 16 is the SAVE row: its command is MSG_SAVE for the internal source and
            // MSG_NOT_AVAILABLE for the external one. The index follows the order of the table and
            // has to move with it.
            seenSave_ = DayToolsTable[16].command;
            DayListSelection = selection;
            static_cast<WinTools*>(tools)->Form()->RefreshFields();
            queue_->Post(PegMessageRecord(command, nullptr, WID_DAY_LIST));
            return true;
        };
    }
    // Leaves historyLog_, answers_ and the values noted by the hook as they are.
    void Clear() {
        boxes_.clear();
        progress_.clear();
        previews_.clear();
        waits_.clear();
    }

    HistoryStandIn* history_ = nullptr;
    std::vector<PegMessageRecord> historyLog_;
    WinDayList* list_ = nullptr;
    DaySelection seenSelection_{};
    uint16_t seenSave_ = 0;
};

}  // namespace

TEST(ArchiveTables, PassTheTableCheck) {
    const char* names[] = {"MonthColumns", "DayColumns", "DayListForm", "DayToolsTable"};
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables())
        for (const char* name : names) found += std::string(entry.name) == name;
    EXPECT_EQ(found, 4);
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << "row " << problem.row << ": " << problem.reason;
    // Counts the rows up to and including the terminator: with the terminator at index 5 the loop
    // ends with rows at 6.
    size_t rows = 1;
    while (!RecordToolsTable[rows - 1].IsTerminator()) ++rows;
    for (const FieldTableProblem& problem : CheckFieldTable(RecordToolsTable, rows, sizeof(PrintSelection)))
        ADD_FAILURE() << "RecordToolsTable row " << problem.row << ": " << problem.reason;
}

TEST_F(DayList, OpensAfterScanningMonthAndDayWithTwentyEntriesEach) {
    Open();
    ASSERT_EQ(progress_.size(), 2u);
    EXPECT_EQ(progress_[0].rfind(u"SCANNING MONTH", 0), 0u);
    EXPECT_EQ(progress_[1].rfind(u"SCANNING DAY", 0), 0u);
    ASSERT_EQ(list_->Months().size(), 20u);
    ASSERT_EQ(list_->Days().size(), 20u);
    for (uint32_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        const DayEntry& month = list_->Months()[i];
        const DayEntry& day = list_->Days()[i];
        // Five entries share a year: rows 0 to 4 are year 0, rows 15 to 19 year 3.
        EXPECT_EQ(month.dayDate.Year, i / 5);
        EXPECT_GE(month.dayDate.Month, 1);
        EXPECT_LE(month.dayDate.Month, 12);
        EXPECT_EQ(day.dayDate.Year, i / 5);
        EXPECT_LE(day.resultCount, 50);
        EXPECT_GE(day.dayDate.Day, 1);
        EXPECT_LE(day.dayDate.Day, 31);
        EXPECT_EQ(day.firstResult, 0);
        EXPECT_EQ(day.lastResult, 0);
    }
    EXPECT_EQ(list_->MonthTable()->RecordCount(), 20);
    EXPECT_EQ(list_->DayTable()->RecordCount(), 20);
    EXPECT_EQ(list_->MonthTable()->TitlePrompt()->TextString(), u"YEAR");
    EXPECT_EQ(list_->DayTable()->TitlePrompt()->TextString(), u"DAY");
    EXPECT_EQ(list_->DayTable()->SelectedRow(1), list_->SelectedDay());
    // Compares addresses: the form works on the entry inside the window's own vector, not on a
    // copy.
    EXPECT_EQ(list_->Form()->Record(), &list_->Days()[static_cast<size_t>(list_->SelectedDay())]);
}

TEST_F(DayList, SelectsTheOpeningDayAmongTheFirstNineteenElseTheLast) {
    // Every run generates the same lists: the second opening learns the first one's entries.
    SeedRandom(RANDOM_START_SEED);
    Open();
    // Copies, not references, because the window that owns the lists is destroyed before they are
    // compared.
    const std::vector<DayEntry> months = list_->Months();
    const std::vector<DayEntry> days = list_->Days();
    bar_->DestroyThing(list_);
    Pump();
    SeedRandom(RANDOM_START_SEED);
    Open(SOURCE_INTERNAL, days[6].dayDate);
    EXPECT_EQ(list_->Days()[6].dayDate.Day, days[6].dayDate.Day);
    // Row 19 is the fallback and is left out of the search. The first match wins, so if rows 5 and
    // 6 held the same date, the expected row would be 5 although the day was taken from row 6.
    int32_t expectedDay = 19;
    for (int32_t i = 0; i < 19; ++i)
        if (CompareDays(days[static_cast<size_t>(i)].dayDate, days[6].dayDate) == 0) {
            expectedDay = i;
            break;
        }
    EXPECT_EQ(list_->SelectedDay(), expectedDay);
    // Months match on month and year alone. Day row 6 is in year 1, so just month rows 5 to 9 can
    // match; if none has that month, 19 is expected.
    int32_t expectedMonth = 19;
    for (int32_t i = 0; i < 19; ++i)
        if (months[static_cast<size_t>(i)].dayDate.Month == days[6].dayDate.Month &&
            months[static_cast<size_t>(i)].dayDate.Year == days[6].dayDate.Year) {
            expectedMonth = i;
            break;
        }
    EXPECT_EQ(list_->SelectedMonth(), expectedMonth);
    // A day of no entry (year 50) falls back on the last entries.
    bar_->DestroyThing(list_);
    Pump();
    Open(SOURCE_INTERNAL, Day(1, 1, 50));
    EXPECT_EQ(list_->SelectedDay(), 19);
    EXPECT_EQ(list_->SelectedMonth(), 19);
}

TEST_F(DayList, ViewRefusesADayWithoutResultsAndSendsAChosenDayToTheArchive) {
    Open();
    const int32_t empty = FirstDayWith(false);
    const int32_t full = FirstDayWith(true);
    // The lists are random, so a run may hold no empty day; the refusal is then not tried.
    if (empty >= 0) {
        SelectDay(empty);
        Clear();
        Send(MSG_VIEW, list_);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, u"NO RESULT IS AVAILABLE");
        EXPECT_TRUE(historyLog_.empty());
    }
    SelectDay(full);
    Send(MSG_VIEW, list_);
    ASSERT_EQ(historyLog_.size(), 1u);
    const PegMessageRecord& refresh = historyLog_[0];
    EXPECT_EQ(refresh.type, MSG_REFRESH);
    EXPECT_EQ(refresh.source, list_);
    const DateStamp& d = list_->Days()[static_cast<size_t>(full)].dayDate;
    // Date and source travel packed in one value: byte 0 is the day, 1 the month, 2 the year, 3
    // the source.
    EXPECT_EQ(RefreshByte(refresh.data[0], 0), d.Day);
    EXPECT_EQ(RefreshByte(refresh.data[0], 1), d.Month);
    EXPECT_EQ(RefreshByte(refresh.data[0], 2), d.Year);
    EXPECT_EQ(RefreshByte(refresh.data[0], 3), SOURCE_INTERNAL);
}

TEST_F(DayList, MassStorageTellsTheArchiveAndRebuildsBothListsOnTheLastMonth) {
    Open();
    Clear();
    PegMessageRecord changed(MSG_COMBO_CHANGED, list_, SOURCE_EXTERNAL);
    queue_->Post(changed);
    Pump();
    // This log is not cleared after opening, so finding the notice in first place also shows that
    // nothing was sent before it.
    ASSERT_FALSE(historyLog_.empty());
    EXPECT_EQ(historyLog_[0].type, MSG_STORAGE_SOURCE);
    EXPECT_EQ(historyLog_[0].param, SOURCE_EXTERNAL);
    EXPECT_EQ(list_->Source(), SOURCE_EXTERNAL);
    EXPECT_EQ(DayListSourceChoice, SOURCE_EXTERNAL);
    ASSERT_EQ(progress_.size(), 2u);
    EXPECT_EQ(progress_[0].rfind(u"SCANNING MONTH", 0), 0u);
    EXPECT_EQ(progress_[1].rfind(u"SCANNING DAY", 0), 0u);
    EXPECT_EQ(list_->SelectedMonth(), 19);
    // The same source again changes nothing.
    Clear();
    queue_->Post(changed);
    Pump();
    EXPECT_TRUE(progress_.empty());
    // SAVE is not offered for the mass storage.
    OnToolsRun(DayListSelection, MSG_NOT_AVAILABLE);
    Send(MSG_TOOLS, list_);
    EXPECT_EQ(seenSave_, MSG_NOT_AVAILABLE);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INFORMATION");
    EXPECT_EQ(boxes_[0].text,
              u"THIS FUNCTION IS NOT AVAILABLE FOR THE RESULTS ACCESSED FROM AN EXTERNAL STORAGE DEVICE.");
}

TEST_F(DayList, ALaterMonthSelectionRebuildsTheDayList) {
    Open();
    Clear();
    // Open left row 19 selected, so row 3 is a real change. One progress text means that the
    // months are not scanned again.
    list_->MonthTable()->SelectRow(3, 0);
    Pump();
    EXPECT_EQ(list_->SelectedMonth(), 3);
    ASSERT_EQ(progress_.size(), 1u);
    EXPECT_EQ(progress_[0].rfind(u"SCANNING DAY", 0), 0u);
}

TEST_F(DayList, ToolsProposeTheSelectedDayAndCountPagesOverAllDays) {
    Open();
    OnToolsRun(DaySelection{}, 0);
    // Looks without acting: it returns false on its first call and posts no command, so the
    // proposed selection stays as the window made it.
    onTools_ = [this](PegThing*) {
        seenSelection_ = DayListSelection;
        seenSave_ = DayToolsTable[16].command;
        return false;
    };
    Send(MSG_TOOLS, list_);
    uint32_t pages = 0;
    // Rounds each day up to whole pages of 15 results: 0 gives 0, 15 gives 29 / 15 = 1, 16 gives
    // 30 / 15 = 2. Days do not share a page, so days of 16 and 14 results make 3 pages, not 2.
    for (const DayEntry& day : list_->Days()) pages += (day.resultCount + 14) / 15;
    EXPECT_EQ(seenSelection_.selectRange, 1u);
    EXPECT_EQ(seenSelection_.selectAll, 0u);
    EXPECT_EQ(CompareDays(seenSelection_.fromDate, list_->Days()[static_cast<size_t>(list_->SelectedDay())].dayDate),
              0);
    EXPECT_EQ(CompareDays(seenSelection_.toDate, seenSelection_.fromDate), 0);
    EXPECT_EQ(seenSelection_.pages, pages);
    EXPECT_EQ(seenSave_, MSG_SAVE);
}

TEST_F(DayList, DateRangesCompareWholeDates) {
    Open();
    // Comparing the day numbers alone would refuse 20/5 to 10/6, since 20 is above 10; the year
    // end case would fail on day and month alike. Equal dates count as a valid range.
    struct Case {
        const char* name;
        DateStamp from, to;
        bool accepted;
    } cases[] = {
        {"across a month end", Day(20, 5, 3), Day(10, 6, 3), true},
        {"reversed across a month end", Day(10, 6, 3), Day(20, 5, 3), false},
        {"across a year end", Day(31, 12, 1), Day(1, 1, 2), true},
        {"one day", Day(7, 7, 2), Day(7, 7, 2), true},
        {"reversed within a month", Day(8, 7, 2), Day(7, 7, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        DayListSelection = DaySelection{.selectRange = 1, .fromDate = c.from, .toDate = c.to};
        EXPECT_EQ(list_->CheckDateRange(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_TRUE(boxes_.empty());
        } else {
            ASSERT_EQ(boxes_.size(), 1u);
            EXPECT_EQ(boxes_[0].title, u"INPUT ERROR");
            EXPECT_EQ(boxes_[0].text, u"PARAMETER FROM IS NOT COHERENT");
        }
    }
    // ALL passes whatever the dates say.
    DayListSelection = DaySelection{.selectAll = 1, .fromDate = Day(10, 6, 3), .toDate = Day(20, 5, 3)};
    EXPECT_EQ(list_->CheckDateRange(), 1);
}

TEST_F(DayList, SelectedResultsNeedADayInTheRange) {
    Open();
    // Both start at -1, so the zeros below show that the call wrote them.
    int32_t first = -1;
    int32_t last = -1;
    DayListSelection = DaySelection{.selectAll = 1};
    EXPECT_TRUE(list_->CountSelectedResults(first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
    // Every generated day lies in years 2000 to 2003.
    DayListSelection = DaySelection{.selectRange = 1, .fromDate = Day(1, 1, 0), .toDate = Day(31, 12, 3)};
    EXPECT_TRUE(list_->CountSelectedResults(first, last));
    Clear();
    DayListSelection = DaySelection{.selectRange = 1, .fromDate = Day(1, 1, 10), .toDate = Day(31, 12, 20)};
    EXPECT_FALSE(list_->CountSelectedResults(first, last));
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"NO RESULT IS AVAILABLE");
    Clear();
    DayListSelection = DaySelection{.selectRange = 1, .fromDate = Day(1, 1, 4), .toDate = Day(2, 1, 4)};
    EXPECT_FALSE(list_->CountSelectedResults(first, last));
}

TEST_F(DayList, PrintWithAllGivesOnePreview) {
    Open();
    OnToolsRun(DaySelection{.selectAll = 1}, MSG_PRINT);
    Send(MSG_TOOLS, list_);
    EXPECT_EQ(previews_.size(), 1u);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(DayList, DeleteWaitsOrRunsDelDayAndKeepsTheLists) {
    for (uint8_t source : {SOURCE_INTERNAL, SOURCE_EXTERNAL}) {
        SCOPED_TRACE(source);
        Open(source);
        const std::vector<DayEntry> days = list_->Days();
        Clear();
        answers_ = {YES_BUTTON_ID};
        OnToolsRun(DaySelection{.selectAll = 1}, MSG_DELETE_ALL);
        Send(MSG_TOOLS, list_);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, u"DO YOU REALLY WANT TO DELETE ALL RESULTS ?");
        // The internal source deletes with one timed wait and no progress text; the external one
        // shows progress by day and does not wait.
        if (source == SOURCE_INTERNAL) {
            ASSERT_EQ(waits_.size(), 1u);
            EXPECT_EQ(waits_[0], static_cast<int>(DELETE_WAIT_TICKS));
            EXPECT_TRUE(progress_.empty());
        } else {
            EXPECT_TRUE(waits_.empty());
            ASSERT_EQ(progress_.size(), 1u);
            EXPECT_EQ(progress_[0].rfind(u"DEL. DAY", 0), 0u);
        }
        EXPECT_EQ(std::memcmp(days.data(), list_->Days().data(), sizeof(DayEntry) * days.size()), 0);
        bar_->DestroyThing(list_);
        Pump();
    }
}

TEST_F(DayList, NoToARangeDeleteDoesNothing) {
    Open();
    Clear();
    answers_ = {NO_BUTTON_ID};
    // The range covers every generated day, so it passes the checks and reaches the question; the
    // NO alone stops the delete.
    OnToolsRun(DaySelection{.selectRange = 1, .fromDate = Day(1, 1, 0), .toDate = Day(31, 12, 3)}, MSG_DELETE_ALL);
    Send(MSG_TOOLS, list_);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"DELETING RESULTS ?");
    EXPECT_TRUE(waits_.empty());
    EXPECT_TRUE(progress_.empty());
}

TEST_F(DayList, LeavingIsAnsweredAtOnceWithTheSameSignal) {
    Open();
    barLog_.clear();
    PegMessageRecord leave(MSG_LEAVE, list_);
    // The signal put in here has to come back unchanged in the closing message.
    leave.data[0] = SIG_NAV_PREVIOUS;
    queue_->Post(leave);
    Pump();
    ASSERT_FALSE(barLog_.empty());
    EXPECT_EQ(barLog_.back().type, MSG_FORM_CLOSED);
    EXPECT_EQ(barLog_.back().data[0], static_cast<intptr_t>(SIG_NAV_PREVIOUS));
}
