#pragma once
// The boxes and waits that the archive screens share: the warnings, the save and delete
// questions, and the pause that stands in for deleting from the internal memory.

#include <cstdint>
#include <cstddef>

// "NO RESULT IS AVAILABLE" or another text in the WARNING box.
void ShowArchiveWarning(int16_t text);
// Message 632 in the INFORMATION box: the command is not offered for an external source.
void ShowNotAvailableExternal();
// The SAVE question of the access level: COPY for a technician, MOVE for every other level.
// True when the answer is YES.
bool AskSaveResults();
// The DELETE question for ALL or for a range; true when the answer is YES.
bool AskDeleteResults(bool all);
// What a confirmed delete shows: "DEL. DAY" from the external source, else the wait box for
// 600 ms.
void ShowDeleteProgress(uint8_t source);

// Ticks of 50 ms that the wait box of a delete stays up.
inline constexpr uint32_t DELETE_WAIT_TICKS = 12;
// The result list's sources.
inline constexpr uint8_t SOURCE_INTERNAL = 0;
inline constexpr uint8_t SOURCE_EXTERNAL = 1;

struct ArchiveEntry;
struct FieldDescriptor;
struct ListRange;
struct PrintSelection;
struct ReportRequest;

// The range rule over the list; a range that holds no entry (FROM above every SEQ #, or a
// range whose entries were deleted) answers "NO RESULT IS AVAILABLE" and gives false, so that
// nothing is printed, sent or saved for it.
bool EntriesOfRange(const PrintSelection& selection, const ArchiveEntry* list, uint32_t count, ListRange& range);
// Runs the print job of the request, after "PRINTING PAGE" when asked; a PRINT that comes
// while a job's preview is open is ignored.
void PrintArchive(ReportRequest request, bool withProgress);
// Places three date fields at columns x, x + step and x + 2 step in the order of the DATE
// FORMAT setting: 0 day, month, year; 1 month, day, year; 2 year, month, day; 3 year, day, month.
void PlaceDateFields(FieldDescriptor& day, FieldDescriptor& month, FieldDescriptor& year, uint16_t x, uint16_t step);

// The data word of the day list's MSG_REFRESH: day, month, year and source, a byte each from
// the low end.
constexpr intptr_t PackDayRefresh(uint8_t day, uint8_t month, uint8_t year, uint8_t source) {
    return static_cast<intptr_t>(day | (month << 8) | (year << 16) | (static_cast<uint32_t>(source) << 24));
}
constexpr uint8_t RefreshByte(intptr_t word, int index) { return static_cast<uint8_t>((word >> (8 * index)) & 0xFF); }
