/*
 * Fills a list of error entries, shows them in a table and shows the chosen entry's message in a
 * form below it. The constructor makes the entries first, then the table over their storage, then
 * the detail form. A row selection updates currentRow_ and goes through ShowMessage, which copies
 * the message into the global ErrorLogDetail and refreshes the form bound to that buffer. Messages
 * the switch does not handle are offered to the print tools, which get the entry count and current
 * row, before the base window sees them.
 */
#include "service/WinErrLogs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "calibration/CalibWin.h"
#include "data/ErrorCatalogue.h"
#include "forms/BaseSpreadEditor.h"
#include "forms/Editor.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "reports/PrintLogReport.h"
#include "reports/ReportTypes.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

// The extra element stays null when a message fills all 75 characters, so the text always has an
// end.
char16_t ErrorLogDetail[ERROR_DETAIL_TEXT + 1] = {};

namespace {

const PegRectangle WorkArea(0, 30, 239, 319);
const PegRectangle TableRect(4, 32, 235, 282);
const PegRectangle DetailRect(4, 285, 235, 319);

constexpr uint8_t LOG_FONT = 3;
// Counted in characters, not bytes, and taken from the record's own array, so it follows a change
// of that array's size.
constexpr std::size_t MESSAGE_ROOM = sizeof ErrorLogRecord{}.Message / sizeof(char16_t);

// Copies at most room characters of text; the rest of out is cleared.
template <std::size_t N>
void CopyText(char16_t (&out)[N], const std::u16string& text, std::size_t room) {
    // A text that fills the whole array leaves no terminator, so readers must also stop at the
    // array's size, as ShowMessage does.
    std::fill(std::begin(out), std::end(out), u'\0');
    std::copy_n(text.begin(), std::min({text.size(), room, N}), out);
}

// The catalogue's "SYSTEM: 0x%x" with the code in hexadecimal. The text is not handed to a
// formatter: only its one conversion is replaced.
std::u16string SystemCodeText(uint32_t code) {
    const char16_t* format = TextById(TEXT_SYSTEM_CODE);
    std::u16string text = format != nullptr ? format : u"SYSTEM: 0x%x";
    // A 32-bit code needs at most eight hexadecimal digits, plus the terminator. Code 31 gives
    // "1f", and the fallback format then becomes "SYSTEM: 0x1f".
    char digits[9];
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(code));
    const std::u16string hex(digits, digits + std::strlen(digits));
    const std::size_t at = text.find(u"%x");
    // A catalogue text without "%x" is returned unchanged, so the code does not appear in it.
    if (at != std::u16string::npos) text.replace(at, 2, hex);
    return text;
}

}  // namespace

// The date and hour columns both read the record's Date field; just the value type differs.
FieldDescriptor ErrorLogColumnsOnScreen[] = {
    Column({FIELD_BIND(FIELD_TEXT, VALUE_DAY_MONTH, ErrorLogRecord, Date)}, TEXT_DATE, "5s").Font(LOG_FONT),
    // In 12-hour form the hour keeps its A or P, so that morning and evening stay apart.
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TIME, ErrorLogRecord, Date)}, TEXT_HOUR, "5s").Length(6).Font(LOG_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_UINT16, ErrorLogRecord, Code)}, TEXT_ERR, "03d").Font(LOG_FONT),
    Column({FIELD_BIND(FIELD_TEXT, VALUE_TEXT, ErrorLogRecord, ShortMessage)}, TEXT_ERROR, "12s").Font(LOG_FONT),
    NumberedRowsEnd(),
};

FieldDescriptor ErrorLogDetailForm[] = {
    {FIELD_AT(FIELD_TEXT_BOX, VALUE_TEXT, ErrorLogDetail), .x = 2, .y = 37, .format = "75s", .min = 38, .max = 3},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

namespace {
const FieldTableRegistration ErrorLogColumnsRegistration("ErrorLogColumnsOnScreen", ErrorLogColumnsOnScreen,
                                                         sizeof(ErrorLogRecord));
// The size is 0 because this form binds a global buffer by address; the columns above bind members
// of a record and pass its size.
const FieldTableRegistration ErrorLogDetailRegistration("ErrorLogDetailForm", ErrorLogDetailForm, 0);
}  // namespace

void MakeErrorLogScreenEntry(ErrorLogRecord& entry, uint32_t index) {
    // This comes first because the code it leaves in the entry decides which texts are written
    // below.
    MakeErrorLogEntry(entry, index);
    std::u16string message;
    std::u16string shortText;
    if (entry.Code == 1) {
        message = SystemCodeText(entry.SystemCode);
        shortText = message;
    } else {
        const auto id = static_cast<int16_t>(ErrorEntryOrOk(entry.Code).MessageId);
        const char16_t* listText = TextByIdOrBase(id);
        const char16_t* text = TextById(id);
        shortText = listText != nullptr ? listText : u"";
        message = text != nullptr ? text : u"";
    }
    // Pads or cuts to exactly 12 characters. "SYSTEM: 0x1f" just fits, while a longer code loses
    // its last digits in the list but keeps them in the message.
    shortText.resize(ERROR_SHORT_TEXT, u' ');
    CopyText(entry.ShortMessage, shortText, ERROR_SHORT_TEXT);
    CopyText(entry.Message, message, MESSAGE_ROOM);
}

WinErrLogs::WinErrLogs() : PegWindow(WorkArea, FF_THIN), tools_(TEXT_ERR, REPORT_ERROR_LOG) {
    ComputeClientRect();
    SetRoleColor(PCI_SELECTED, BLACK);
    SetRoleColor(PCI_NTEXT, BLACK);
    SetRoleColor(PCI_STEXT, WHITE);
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_LOG_ERRORS);

    // The entries get their final size before the table is given their address; a later resize
    // could move them.
    entries_.resize(ERROR_LOG_ENTRIES);
    for (uint32_t i = 0; i < ERROR_LOG_ENTRIES; ++i) MakeErrorLogScreenEntry(entries_[i], i);
    // The last entry starts as the current one: row 249 of 250.
    currentRow_ = static_cast<int32_t>(Count()) - 1;

    table_ = new BaseSpreadEditor(TableRect, ErrorLogColumnsOnScreen, sizeof(ErrorLogRecord),
                                  static_cast<int32_t>(Count()), entries_.data(), 1, 1, 1, 0);
    AddChild(table_, false);
    table_->RequestScrollToEnd();

    detail_ = new AnalyseEditor(&DetailRect, ErrorLogDetailForm, nullptr);
    AddChild(detail_, false);
}

WinErrLogs::~WinErrLogs() = default;

int32_t WinErrLogs::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW:
        if (!entries_.empty()) table_->SelectRow(currentRow_, 0);
        ShowMessage(currentRow_);
        return PegWindow::HandleMessage(message);
    case MSG_ROW_SELECTED:
        // A row outside the list is ignored, so currentRow_ and the shown message stay as they
        // were.
        if (message.param >= 0 && message.param < static_cast<int32_t>(Count())) {
            currentRow_ = message.param;
            ShowMessage(currentRow_);
        }
        return 0;
    case MSG_LEAVE:
        // Nothing here is edited: PREVIOUS SCREEN and MENU are carried out at once.
        PostFormClosed(this, message.data[0]);
        return 0;
    default:
        if (tools_.HandleCommand(message, this, Count(), currentRow_)) return 0;
        return PegWindow::HandleMessage(message);
    }
}

// The selection cleared keeps the last message: only a new selection replaces it.
void WinErrLogs::ShowMessage(int32_t row) {
    // Clearing the whole buffer first keeps the tail of a longer earlier message from showing
    // behind a shorter one.
    std::fill(std::begin(ErrorLogDetail), std::end(ErrorLogDetail), u'\0');
    if (row >= 0 && row < static_cast<int32_t>(Count())) {
        const ErrorLogRecord& entry = entries_[static_cast<size_t>(row)];
        std::size_t n = 0;
        while (n < ERROR_DETAIL_TEXT && n < MESSAGE_ROOM && entry.Message[n] != 0) ++n;
        std::copy_n(entry.Message, n, ErrorLogDetail);
    }
    detail_->RefreshFields();
}

void WinErrLogs::InitErrLogPrintSelection() { tools_.InitSelection(Count(), currentRow_); }
