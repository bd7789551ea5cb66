#pragma once

#include <cstddef>
#include <cstdint>

#include "data/ArchiveEntry.h"
#include "data/SampleResult.h"

// The raw tag that the counting electronics put in the raw files of this model.
inline constexpr const char* RAW_RESULT_TAG = "RAW_K18";

// Writes the analysis result export (without header line) converted to the unit system;
// PCT and PDW only with research on, and no COMMENT line for format 2 or the ZKT serial link.
// Returns the length, or 0 when the buffer is too small.
std::size_t ExportResult(const SampleResult& result, char* buffer, std::size_t capacity, std::uint8_t format,
                         std::int8_t unit, std::uint32_t research);

// Reads the head and the values of a result export into an archive entry; missing values
// read as no value.
void ReadResultTextEntry(ArchiveEntry& entry, const char* text);

// Reads a raw result file of this model and this instrument: 1, or 0 when refused.
int ReadRawResultFile(SampleResult& result, const char* text);
