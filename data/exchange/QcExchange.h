#pragma once

#include <cstddef>
#include <cstdint>

#include "data/QcRecords.h"
#include "data/exchange/ExchangeStream.h"

// The quality-control lot file: header line, "QC", the lot, "ITEM_QC;" with the number of
// included runs, each included run, and the CRC line over everything before it.

// Writes the lot with its included runs; the length, or 0 when the buffer is too small.
std::size_t WriteQcFile(char* buffer, std::size_t capacity, const QcFile& file);

// Reads a lot file into file. Returns 0, NO_MEM without a file, ERR_CRC for a missing or
// wrong CRC line, ERR_BAD_FORMAT for another instrument's file or a damaged one. The file is
// changed only when the whole text was read.
unsigned ReadQcFile(QcFile* file, const char* text);

// The lot block ("TARGET" ...) and one run block ("RESULT" ...). Writing returns the bytes
// the block added; reading (from io.Text on) returns 0. Both return 0 at once for a null
// record or stream.
std::size_t QcTargetBlock(QcTarget* target, ExchangeStream* io, std::int8_t unit, std::uint32_t research);
std::size_t QcItemBlock(QcItem* item, unsigned index, ExchangeStream* io, std::int8_t unit, std::uint32_t research);
