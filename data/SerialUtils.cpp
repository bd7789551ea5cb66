/*
 * Checks serial number texts and assembles the printable serial in the shared PrintableSerial
 * buffer from the setup record.
 */
#include "data/SerialUtils.h"

#include "data/Globals.h"

namespace {

constexpr unsigned SERIAL_HALF = 6;
constexpr unsigned BOARD_DIGITS_START = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char LowByte(char16_t c) { return static_cast<char>(c & 0xFF); }

}  // namespace

int IsSixDigits(const char16_t* text) {
    if (text == nullptr) return 0;
    for (unsigned i = 0; i < SERIAL_HALF; ++i) {
        if (text[i] < u'0' || text[i] > u'9') return 0;
    }
    return 1;
}

int IsBoardNumberPattern(const char* text) {
    if (text == nullptr) return 0;
    for (unsigned i = 0; i < 10; ++i) {
        // Stops at the first mismatch, so a short text fails at its terminator and nothing beyond
        // it is read.
        const bool ok = i == 3 ? text[i] == '-' : IsDigit(text[i]);
        if (!ok) return 0;
    }
    return 1;
}

void BuildPrintableSerial() {
    const char16_t* serial = SetupData.InstrumentSerial;
    for (unsigned i = 0; i < SERIAL_HALF; ++i) PrintableSerial[i] = LowByte(serial[i]);
    PrintableSerial[SERIAL_HALF] = '-';
    const bool board = IsBoardNumberPattern(SetupData.BoardNumber) == 1;
    for (unsigned i = 0; i < SERIAL_HALF; ++i) {
        // Both sources skip their separator: serial 000111-222333 with board number 123-456789
        // gives 000111-456789, and without a valid board number the serial's own second half is
        // used.
        PrintableSerial[SERIAL_HALF + 1 + i] =
            board ? SetupData.BoardNumber[BOARD_DIGITS_START + i] : LowByte(serial[SERIAL_HALF + 1 + i]);
    }
    PrintableSerial[2 * SERIAL_HALF + 1] = '\0';
}
