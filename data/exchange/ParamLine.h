#pragma once

#include <cstddef>
#include <cstdint>

#include "data/ParamValue.h"

// One parameter as one line: name, then, when a value is given, the value, the star field
// and the letter field, then each given limit; values and limits converted from STANDARD to
// the unit system. Writes no CR and returns the length, 0 when nothing is written (PCT and
// PDW without research, a parameter beyond the table, or too small a buffer).
std::size_t WriteParamLine(char* buffer, std::size_t capacity, unsigned parameter, const ParamValue* value,
                           const float* limitA, const float* limitB, const float* limitC, const float* limitD,
                           std::int8_t unit, std::uint32_t research);

// Reads the parameter's line back, converting to STANDARD. A missing line, or a value that
// cannot be read, marks the value as no value; status bits are only added. A limit that
// cannot be read, or whose line ends before it, is left as it was.
void ReadParamLine(const char* text, unsigned parameter, ParamValue* value, float* limitA, float* limitB, float* limitC,
                   float* limitD, std::int8_t unit);

// Appends the parameter line and its CR to a stream; nothing when the line is not written.
void AppendParamLine(struct ExchangeStream& out, unsigned parameter, const ParamValue* value, const float* limitA,
                     const float* limitB, const float* limitC, const float* limitD, std::int8_t unit,
                     std::uint32_t research);
