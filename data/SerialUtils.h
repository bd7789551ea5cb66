#pragma once

// 1 when each of the first six characters is a decimal digit '0' to '9' (the whole UTF-16
// unit is tested), else 0; a shorter text fails at its terminator.
int IsSixDigits(const char16_t* text);

// 1 when the text starts with three digits, '-', then six digits, else 0.
int IsBoardNumberPattern(const char* text);

// Rebuilds PrintableSerial from InstrumentSerial and, when it has its pattern, BoardNumber.
void BuildPrintableSerial();
