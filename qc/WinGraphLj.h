#pragma once
// The Levey-Jennings graphs (id 246) of the selected runs of one quality-control lot: five
// pages of at most five parameters, each with its band values, the value under the cursor and
// a chart of the runs against the target and the bands at one and two limits. The cursor picks
// one selected run; its values are shown per parameter and its date and hour in the strip at
// the bottom. TOOLS prints the lot's graphs.

#include <array>
#include <cstdint>
#include <vector>

#include "data/ParamValue.h"
#include "data/QcRecords.h"
#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;
class PegBitmapButton;
class PegMultiLineChart;
class PegTextButton;

inline constexpr uint8_t LJ_PAGE_COUNT_ON_SCREEN = 5;
inline constexpr uint8_t LJ_ROWS_PER_PAGE = 5;
inline constexpr uint8_t LJ_NO_PARAMETER = 0xFF;
// Pixels between two runs on a chart.
inline constexpr int32_t LJ_RUN_STEP = 4;

// The parameters of each page, LJ_NO_PARAMETER where a page has no more; [1] with RUO.
extern const uint8_t LjPageLayout[2][LJ_PAGE_COUNT_ON_SCREEN][LJ_ROWS_PER_PAGE];

// The values of the run under the cursor, shown by every text form of the page, and its place
// among the selected runs.
extern ParamValue LjCursorValues[PARAM_SLOT_COUNT];
extern uint8_t LjCursorIndex;

// The tools pop-up: PRINT and EXIT.
extern FieldDescriptor LjToolsTable[];
// The cursor strip over a QcItem: its hour and its day and month.
extern FieldDescriptor LjCursorStripTable[];
// The text form of page row k (0 to 4) for one parameter, and the graph form of that row.
std::vector<FieldDescriptor> LjTextRows(unsigned row, unsigned parameter);
std::vector<FieldDescriptor> LjGraphRows(unsigned row, unsigned parameter);

// Ids of the window's controls.
inline constexpr uint16_t LJ_PREV_PAGE_ID = 2;
inline constexpr uint16_t LJ_NEXT_PAGE_ID = 3;
inline constexpr uint16_t LJ_CURSOR_LEFT_ID = 4;
inline constexpr uint16_t LJ_CURSOR_RIGHT_ID = 5;

class WinGraphLj : public PegWindow {
public:
    // Over the result screen's lot file, which must outlive this window; the caller adds it
    // to the navigation bar.
    WinGraphLj(QcFile* file, uint8_t slot);
    ~WinGraphLj() override;

    int32_t HandleMessage(const PegMessageRecord& message) override;

    void ListSelectedRuns();
    void BuildPage();
    void UpdatePageButtons();
    // x > 0 scrolls the graph area to it when it lies beyond the visible part; x = 0 keeps the
    // scroll and draws the cursor at its own place.
    void ShowCursor(int32_t x);
    void ShowCursorValues();

    uint8_t Page() const { return page_; }
    int32_t CursorX() const { return x_; }
    size_t SelectedCount() const { return runs_.size(); }
    uint8_t GraphCount() const { return graphs_; }
    PegMultiLineChart* Chart(unsigned row) const { return row < LJ_ROWS_PER_PAGE ? charts_[row] : nullptr; }
    Editor* TextForm(unsigned row) const { return row < LJ_ROWS_PER_PAGE ? texts_[row] : nullptr; }
    PegWindow* GraphArea() const { return area_; }
    Editor* CursorStrip() const { return strip_; }
    PegTextButton* PrevPageButton() const { return prev_; }
    PegTextButton* NextPageButton() const { return next_; }

private:
    void MoveCursor(int step);
    void TurnPage(int step);
    void Print();
    QcItem* RunUnderCursor() const;
    unsigned ParameterAt(unsigned row) const;

    QcFile* file_;
    uint8_t slot_;
    std::vector<uint8_t> runs_;
    int cursor_ = 0;  // 1 to the number of selected runs; 0 with none
    int32_t x_ = 0;
    uint8_t page_ = 0;
    uint8_t graphs_ = 0;
    std::array<Editor*, LJ_ROWS_PER_PAGE> texts_{};
    std::array<PegMultiLineChart*, LJ_ROWS_PER_PAGE> charts_{};
    std::array<std::vector<FieldDescriptor>, LJ_ROWS_PER_PAGE> textRows_;
    std::array<std::vector<FieldDescriptor>, LJ_ROWS_PER_PAGE> graphRows_;
    PegWindow* area_ = nullptr;
    Editor* strip_ = nullptr;
    PegBitmapButton* left_ = nullptr;
    PegBitmapButton* right_ = nullptr;
    PegTextButton* prev_ = nullptr;
    PegTextButton* next_ = nullptr;
};
