#pragma once
// What the two log screens share: the tools pop-up over a range of the list (ALL, NB PAGES, the
// range with FROM and TO, PRINT, SAVE, EXIT) and the print of that range. Each screen holds its
// own copy of the pop-up table, with its own range label and the FROM and TO maximum of its list,
// and its own selection.

#include <cstdint>

#include "forms/FieldTableCopy.h"
#include "results/PrintSelection.h"

extern FieldDescriptor LogToolsTable[];

// Rows of the table that each screen sets on its copy.
inline constexpr int LOG_TOOLS_RANGE_ROW = 3;
inline constexpr int LOG_TOOLS_FROM_ROW = 4;
inline constexpr int LOG_TOOLS_TO_ROW = 5;

class PegThing;
struct PegMessageRecord;

class LogPrintTools {
public:
    // rangeLabel: the message id of the range radio button; kind: the report the list prints as.
    LogPrintTools(int16_t rangeLabel, std::uint32_t kind);

    // The pop-up's commands for the screen: TOOLS addressed to it opens the pop-up, PRINT prints
    // the chosen range, SAVE does nothing. False for any other message.
    bool HandleCommand(const PegMessageRecord& message, PegThing* screen, std::uint32_t count, std::int32_t currentRow);

    // The pop-up's start: ALL chosen, FROM and TO the current line's number (0 when no line is
    // current), the pages of count lines at 50 a page.
    void InitSelection(std::uint32_t count, std::int32_t currentRow);
    // With lines: the selection started afresh and the pop-up run for the owner window until
    // EXIT. Without: "NO RESULT IS AVAILABLE".
    void Open(std::int16_t owner, std::uint32_t count, std::int32_t currentRow);
    // Prints the chosen range of the list, after its bounds check; the pop-up stays open.
    void Print(std::uint32_t count);

    PrintSelection& Selection() { return selection_; }
    FieldTableCopy& Table() { return table_; }

private:
    FieldTableCopy table_;
    PrintSelection selection_{};
    std::uint32_t kind_;
};
