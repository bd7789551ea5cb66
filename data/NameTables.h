#pragma once

#include <cstddef>

inline constexpr std::size_t USER_LEVEL_NAME_COUNT = 4;
inline constexpr std::size_t TASK_NAME_COUNT = 13;

extern const char* const UserLevelNames[USER_LEVEL_NAME_COUNT];
extern const char* const TaskNameTable[TASK_NAME_COUNT];

// The name of an access level or firmware task, or null for a number beyond its table.
const char* UserLevelName(unsigned level);
const char* TaskName(unsigned task);
