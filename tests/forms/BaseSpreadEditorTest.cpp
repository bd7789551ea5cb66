/*
 * Checks a table editor that lays an array of records out in a sheet, whole or in pages, as a list
 * of field descriptors directs. A test writes the descriptors, ended by a terminator that carries
 * the page size, and Make builds the editor over the shared records and puts it in the window. The
 * tests then tap, turn pages, select or refresh, and compare the sheet's texts, the record words
 * that the editor changes through its pointer, and the row messages logged by the screen. Pump
 * works off painting and queued input before results that depend on them are read.
 */
#include "forms/BaseSpreadEditor.h"

#include <cstddef>
#include <string>

#include "forms/C2PegSpreadSheet.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegTextButton.h"
#include "resources/FontTable.h"
#include "resources/Fonts.h"
#include "tests/forms/FormFixture.h"

namespace {

struct RunRow {
    int32_t included;
    int32_t value;
    int32_t shown;
};

// The format pads to four places, so record 2 with value 102 is expected as " 102", with a leading
// blank.
FieldDescriptor ValueColumn() {
    return FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_INT32, RunRow, value), .labelText = NO_TEXT, .format = "4d",
                           .length = 4};
}

// The end mark doubles as the table's settings: the page size travels in labelStyle and the
// numbering of rows in dataType.
FieldDescriptor Terminator(uint8_t dataType, uint32_t pageSize) {
    return FieldDescriptor{.kind = FIELD_NONE,
                           .dataType = dataType,
                           .recordOffset = TERMINATOR_OFFSET,
                           .labelStyle = pageSize,
                           .valueColors = COLORS_NORMAL};
}

class TableTest : public FormFixture {
protected:
    // Values run from 100 to 129, so a cell text tells which record it came from. All records
    // start included and shown; a test changes the words it needs.
    TableTest() {
        FontTable[3].font = FontTable[2].font;
        KitDefaultFonts[KIT_FONT_13] = &KitFont13;
        KitDefaultFonts[KIT_FONT_16] = &KitFont16;
        for (int i = 0; i < 30; ++i) runs_[i] = RunRow{1, 100 + i, 1};
    }
    // FontTable outlives the fixture, so the borrowed font pointer is taken back for the tests
    // that follow.
    ~TableTest() override { FontTable[3].font = nullptr; }

    // The editor works on runs_ itself, so count may not exceed 30. A test that builds several
    // editors must remove and delete each one before the next pass.
    BaseSpreadEditor* Make(FieldDescriptor* table, int count, uint32_t options, int byRow = 1, int selectable = 1,
                           int hasTitle = 0) {
        auto* editor = new BaseSpreadEditor(PegRectangle(0, 20, 239, 300), table, sizeof(RunRow), count, runs_, byRow,
                                            selectable, hasTitle, options);
        window_->AddChild(editor);
        Pump();
        return editor;
    }
    // A row without a title gives null, which a string can't be built from; it is compared as an
    // empty text instead.
    std::u16string Title(const BaseSpreadEditor* t, int row) const {
        const char16_t* text = t->Sheet()->RowTitle(row);
        return text ? text : u"";
    }
    // Keeps the order of arrival and repeats, so a selection reported twice shows up as two equal
    // entries.
    std::vector<int32_t> Selected() const {
        std::vector<int32_t> rows;
        for (const PegMessageRecord& m : screenLog_.received)
            if (m.type == MSG_ROW_SELECTED) rows.push_back(m.param);
        return rows;
    }
    // A page button may be missing altogether or exist without being placed on the sheet; both
    // count as not offered to the operator.
    bool OnSheet(const BaseSpreadEditor* t, const PegTextButton* b) const {
        return b != nullptr && b->Parent() == t->Sheet();
    }

    RunRow runs_[30];
    FieldDescriptor numbered_[2] = {ValueColumn(), Terminator(VALUE_NUMBERED_ROWS, 10)};
};

TEST_F(TableTest, PagesOfTenWithNumberedRowsAndPageButtons) {
    BaseSpreadEditor* t = Make(numbered_, 25, TABLE_PAGED | FF_NONE);
    // 25 records in pages of 10 give pages 0, 1 and 2, and the last holds 25 - 20 = 5 rows.
    EXPECT_EQ(t->LastPage(), 2);
    EXPECT_EQ(t->Sheet()->RowCount(), 10);
    EXPECT_EQ(Title(t, 0), u"001");
    EXPECT_EQ(Title(t, 9), u"010");
    EXPECT_EQ(std::u16string(t->Sheet()->CellText(2, 0)), u" 102");
    EXPECT_FALSE(OnSheet(t, t->PrevPageButton()));
    ASSERT_TRUE(OnSheet(t, t->NextPageButton()));
    ClickNow(t->NextPageButton());
    EXPECT_EQ(t->Page(), 1);
    EXPECT_EQ(Title(t, 0), u"011");
    // Turning to page 1 selects its last record, 19, and the message is expected twice. The number
    // is the record's index in the whole table, not row 9 of the page.
    EXPECT_EQ(Selected(), (std::vector<int32_t>{19, 19}));
    EXPECT_TRUE(OnSheet(t, t->PrevPageButton()));
    ClickNow(t->NextPageButton());
    EXPECT_EQ(t->Sheet()->RowCount(), 5);
    EXPECT_EQ(Title(t, 4), u"025");
    EXPECT_FALSE(OnSheet(t, t->NextPageButton()));
    // Without this the messages of the two forward turns would be compared as well.
    screenLog_.received.clear();
    ClickNow(t->PrevPageButton());
    EXPECT_EQ(t->Page(), 1);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{19, 19}));
}

TEST_F(TableTest, AppendingPastThePageSizeMakesASecondPage) {
    BaseSpreadEditor* t = Make(numbered_, 4, TABLE_PAGED | FF_NONE);
    // With fewer records than the page size of 10, the page is only as long as the table and no
    // page buttons are made.
    EXPECT_EQ(t->RowsPerPage(), 4);
    EXPECT_EQ(t->PrevPageButton(), nullptr);
    EXPECT_EQ(t->NextPageButton(), nullptr);
    // Adds seven records to the four. The eleventh no longer fits the page of 10, so the editor
    // ends on page 1 with a single row, titled 011.
    for (int i = 4; i < 11; ++i) t->AppendRow();
    EXPECT_EQ(t->RowsPerPage(), 10);
    EXPECT_EQ(t->Page(), 1);
    EXPECT_EQ(t->Sheet()->RowCount(), 1);
    EXPECT_EQ(Title(t, 0), u"011");
}

TEST_F(TableTest, SelectRowTurnsToItsPageUnlessAskedToStay) {
    BaseSpreadEditor* t = Make(numbered_, 25, TABLE_PAGED | FF_NONE);
    // With 1 as second argument the page stays at 0, although record 17 lies on page 1; the
    // selection is still reported.
    t->SelectRow(17, 1);
    EXPECT_EQ(t->Page(), 0);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{17}));
    screenLog_.received.clear();
    t->SelectRow(17, 0);
    EXPECT_EQ(t->Page(), 1);
    // Record 17 is row 17 - 10 = 7 of page 1, while SelectedRow(1) answers with the index in the
    // whole table.
    EXPECT_TRUE(t->Sheet()->IsRowSelected(7));
    EXPECT_EQ(t->SelectedRow(1), 17);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{17}));
}

TEST_F(TableTest, EmptyAndZeroSizedTablesStayWhole) {
    for (uint32_t pageSize : {0u, 10u}) {
        FieldDescriptor table[2] = {ValueColumn(), Terminator(VALUE_NUMBERED_ROWS, pageSize)};
        BaseSpreadEditor* t = Make(table, 0, TABLE_PAGED | FF_NONE);
        EXPECT_EQ(t->LastPage(), 0);
        // Even with no records the sheet keeps one row, and the included state is the same 1 as
        // when no record is included.
        EXPECT_EQ(t->Sheet()->RowCount(), 1);
        EXPECT_EQ(t->Sheet()->ColumnCount(), 1);
        EXPECT_FALSE(OnSheet(t, t->NextPageButton()));
        EXPECT_EQ(t->IncludedState(), 1);
        // Row 3 doesn't exist here. Neither call has an expectation after it: the test is that
        // both return, also with a page size of 0.
        t->SelectRow(3, 0);
        t->AppendRow();
        window_->RemoveChild(t);
        delete t;
    }
}

TEST_F(TableTest, SelectionColumnFlipsIncludedWordsAndSelTogglesAll) {
    FieldDescriptor table[3] = {
        FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, RunRow, included), .labelText = NO_TEXT, .length = 1},
        ValueColumn(), Terminator(VALUE_NUMBERED_ROWS, 10)};
    table[1].labelText = 1;  // a header line, so that SEL sits inside the sheet
    BaseSpreadEditor* t = Make(table, 3, FF_NONE);
    ASSERT_TRUE(t->HasSelectionColumn());
    ASSERT_NE(t->SelButton(), nullptr);
    // The state is 0 when all records are included, 1 when none is and 2 when they are mixed.
    EXPECT_EQ(t->IncludedState(), 0);
    const PegRectangle cell = t->Sheet()->CellRect(1, 0);
    // A point 7 pixels inside the sheet falls on the row title; the cell's rectangle serves only
    // for the height of row 1.
    const int titleX = t->Sheet()->ClientRect().left + 7;
    // The first tap selects row 1 and flips its word from 1 to 0. The words are then 1, 0, 1,
    // which is the mixed state 2.
    host_.Input().Pointer(PM_LEFT_DOWN, titleX, cell.top + 2, 0);
    host_.Input().Pointer(PM_LEFT_UP, titleX, cell.top + 2, 0);
    Pump();
    EXPECT_EQ(runs_[1].included, 0);
    EXPECT_EQ(t->IncludedState(), 2);
    // The second tap unselects the row and must leave the word at 0, so the flip belongs to
    // selecting alone.
    host_.Input().Pointer(PM_LEFT_DOWN, titleX, cell.top + 2, 0);
    host_.Input().Pointer(PM_LEFT_UP, titleX, cell.top + 2, 0);
    Pump();
    EXPECT_EQ(runs_[1].included, 0);
    EXPECT_EQ(screenLog_.Count(MSG_ROW_UNSELECTED), 1);
    // From the mixed state SEL first includes all records; the next press, with all included,
    // excludes them all.
    ClickNow(t->SelButton());
    EXPECT_EQ(t->IncludedState(), 0);
    ClickNow(t->SelButton());
    EXPECT_EQ(t->IncludedState(), 1);
    const PegMessageRecord& last = screenLog_.received.back();
    EXPECT_EQ(last.type, MSG_ROW_SELECTED);
    EXPECT_EQ(last.source, t);
}

TEST_F(TableTest, IncludeMarkShowsInTheBlackRowTitle) {
    FieldDescriptor table[3] = {
        FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, RunRow, included), .labelText = NO_TEXT, .length = 4},
        ValueColumn(), Terminator(0, 10)};
    // Set before the editor is made, so that the first paint already shows record 1 as excluded.
    runs_[1].included = 0;
    BaseSpreadEditor* t = Make(table, 2, FF_NONE);
    const C2PegSpreadSheet* sheet = t->Sheet();
    // Counts white pixels in the title strip of one row. Each comparison adds 0 or 1, so 0 means
    // that nothing is written on the black ground.
    auto inkInTitle = [&](int row) {
        const PegRectangle cell = sheet->CellRect(row, 0);
        const int left = sheet->ClientRect().left + 6;
        int ink = 0;
        for (int y = cell.top; y <= cell.bottom; ++y)
            for (int x = left; x < left + sheet->TitleWidth() - 1; ++x) ink += screen_->Pixel(x, y) == WHITE;
        return ink;
    };
    // Makes sure the title is black first; on a white ground the count of white pixels would prove
    // nothing.
    EXPECT_EQ(screen_->Pixel(sheet->ClientRect().left + 6, sheet->CellRect(0, 0).top), BLACK);
    EXPECT_GT(inkInTitle(0), 0);  // included: the mark, white on the black title
    EXPECT_EQ(inkInTitle(1), 0);  // excluded: blank
}

TEST_F(TableTest, SelectionColumnFlipsTheTouchedRowWhenSeveralAreSelected) {
    FieldDescriptor table[3] = {
        FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, RunRow, included), .labelText = NO_TEXT, .length = 1},
        ValueColumn(), Terminator(VALUE_NUMBERED_ROWS, 10)};
    table[1].labelText = 1;
    BaseSpreadEditor* t = Make(table, 5, FF_NONE | SHEET_MULTI_ROWS);
    const int titleX = t->Sheet()->ClientRect().left + 7;
    // Row 1 is still selected when row 3 is tapped. An editor that flipped all selected rows would
    // turn the word of row 1 back to 1.
    for (int row : {1, 3}) {
        const PegRectangle cell = t->Sheet()->CellRect(row, 0);
        host_.Input().Pointer(PM_LEFT_DOWN, titleX, cell.top + 2, 0);
        host_.Input().Pointer(PM_LEFT_UP, titleX, cell.top + 2, 0);
        Pump();
    }
    ASSERT_TRUE(t->Sheet()->IsRowSelected(1));
    ASSERT_TRUE(t->Sheet()->IsRowSelected(3));
    EXPECT_EQ(runs_[1].included, 0);
    EXPECT_EQ(runs_[3].included, 0);
    // The three rows that weren't tapped keep their 1, which adds up to 3.
    EXPECT_EQ(runs_[0].included + runs_[2].included + runs_[4].included, 3);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{1, 3}));
}

TEST_F(TableTest, NullRecordsShowAnEmptyTable) {
    for (uint32_t options : {uint32_t{FF_NONE}, uint32_t{TABLE_PAGED | FF_NONE}}) {
        BaseSpreadEditor* t = Make(numbered_, 5, options);
        // The count of 12 comes without records, so it must be dropped to 0 before anything is
        // read through the null pointer.
        t->SetData(nullptr, 12, 1);
        EXPECT_EQ(t->RecordCount(), 0);
        EXPECT_EQ(t->IncludedState(), 1);
        t->Refresh(1, 1);
        Pump();
        t->SetData(runs_, 12, 0);
        EXPECT_EQ(t->RecordCount(), 12);
        window_->RemoveChild(t);
        delete t;
    }
    // The same rule holds in the constructor: 7 records are claimed and 0 are kept. This editor
    // never joins the window, so it can be deleted directly.
    auto* bare =
        new BaseSpreadEditor(PegRectangle(0, 20, 239, 300), numbered_, sizeof(RunRow), 7, nullptr, 1, 1, 0, FF_NONE);
    EXPECT_EQ(bare->RecordCount(), 0);
    delete bare;
}

TEST_F(TableTest, IncludedStateOverTheWords) {
    FieldDescriptor table[2] = {FieldDescriptor{FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF, RunRow, included), .length = 1},
                                Terminator(VALUE_NUMBERED_ROWS, 10)};
    const struct {
        std::vector<int32_t> words;
        int state;
    } cases[] = {{{1, 1, 1}, 0}, {{0, 0}, 1}, {{1, 0}, 2}, {{0, 1}, 2}};
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.words.size(); ++i) runs_[i].included = c.words[i];
        BaseSpreadEditor t(PegRectangle(0, 20, 239, 300), table, sizeof(RunRow), static_cast<int32_t>(c.words.size()),
                           runs_, 1, 1, 0, FF_NONE);
        EXPECT_EQ(t.IncludedState(), c.state);
    }
}

TEST_F(TableTest, FailedConditionRemovesTheColumnForGood) {
    // Only the first record fails the condition, and that is enough to drop the column for the
    // whole table.
    runs_[0].shown = 0;
    FieldDescriptor table[6] = {
        ValueColumn(), FieldDescriptor{FIELD_BIND(FIELD_CONDITION, VALUE_IF_SET, RunRow, shown)},
        ValueColumn(), FieldDescriptor{.kind = FIELD_CONDITION, .dataType = VALUE_END_IF},
        ValueColumn(), Terminator(VALUE_NUMBERED_ROWS, 10)};
    BaseSpreadEditor* t = Make(table, 3, FF_NONE);
    // Of three value columns the one between the condition and its end goes, and the condition
    // rows and terminator aren't counted.
    EXPECT_EQ(t->DescriptorCount(), 2);
    EXPECT_EQ(t->Sheet()->ColumnCount(), 2);
    runs_[0].shown = 1;
    t->Refresh(1, 1);
    EXPECT_EQ(t->Sheet()->ColumnCount(), 2);
}

TEST_F(TableTest, TransposedRecordsAreColumnsTitledByTheFirstDescriptor) {
    FieldDescriptor table[3] = {ValueColumn(), ValueColumn(), Terminator(VALUE_NONE, 10)};
    // With byRow 0 the three records become columns. The first descriptor fills the header and the
    // second the single body row, so record 2 shows 102 as the header of column 2.
    BaseSpreadEditor* t = Make(table, 3, FF_NONE, 0, 1, 1);
    EXPECT_EQ(t->Sheet()->RowCount(), 1);
    EXPECT_EQ(t->Sheet()->ColumnCount(), 3);
    EXPECT_EQ(std::u16string(t->Sheet()->HeaderText(2)), u" 102");
    EXPECT_EQ(std::u16string(t->Sheet()->CellText(0, 1)), u" 101");
    EXPECT_NE(t->Sheet()->ColumnFlags(0) & COL_SELECTABLE, 0);
    ASSERT_NE(t->TitlePrompt(), nullptr);
    t->SetTitle("QC");
    EXPECT_EQ(t->SelButton(), nullptr);
}

TEST_F(TableTest, ScrollToEndIsServedOnceSoTheOperatorCanScrollBack) {
    BaseSpreadEditor* t = Make(numbered_, 30, FF_NONE);
    C2PegSpreadSheet* sheet = t->Sheet();
    ASSERT_NE(sheet->VertBar(), nullptr);
    t->RequestScrollToEnd();
    // The request moves nothing by itself; the repaint serves it.
    t->Invalidate();
    Pump();
    EXPECT_EQ(sheet->LastRow(), 29);
    // The operator drags the bar back to the top; neither a repaint nor a refresh undoes it.
    PegMessageRecord scrolled(SignalType(SHEET_VBAR_ID, PS_SCROLLED), sheet);
    // The bar's new position, which becomes the first row.
    scrolled.data[0] = 0;
    sheet->HandleMessage(scrolled);
    t->Invalidate();
    Pump();
    EXPECT_EQ(sheet->FirstRow(), 0);
    t->Refresh(0, 1);
    Pump();
    EXPECT_EQ(sheet->FirstRow(), 0);
    // A new request brings the end back once more.
    t->RequestScrollToEnd();
    // No Pump follows, so the refresh itself must serve the new request.
    t->Refresh(0, 1);
    EXPECT_EQ(sheet->LastRow(), 29);
}

TEST_F(TableTest, HiddenBackgroundIsNotTiled) {
    BaseSpreadEditor* t = Make(numbered_, 2, FF_NONE);
    EXPECT_TRUE(t->DrawsBackground());
    t->HideBackground();
    EXPECT_FALSE(t->DrawsBackground());
}

}  // namespace
