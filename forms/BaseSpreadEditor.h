#pragma once
// A read-only table over an array of fixed-size records, laid out from a descriptor table in a
// spreadsheet: records as rows (or as columns when transposed), numbered or titled rows, pages
// with page buttons, an optional selection column with its SEL button, and the selection
// reported to the parent window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class C2PegSpreadSheet;
class PegTextButton;
class PegPrompt;

// High option bits.
inline constexpr uint32_t TABLE_WHITE_TITLES = 0x00010000;
inline constexpr uint32_t TABLE_WHITE_HEADERS = 0x00020000;
inline constexpr uint32_t TABLE_BOLD_HEADERS = 0x00100000;
inline constexpr uint32_t TABLE_NO_SEL_BUTTON = 0x00200000;
inline constexpr uint32_t TABLE_NO_HEADERS = 0x00400000;
inline constexpr uint32_t TABLE_NO_ROW_TITLES = 0x00800000;
inline constexpr uint32_t TABLE_PAGED = 0x01000000;

// Ids of the table's sheet and buttons.
inline constexpr uint16_t TABLE_SHEET_ID = 1;
inline constexpr uint16_t TABLE_SEL_ID = 2;
inline constexpr uint16_t TABLE_PREV_PAGE_ID = 3;
inline constexpr uint16_t TABLE_NEXT_PAGE_ID = 4;

class BaseSpreadEditor : public PegWindow {
public:
    BaseSpreadEditor(const PegRectangle& rect, FieldDescriptor* columns, uint32_t recordSize, int32_t recordCount,
                     void* records, int byRow, int selectable, int hasTitle, uint32_t options);
    ~BaseSpreadEditor() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;
    void Draw() override;
    // A scroll to the end asked for is served by the next drawing of the table.
    bool LetsChildrenPaintAlone() const override { return !(scrollToEnd_ && !paged_); }

    // Data.
    void SetData(void* records, int32_t count, int force);
    void SetPageData(void* records);
    void AppendRow();
    void SetRecordCount(int32_t count) { SetData(recordsBase_, count, 1); }
    void Refresh(int rebuild, int layout);

    // Titles and numbering.
    void SetRowNumber(int row);
    void SetRowTitleFromRecord(int row);
    void ReserveTitleWidth();
    void SetFirstRowNumber(int32_t n) { firstRowNumber_ = n; }
    // Numbers the rows of a numbered table anew from the first row number, leaving the cells
    // as they are: a table built and then given its first number needs no second filling.
    void Renumber();
    void CreateTitle();
    void SetTitle(const char* text);
    void SetTitleWide(const char16_t* text);
    void HideBackground() { drawBackground_ = 0; }

    // Paging.
    void ApplyPageSize();
    void ComputeLastPage();
    void ApplyPage();
    void TurnPage();
    void UpdatePageButtons();
    void ShowPrevPageButton();
    void ShowNextPageButton();
    void DeletePageButtons();

    // Selection.
    void SelectRow(int32_t row, int stayOnPage);
    int32_t SelectedRow(int absolute) const;
    int HasSelection() const;
    void ClearSheetSelection();
    void SelectFirstRow();
    int IncludedState() const;
    void EndSelectMode();
    void BeginSelectMode();

    // Scrolling.
    void ScrollToStart(int row);
    void ScrollToEnd();
    // The end is brought into view once, at the next refresh or paint (of an unpaged table) or at
    // the first page shown (of a paged one); later the operator scrolls where he likes.
    void RequestScrollToEnd() { scrollToEnd_ = 1; }
    void SetScrollPeer(BaseSpreadEditor* peer);
    void HideHorzScrollBar();
    void SyncHorzScroll();

    // State.
    C2PegSpreadSheet* Sheet() const { return sheet_; }
    int32_t DescriptorCount() const { return descriptorCount_; }
    int32_t RowsPerPage() const { return rowsPerPage_; }
    int32_t RecordCount() const { return recordCount_; }
    int32_t Page() const { return page_; }
    int32_t LastPage() const { return lastPage_; }
    int32_t ShownRows() const { return shownRows_; }
    bool HasSelectionColumn() const { return selectionColumn_ != 0; }
    bool IsPaged() const { return paged_ != 0; }
    PegTextButton* SelButton() const { return selButton_; }
    PegPrompt* TitlePrompt() const { return titlePrompt_; }
    PegTextButton* PrevPageButton() const { return prevButton_; }
    PegTextButton* NextPageButton() const { return nextButton_; }
    const FieldDescriptor* Descriptors() const { return descriptors_; }
    bool DrawsBackground() const { return drawBackground_ != 0; }

private:
    void CreateSheet(int first, int count);
    void Build();
    void BuildByRow(int skip);
    void BuildTransposed(int skip);
    void CreateSelButton();
    int Skip() const { return (selectionColumn_ || !numberedRows_) ? 1 : 0; }
    const FieldDescriptor& Terminator() const { return descriptors_[descriptorCount_]; }
    unsigned char* PageRecord(int row) const;
    unsigned char* AbsoluteRecord(int32_t index) const;
    int32_t* IncludedWord(int32_t index) const;
    void SetTitlePlace(int place, const char16_t* text);
    void FillCell(int sheetRow, int sheetColumn, int descriptor, int record, bool raw);
    void OnSheetSelection(const PegMessageRecord& message);
    void OnSelClick();
    void HandToParent(uint32_t type, int32_t param, PegThing* source);
    void TakeOffSheet(PegTextButton* button);

    C2PegSpreadSheet* sheet_ = nullptr;
    int32_t descriptorCount_ = 0;
    int32_t rowsPerPage_ = 0;
    int32_t recordCount_ = 0;
    int32_t sheetColumns_ = 0;
    int32_t sheetRows_ = 0;
    uint32_t recordSize_ = 0;
    FieldDescriptor* descriptors_ = nullptr;
    unsigned char* pageData_ = nullptr;
    int byRow_ = 1;
    int selectionColumn_ = 0;
    int numberedRows_ = 0;
    int horzBarHidden_ = 0;
    int scrollToEnd_ = 0;
    int hasTitle_ = 0;
    int paged_ = 0;
    PegTextButton* selButton_ = nullptr;
    PegPrompt* titlePrompt_ = nullptr;
    int selectable_ = 0;
    std::u16string titleText_;
    bool hasTitleText_ = false;
    int drawBackground_ = 1;
    uint16_t sheetStyle_ = 0;
    uint16_t rawUnitRows_ = 0;
    uint32_t optionBits_ = 0;
    int32_t firstRowNumber_ = 0;
    PegTextButton* prevButton_ = nullptr;
    PegTextButton* nextButton_ = nullptr;
    int32_t page_ = 0;
    int32_t lastPage_ = 0;
    unsigned char* recordsBase_ = nullptr;
    BaseSpreadEditor* scrollPeer_ = nullptr;
    int32_t selectedRow_ = -1;
    int32_t shownRows_ = -1;
    int pageApplied_ = 0;
    std::vector<FieldDescriptor> privateCopy_;
};
