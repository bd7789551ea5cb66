/*
 * Exercises the sheet control on its own: its cells, titles and headers, the selection with its
 * signals, layout with scroll bars, drawing and touches. Make names the test window as owner, so
 * signals reach its log even from a sheet that is never shown, and SheetSignals turns the log into
 * pairs of code and index. Show adds the sheet to the window and pumps, which layout, painting and
 * clicks need. Expected sizes are worked out from the small test font, except where a test sets
 * the kit fonts before it makes the sheet.
 */
#include "forms/C2PegSpreadSheet.h"

#include <algorithm>
#include <string>

#include "forms/FormFactory.h"
#include "kit/PegHScroll.h"
#include "kit/PegVScroll.h"
#include "resources/Fonts.h"
#include "ids/ProgramIds.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

// The test font: glyphs 4 pixels wide and 7 high, so rows are 10 high and header lines 7.
class SheetTest : public ControlFixture {
protected:
    // The sheet belongs to the caller until it is added to the window; tests that don't show it
    // hold it in a unique_ptr.
    C2PegSpreadSheet* Make(int rows, int columns, uint32_t style = FF_NONE, PegRectangle rect = {0, 0, 199, 199},
                           uint16_t id = 1) {
        auto* sheet = new C2PegSpreadSheet(rect, rows, columns, id, style, window_);
        return sheet;
    }
    C2PegSpreadSheet* Show(C2PegSpreadSheet* sheet) {
        window_->AddChild(sheet);
        Pump();
        return sheet;
    }
    // Keeps signals of id 1, the default id in Make. Codes from 10 up carry the row in data[1];
    // lower codes are read from data[0], where column signals hold the column.
    std::vector<std::pair<uint16_t, int>> SheetSignals() const {
        std::vector<std::pair<uint16_t, int>> out;
        for (const PegMessageRecord& m : window_->received)
            if (IsSignal(m.type) && SignalId(m.type) == 1)
                out.emplace_back(SignalCode(m.type),
                                 static_cast<int>(SignalCode(m.type) >= 10 ? m.data[1] : m.data[0]));
        return out;
    }
};

using SignalList = std::vector<std::pair<uint16_t, int>>;

TEST_F(SheetTest, NewSheetTakesTheKitFonts) {
    KitDefaultFonts[KIT_FONT_13] = &KitFont13;
    KitDefaultFonts[KIT_FONT_16] = &KitFont16;
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(3, 2));
    const int space = screen_.TextWidth(u" ", &KitFont13);
    // These sizes come from the kit fonts; the test font would give 10 and 7.
    EXPECT_EQ(sheet->RowHeight(), 19);
    EXPECT_EQ(sheet->HeaderLineHeight(), 16);
    for (int c = 0; c < 2; ++c) {
        // An empty column is as wide as one blank plus 8 pixels of margin, which makes 12 in the
        // test font.
        EXPECT_EQ(sheet->ColumnWidth(c), space + 8);
        EXPECT_EQ(sheet->ColumnFlags(c), COL_DEFAULT);
    }
    EXPECT_EQ(sheet->Type(), TYPE_SPREADSHEET);
}

TEST_F(SheetTest, HeaderLinesAreMadeUpToTheLineNamed) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(2, 2));
    sheet->SetHeaderText(0, 0, u"A");
    sheet->SetHeaderText(5, 0, u"A");
    EXPECT_EQ(sheet->HeaderLineCount(), 0);
    sheet->SetHeaderText(3, 1, u"LONGER");
    EXPECT_EQ(sheet->HeaderLineCount(), 3);
    EXPECT_EQ(sheet->HeaderText(1), nullptr);  // line 1 stays empty
    EXPECT_EQ(std::u16string(sheet->HeaderLine(3)->CellText(1)), u"LONGER");
    EXPECT_EQ(sheet->ColumnWidth(1), 6 * 4 + 8);
}

TEST_F(SheetTest, HeaderTextsWidenAfterShowingCellTextsOnlyBefore) {
    C2PegSpreadSheet* sheet = Make(2, 2);
    sheet->SetCellText(0, 0, u"ABCDEF");
    // Six glyphs of 4 pixels plus the margin of 8 make 32.
    EXPECT_EQ(sheet->ColumnWidth(0), 6 * 4 + 8);
    Show(sheet);
    // Once the sheet is on show, ten glyphs in a cell leave the column at its empty width of 12,
    // so new data doesn't shift the layout under the operator. The same text as a header still
    // widens it to 48.
    sheet->SetCellText(0, 1, u"ABCDEFGHIJ");
    EXPECT_EQ(sheet->ColumnWidth(1), 12);
    sheet->SetHeaderText(1, 1, u"ABCDEFGHIJ");
    EXPECT_EQ(sheet->ColumnWidth(1), 10 * 4 + 8);
}

TEST_F(SheetTest, CellBuffersAreReusedWhileTheTextFits) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(1, 1));
    sheet->SetCellText(0, 0, u"0123456789");
    // A buffer is made 8 characters longer than its text: 10 gives 18. The text of 12 fits and
    // keeps it, while 20 needs a new one of 28.
    EXPECT_EQ(sheet->Row(0)->CellCapacity(0), 18);
    sheet->SetCellText(0, 0, u"012345678901");
    EXPECT_EQ(sheet->Row(0)->CellCapacity(0), 18);
    sheet->SetCellText(0, 0, u"01234567890123456789");
    EXPECT_EQ(sheet->Row(0)->CellCapacity(0), 28);
    // Null takes the text away, and the cell then reads as null rather than as an empty string.
    sheet->SetCellText(0, 0, nullptr);
    EXPECT_EQ(sheet->CellText(0, 0), nullptr);
}

TEST_F(SheetTest, CellStyleStaysUnlessANewOneIsGiven) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(1, 1));
    TestFont other;
    sheet->SetCellText(0, 0, u"A", 0, &other.font, CELL_INVERTED);
    // The font and attributes left out here must not reset those given with the first text.
    sheet->SetCellText(0, 0, u"B");
    EXPECT_EQ(sheet->Row(0)->CellFont(0), &other.font);
    EXPECT_EQ(sheet->Row(0)->CellAttributes(0), CELL_INVERTED);
}

TEST_F(SheetTest, BadIndexesChangeNothing) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(2, 1));
    sheet->SetCellText(2, 0, u"X");
    sheet->SetCellText(0, -1, u"X");
    sheet->SetRowTitle(-1, u"X");
    EXPECT_EQ(sheet->CellText(2, 0), nullptr);
    EXPECT_EQ(sheet->RowFlags(5), 0);
    // The only column can't be removed, and a column can't be inserted at 3 when the sheet has
    // just one; both answer -1.
    EXPECT_EQ(sheet->RemoveColumn(0), -1);
    EXPECT_EQ(sheet->InsertColumn(3, 10), -1);
    // A separator has a fixed width of 4, whatever the column had before.
    sheet->SetColumnFlags(0, COL_SEPARATOR);
    EXPECT_EQ(sheet->ColumnWidth(0), 4);
}

TEST_F(SheetTest, InsertAndRemoveRows) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(0, 2));
    // The row calls here answer the index of the last row after the call. Position 1 in an empty
    // sheet is taken as the end, so the new row becomes row 0.
    EXPECT_EQ(sheet->InsertRow(1, u"T"), 0);
    EXPECT_EQ(sheet->InsertRow(0, u"T"), 1);
    EXPECT_EQ(std::u16string(sheet->RowTitle(0)), u"T");
    EXPECT_EQ(sheet->AppendRow(nullptr), 2);
    // There is no row 7, so the three rows stay and the last index is still 2.
    EXPECT_EQ(sheet->RemoveRow(7), 2);
    EXPECT_EQ(sheet->RemoveRow(0), 1);
    // Unlike the row calls, these column calls answer the number of columns: 3 after adding, 2
    // after removing.
    EXPECT_EQ(sheet->AppendColumn(9), 3);
    EXPECT_EQ(sheet->ColumnWidth(2), 9);
    EXPECT_EQ(sheet->RemoveColumn(0), 2);
}

// One style with the signals it should give when row 1 and then row 2 are selected, and whether
// row 1 is still selected afterwards.
struct SelectCase {
    uint32_t style;
    SignalList expected;
    bool firstStays;
};

TEST_F(SheetTest, SelectingARowClearsOthersUnlessSeveralAreAllowed) {
    const SelectCase cases[] = {
        {FF_NONE, {{10, 1}, {11, 1}, {10, 2}}, false},
        {FF_NONE | SHEET_MULTI_ROWS, {{10, 1}, {10, 2}}, true},
    };
    for (const SelectCase& c : cases) {
        // Both passes log into the same window, so the signals of the first must go.
        window_->received.clear();
        std::unique_ptr<C2PegSpreadSheet> sheet(Make(3, 2, c.style));
        sheet->SelectRow(1, true);
        sheet->SelectRow(2, true);
        EXPECT_EQ(SheetSignals(), c.expected);
        EXPECT_EQ(sheet->IsRowSelected(1), c.firstStays);
        EXPECT_TRUE(sheet->Row(2)->IsCellSelected(1));
    }
}

TEST_F(SheetTest, UnselectingSendsOnlyForRowsOrSelectedColumns) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(3, 2));
    // Column 1 was never selected, so nothing is sent. The same call for a row does send its
    // signal, even though row 0 wasn't selected either.
    sheet->SelectColumn(1, false);
    EXPECT_TRUE(SheetSignals().empty());
    sheet->SelectRow(0, false);
    EXPECT_EQ(SheetSignals(), (SignalList{{11, 0}}));
    sheet->SelectColumn(1, true);
    // Selected columns are counted from 0, so the first one found is column 1. Selecting it also
    // marks its cells, down to row 2.
    EXPECT_EQ(sheet->NthSelectedColumn(0), 1);
    EXPECT_TRUE(sheet->Row(2)->IsCellSelected(1));
}

TEST_F(SheetTest, UnselectAllEndsWhenTheOwnerSelectsAgain) {
    // An owner that selects again whatever is unselected must not keep the sheet looping.
    struct Stubborn : public PegWindow {
        Stubborn() : PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE) {}
        int32_t HandleMessage(const PegMessageRecord& message) override {
            // Signals reach the owner while the sheet is still inside its unselect call, so this
            // selects the row again in the middle of the loop that clears it.
            if (sheet != nullptr && message.type == SignalType(1, SHEET_ROW_UNSELECTED))
                sheet->SelectRow(static_cast<int>(message.data[1]), true);
            if (sheet != nullptr && message.type == SignalType(1, SHEET_COLUMN_UNSELECTED))
                sheet->SelectColumn(static_cast<int>(message.data[0]), true);
            return 0;
        }
        C2PegSpreadSheet* sheet = nullptr;
    } owner;
    std::unique_ptr<C2PegSpreadSheet> rows(Make(3, 2, FF_NONE | SHEET_MULTI_ROWS));
    rows->SetOwner(&owner);
    owner.sheet = rows.get();
    rows->SelectRow(0, true);
    rows->SelectRow(2, true);
    // A loop that ran until no row was selected would never return here; coming back at all is the
    // main point.
    EXPECT_EQ(rows->UnselectAllRows(), 1);
    std::unique_ptr<C2PegSpreadSheet> columns(Make(3, 2, FF_NONE | SHEET_MULTI_COLUMNS));
    columns->SetOwner(&owner);
    owner.sheet = columns.get();
    columns->SelectColumn(1, true);
    EXPECT_EQ(columns->UnselectAllColumns(), 1);
    // The sheets are destroyed before the owner, which still receives their signals; with a null
    // pointer it no longer calls into them.
    owner.sheet = nullptr;
}

TEST_F(SheetTest, SingleCellGivesWayToARowOnlyWhenNothingElseIsSelected) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(3, 2, FF_NONE | SHEET_MULTI_ROWS));
    // A lone selected cell is dropped when a row is selected, even though several rows are
    // allowed.
    sheet->SelectCell(0, 0, true);
    sheet->SelectRow(1, true);
    EXPECT_FALSE(sheet->Row(0)->IsCellSelected(0));
    sheet->SelectCell(0, 0, true);  // clears row 1 first
    sheet->SelectRow(2, true);
    sheet->SelectCell(0, 1, false);
    std::unique_ptr<C2PegSpreadSheet> other(Make(3, 2, FF_NONE | SHEET_MULTI_ROWS));
    other->SelectRow(1, true);
    // Cell (0, 0) isn't selected, yet a cell call of either kind first clears the selected rows.
    other->SelectCell(0, 0, false);
    EXPECT_FALSE(other->IsRowSelected(1));
}

TEST_F(SheetTest, NoNotificationWithoutIdOrOwner) {
    // An id of 0 means that the sheet has no signals to send, although it has an owner.
    std::unique_ptr<C2PegSpreadSheet> noId(Make(2, 2, FF_NONE, {0, 0, 199, 199}, 0));
    noId->SelectRow(0, true);
    // The opposite case: the id is set but there is no owner to send to, and selecting must cope
    // with the null pointer.
    std::unique_ptr<C2PegSpreadSheet> noOwner(new C2PegSpreadSheet({0, 0, 199, 199}, 2, 2, 1, FF_NONE, nullptr));
    noOwner->SelectRow(0, true);
    EXPECT_TRUE(window_->received.empty());
}

// Layout and scrolling.

TEST_F(SheetTest, RowsThatFitNeedNoBarMoreRowsMakeOne) {
    C2PegSpreadSheet* sheet = Show(Make(5, 3));
    EXPECT_EQ(sheet->VertBar(), nullptr);
    EXPECT_EQ(sheet->ShownRows(), 5);
    // Brings the shown sheet to 25 rows, more than fit, so the bar must be made while the sheet is
    // on show.
    for (int i = 0; i < 20; ++i) sheet->AppendRow(nullptr);
    ASSERT_NE(sheet->VertBar(), nullptr);
    // (200 - 6 - 6) / 10
    EXPECT_EQ(sheet->ShownRows(), 18);
    // The scroll range ends at the last row index, 24, not at the row count of 25.
    EXPECT_EQ(sheet->VertBar()->ScrollState().maximum, 24);
    EXPECT_EQ(sheet->VertBar()->ScrollState().visible, 18);
}

TEST_F(SheetTest, HeaderHeightFollowsTheHeaderLines) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(1, 1));
    EXPECT_EQ(sheet->HeaderHeight(), 6);
    sheet->SetHeaderText(2, 0, u"A");
    EXPECT_EQ(sheet->HeaderHeight(), 2 * 7 + 10);
    EXPECT_EQ(sheet->CellRect(0, 0).top, 24);
}

TEST_F(SheetTest, ShrinkingTableMovesTheFirstRowBack) {
    // Must come before the sheet is made. With this font rows are 19 high, so (200 - 6 - 6) / 19
    // gives 9 whole rows.
    KitDefaultFonts[KIT_FONT_13] = &KitFont13;
    C2PegSpreadSheet* sheet = Show(Make(30, 2));
    EXPECT_EQ(sheet->ShownRows(), 9);
    sheet->ScrollToRow(29);
    EXPECT_EQ(sheet->FirstRow(), 21);
    // Leaves 20 rows. The first row has to go back from 21 to 20 - 9 = 11, or the lower part of
    // the sheet would stay empty.
    for (int i = 0; i < 10; ++i) sheet->RemoveRow(0);
    EXPECT_EQ(sheet->FirstRow(), 11);
    EXPECT_EQ(sheet->LastRow(), 19);
}

TEST_F(SheetTest, ScrollToRowCentresWherePossible) {
    C2PegSpreadSheet* sheet = Show(Make(40, 2));
    const int shown = sheet->ShownRows();
    sheet->ScrollToRow(0);
    EXPECT_EQ(sheet->FirstRow(), 0);
    sheet->ScrollToRow(39);
    EXPECT_EQ(sheet->LastRow(), 39);
    EXPECT_EQ(sheet->FirstRow(), 40 - shown);
    // 18 rows fit, so row 20 is put in the middle by starting at 20 - 9 = 11. Near either end the
    // start is held back so that no empty rows are shown.
    sheet->ScrollToRow(20);
    EXPECT_EQ(sheet->FirstRow(), 20 - shown / 2);
    sheet->ScrollToRow(40);  // one past the end, as the tables ask for the end
    EXPECT_EQ(sheet->LastRow(), 39);
}

TEST_F(SheetTest, CutColumnCountsOnlyWithItsStyle) {
    for (uint32_t style : {uint32_t{FF_NONE}, FF_NONE | SHEET_PARTIAL_COLUMN}) {
        std::unique_ptr<C2PegSpreadSheet> sheet(Make(2, 3, style));
        // Three columns of 80 need 240 pixels in a sheet 200 wide, so the third is cut at the
        // edge.
        for (int c = 0; c < 3; ++c) sheet->SetColumnWidth(c, 80);
        window_->AddChild(sheet.get());
        Pump();
        ASSERT_NE(sheet->HorzBar(), nullptr);
        EXPECT_EQ(sheet->PartialColumn(), 1);
        // The cut column is the last one only with the style set. The bar counts two visible
        // columns either way.
        EXPECT_EQ(sheet->LastColumn(), (style & SHEET_PARTIAL_COLUMN) ? 2 : 1);
        EXPECT_EQ(sheet->HorzBar()->ScrollState().visible, 2);
        // The window has to let go of the sheet before the unique_ptr deletes it at the end of the
        // pass.
        window_->RemoveChild(sheet.get());
    }
}

// Stands in for the table that owns a sheet: it hands the follow message on, re-made with a
// target that is not the sheet.
class Relay : public PegThing {
public:
    // Counts before it looks at the pointer, so the number covers all messages received. data[0]
    // holds the first column to show.
    int32_t HandleMessage(const PegMessageRecord& message) override {
        ++received;
        if (sheet == nullptr) return 0;
        PegMessageRecord follow(message.type, this);
        follow.data[0] = message.data[0];
        return sheet->HandleMessage(follow);
    }
    C2PegSpreadSheet* sheet = nullptr;
    int received = 0;
};

TEST_F(SheetTest, PeersFollowHorizontalScrollingWithoutEcho) {
    C2PegSpreadSheet* first = Make(2, 6, FF_NONE, {0, 0, 119, 99});
    C2PegSpreadSheet* second = Make(2, 6, FF_NONE, {120, 0, 239, 99});
    for (C2PegSpreadSheet* s : {first, second})
        for (int c = 0; c < 6; ++c) s->SetColumnWidth(c, 40);
    Relay toSecond;
    Relay toFirst;
    toSecond.sheet = second;
    toFirst.sheet = first;
    first->SetHorzScrollPeer(&toSecond);
    second->SetHorzScrollPeer(&toFirst);
    // The second sheet still makes its bar but doesn't show it, which is why the bar has no
    // parent; it scrolls through its peer alone.
    second->ShowHorzScrollBar(0);
    Show(first);
    Show(second);
    ASSERT_NE(first->HorzBar(), nullptr);
    ASSERT_NE(second->HorzBar(), nullptr);
    EXPECT_EQ(second->HorzBar()->Parent(), nullptr);
    // The arrow at the right end of the first bar, through the event queue.
    const PegRectangle bar = first->HorzBar()->Rect();
    Click(bar.right - 3, (bar.top + bar.bottom) / 2);
    EXPECT_EQ(first->FirstColumn(), 1);
    EXPECT_EQ(second->FirstColumn(), 1);
    // One message goes out and none comes back. If a sheet that follows told its own peer, the two
    // would keep sending to each other.
    EXPECT_EQ(toSecond.received, 1);
    EXPECT_EQ(toFirst.received, 0);
    // Null doesn't disconnect the peer; the one set before stays.
    first->SetHorzScrollPeer(nullptr);
    EXPECT_EQ(first->HorzScrollPeer(), &toSecond);
    // A follow message naming the sheet itself is ignored.
    PegMessageRecord self(MSG_SHEET_HSCROLL, first);
    self.data[0] = 3;
    first->HandleMessage(self);
    EXPECT_EQ(first->FirstColumn(), 1);
    // Takes both sheets back to column 0, the peer included.
    first->SyncHorzScroll();
    EXPECT_EQ(first->FirstColumn(), 0);
    EXPECT_EQ(second->FirstColumn(), 0);
}

// Drawing and input.

TEST_F(SheetTest, CellsPaintSunkenAndInverted) {
    C2PegSpreadSheet* sheet = Make(2, 2);
    sheet->SetColumnWidth(0, 30);
    sheet->SetColumnWidth(1, 30);
    sheet->SetCellText(1, 1, u"X", 0, nullptr, CELL_INVERTED);
    Show(sheet);
    const PegRectangle a = sheet->CellRect(0, 0);
    // The sunken look comes from a black upper left edge and a white lower right one, with the
    // white cell ground between them.
    EXPECT_EQ(Pixel(a.left, a.top), BLACK);
    EXPECT_EQ(Pixel(a.right, a.bottom), WHITE);
    EXPECT_EQ(Pixel(a.left + 3, a.top + 3), WHITE);
    const PegRectangle b = sheet->CellRect(1, 1);
    EXPECT_EQ(Pixel(b.left + 1, b.top + 1), BLACK);
    // Selecting paints the cell like an inverted one: the same inner point turns from white to
    // black.
    sheet->SelectRow(0, true);
    Pump();
    EXPECT_EQ(Pixel(a.left + 3, a.top + 3), BLACK);
}

TEST_F(SheetTest, TextPlacementFollowsTheColumnFlags) {
    C2PegSpreadSheet* sheet = Make(1, 1);
    sheet->SetColumnWidth(0, 40);
    sheet->SetColumnFlags(0, COL_RIGHT);
    sheet->SetCellText(0, 0, u"A");
    Show(sheet);
    const PegRectangle r = sheet->CellRect(0, 0);
    // Takes the text as centred in the row and goes two pixels below the top of the 7-pixel glyph,
    // to a line that has ink.
    const int y = r.top + (r.Height() - 7) / 2 + 2;
    // The glyph is 3 inked pixels in a 4-pixel cell, ending 2 pixels left of the right edge.
    EXPECT_EQ(Pixel(r.right - 2 - 4, y), BLACK);
    EXPECT_EQ(Pixel(r.right - 2 - 5, y), WHITE);
    // A wider text is measured again: it ends at the same edge and starts a glyph further left.
    sheet->SetCellText(0, 0, u"AA");
    sheet->Invalidate();
    Pump();
    EXPECT_EQ(Pixel(r.right - 2 - 8, y), BLACK);
    EXPECT_EQ(Pixel(r.right - 2 - 9, y), WHITE);
}

// A row title and a header keep their measured width only until their text changes: changed
// after a paint, they are drawn as a sheet given the new texts from the start draws them.
TEST_F(SheetTest, TitlesAndHeadersAreMeasuredAgainWhenTheirTextChanges) {
    // Draws a sheet with the long texts from the start, or with short ones replaced after a paint,
    // and returns the upper left 100 by 60 pixels for comparison.
    auto picture = [&](bool changed) {
        C2PegSpreadSheet* sheet = Make(1, 1);
        // More than the 3 * 4 + 8 = 20 that the longest header needs, so the change of text can't
        // alter the column width.
        sheet->SetColumnWidth(0, 40);
        sheet->SetHeaderText(1, 0, changed ? u"A" : u"AAA");
        sheet->SetRowTitle(0, changed ? u"A" : u"AAA");
        Show(sheet);
        if (changed) {
            sheet->SetHeaderText(1, 0, u"AAA");
            sheet->SetRowTitle(0, u"AAA");
            sheet->Invalidate();
            Pump();
        }
        std::vector<int> pixels;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) pixels.push_back(Pixel(x, y));
        // The window is emptied and repainted so that nothing of this picture is left in the next.
        window_->RemoveChild(sheet);
        delete sheet;
        Pump();
        return pixels;
    };
    const std::vector<int> fresh = picture(false);
    EXPECT_EQ(picture(true), fresh);
    // Two blank pictures would also be equal, so there must be some ink.
    EXPECT_NE(std::count(fresh.begin(), fresh.end(), BLACK), 0);
}

TEST_F(SheetTest, HeaderGlyphsShowWholeWithFillBelowThem) {
    // The test glyphs are as high as the header line (7): placed two rows down, their last row
    // lies past the line.
    C2PegSpreadSheet* sheet = Make(1, 1);
    sheet->SetColumnWidth(0, 30);
    // Black fill under white text lets a pixel be told as fill or glyph.
    sheet->SetRoleColor(SHEET_HEADER_FILL, BLACK);
    sheet->SetRoleColor(SHEET_HEADER_TEXT, WHITE);
    sheet->SetHeaderText(1, 0, u"A");
    Show(sheet);
    const int left = sheet->CellRect(0, 0).left + 1;
    const int top = sheet->ClientRect().top + 6;
    // The 4-pixel glyph is centred in 29 pixels, at offset 12; one more pixel lands on its ink.
    const int inkX = left + (29 - 4) / 2 + 1;
    EXPECT_EQ(Pixel(inkX, top + 2), WHITE);
    EXPECT_EQ(Pixel(inkX, top + 2 + 6), WHITE);         // the glyph's last row
    EXPECT_EQ(Pixel(inkX, top + 2 + 7), BLACK);         // and fill below it
    EXPECT_EQ(sheet->CellRect(0, 0).top, top + 7 + 4);  // the body stays where it was
}

TEST_F(SheetTest, TouchesSelectRowsColumnsAndCells) {
    C2PegSpreadSheet* sheet = Make(3, 2, FF_NONE | SHEET_CELL_CLICKS);
    sheet->SetRowTitle(0, u"1");
    sheet->SetRowTitle(2, u"3");
    for (int r = 0; r < 3; ++r) sheet->SetRowFlags(r, ROW_SELECTABLE);
    sheet->SetHeaderText(1, 0, u"H");
    sheet->SetColumnFlags(0, COL_DEFAULT | COL_SELECTABLE);
    sheet->SetColumnFlags(1, COL_SEPARATOR);
    Show(sheet);
    // Titles begin 6 pixels from the left. Only the left and top are used, to aim the clicks.
    const PegRectangle title0(6, sheet->CellRect(0, 0).top, 6 + sheet->TitleWidth() - 1, 0);
    Click(title0.left + 1, title0.top + 2);
    EXPECT_TRUE(sheet->IsRowSelected(0));
    Click(title0.left + 1, 190);  // below the last row: the last shown row
    EXPECT_TRUE(sheet->IsRowSelected(2));
    Click(title0.left + 1, 8);  // the corner above the titles goes on to the header test
    const PegRectangle h = sheet->CellRect(0, 0);
    // Height 8 lies in the header, above the first row, so this touch selects column 0.
    Click(h.left + 2, 8);
    EXPECT_TRUE(sheet->IsColumnSelected(0));
    window_->received.clear();
    Click(sheet->CellRect(0, 1).left + 1, 8);  // separator header: used up, nothing happens
    EXPECT_TRUE(SheetSignals().empty());
    // A selected column also marks its cells, which would spoil the cell touches below.
    sheet->ClearSelection();
    EXPECT_FALSE(sheet->IsColumnSelected(0));
    const PegRectangle cell = sheet->CellRect(1, 0);
    Click(cell.left + 3, cell.top + 3);
    EXPECT_TRUE(sheet->Row(1)->IsCellSelected(0));
    // The same touch again takes the selection away.
    Click(cell.left + 3, cell.top + 3);
    EXPECT_FALSE(sheet->Row(1)->IsCellSelected(0));
    int touched = 0;
    // The touch signal is sent both when the cell is selected and when it is unselected, which
    // makes two.
    for (const auto& s : SheetSignals()) touched += s.first == SHEET_CELL_TOUCHED;
    EXPECT_EQ(touched, 2);
    window_->received.clear();
    Click(150, cell.top + 3);  // beyond the last column
    EXPECT_TRUE(SheetSignals().empty());
}

TEST_F(SheetTest, ApplyColorsGivesTheGridItsBackground) {
    std::unique_ptr<C2PegSpreadSheet> sheet(Make(1, 1));
    ApplyColors(0x01000000, sheet.get());
    EXPECT_EQ(sheet->RoleColor(SHEET_BACKGROUND), 0);
    EXPECT_EQ(sheet->RoleColor(SHEET_SEPARATOR_FILL), 0);
}

}  // namespace
