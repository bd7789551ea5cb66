// The error log: 250 errors made from the built-in ones with their screen texts, the last one
// chosen and its message below, the detail kept when the selection is cleared, and the prints.

#include <gtest/gtest.h>

#include <string>

#include "LogFixture.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/C2PegSpreadSheet.h"
#include "data/Globals.h"
#include "forms/Editor.h"
#include "ids/ProgramIds.h"
#include "service/WinErrLogs.h"
#include "texts/Languages.h"

namespace {

// Sheet columns: DATE, HOUR, ERR, ERROR.
constexpr int HOUR_COLUMN = 1;
// The code as three digits with leading zeros, so 82 reads 082.
constexpr int ERR_COLUMN = 2;
// The short text, cut or padded with spaces to exactly twelve characters.
constexpr int ERROR_COLUMN = 3;

class WinErrLogsTest : public LogFixture {
protected:
    // The language is a global setting, so it is put back here, where it is reached even if an
    // assertion ends the test early. Otherwise the Chinese test would change the texts that later
    // tests expect.
    ~WinErrLogsTest() override { SetCurrentLanguage(LANGUAGE_ENGLISH); }

    static std::u16string Cell(WinErrLogs* screen, int row, int column) {
        // A cell may have no text, and building a string from a null pointer is undefined, so null
        // becomes "(none)".
        const char16_t* text = screen->Table()->Sheet()->CellText(row, column);
        return text ? text : u"(none)";
    }
    // The message is read from the global ErrorLogDetail and not from a field of the screen.
    static std::u16string Detail() { return ErrorLogDetail; }
};

TEST_F(WinErrLogsTest, OpensOnTheLastErrorWithItsMessage) {
    auto* screen = Open<WinErrLogs>();
    EXPECT_EQ(Current(), WID_LOG_ERRORS);
    ASSERT_EQ(screen->Entries().size(), ERROR_LOG_ENTRIES);
    // Rows count from 0, so the last of 250 errors is row 249, while the print selection below
    // counts from 1 and starts at 250.
    EXPECT_EQ(screen->CurrentRow(), 249);
    EXPECT_EQ(screen->Table()->SelectedRow(1), 249);
    // Row 250 has code 250 modulo 168.
    EXPECT_EQ(screen->Entries()[249].Code, 82);
    EXPECT_EQ(Cell(screen, 249, ERR_COLUMN), u"082");
    EXPECT_EQ(Detail(), u"BACKUP: SYSTEM ERROR ");
    screen->InitErrLogPrintSelection();
    EXPECT_EQ(screen->Selection().from, 250);
    EXPECT_EQ(screen->Selection().pages, 5);
}

TEST_F(WinErrLogsTest, RowsShowTheirCodeAndShortTextPaddedToTwelve) {
    struct Row {
        int row;
        const char16_t* err;
        const char16_t* shortText;
        const char16_t* message;
    };
    // A row's code is its number counted from 1, modulo 168: row 0 gives 1, row 167 gives 168
    // modulo 168 = 0, and row 249 gives 82. The fifteen characters of "SYSTEM: 0x20060" are cut to
    // twelve in the list, and "***" gets nine spaces; the message keeps its own length.
    const Row rows[] = {
        // Code 1 shows its system code.
        {0, u"001", u"SYSTEM: 0x20", u"SYSTEM: 0x20060"},
        // Code 0 is the catalogue's first row.
        {167, u"000", u"***         ", u"***"},
        {249, u"082", u"BACKUP: SYST", u"BACKUP: SYSTEM ERROR "},
    };
    auto* screen = Open<WinErrLogs>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(Cell(screen, r.row, ERR_COLUMN), r.err);
        EXPECT_EQ(Cell(screen, r.row, ERROR_COLUMN), r.shortText);
        screen->HandleMessage(PegMessageRecord(MSG_ROW_SELECTED, screen, r.row));
        EXPECT_EQ(Detail(), r.message);
    }
}

TEST_F(WinErrLogsTest, InTwelveHourFormTheHourKeepsItsHalfOfTheDay) {
    SetupData.AmPmMode = 1;
    auto* screen = Open<WinErrLogs>();
    for (int row : {0, 3, 249}) {
        const std::u16string hour = Cell(screen, row, HOUR_COLUMN);
        // Five characters of time and one letter make six. The size is asserted first because
        // back() on an empty string is undefined.
        ASSERT_EQ(hour.size(), 6u) << row;
        EXPECT_TRUE(hour.back() == u'A' || hour.back() == u'P') << row;
    }
}

TEST_F(WinErrLogsTest, TheDetailStaysWhenTheSelectionIsCleared) {
    auto* screen = Open<WinErrLogs>();
    screen->HandleMessage(PegMessageRecord(MSG_ROW_SELECTED, screen, 0));
    // The error log keeps both its current row and its message here, unlike the daily log, which
    // falls back to an empty day.
    screen->HandleMessage(PegMessageRecord(MSG_ROW_UNSELECTED, screen));
    EXPECT_EQ(Detail(), u"SYSTEM: 0x20060");
    EXPECT_EQ(screen->CurrentRow(), 0);
}

TEST_F(WinErrLogsTest, UnderChineseTheListStaysEnglishAndTheMessageIsChinese) {
    // Chinese is table 2.
    SetCurrentLanguage(2);
    auto* screen = Open<WinErrLogs>();
    EXPECT_EQ(Cell(screen, 249, ERROR_COLUMN), u"BACKUP: SYST");
    EXPECT_EQ(Detail(), std::u16string(TextById(239)));
    // Comparing with text 239 alone would also pass if that text came back in English, so the
    // message must differ from the English one as well.
    EXPECT_NE(Detail(), u"BACKUP: SYSTEM ERROR ");
}

TEST_F(WinErrLogsTest, PrintsTheChosenErrorsOrNamesTheFieldOutsideTheList) {
    auto* screen = Open<WinErrLogs>();
    Print(screen, PrintSelection{.selectRange = 1, .from = 1, .to = 60}, 4);
    EXPECT_EQ(previews_, 2);
    EXPECT_TRUE(boxes_.empty());
    // FROM and TO stay 0 here and raise no complaint, because selectAll does not use them. The
    // count of 5 stands for this print alone and is not added to the 2 before.
    Print(screen, PrintSelection{.selectAll = 1}, 8);
    EXPECT_EQ(previews_, 5);
    // FROM 240 lies within the 250 errors and TO 251 is one past the end, so the box names TO and
    // not even the valid part is printed.
    Print(screen, PrintSelection{.selectRange = 1, .from = 240, .to = 251}, 3);
    EXPECT_EQ(previews_, 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, u"PARAMETER TO IS NOT COHERENT");
}

TEST_F(WinErrLogsTest, LeavingAnswersAtOnce) {
    auto* screen = Open<WinErrLogs>();
    ExpectLeftAtOnce(screen, SIG_NAV_PREVIOUS);
}

}  // namespace
