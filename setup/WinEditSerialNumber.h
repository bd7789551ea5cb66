#pragma once
// The serial number (window id 1, which names no window: a capture of it says "Windows with no
// ID"): a technician sets the instrument's serial number in two six-digit halves; the board
// number is shown only. A saved, coherent entry is written at close and the printable serial
// follows at once. The form has no keyboard button: the halves are typed with keys.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/CheckedEditor.h"
#include "setup/SetupScreen.h"

inline constexpr uint16_t WID_SERIAL_NUMBER = 1;
inline constexpr int SERIAL_HALF_LENGTH = 6;

// The working copy: the two halves of the serial number.
struct SerialEntry {
    char16_t First[SERIAL_HALF_LENGTH + 1];
    char16_t Second[SERIAL_HALF_LENGTH + 1];
};
extern SerialEntry SerialWorkingEntry;

extern FieldDescriptor SerialNumberTable[];

class EditSerial : public CheckedForm<SerialEntry> {
public:
    EditSerial(const PegRectangle* rect, FieldDescriptor* table, SerialEntry* record, int32_t notify);

protected:
    // The half that is not six decimal digits, the second when both fail.
    FieldFault CheckOwnCopy() override;
};

// The variable of the half of entry that is not six digits (the second when both fail), or null.
const char16_t* CheckSerialParts(const SerialEntry& entry);

class WinEditSerialNumber : public SetupScreen {
public:
    WinEditSerialNumber();

protected:
    bool CommitAtClose(CommitMoment moment) override;
};
