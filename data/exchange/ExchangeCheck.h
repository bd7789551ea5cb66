#pragma once

#include <cstddef>
#include <cstdint>

#include "data/exchange/ExchangeStream.h"

// The product word that opens the header line of every exchange file.
inline constexpr const char* EXCHANGE_PRODUCT_WORD = "KORVEX";
inline constexpr const char* CRC_KEY = "CRC;";

// "KORVEX;<instrument number>;<serial>;<operator>" and CR. Returns the bytes written,
// 0 when the buffer is too small.
std::size_t WriteFileHeader(char* buffer, std::size_t capacity);
bool WriteFileHeader(ExchangeStream& out);

// 1 when the first header line of the text carries this instrument's serial number.
int CheckFileHeader(const char* text);

// CRC-16/MODBUS: initial 0xFFFF, reflected polynomial 0xA001, no final exclusive-or.
std::uint16_t Crc16Modbus(const void* data, std::size_t length);

// Appends "CRC;%d" and CR over every byte written so far.
bool WriteCrcLine(ExchangeStream& out);

// 1 when the last line of the text (line ends after it aside) is the key and a decimal
// number, and nothing else, that equals the CRC of every byte before that line.
int VerifyCrcLine(const char* key, const char* text);
