/*
 * Maps level and task numbers to names by array position, so reordering a table changes what
 * stored numbers mean.
 */
#include "data/NameTables.h"

const char* const UserLevelNames[USER_LEVEL_NAME_COUNT] = {"USR", "BIO", "TEC", "NUL"};

const char* const TaskNameTable[TASK_NAME_COUNT] = {"SEQ",     "COM_DIAG",    "COM_HOST", "MOTOR",   "RS_MANAGER",
                                                    "IHM",     "SPI_MANAGER", "COUNT",    "COMPUTE", "BACKUP",
                                                    "PRINTER", "MONITOR",     "TOMANAGE"};

const char* UserLevelName(unsigned level) { return level < USER_LEVEL_NAME_COUNT ? UserLevelNames[level] : nullptr; }

// Task 12 gives TOMANAGE and 13 gives null; a negative argument wraps to a large unsigned number.
const char* TaskName(unsigned task) { return task < TASK_NAME_COUNT ? TaskNameTable[task] : nullptr; }
