/*
 * Draws control charts of a lot's selected runs, one page of parameters at a time, with a cursor
 * that keeps its run when the page turns. The constructor lists the runs, builds the first page
 * and adds the cursor strip; PM_SHOW then adds the page buttons and puts the cursor in place. The
 * fields cursor_ (counted from one) and x_ (in pixels) and the shared LjCursorIndex (counted from
 * zero) all name the same run and must move together. The run's values reach the text forms
 * through the shared LjCursorValues, so each change there is followed by a refresh of the forms.
 */
#include "qc/WinGraphLj.h"

#include <cstring>

#include "data/Globals.h"
#include "forms/Editor.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegArrowBitmaps.h"
#include "kit/PegBitmapButton.h"
#include "kit/PegControlTypes.h"
#include "kit/PegEventQueue.h"
#include "kit/PegMultiLineChart.h"
#include "kit/PegScreen.h"
#include "kit/PegScrollBar.h"
#include "kit/PegTextButton.h"
#include "qc/QcScreenParts.h"
#include "data/WorkingQcFile.h"
#include "reports/PrintReportManager.h"
#include "resources/FontTable.h"
#include "resources/Images.h"
#include "ids/ProgramIds.h"
#include "forms/dialogs/WinTools.h"
#include "texts/TextIds.h"

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
constexpr int16_t GRAPH_AREA_LEFT = 76;
constexpr int16_t GRAPH_AREA_TOP = 30;
constexpr int16_t GRAPH_AREA_RIGHT = 239;
constexpr int16_t ROW_PITCH = 48;
const PegRectangle PrevPageRect(5, 295, 22, 310);
const PegRectangle NextPageRect(33, 295, 50, 310);
const PegRectangle CursorLeftRect(73, 295, 90, 310);
const PegRectangle CursorRightRect(127, 295, 144, 310);
constexpr uint32_t PAGE_BUTTON_STYLE = 0xA000;
constexpr uint32_t ARROW_STYLE = 0x8008;
constexpr uint32_t GRAPH_AREA_STYLE = 1;
constexpr uint32_t ALWAYS_ON_TOP = 0x4000;
// The 8-pixel font of characters 0 to 0x7F.
constexpr int PAGE_BUTTON_FONT = 2;

const ReportRequest LjRequestTemplate{.kind = REPORT_LJ};

// Row 0 spans y 30 to 76 and row 4 spans 222 to 268, which keeps the forms above the buttons at
// 295.
PegRectangle TextFormRect(unsigned row) {
    return PegRectangle(2, static_cast<int16_t>(30 + ROW_PITCH * row), 75, static_cast<int16_t>(76 + ROW_PITCH * row));
}

// The right edge of 486 lies well past the graph area's 239, so the area has something to scroll
// sideways.
PegRectangle GraphFormRect(unsigned row) {
    return PegRectangle(78, static_cast<int16_t>(32 + ROW_PITCH * row), 486,
                        static_cast<int16_t>(72 + ROW_PITCH * row));
}

// Null when the window has no horizontal bar at the moment, which callers must expect.
PegScrollBar* HorizontalBar(PegWindow* window) {
    for (PegThing* child : window->Children())
        if (child->Type() == TYPE_HSCROLL) return dynamic_cast<PegScrollBar*>(child);
    return nullptr;
}

PegTextButton* PageButton(const PegRectangle& rect, const char16_t* text, uint16_t id) {
    // The font goes in through the kit's shared default before the button is built. It is not put
    // back, so it also holds for text buttons made later.
    KitDefaultFonts[KIT_FONT_TEXT_BUTTON] = FontTable[PAGE_BUTTON_FONT].font;
    auto* button = new PegTextButton(rect, text, id, PAGE_BUTTON_STYLE);
    button->SetRoleColor(PCI_NORMAL, WHITE);
    button->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    return button;
}

}  // namespace

WinGraphLj::WinGraphLj(QcFile* file, uint8_t slot) : PegWindow(WorkArea, FF_THIN), file_(file), slot_(slot) {
    SetId(WID_LJ);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetWallpaper(&BackgroundPattern);
    // The runs come first: the strip below is bound to RunUnderCursor, which needs runs_ and
    // cursor_.
    ListSelectedRuns();
    BuildPage();
    strip_ = new Editor(nullptr, LjCursorStripTable, RunUnderCursor(), 1);
    strip_->ShowFrame();
    strip_->SetBackground(&BackgroundPattern);
    strip_->ClearStatusBits(PSF_ACCEPTS_FOCUS);
    left_ = new PegBitmapButton(CursorLeftRect, &PegLeftArrowBitmap, LJ_CURSOR_LEFT_ID, ARROW_STYLE);
    right_ = new PegBitmapButton(CursorRightRect, &PegRightArrowBitmap, LJ_CURSOR_RIGHT_ID, ARROW_STYLE);
    strip_->AddChild(left_, false);
    strip_->AddChild(right_, false);
    AddChild(strip_, false);
}

WinGraphLj::~WinGraphLj() = default;

// Keeps the file positions of the included runs and puts the cursor on the last one. With runs 0,
// 2 and 5 included, runs_ is {0, 2, 5}, cursor_ is 3 and x_ is (3 - 1) * 4 = 8. With no file or no
// included run, both are 0.
void WinGraphLj::ListSelectedRuns() {
    runs_.clear();
    if (file_ != nullptr) {
        const unsigned count = file_->Count < MAX_QC_RESULTS ? file_->Count : MAX_QC_RESULTS;
        for (unsigned i = 0; i < count; ++i)
            if (file_->Items[i].Head.Included == 1) runs_.push_back(static_cast<uint8_t>(i));
    }
    cursor_ = static_cast<int>(runs_.size());
    x_ = cursor_ > 0 ? (cursor_ - 1) * LJ_RUN_STEP : 0;
}

unsigned WinGraphLj::ParameterAt(unsigned row) const {
    // Only the value 1 selects the research layout; any other value takes the first one.
    const unsigned ruo = SetupData.Ident.Ruo == 1 ? 1 : 0;
    return LjPageLayout[ruo][page_][row];
}

// Goes from the cursor to the file in two steps: with runs_ {0, 2, 5}, cursor_ 3 reads runs_[2]
// and returns Items[5]. Null when there is no file or no selected run.
QcItem* WinGraphLj::RunUnderCursor() const {
    if (file_ == nullptr || cursor_ < 1 || static_cast<size_t>(cursor_) > runs_.size()) return nullptr;
    return &file_->Items[runs_[static_cast<size_t>(cursor_ - 1)]];
}

void WinGraphLj::BuildPage() {
    graphs_ = 0;
    for (unsigned k = 0; k < LJ_ROWS_PER_PAGE; ++k) {
        // The old form must go before textRows_[k] is replaced, because it was built over that
        // vector's data. Rows unused on the new page are left with null pointers.
        if (texts_[k] != nullptr) DestroyThing(texts_[k]);
        texts_[k] = nullptr;
        charts_[k] = nullptr;
        const unsigned parameter = ParameterAt(k);
        if (parameter == LJ_NO_PARAMETER) continue;
        textRows_[k] = LjTextRows(k, parameter);
        const PegRectangle rect = TextFormRect(k);
        texts_[k] = new Editor(&rect, textRows_[k].data(), file_, 0);
        texts_[k]->ClearStatusBits(PSF_ACCEPTS_FOCUS);
        AddChild(texts_[k], false);
        ++graphs_;
    }
    // The old area goes before the loop below rewrites graphRows_, over which its forms were
    // built.
    if (area_ != nullptr) DestroyThing(area_);
    // The bottom edge follows the number of graphs: 2 give 141 and 5 give 285, each 21 pixels
    // below the last graph form.
    area_ = new PegWindow(
        PegRectangle(GRAPH_AREA_LEFT, GRAPH_AREA_TOP, GRAPH_AREA_RIGHT, static_cast<int16_t>(ROW_PITCH * graphs_ + 45)),
        GRAPH_AREA_STYLE);
    area_->SetStatusBits(ALWAYS_ON_TOP);
    area_->SetStyleBits(area_->StyleBits() | ALWAYS_ON_TOP);
    area_->SetScrollBars(WSM_AUTOVSCROLL | WSM_AUTOHSCROLL);
    for (unsigned k = 0; k < LJ_ROWS_PER_PAGE; ++k) {
        const unsigned parameter = ParameterAt(k);
        if (parameter == LJ_NO_PARAMETER) continue;
        graphRows_[k] = LjGraphRows(k, parameter);
        const PegRectangle rect = GraphFormRect(k);
        // Building the chart writes the parameter's bands into the file, which the text forms show.
        auto* form = new Editor(&rect, graphRows_[k].data(), file_, 0);
        form->ClearStatusBits(PSF_ACCEPTS_FOCUS);
        // Null if the widget is not a chart; ShowCursor skips such entries.
        charts_[k] = dynamic_cast<PegMultiLineChart*>(form->FieldWidget(1));
        area_->AddChild(form, false);
        if (texts_[k] != nullptr) texts_[k]->RefreshFields();
    }
    // Drawn at once on a page turn, but not from the constructor, when the window has no parent
    // yet.
    AddChild(area_, Parent() != nullptr);
}

// Rebuilds both buttons for the current page_: the first page gets no "<<" and the last no ">>".
// The pointers are cleared in between, so a button left out is never destroyed twice.
void WinGraphLj::UpdatePageButtons() {
    if (prev_ != nullptr) DestroyThing(prev_);
    if (next_ != nullptr) DestroyThing(next_);
    prev_ = next_ = nullptr;
    const bool shown = Parent() != nullptr;
    if (page_ > 0) {
        prev_ = PageButton(PrevPageRect, u"<<", LJ_PREV_PAGE_ID);
        AddChild(prev_, shown);
    }
    if (page_ + 1 < LJ_PAGE_COUNT_ON_SCREEN) {
        next_ = PageButton(NextPageRect, u">>", LJ_NEXT_PAGE_ID);
        AddChild(next_, shown);
    }
}

void WinGraphLj::ShowCursor(int32_t x) {
    if (area_ == nullptr) return;
    if (x > 0) {
        const PegScrollInfo info = area_->HorizontalScrollInfo();
        // With a minimum of 0 and a visible part of 160, an x of 160 stays put and 164 scrolls.
        if (x + info.minimum > info.visible) {
            // The scroll message is handled directly instead of being queued, so the area has
            // moved before the charts draw the cursor.
            PegMessageRecord scroll(PM_HSCROLL, area_, info.current);
            scroll.data[0] = x;
            area_->HandleMessage(scroll);
            if (PegScrollBar* bar = HorizontalBar(area_)) bar->ClearScrollState();
        }
    }
    // The x_ fallback comes after the scroll test, so MoveCursor can pass 0 to redraw the cursor
    // without moving the area.
    if (x == 0) x = x_;
    for (PegMultiLineChart* chart : charts_)
        if (chart != nullptr) chart->ScrollToValue(x);
    area_->Invalidate();
}

void WinGraphLj::ShowCursorValues() {
    // Zeroed first, so that without a selected run the forms do not keep the values of an earlier
    // one. The copy fills the whole array, so a run's Values must be at least as long.
    std::memset(LjCursorValues, 0, sizeof LjCursorValues);
    if (const QcItem* run = RunUnderCursor()) std::memcpy(LjCursorValues, run->Values, sizeof LjCursorValues);
    for (Editor* text : texts_)
        if (text != nullptr) text->RefreshFields();
}

// Moves by one run, using only the sign of step. With three runs last is 4 * 3 - 4 = 8, so a step
// right from x_ 8 does nothing, as does a step left from 0 or any step without runs.
void WinGraphLj::MoveCursor(int step) {
    const int32_t last = runs_.empty() ? 0 : LJ_RUN_STEP * static_cast<int32_t>(runs_.size()) - LJ_RUN_STEP;
    if (step < 0 && x_ >= LJ_RUN_STEP) {
        x_ -= LJ_RUN_STEP;
        --cursor_;
    } else if (step > 0 && x_ < last) {
        x_ += LJ_RUN_STEP;
        ++cursor_;
    } else {
        return;
    }
    // cursor_ is at least 1 here, since the paths that find no run to move to have returned.
    LjCursorIndex = static_cast<uint8_t>(cursor_ - 1);
    ShowCursorValues();
    ShowCursor(0);
    // The strip shows the record it is bound to, so it has to be bound to the new run before it is
    // drawn again.
    strip_->BindRecord(RunUnderCursor(), 1);
    strip_->Invalidate();
}

// Steps that lead below page 0 or past page 4 are ignored. page_ must change before the buttons
// and forms are rebuilt from it, and the new charts then need the cursor and values set again.
void WinGraphLj::TurnPage(int step) {
    const int page = page_ + step;
    if (page < 0 || page >= LJ_PAGE_COUNT_ON_SCREEN) return;
    page_ = static_cast<uint8_t>(page);
    UpdatePageButtons();
    BuildPage();
    ShowCursor(x_);
    ShowCursorValues();
}

void WinGraphLj::Print() { PrintQcJob(LjRequestTemplate, file_); }

int32_t WinGraphLj::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        UpdatePageButtons();
        for (Editor* text : texts_)
            if (text != nullptr) text->RefreshFields();
        strip_->RefreshFields();
        // Worked out again from cursor_, so the pixel place and the shared index agree however the
        // window was left.
        x_ = cursor_ > 0 ? (cursor_ - 1) * LJ_RUN_STEP : 0;
        LjCursorIndex = static_cast<uint8_t>(cursor_ > 0 ? cursor_ - 1 : 0);
        ShowCursorValues();
        // The values are ready before the base class shows the window; the cursor follows, because
        // its scrolling uses the area's scroll state.
        int32_t result = PegWindow::HandleMessage(message);
        ShowCursor(x_);
        return result;
    }
    case MSG_LEAVE:
        HandLeaveBack(this, message);
        return 0;
    case MSG_TOOLS:
        // A request meant for another target is still consumed, but opens no menu.
        if (message.target == this) OpenToolsMenu(LjToolsTable, WID_LJ, nullptr);
        return 0;
    case MSG_PRINT:
        Print();
        return 0;
    default:
        break;
    }
    if (IsSignal(message.type) && SignalCode(message.type) == PS_CLICKED) {
        switch (SignalId(message.type)) {
        case LJ_PREV_PAGE_ID:
            TurnPage(-1);
            return 0;
        case LJ_NEXT_PAGE_ID:
            TurnPage(1);
            return 0;
        case LJ_CURSOR_LEFT_ID:
            MoveCursor(-1);
            return 0;
        case LJ_CURSOR_RIGHT_ID:
            MoveCursor(1);
            return 0;
        default:
            break;
        }
    }
    return PegWindow::HandleMessage(message);
}
