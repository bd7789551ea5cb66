#pragma once
// The boxes and waits that the archive screens share: the warnings, the save and delete
// questions, and the pause that stands in for deleting from the internal memory.

#include <cstdint>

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
