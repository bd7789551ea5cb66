#pragma once

#include <cstddef>

#include "data/LogRecords.h"

// The error-log and daily-log exports: header line, column titles, one line per record.
// Each returns the length, or 0 when the buffer is too small.
std::size_t ExportErrorLog(char* buffer, std::size_t capacity, const ErrorLogRecord* records, std::size_t count);
std::size_t ExportDailyLog(char* buffer, std::size_t capacity, const DailyLogRecord* records, std::size_t count);
