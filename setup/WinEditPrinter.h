#pragma once
// The printer options (window id 240): what a printout holds, which results print by
// themselves, and the two header lines. Edited in place in SetupData; the printer type and the
// paper size belong to the main setup.

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

// A header line takes at most this many characters on the screen; the record keeps 81 cells.
inline constexpr uint8_t HEADER_LINE_LENGTH = 35;

extern FieldDescriptor PrinterOptionsTable[];

class WinEditPrinter : public SetupScreen {
public:
    WinEditPrinter();
};
