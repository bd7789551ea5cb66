#pragma once
// The storage options (window id 262): FIFO MODE and REAL TIME RUNS SAVE through a working copy
// committed at close, and the formatting of the USB thumb drive, which only asks and reports
// that no drive is present. Switching FIFO MODE on asks for a confirmation at the commit; NO
// keeps the screen open with FIFO MODE off and writes nothing.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

struct StorageEntry {
    uint32_t FifoMode;
    uint32_t RealTimeRunsSave;
};

extern FieldDescriptor StorageOptionsTable[];

// The field number of FIFO MODE in the table.
inline constexpr int32_t STORAGE_FIFO_FIELD = 1;

class WinStorage : public SetupScreen {
public:
    WinStorage();
    int32_t HandleMessage(const PegMessageRecord& message) override;

protected:
    bool CommitAtClose(CommitMoment moment) override;

private:
    void FormatThumbDrive();

    StorageEntry backup_{};
    StorageEntry working_{};
};
