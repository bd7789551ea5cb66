#include "service/WinLogs.h"

#include "data/Globals.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "reports/ReportTypes.h"
#include "resources/Images.h"
#include "service/ShownOnly.h"
#include "texts/TextIds.h"

int32_t ShownLogDay = 0;

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle TableRect(4, 32, 235, 260);
const PegRectangle DetailRect(1, 250, 239, 319);
// The 8-pixel pages, as the table lays its rows out.
constexpr uint8_t LOG_FONT = 3;

// Shown while no day is current; it lives as long as the program, so the detail form may show
// it for as long as it likes.
DailyLogRecord EmptyDay{};

#define DAY_EVENT(member, heading) \
    Column({FIELD_BIND(FIELD_TEXT, VALUE_ON_OFF_2, DailyLogRecord, member)}, heading, "3s").Font(LOG_FONT)

}  // namespace

// One row per event; a cell is marked when the day's counter is exactly 1.
FieldDescriptor DailyLogRows[] = {
    DAY_EVENT(Bio, 336), DAY_EVENT(Tec, 352), DAY_EVENT(Stc, 350), DAY_EVENT(Int, 343),
    DAY_EVENT(Sup, 351), DAY_EVENT(Suf, 349), DAY_EVENT(Sdn, 348), DAY_EVENT(Dil, 342),
    DAY_EVENT(Lys, 344), DAY_EVENT(Cln, 339), DAY_EVENT(Acn, 345), DAY_EVENT(Blh, 340),
    DAY_EVENT(Cal, 337), DAY_EVENT(Qc, 346),  DAY_EVENT(Del, 341), NumberedRowsEnd(),
};

// Shown only: nothing typed here would be stored, so the entries take no focus.
FieldDescriptor DailyLogDetailForm[] = {
    Labelled(Cell(2, 35), {FIELD_BIND(FIELD_TEXT, VALUE_DATE, DailyLogRecord, Date)}, TEXT_DATE, nullptr)
        .Length(10)
        .LabelWidth(5),
    Value(Cell(19, 35), {FIELD_AT(FIELD_EDIT, VALUE_INT32, ShownLogDay), .min = 0, .max = 999}, "3d"),
    Labelled(Cell(26, 35), {FIELD_BIND(FIELD_EDIT, VALUE_UINT16, DailyLogRecord, Num), .min = 1, .max = 999},
             TEXT_NUMBER, "3d")
        .LabelWidth(4),
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration DailyLogRowsRegistration("DailyLogRows", DailyLogRows, sizeof(DailyLogRecord));
const FieldTableRegistration DailyLogDetailRegistration("DailyLogDetailForm", DailyLogDetailForm,
                                                        sizeof(DailyLogRecord));
}  // namespace

WinLogs::WinLogs() : PegWindow(WorkArea, FF_THIN), tools_(TEXT_DAY, REPORT_LOG) {
    ComputeClientRect();
    SetRoleColor(PCI_SELECTED, BLACK);
    SetRoleColor(PCI_NTEXT, BLACK);
    SetRoleColor(PCI_STEXT, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_LOGS);
    // The common background lies behind the table and the detail, from the client area's
    // corner; only what they leave uncovered is tiled.
    SetWallpaper(&BackgroundPattern);

    days_.resize(DAILY_LOG_DAYS);
    for (uint32_t i = 0; i < DAILY_LOG_DAYS; ++i) days_[i] = BuiltinDailyLog[i % 10];
    currentRow_ = static_cast<int32_t>(Count()) - 1;

    table_ = new BaseSpreadEditor(TableRect, DailyLogRows, sizeof(DailyLogRecord), static_cast<int32_t>(Count()),
                                  days_.data(), 0, 1, 1, 0);
    AddChild(table_, false);
    table_->RequestScrollToEnd();

    detail_ = new AnalyseEditor(&DetailRect, DailyLogDetailForm, days_.data());
    KeepEntriesShownOnly(detail_);
    AddChild(detail_, false);
}

WinLogs::~WinLogs() = default;

int32_t WinLogs::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        if (!days_.empty()) {
            ShownLogDay = static_cast<int32_t>(Count());
            table_->SelectRow(static_cast<int32_t>(Count()) - 1, 0);
            SelectLogRow(static_cast<int32_t>(Count()) - 1);
            detail_->RefreshFields();
        } else {
            ClearLogDetail();
        }
        return PegWindow::HandleMessage(message);
    case MSG_ROW_SELECTED:
        if (message.param >= 0 && message.param < static_cast<int32_t>(Count())) ShowDay(message.param);
        return 0;
    case MSG_ROW_UNSELECTED:
        ClearLogDetail();
        return 0;
    case MSG_LEAVE:
        detail_->HandleMessage(message);
        return 0;
    default:
        if (tools_.HandleCommand(message, this, Count(), currentRow_)) return 0;
        return PegWindow::HandleMessage(message);
    }
}

void WinLogs::ShowDay(int32_t row) {
    currentRow_ = row;
    detail_->BindRecord(&days_[static_cast<size_t>(row)], 1);
    SelectLogRow(row);
    detail_->RefreshFields();
}

void WinLogs::SelectLogRow(int32_t row) {
    currentRow_ = row;
    ShownLogDay = row == NO_LOG_ROW ? 0 : row + 1;
}

void WinLogs::ClearLogDetail() {
    EmptyDay = DailyLogRecord{};
    detail_->BindRecord(&EmptyDay, 1);
    SelectLogRow(NO_LOG_ROW);
    detail_->RefreshFields();
}

void WinLogs::InitLogPrintSelection() { tools_.InitSelection(Count(), currentRow_); }
