/*
 * Shows the progress of one operation in a modal window: a line of text made of the operation's
 * message and a counter, with a bar. Showing the window starts a repeating timer, and each timer
 * message moves the value on by a fixed step and sends it through the same handler that takes
 * reports from other senders. That handler rebuilds ProgressText, to which the form's field is
 * bound, and then sets the bar. The window closes when a step reaches the maximum or an end
 * message arrives, and RunProgress then returns the global ProgressEndValue.
 */
#include "forms/dialogs/WinProgressBar.h"

#include "forms/dialogs/BoxRows.h"

#include <cstdio>

#include "data/Memory.h"
#include "forms/Editor.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegProgressBar.h"
#include "resources/Fonts.h"
#include "ids/ProgramIds.h"
#include "texts/Languages.h"
#include "texts/TextIds.h"

char16_t ProgressText[PROGRESS_TEXT_LENGTH + 1] = {};
uint32_t ProgressEndValue = 0;

namespace {

constexpr uint16_t PROGRESS_TIMER = 1;
constexpr uint32_t PROGRESS_TICKS = 3;
constexpr int32_t PROGRESS_STEP = 10;
// The size of the counter text the window allocates for itself.
constexpr size_t COUNTER_SIZE = 40;

}  // namespace

FieldDescriptor ProgressTable[] = {
    // The title in the colours of every box title: in white on white it showed nothing.
    BoxTitle(TEXT_INFORMATION),
    {.kind = FIELD_TEXT_BOX,
     .recordOffset = NO_RECORD_OFFSET,
     .x = 16,
     .y = 8,
     .labelStyle = 0x02,
     .format = "20s",
     .min = 22,
     .max = 5},
    {.kind = FIELD_BOX_TEXT, .recordOffset = NO_RECORD_OFFSET, .labelText = TEXT_PROCESSING, .labelStyle = 0x40},
    // The counter line ends inside the window: thirty cells reached past its right frame.
    {FIELD_AT(FIELD_TEXT, VALUE_TEXT, ProgressText), .x = 78, .y = 98, .format = "26s",
     .flags = FLAG_PIXELS | FLAG_NO_LABEL},
    FIELD_TERMINATOR(0, 0, 0, 0, COLORS_NORMAL),
};

// Only the value varies; the totals, the year 2000 and the leading 10 of TEXT_DELETING_DAY are
// constants. A value of 30 gives " 030 / 100" for TEXT_DELETING_RESULT, " 2000/04" for
// TEXT_SCANNING_MONTH (30 / 10 + 1) and " 2000/01/31" for TEXT_SCANNING_DAY (30 % 10 + 1 and 30 %
// 31 + 1). snprintf cuts a counter that is too long for the buffer and still terminates it.
void FormatProgressCounter(int16_t operation, int32_t value, char* text, size_t size) {
    if (!text || size == 0) return;
    const int v = static_cast<int>(value);
    switch (operation) {
    case TEXT_DELETING_DAY:
        std::snprintf(text, size, " %02d : %03d / %03d", 10, v, 100);
        break;
    case TEXT_DELETING_RESULT:
        std::snprintf(text, size, " %03d / %03d", v, 100);
        break;
    case TEXT_SCANNING_MONTH:
        std::snprintf(text, size, " %04d/%02d", 2000, v / 10 + 1);
        break;
    case TEXT_PRINTING_PAGE:
        std::snprintf(text, size, " %d / %d", v % 10 + 1, 10);
        break;
    case TEXT_READING_RESULT:
    case TEXT_SAVING_RESULT:
    case TEXT_SENDING_RESULT:
        std::snprintf(text, size, " %04d / %04d", v, 100);
        break;
    case TEXT_SCANNING_DAY:
        std::snprintf(text, size, " %04d/%02d/%02d", 2000, v % 10 + 1, v % 31 + 1);
        break;
    default:
        text[0] = 0;
        break;
    }
}

WinProgressBar::WinProgressBar(int16_t operation, int32_t minimum, int32_t maximum, int32_t start)
    : PegWindow(PegRectangle(66, 24, 246, 140), FF_THIN), value_(start), maximum_(maximum), operation_(operation) {
    ComputeClientRect();
    ClearStatusBits(PSF_SIZEABLE | PSF_MOVEABLE);
    SetId(WID_BARGRAPH);
    // The buffer is global and may still hold the line of an earlier window, so it is emptied
    // before the form is built on it.
    ProgressText[0] = 0;

    form_ = new Editor(&rect_, ProgressTable, nullptr, 0);
    form_->SetStyleBits(FF_THICK);
    AddChild(form_, false);

    // The bar takes its font itself: the shared slot of the kit also serves the message windows.
    bar_ = new PegProgressBar(PegRectangle(84, 114, 226, 132), 0x1102, minimum, maximum, start);
    bar_->SetFont(&MultilingualFontChain);
    bar_->SetRoleColor(PCI_NORMAL, WHITE);
    bar_->SetRoleColor(PCI_SELECTED, BLACK);
    bar_->SetRoleColor(PCI_NTEXT, BLACK);
    bar_->SetRoleColor(PCI_STEXT, WHITE);
    form_->AddChild(bar_, false);
}

WinProgressBar::~WinProgressBar() = default;

int32_t WinProgressBar::HandleMessage(const PegMessageRecord& message) {
    switch (message.type) {
    case PM_SHOW: {
        PegWindow::HandleMessage(message);
        if (PegEventQueue* queue = MessageQueue())
            queue->StartTimer(this, PROGRESS_TIMER, PROGRESS_TICKS, PROGRESS_TICKS);
        return 0;
    }
    case PM_HIDE:
        // PM_SHOW starts the timer again, so hiding has to stop it; otherwise the value would go
        // on counting unseen.
        if (PegEventQueue* queue = MessageQueue()) queue->StopTimer(this, PROGRESS_TIMER);
        PegWindow::HandleMessage(message);
        return 0;
    case PM_TIMER:
        return Advance();
    case MSG_PROGRESS:
        ShowProgress(message);
        return 0;
    case MSG_PROGRESS_END:
        // Stored before CloseWith, because RunProgress reads the global once RunModal returns; the
        // window's own result is PROMPT_CLOSED either way.
        ProgressEndValue = static_cast<uint32_t>(message.data[0]);
        MarkClosed();
        CloseWith(PROMPT_CLOSED);
        return PROMPT_CLOSED;
    default:
        break;
    }
    return PegWindow::HandleMessage(message);
}

// One timer step. With value_ at 90 and a maximum of 95 the step gives 100: the line and the bar
// take 100 first, and then the window closes. The value travels as a 16-bit message parameter, so
// it has to stay within 32767.
int32_t WinProgressBar::Advance() {
    value_ += PROGRESS_STEP;
    // The block passes to ShowProgress, which frees it. If the allocation gives null, the
    // formatter does nothing and the line shows the operation text alone.
    auto* counter = static_cast<char*>(AllocateBlock(COUNTER_SIZE));
    FormatProgressCounter(operation_, value_, counter, COUNTER_SIZE);
    PegMessageRecord progress(MSG_PROGRESS, this, static_cast<int16_t>(value_));
    progress.SetDataPointer(0, counter);
    HandleMessage(progress);
    if (value_ >= maximum_) {
        MarkClosed();
        CloseWith(PROMPT_CLOSED);
        return PROMPT_CLOSED;
    }
    return 0;
}

// Overwrites value_, so the timer counts on from a reported value: after a report of 50 the next
// step shows 60.
void WinProgressBar::ShowProgress(const PegMessageRecord& message) {
    value_ = static_cast<int16_t>(message.param);
    int n = 0;
    if (operation_ != -1) {
        const char16_t* text = TextById(operation_);
        while (text && n < PROGRESS_TEXT_LENGTH && text[n] != 0) {
            ProgressText[n] = text[n];
            ++n;
        }
    }
    // The bytes go through unsigned char so that those from 0x80 up become 0x0080 to 0x00FF
    // instead of being sign-extended. The block is freed even when the line had no room left for
    // it.
    char* counter = message.DataPointer<char>(0);
    if (counter) {
        // The sender's text is at most its block long; the room left on the line bounds the copy.
        for (const char* c = counter; *c != 0 && n < PROGRESS_TEXT_LENGTH; ++c)
            ProgressText[n++] = static_cast<char16_t>(static_cast<unsigned char>(*c));
        FreeAndClear(counter);
    }
    ProgressText[n] = 0;
    if (form_) form_->RefreshFields();
    if (bar_) bar_->SetValue(value_);
}

// Without a presentation manager nothing is shown and the last stored end value comes back at
// once. A run that ends by reaching the maximum also leaves that value as it was.
int32_t RunProgress(int16_t operation, int32_t minimum, int32_t maximum, int32_t start) {
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) return static_cast<int32_t>(ProgressEndValue);
    auto* window = new WinProgressBar(operation, minimum, maximum, start);
    manager->CenterChild(window);
    manager->AddChild(window);
    window->RunModal();
    return static_cast<int32_t>(ProgressEndValue);
}
