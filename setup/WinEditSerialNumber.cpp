/*
 * Splits the stored serial number into two editable halves and joins them again at close. The
 * constructor fills SerialWorkingEntry from SetupData, the form checks its own copy of that entry,
 * and CommitAtClose writes the halves back around the dash. The board number is bound directly to
 * SetupData as a text row and takes no part in this.
 */
#include "setup/WinEditSerialNumber.h"

#include "data/Globals.h"
#include "data/RunReset.h"
#include "data/SerialUtils.h"
#include "forms/FieldTableCheck.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace setup_rows;

SerialEntry SerialWorkingEntry{};

namespace {
void ResetSerialWorkingEntry() { SerialWorkingEntry = SerialEntry{}; }
// Registers the reset with the run-reset list, which can then put the entry back to two empty
// halves.
const RunResetRegistration SerialEntryReset(&ResetSerialWorkingEntry);

// Characters 8 to 13 of the serial number follow the '-'.
constexpr int SECOND_HALF_START = SERIAL_HALF_LENGTH + 1;
}  // namespace

// The halves show no label but are named "SERIAL NUMBER:" in messages.
FieldDescriptor SerialNumberTable[] = {
    Label(Cell(4, 10), TEXT_SERIAL_NUMBER, 15),
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SerialEntry, First), .x = 4, .y = 13, .labelText = TEXT_SERIAL_NUMBER,
     .format = "6s", .valueStyle = STYLE_FOCUSABLE, .flags = FLAG_NO_LABEL},
    Label(Cell(13, 13), TEXT_SERIAL_DASH, 1),
    {FIELD_BIND(FIELD_EDIT, VALUE_TEXT, SerialEntry, Second), .x = 15, .y = 13, .labelText = TEXT_SERIAL_NUMBER,
     .format = "6s", .valueStyle = STYLE_FOCUSABLE, .flags = FLAG_NO_LABEL},
    Label(Cell(4, 18), TEXT_BOARD, 10),
    {FIELD_AT(FIELD_TEXT, VALUE_STRING, SetupData.BoardNumber), .x = 15, .y = 18, .labelText = TEXT_BOARD,
     .format = "-11s", .flags = FLAG_NO_LABEL},
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

namespace {
const FieldTableRegistration SerialNumberRegistration("SerialNumberTable", SerialNumberTable, sizeof(SerialEntry));
}  // namespace

// The result points into entry itself, so it is valid only as long as entry is, and the caller can
// use it to name the field.
const char16_t* CheckSerialParts(const SerialEntry& entry) {
    if (IsSixDigits(entry.Second) == 0) return entry.Second;
    if (IsSixDigits(entry.First) == 0) return entry.First;
    return nullptr;
}

EditSerial::EditSerial(const PegRectangle* rect, FieldDescriptor* table, SerialEntry* record, int32_t notify)
    : CheckedForm<SerialEntry>(rect, table, record, notify) {}

FieldFault EditSerial::CheckOwnCopy() {
    // The check must run on the form's own copy: the address returned has to be that of a variable
    // the form edits.
    const char16_t* half = CheckSerialParts(Own());
    return half ? FieldFault::At(half) : FieldFault::None();
}

WinEditSerialNumber::WinEditSerialNumber() : SetupScreen(WID_SERIAL_NUMBER) {
    // Clearing first leaves a terminator in the seventh cell of each half, since the loop fills
    // only six. From "123456-654321" it takes "123456" and, starting at index 7, "654321".
    SerialWorkingEntry = SerialEntry{};
    for (int i = 0; i < SERIAL_HALF_LENGTH; ++i) {
        SerialWorkingEntry.First[i] = SetupData.InstrumentSerial[i];
        SerialWorkingEntry.Second[i] = SetupData.InstrumentSerial[SECOND_HALF_START + i];
    }
    AttachForm(new EditSerial(&WorkArea(), SerialNumberTable, &SerialWorkingEntry, 1), false);
}

bool WinEditSerialNumber::CommitAtClose(CommitMoment) {
    char16_t* serial = SetupData.InstrumentSerial;
    for (int i = 0; i < SERIAL_HALF_LENGTH; ++i) {
        serial[i] = SerialWorkingEntry.First[i];
        serial[SECOND_HALF_START + i] = SerialWorkingEntry.Second[i];
    }
    // The loop skips index 6, so the dash is written here, whatever the cell held before.
    serial[SERIAL_HALF_LENGTH] = u'-';
    // Must come after the halves and the dash are in place, because the printable form follows the
    // stored number.
    BuildPrintableSerial();
    return true;
}
