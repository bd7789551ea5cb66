// The daily log: 365 days made from the built-in ten, the last one current, its detail, the marks
// of the table, the detail cleared with the selection, and the prints of a range of days.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "LogFixture.h"
#include "data/Globals.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "forms/Editor.h"
#include "ids/ProgramIds.h"
#include "kit/PegTextThing.h"
#include "reports/ReportTypes.h"
#include "service/WinLogs.h"
#include "texts/TextIds.h"

namespace {

// Fields of the detail form: the date, the day number, NUM.
constexpr uint16_t DETAIL_DAY = 2;
constexpr uint16_t DETAIL_NUM = 3;

class WinLogsTest : public LogFixture {
protected:
    static std::u16string Detail(WinLogs* screen, uint16_t field) {
        auto* text = dynamic_cast<PegTextThing*>(screen->Detail()->FindChild(field, false));
        return text ? text->TextString() : u"(none)";
    }
};

TEST_F(WinLogsTest, OpensOnTheLastOfTheGeneratedDays) {
    auto* screen = Open<WinLogs>();
    EXPECT_EQ(Current(), WID_LOGS);
    ASSERT_EQ(screen->Days().size(), DAILY_LOG_DAYS);
    for (uint32_t i : {0u, 9u, 10u, 123u, 364u})
        EXPECT_EQ(std::memcmp(&screen->Days()[i], &BuiltinDailyLog[i % 10], sizeof(DailyLogRecord)), 0) << i;
    EXPECT_EQ(screen->CurrentRow(), 364);
    EXPECT_EQ(screen->Table()->SelectedRow(1), 364);
    EXPECT_EQ(ShownLogDay, 365);
    EXPECT_EQ(Detail(screen, DETAIL_DAY), u"365");
    EXPECT_EQ(Detail(screen, DETAIL_NUM), u" 56");
    EXPECT_EQ(navigationLog_.Count(MSG_FORM_OPENED), 1);
}

TEST_F(WinLogsTest, ACellIsMarkedOnlyForACounterOfOne) {
    // Built-in day 0 starts the list: BIO 1 is marked, BIO 2 is not.
    for (uint32_t bio : {1u, 2u, 0u}) {
        BuiltinDailyLog[0].Bio = bio;
        auto* screen = Open<WinLogs>();
        const char16_t* cell = screen->Table()->Sheet()->CellText(0, 0);
        EXPECT_EQ(std::u16string(cell ? cell : u""), bio == 1 ? u" X " : u"   ") << bio;
        manager_->DestroyThing(screen);
        Pump();
    }
}

TEST_F(WinLogsTest, ClearingTheSelectionShowsTheEmptyDay) {
    auto* screen = Open<WinLogs>();
    screen->HandleMessage(PegMessageRecord(MSG_ROW_UNSELECTED, screen));
    EXPECT_EQ(screen->CurrentRow(), NO_LOG_ROW);
    EXPECT_EQ(ShownLogDay, 0);
    EXPECT_EQ(Detail(screen, DETAIL_DAY), u"  0");
    EXPECT_EQ(Detail(screen, DETAIL_NUM), u"  0");
    screen->InitLogPrintSelection();
    EXPECT_EQ(screen->Selection().selectAll, 1u);
    EXPECT_EQ(screen->Selection().from, 0);
    EXPECT_EQ(screen->Selection().to, 0);
    EXPECT_EQ(screen->Selection().pages, 8);
    // Selecting a day shows it again.
    screen->HandleMessage(PegMessageRecord(MSG_ROW_SELECTED, screen, 9));
    EXPECT_EQ(ShownLogDay, 10);
    EXPECT_EQ(screen->CurrentRow(), 9);
}

TEST_F(WinLogsTest, PrintsTheChosenDaysOrNamesTheFieldOutsideTheList) {
    auto* screen = Open<WinLogs>();
    Print(screen, PrintSelection{.selectRange = 1, .from = 10, .to = 12}, 3);
    EXPECT_EQ(previews_, 1);
    EXPECT_TRUE(boxes_.empty());
    // The pop-up keeps the day numbers it shows.
    EXPECT_EQ(screen->Selection().from, 10);
    EXPECT_EQ(screen->Selection().to, 12);

    Print(screen, PrintSelection{.selectAll = 1}, 10);
    EXPECT_EQ(previews_, 8);

    // No day was current: FROM and TO 0 would have wrapped round to the far end of the list.
    Print(screen, PrintSelection{.selectRange = 1, .from = 0, .to = 0}, 3);
    EXPECT_EQ(previews_, 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"PARAMETER FROM IS NOT COHERENT");
}

TEST_F(WinLogsTest, AnEmptyListHasNoToolsToOpen) {
    LogPrintTools tools(TEXT_DAY, REPORT_LOG);
    Answer(OK_BUTTON);
    tools.Open(static_cast<int16_t>(WID_LOGS), 0, NO_LOG_ROW);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"NO RESULT IS AVAILABLE");
    EXPECT_FALSE(Shown(WID_TOOLS));
}

TEST_F(WinLogsTest, WithoutAPrinterTheJobRefuses) {
    SetupData.Printer.Printer = 0;
    auto* screen = Open<WinLogs>();
    Print(screen, PrintSelection{.selectAll = 1}, 3);
    EXPECT_EQ(previews_, 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"NO PRINTER SELECTED");
}

TEST_F(WinLogsTest, LeavingAnswersAtOnceAndSaveDoesNothing) {
    auto* screen = Open<WinLogs>();
    EXPECT_EQ(screen->HandleMessage(PegMessageRecord(MSG_SAVE, screen)), 0);
    ExpectLeftAtOnce(screen, SIG_NAV_MENU);
}

}  // namespace
