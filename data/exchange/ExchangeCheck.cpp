/*
 * Writes and checks the two lines that frame an exchange file: a header naming the instrument and
 * a closing CRC line. The CRC covers the stream's whole content so far, so WriteCrcLine has to
 * come after everything else, and VerifyCrcLine recomputes it over the text before the last line.
 */
#include "data/exchange/ExchangeCheck.h"

#include <cstring>

#include "data/Globals.h"
#include "data/exchange/ExchangeText.h"

namespace {

constexpr std::size_t SERIAL_CHARACTERS = 13;
constexpr std::size_t HEADER_SERIAL_MAX = 14;
constexpr std::size_t HEADER_OPERATOR_MAX = 11;

// Indexed by the low four bits of the running CRC, so Crc16Modbus takes two lookups for each byte.
constexpr std::uint16_t ModbusNibbleTable[16] = {
    0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00, 0x2800, 0xE401,
    0xA001, 0x6C00, 0x7800, 0xB401, 0x5000, 0x9C01, 0x8801, 0x4400,
};

}  // namespace

bool WriteFileHeader(ExchangeStream& out) {
    AppendFormat(out, "%s;%d", EXCHANGE_PRODUCT_WORD, SetupData.Connex.InstrumentNumber);
    AppendText(out, ";");
    AppendFieldWide(out, SetupData.InstrumentSerial, HEADER_SERIAL_MAX);
    AppendText(out, ";");
    AppendFieldWide(out, Instrument.Operator, HEADER_OPERATOR_MAX);
    return AppendLineEnd(out);
}

std::size_t WriteFileHeader(char* buffer, std::size_t capacity) {
    ExchangeStream out = ExchangeStream::ForWriting(buffer, capacity);
    WriteFileHeader(out);
    return out.Result();
}

// Returns 1 only when the serial matches; the instrument number and operator are not compared.
int CheckFileHeader(const char* text) {
    const char* line = FindKey(text, EXCHANGE_PRODUCT_WORD, 1, 1);
    if (line == nullptr) return 0;
    const char* field = SkipSeparators(line, ';', 2);
    if (field == line) return 0;
    char16_t serial[SERIAL_CHARACTERS + 1] = {};
    const char* p = field;
    for (std::size_t i = 0; i < SERIAL_CHARACTERS; ++i) {
        if (*p == ';' || *p == '\r' || *p == '\n' || *p == '\0') break;
        int used = DecodeUtf8Char(&serial[i], p, 3);
        if (used <= 0) return 0;
        p += used;
    }
    // A shorter serial leaves zeros in the rest, so it matches only a stored serial that is zero
    // there too.
    for (std::size_t i = 0; i < SERIAL_CHARACTERS; ++i) {
        if (serial[i] != SetupData.InstrumentSerial[i]) return 0;
    }
    return 1;
}

std::uint16_t Crc16Modbus(const void* data, std::size_t length) {
    std::uint16_t crc = 0xFFFF;
    if (data == nullptr) return crc;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < length; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ bytes[i]);
        crc = static_cast<std::uint16_t>((crc >> 4) ^ ModbusNibbleTable[crc & 0x0F]);
        crc = static_cast<std::uint16_t>((crc >> 4) ^ ModbusNibbleTable[crc & 0x0F]);
    }
    return crc;
}

bool WriteCrcLine(ExchangeStream& out) {
    // A text that overflowed is incomplete, so it gets no CRC to vouch for it.
    if (out.Overflow) return false;
    unsigned crc = Crc16Modbus(out.Buffer, out.Length);
    AppendFormat(out, "%s%u", CRC_KEY, crc);
    return AppendLineEnd(out);
}

int VerifyCrcLine(const char* key, const char* text) {
    if (text == nullptr || key == nullptr || key[0] == '\0') return 0;
    // The check line is the file's last line: anything after it would be read unchecked, and a
    // check line planted earlier would vouch only for the bytes before it.
    std::size_t end = std::strlen(text);
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n')) --end;
    std::size_t start = end;
    while (start > 0 && text[start - 1] != '\r' && text[start - 1] != '\n') --start;
    const std::size_t keyLength = std::strlen(key);
    // The key alone is not enough: at least one digit has to follow.
    if (end - start <= keyLength || std::strncmp(text + start, key, keyLength) != 0) return 0;
    unsigned long value = 0;
    for (std::size_t i = start + keyLength; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        value = value * 10 + static_cast<unsigned long>(text[i] - '0');
        // Tested at each digit, so a long run of digits cannot overflow value; 65536 is rejected
        // at its last digit.
        if (value > 0xFFFF) return 0;
    }
    // Hashes up to the start of the check line, the same bytes WriteCrcLine had in its buffer.
    return value == Crc16Modbus(text, start) ? 1 : 0;
}
