/*
 * Describes the host link's settings as four combo boxes, each bound to one byte of the serial
 * part of SetupData and fed by a list of message numbers. The constructor gives the table and the
 * live record to the form builder, so no copy is made or written back here.
 */
#include "setup/WinEditSerial.h"

#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "forms/FieldRows.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace setup_rows;

namespace {

// In the order of the record's indices.
const int16_t BaudTexts[] = {714, 721, 715, 718, 713, LIST_END};  // 1200 ... 115200
// The record keeps a place in the list, not a message number, so reordering entries would change
// the meaning of stored setups.
const int16_t ParityTexts[] = {675, 676, 674, LIST_END};          // NONE, ODD, EVEN
const int16_t StopBitTexts[] = {716, 717, LIST_END};              // 1 BIT, 2 BITS
const int16_t FlowTexts[] = {658, 826, LIST_END};                 // NO FLOW, XON/XOFF

// Shared by the combos and the fixed length row: 4 + 11 + 1 puts the 8 BITS text at column 16.
constexpr uint16_t LABEL_WIDTH = 11;

}  // namespace

// The row keeps only a pointer to its entries, so the list must outlive the table, as the constant
// arrays above do.
#define SERIAL_COMBO(member, text, row, entries)                                                                       \
    FieldDescriptor {                                                                                                  \
        FIELD_BIND(FIELD_COMBO, VALUE_UINT8, SetupRecord, member), .x = 4, .y = (row), .labelWidth = LABEL_WIDTH,      \
                                                                   .labelText = (text), .min = 14, .max = 8, .list = { \
                                                                       .messageIds = (entries)                         \
                                                                   }                                                   \
    }

FieldDescriptor SerialLinkTable[] = {
    SERIAL_COMBO(Serial.Bauds, TEXT_BAUDS, 8, BaudTexts),
    SERIAL_COMBO(Serial.Parity, TEXT_PARITY, 12, ParityTexts),
    SERIAL_COMBO(Serial.StopBits, TEXT_STOP_BITS, 16, StopBitTexts),
    SERIAL_COMBO(Serial.Flow, TEXT_FLOW, 20, FlowTexts),
    Label(Cell(4, 24), TEXT_LENGTH, LABEL_WIDTH),
    Label(Cell(4 + LABEL_WIDTH + 1, 24), TEXT_8_BITS, 8),
    SetupValid(4, 36),
    SetupEsc(26, 36),
    SetupTableEnd(),
};

#undef SERIAL_COMBO

namespace {
const FieldTableRegistration SerialLinkRegistration("SerialLinkTable", SerialLinkTable, sizeof(SetupRecord));
}  // namespace

WinEditSerial::WinEditSerial() : SetupScreen(WID_SERIAL_PARAM) { BuildForm(SerialLinkTable, &SetupData); }
