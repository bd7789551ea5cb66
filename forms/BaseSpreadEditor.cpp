/*
 * Shows an array of fixed-size records as a spreadsheet, with the records as rows or, transposed,
 * as columns. The constructor settles which descriptors take part, then CreateSheet makes the
 * sheet widget and Build fills it, formatting each cell through a short-lived EditField. In a
 * table without pages a new record count replaces the whole sheet, while new records under the
 * same count only refill it through Refresh. recordsBase_ is the start of the array and pageData_
 * the start of the records on display; cells are read through pageData_. The records are not
 * copied, so they must stay valid as long as the table may be rebuilt.
 */
#include "forms/BaseSpreadEditor.h"

#include <algorithm>
#include <cstdio>

#include "forms/C2PegSpreadSheet.h"
#include "forms/EditField.h"
#include "forms/FormFactory.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "resources/FontTable.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"

namespace {

// Each byte becomes one UTF-16 unit of the same value. The cast to unsigned keeps bytes from 0x80
// up from being sign-extended: 0xE9 gives 0x00E9, not 0xFFE9. A null text gives an empty string.
std::u16string Widen(const char* text) {
    std::u16string wide;
    for (; text != nullptr && *text != 0; ++text) wide.push_back(static_cast<unsigned char>(*text));
    return wide;
}

}  // namespace

BaseSpreadEditor::BaseSpreadEditor(const PegRectangle& rect, FieldDescriptor* columns, uint32_t recordSize,
                                   int32_t recordCount, void* records, int byRow, int selectable, int hasTitle,
                                   uint32_t options)
    : PegWindow(rect, FF_NONE) {
    ComputeClientRect();
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    recordsBase_ = static_cast<unsigned char*>(records);
    pageData_ = recordsBase_;
    // Without records there is nothing to read, whatever the count says.
    recordCount_ = records != nullptr ? std::max(recordCount, 0) : 0;
    rowsPerPage_ = recordCount_;
    recordSize_ = recordSize;
    descriptors_ = columns;
    byRow_ = byRow;
    selectable_ = selectable;
    hasTitle_ = hasTitle;
    // One options word carries two sets: the low 16 bits go to the sheet as its style, the high 16
    // stay in place so that the TABLE_ masks can test them unshifted.
    sheetStyle_ = static_cast<uint16_t>(options & 0xFFFF);
    optionBits_ = options & 0xFFFF0000u;

    // Conditions choose the columns once, over the first record.
    int32_t walked = 0;
    int32_t used = 0;
    {
        // UpdateConditions carries its state from row to row in stack and depth, so every row must
        // pass through it in table order, and the second walk below has to start from zero again.
        uint32_t stack[CONDITION_DEPTH] = {};
        uint16_t depth = 0;
        for (; !descriptors_[walked].IsTerminator(); ++walked) {
            FieldDescriptor& row = descriptors_[walked];
            uint32_t skip = 0;
            EditField field(&row, static_cast<uint16_t>(walked + 1), FieldVariable(row, records));
            field.UpdateConditions(&skip, &depth, stack);
            if (!skip && row.kind != FIELD_CONDITION) ++used;
        }
    }
    // The caller's table is used directly unless a row drops out. With 6 rows, of which one is a
    // condition and one is skipped, used is 4 and the private copy holds those 4 plus the
    // terminator, which must come along because its settings are read below. The pointer is taken
    // after the last push_back, since growing the vector would move the rows.
    if (used < walked) {
        uint32_t stack[CONDITION_DEPTH] = {};
        uint16_t depth = 0;
        for (int32_t i = 0; i < walked; ++i) {
            FieldDescriptor& row = descriptors_[i];
            uint32_t skip = 0;
            EditField field(&row, static_cast<uint16_t>(i + 1), FieldVariable(row, records));
            field.UpdateConditions(&skip, &depth, stack);
            if (!skip && row.kind != FIELD_CONDITION) privateCopy_.push_back(row);
        }
        privateCopy_.push_back(descriptors_[walked]);
        descriptors_ = privateCopy_.data();
    }
    descriptorCount_ = used;

    // The terminator row also carries settings of the table as a whole: numbered rows, the mask of
    // raw unit rows and the colors.
    const FieldDescriptor& end = Terminator();
    numberedRows_ = end.dataType == VALUE_NUMBERED_ROWS ? 1 : 0;
    if (end.command > 0) rawUnitRows_ = end.command;
    // Decided on the first column left after the conditions, so it has to follow the choice of
    // columns.
    selectionColumn_ = (descriptorCount_ > 0 && descriptors_[0].dataType == VALUE_ON_OFF) ? 1 : 0;
    if (options & TABLE_PAGED) {
        paged_ = 1;
        // Must come before CreateSheet, which is given rowsPerPage_.
        ApplyPageSize();
    }
    CreateSheet(1, rowsPerPage_);
    ApplyColors(end.valueColors, this);
}

BaseSpreadEditor::~BaseSpreadEditor() { DeletePageButtons(); }

// Counts from the start of the displayed page: with records of 40 bytes, row 3 lies 120 bytes
// after pageData_. The row is not checked against the page, so callers stay within the sheet's
// record count.
unsigned char* BaseSpreadEditor::PageRecord(int row) const {
    if (pageData_ == nullptr) return nullptr;
    return pageData_ + static_cast<size_t>(row) * recordSize_;
}

// Counts from the start of the whole array, whichever page is displayed.
unsigned char* BaseSpreadEditor::AbsoluteRecord(int32_t index) const {
    if (recordsBase_ == nullptr) return nullptr;
    return recordsBase_ + static_cast<size_t>(index) * recordSize_;
}

// Replaces the sheet by one for count records. The old sheet leaves the tree first but is
// destroyed only after the new one has been added. A first of 0 also computes the visible part and
// the layout through Refresh; the constructor passes 1 and only fills the cells.
void BaseSpreadEditor::CreateSheet(int first, int count) {
    PegPresentationManager* pm = Presentation();
    PegThing* front = pm != nullptr ? pm->First() : nullptr;
    PegThing* navigation = pm != nullptr ? pm->FindWindowById(WID_NAVIG) : nullptr;
    uint32_t style = sheetStyle_ | SHEET_PARTIAL_COLUMN;
    if (paged_) style &= ~SHEET_PARTIAL_COLUMN;
    count = std::max(count, 0);
    if (byRow_) {
        sheetColumns_ = descriptorCount_;
        sheetRows_ = count;
    } else {
        sheetRows_ = descriptorCount_;
        sheetColumns_ = count;
    }
    C2PegSpreadSheet* old = sheet_;
    if (old != nullptr) RemoveChild(old);
    // The widget gets at least one row and column, while sheetRows_ and sheetColumns_ keep the
    // true counts. A table by row without records thus has sheetRows_ 0 over a sheet of one row,
    // and the builders recognize the empty table by that 0.
    int rows = std::max(sheetRows_, 1);
    int columns = std::max(sheetColumns_, 1);
    if (byRow_) columns -= Skip();
    else rows -= Skip();
    sheet_ = new C2PegSpreadSheet(rect_, rows, columns, TABLE_SHEET_ID, style, this);
    ApplyColors(Terminator().valueColors, sheet_);
    if (scrollPeer_ != nullptr) sheet_->SetHorzScrollPeer(scrollPeer_);
    if (horzBarHidden_) sheet_->ShowHorzScrollBar(0);
    // The SEL button and the title go with the old sheet.
    selButton_ = nullptr;
    titlePrompt_ = nullptr;
    AddChild(sheet_);
    if (old != nullptr) {
        DeletePageButtons();
        DestroyThing(old);
    }
    if (first == 0) Refresh(1, 1);
    else Build();
    // Both would sit in the corner cell, so the title is made only when the SEL button is not.
    if (selectionColumn_ && !(optionBits_ & TABLE_NO_SEL_BUTTON)) {
        CreateSelButton();
    } else if (hasTitle_) {
        CreateTitle();
    }
    // A pop-up in front must not be covered by the new sheet.
    if (front != nullptr && front != navigation && front != this && !front->IsAncestorOf(this)) front->Invalidate();
}

// sheetRow and sheetColumn are places in the sheet, with the skipped descriptors already taken
// off; descriptor still counts them.
void BaseSpreadEditor::FillCell(int sheetRow, int sheetColumn, int descriptor, int record, bool raw) {
    // Formatted from a copy, so that the raw unit flag holds for this one cell and not for the
    // same field in other records.
    FieldDescriptor copy = descriptors_[descriptor];
    if (raw) copy.flags |= FLAG_RAW_UNIT;
    EditField field(&copy, 0, FieldVariable(copy, PageRecord(record)));
    field.FormatValue();
    sheet_->SetCellText(sheetRow, sheetColumn, field.Text(), 0, field.Font(), field.Severity());
    // One character wider than the field: length 5 at a character width of 6 gives 36 pixels.
    if (field.FieldLength() > 0) sheet_->SetColumnWidth(sheetColumn, (field.FieldLength() + 1) * field.CharWidth());
}

void BaseSpreadEditor::Build() {
    if (sheet_ == nullptr) return;
    const PegFontRecord* body = FontTable[3].font;
    sheet_->SetHeaderFont(FontTable[(optionBits_ & TABLE_BOLD_HEADERS) ? 1 : 3].font);
    sheet_->SetColumnFonts(body);
    sheet_->SetRoleColor(PCI_NORMAL, WHITE);
    // With a selection column the selected colors are black on white, so a selected row keeps the
    // white ground of the others; without one it is inverted.
    sheet_->SetRoleColor(PCI_STEXT, selectionColumn_ ? BLACK : WHITE);
    sheet_->SetRoleColor(PCI_SELECTED, selectionColumn_ ? WHITE : BLACK);
    const bool whiteHeaders = (optionBits_ & TABLE_WHITE_HEADERS) != 0;
    sheet_->SetRoleColor(SHEET_HEADER_FILL, whiteHeaders ? WHITE : BLACK);
    sheet_->SetRoleColor(SHEET_HEADER_TEXT, whiteHeaders ? BLACK : WHITE);
    const bool whiteTitles = (optionBits_ & TABLE_WHITE_TITLES) != 0;
    sheet_->SetRoleColor(SHEET_TITLE_FILL, whiteTitles ? WHITE : BLACK);
    sheet_->SetRoleColor(SHEET_TITLE_TEXT, whiteTitles ? BLACK : WHITE);
    if (byRow_) BuildByRow(Skip());
    else BuildTransposed(Skip());
}

void BaseSpreadEditor::BuildByRow(int skip) {
    for (int d = skip; d < descriptorCount_; ++d) {
        const int c = d - skip;
        sheet_->SetColumnFlags(c, static_cast<uint16_t>(sheet_->ColumnFlags(c) | COL_RIGHT | COL_CELL_CLICK));
        sheet_->SetColumnFont(c, FontTable[3].font);
        const FieldDescriptor& row = descriptors_[d];
        if (!(optionBits_ & TABLE_NO_HEADERS) && row.labelText != NO_TEXT)
            sheet_->SetHeaderText(1, c, TextByIdOrBase(row.labelText));
    }
    // No FillCell call will set the widths of an empty table, so they are taken here from the
    // descriptors alone, by the same formula.
    if (sheetRows_ == 0) {
        ReserveTitleWidth();
        for (int d = skip; d < descriptorCount_; ++d) {
            EditField field(&descriptors_[d]);
            if (field.FieldLength() > 0)
                sheet_->SetColumnWidth(d - skip, (field.FieldLength() + 1) * field.CharWidth());
        }
    }
    for (int r = 0; r < sheetRows_; ++r) {
        if (numberedRows_) SetRowNumber(r);
        else SetRowTitleFromRecord(r);
        if (selectable_) sheet_->SetRowFlags(r, static_cast<uint16_t>(sheet_->RowFlags(r) | ROW_SELECTABLE));
        // Bit r of the mask marks row r of the page: a mask of 5 marks rows 0 and 2. Rows from 16
        // on are never raw.
        const bool raw = r < 16 && ((rawUnitRows_ >> r) & 1) != 0;
        for (int d = skip; d < descriptorCount_; ++d) FillCell(r, d - skip, d, r, raw);
    }
}

// Fields run down and records across, so labels become row titles and each record's number or
// title becomes a column header. The raw unit mask is not applied in this direction.
void BaseSpreadEditor::BuildTransposed(int skip) {
    if (!(optionBits_ & TABLE_NO_ROW_TITLES)) {
        for (int d = skip; d < descriptorCount_; ++d)
            if (descriptors_[d].labelText != NO_TEXT)
                sheet_->SetRowTitle(d - skip, TextByIdOrBase(descriptors_[d].labelText));
    }
    if (sheetColumns_ == 0) ReserveTitleWidth();
    for (int c = 0; c < sheetColumns_; ++c) {
        uint16_t flags = static_cast<uint16_t>(sheet_->ColumnFlags(c) | COL_SUNKEN | COL_RIGHT | COL_CELL_CLICK);
        if (selectable_) flags |= COL_SELECTABLE;
        sheet_->SetColumnFlags(c, flags);
        if (numberedRows_) SetRowNumber(c);
        else SetRowTitleFromRecord(c);
        for (int d = skip; d < descriptorCount_; ++d) FillCell(d - skip, c, d, c, false);
    }
}

// The title of a record stands at the left when records are rows and in the header when they are
// columns; the callers need not know which.
void BaseSpreadEditor::SetTitlePlace(int place, const char16_t* text) {
    if (sheet_ == nullptr) return;
    if (byRow_) sheet_->SetRowTitle(place, text);
    else sheet_->SetHeaderText(1, place, text);
}

// A firstRowNumber_ of 0 means numbering from 1. With 21, row 4 shows 025; with 0 it shows 005.
// Numbers above 999 simply take more digits.
void BaseSpreadEditor::SetRowNumber(int row) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", firstRowNumber_ != 0 ? firstRowNumber_ + row : row + 1);
    SetTitlePlace(row, Widen(text).c_str());
}

void BaseSpreadEditor::Renumber() {
    if (sheet_ == nullptr || !numberedRows_) return;
    const int rows = byRow_ ? sheetRows_ : sheetColumns_;
    for (int r = 0; r < rows; ++r) SetRowNumber(r);
}

// The title comes from descriptor 0, whatever Skip() leaves out of the body.
void BaseSpreadEditor::SetRowTitleFromRecord(int row) {
    if (descriptorCount_ == 0) return;
    EditField field(&descriptors_[0], 0, FieldVariable(descriptors_[0], PageRecord(row)));
    field.FormatValue();
    if (field.Text() != nullptr) SetTitlePlace(row, field.Text());
}

// Blanks as long as the title field stand in for the title that no record supplies.
void BaseSpreadEditor::ReserveTitleWidth() {
    if (descriptorCount_ == 0) return;
    EditField field(&descriptors_[0]);
    const std::u16string blanks(static_cast<size_t>(std::max(field.FieldLength(), 0)), u' ');
    SetTitlePlace(0, blanks.c_str());
}

void BaseSpreadEditor::CreateSelButton() {
    if (sheet_ == nullptr) return;
    // Sets a default shared by the whole kit, and it stays set after the button is made.
    KitDefaultFonts[KIT_FONT_TEXT_BUTTON] = FontTable[3].font;
    selButton_ =
        new PegTextButton(sheet_->CornerCellRect(), u"SEL", TABLE_SEL_ID, AF_ENABLED | FF_RAISED | TJ_CENTER | TT_COPY);
    selButton_->SetFont(FontTable[3].font);
    selButton_->SetStatusBits(PSF_ALWAYS_ON_TOP);
    selButton_->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    sheet_->AddChild(selButton_);
}

void BaseSpreadEditor::CreateTitle() {
    if (sheet_ == nullptr) return;
    // The text of the last SetTitleWide is kept by the editor, so a title survives the replacement
    // of its sheet.
    titlePrompt_ = new PegPrompt(sheet_->CornerCellRect(), hasTitleText_ ? titleText_.c_str() : u"", 0,
                                 FF_NONE | TJ_LEFT | TT_COPY, FontTable[3].font);
    titlePrompt_->SetStatusBits(PSF_ALWAYS_ON_TOP);
    sheet_->AddChild(titlePrompt_);
}

void BaseSpreadEditor::SetTitle(const char* text) { SetTitleWide(Widen(text).c_str()); }

// Without a title prompt the call is dropped and the text is not kept for later. A null text
// clears the title.
void BaseSpreadEditor::SetTitleWide(const char16_t* text) {
    if (!hasTitle_ || titlePrompt_ == nullptr) return;
    titleText_ = text != nullptr ? text : u"";
    hasTitleText_ = true;
    titlePrompt_->SetText(titleText_.c_str());
    titlePrompt_->Invalidate();
}

// A null records pointer keeps the present array unless force is set; with force it empties the
// table. The same pointer and count without force do nothing, so a caller that changed records in
// place must call Refresh itself.
void BaseSpreadEditor::SetData(void* records, int32_t count, int force) {
    count = std::max(count, 0);
    bool recordsChanged = false;
    if ((records != nullptr && records != recordsBase_) || force) {
        recordsBase_ = static_cast<unsigned char*>(records);
        pageData_ = recordsBase_;
        recordsChanged = true;
    }
    // Without records there is nothing to read, whatever the count says.
    if (recordsBase_ == nullptr) count = 0;
    if (count != recordCount_ || force) {
        recordCount_ = count;
        rowsPerPage_ = count;
        if (paged_) {
            ApplyPageSize();
            // A changed count brings a paged table to its last page.
            page_ = lastPage_;
            ApplyPage();
        } else {
            CreateSheet(0, rowsPerPage_);
        }
    } else if (recordsChanged) {
        Refresh(1, 1);
    }
}

// Moves only the displayed page; recordsBase_ and the counts stay. The new records must therefore
// cover all the records the sheet now shows.
void BaseSpreadEditor::SetPageData(void* records) {
    if (records == nullptr) return;
    pageData_ = static_cast<unsigned char*>(records);
    Refresh(1, 1);
}

// Only the counts grow here. The new record must already stand behind the others in the array,
// because the rebuild reads it at once.
void BaseSpreadEditor::AppendRow() {
    ++rowsPerPage_;
    ++recordCount_;
    if (byRow_) ++sheetRows_;
    else ++sheetColumns_;
    if (paged_) {
        ApplyPageSize();
        page_ = lastPage_;
        ApplyPage();
    } else {
        CreateSheet(0, rowsPerPage_);
    }
}

// rebuild reads the records again. layout chooses the full layout; without it only the visible
// rows and columns are computed. Build comes first, since it sets the fonts and column widths that
// these steps work with.
void BaseSpreadEditor::Refresh(int rebuild, int layout) {
    if (sheet_ == nullptr) return;
    sheet_->Invalidate();
    if (rebuild) Build();
    sheet_->ComputeVisibleRows(0, layout);
    const bool toEnd = scrollToEnd_ != 0;
    if (toEnd) ScrollToEnd();
    if (layout) sheet_->Layout();
    else sheet_->ComputeVisibleColumns();
    // The bar exists only after the layout, so the end is brought into view once more; then the
    // request is served, and the operator may scroll away from the end.
    if (toEnd && !paged_) {
        ScrollToEnd();
        scrollToEnd_ = 0;
    }
    sheet_->Invalidate();
}

void BaseSpreadEditor::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    // Scrolled before anything is drawn, so that the background is tiled around the sheet as it
    // will be drawn.
    if (scrollToEnd_ && !paged_) {
        ScrollToEnd();
        scrollToEnd_ = 0;
    }
    if (drawBackground_) {
        // The background covers the whole rectangle, the window's fill and frame with it: only
        // what the sheet leaves uncovered is tiled. Tiled before any child is drawn, so the kept
        // list is free again for the children.
        thread_local std::vector<PegRectangle> parts;
        UncoveredParts(rect_, parts);
        for (const PegRectangle& part : parts) screen->TileBitmap(this, rect_, part, &BackgroundPattern);
        MarkPaintsWholeRect();
    } else {
        // Without the background pattern the window's own fill and frame have to paint what the
        // sheet leaves free.
        DrawFrame(true);
    }
    DrawChildren();
    screen->EndDraw();
}
