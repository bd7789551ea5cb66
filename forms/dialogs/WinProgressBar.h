#pragma once
// The modal progress window ("PROCESSING ...\rPLEASE WAIT") shown while results are deleted,
// read, scanned, saved, sent or printed. It advances itself on a timer, ten steps of 150 ms with
// the callers' arguments, and also takes the print job's reports, which find it by its window id.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "kit/PegWindow.h"

class Editor;
class PegProgressBar;

// The counter line: the operation text followed by the counter, at most 40 characters.
inline constexpr int PROGRESS_TEXT_LENGTH = 40;
extern char16_t ProgressText[PROGRESS_TEXT_LENGTH + 1];
// The data word of the last MSG_PROGRESS_END that any progress window received.
extern uint32_t ProgressEndValue;

extern FieldDescriptor ProgressTable[];

class WinProgressBar : public PegWindow {
public:
    // operation: the message id of the operation text (TEXT_DELETING_DAY to TEXT_SENDING_RESULT), -1
    // for none.
    WinProgressBar(int16_t operation, int32_t minimum, int32_t maximum, int32_t start);
    ~WinProgressBar() override;

    // MSG_PROGRESS: parameter the new value, data word 0 null or an 8-bit text from
    // AllocateBlock, which this window frees. MSG_PROGRESS_END: data word 0 the end value.
    int32_t HandleMessage(const PegMessageRecord& message) override;

    PegProgressBar* Bar() const { return bar_; }
    Editor* Form() const { return form_; }
    int32_t Value() const { return value_; }

private:
    int32_t Advance();
    void ShowProgress(const PegMessageRecord& message);

    PegProgressBar* bar_ = nullptr;
    Editor* form_ = nullptr;
    int32_t value_ = 0;
    int32_t maximum_ = 0;
    int16_t operation_ = -1;
};

// The counter of an operation at a value, formatted into text (size bytes): " 0010 / 0100" for
// SAVING RESULT at 10; empty for an operation without a counter.
void FormatProgressCounter(int16_t operation, int32_t value, char* text, size_t size);

// Runs the progress window modally, centred on the screen; returns ProgressEndValue.
int32_t RunProgress(int16_t operation, int32_t minimum, int32_t maximum, int32_t start);
