/*
 * Turns single record fields into key lines and back; the stream's mode picks the direction inside
 * a codec, so the writing and reading of a line stand side by side. Writing appends key, value and
 * line end without checking each step, because the stream remembers an overflow and WriteEnd then
 * returns null. Reading finds the value with FindValue and hands numbers to the Scan functions,
 * which accept a null position, so a missing key and a bad number take the same way out.
 */
#include "data/exchange/FieldCodec.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "data/Units.h"
#include "data/exchange/ExchangeText.h"

namespace {

const char* WriteEnd(ExchangeStream& io) { return io.Overflow ? nullptr : io.Buffer + io.Length; }

const char* LineEnd(ExchangeStream& io) {
    AppendLineEnd(io);
    return WriteEnd(io);
}

// The value of the key line, or null.
const char* FindValue(ExchangeStream& io, const char* key) {
    // The key brings its own ';', so none is added. The line-start condition keeps "LOT;" from
    // matching inside "XLOT;5".
    const char* line = FindKey(io.Text, key, 0, 1);
    return line != nullptr ? line + std::strlen(key) : nullptr;
}

const char* SkipBlanks(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// Reads "a<sep>b<sep>c" of small unsigned numbers, each within its bound.
const char* ScanTriple(const char* p, char separator, const long (&max)[3], long (&out)[3]) {
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (*p != separator) return nullptr;
            ++p;
        }
        p = ScanInteger(p, 0, max[i], out[i]);
        if (p == nullptr) return nullptr;
    }
    // What follows the third number is not examined.
    return p;
}

}  // namespace

const char* ScanInteger(const char* p, long min, long max, long& value) {
    if (p == nullptr) return nullptr;
    p = SkipBlanks(p);
    const char* digits = (*p == '-' || *p == '+') ? p + 1 : p;
    // strtol skips line ends as white space and could take a number from the following line.
    // Requiring a digit here refuses an empty value followed by "\r12".
    if (*digits < '0' || *digits > '9') return nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would refuse
    // a good number.
    errno = 0;
    char* end = nullptr;
    // Base 10 is given so that "08" reads as 8 and not as a faulty octal number.
    long v = std::strtol(p, &end, 10);
    if (errno != 0 || v < min || v > max) return nullptr;
    value = v;
    return end;
}

const char* ScanFloat(const char* p, float& value) {
    if (p == nullptr) return nullptr;
    p = SkipBlanks(p);
    // Only plain decimal numbers: no hexadecimal, infinity or nan spellings.
    const char* q = (*p == '-' || *p == '+') ? p + 1 : p;
    if (!((*q >= '0' && *q <= '9') || (*q == '.' && q[1] >= '0' && q[1] <= '9'))) return nullptr;
    if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) return nullptr;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(p, &end);
    // A number too large for a double comes back infinite and is refused here; the limit also
    // keeps the narrowing to float within range.
    if (end == p || !std::isfinite(v) || std::fabs(v) > EXCHANGE_FLOAT_LIMIT) return nullptr;
    value = static_cast<float>(v);
    return end;
}

const char* CodecUnit(ExchangeStream& io, std::int8_t& unit) {
    if (io.Writing()) {
        AppendFormat(io, "UNIT;%d", unit + 1);
        return LineEnd(io);
    }
    // Set before the search, so that a missing or refused line leaves STANDARD and not the
    // previous unit. The other codecs leave their field alone in that case.
    unit = UNIT_STANDARD;
    long value = 0;
    // The bounds are those of the file's number, one above the stored one: "UNIT;1" is stored as
    // 0.
    const char* p = ScanInteger(FindValue(io, "UNIT;"), UNIT_STANDARD + 1, UNIT_OTHERS + 1, value);
    if (p == nullptr) return nullptr;
    unit = static_cast<std::int8_t>(value - 1);
    return p;
}

const char* CodecText(ExchangeStream& io, const char* key, char16_t* field, std::size_t capacity) {
    if (field == nullptr || capacity == 0) return nullptr;
    if (io.Writing()) {
        AppendText(io, key);
        AppendFieldWide(io, field, capacity);
        return LineEnd(io);
    }
    const char* value = FindValue(io, key);
    if (value == nullptr) return nullptr;
    char bytes[EXCHANGE_VALUE_MAX + 1];
    std::size_t n = 0;
    // Stops at the separator as well as at the line end, so only the first field after the key is
    // taken.
    while (n < EXCHANGE_VALUE_MAX && value[n] != '\0' && value[n] != ';' && value[n] != '\r' && value[n] != '\n') {
        bytes[n] = value[n];
        ++n;
    }
    bytes[n] = '\0';
    // A text cut inside a character keeps the characters before it.
    std::memset(field, 0, capacity * sizeof(char16_t));
    // The field was cleared, so the text ends in a zero wherever the conversion stops. A text
    // longer than capacity - 1 characters is cut.
    Utf8ToWide(bytes, field, capacity - 1);
    field[capacity - 1] = 0;
    return value;
}

const char* CodecWord(ExchangeStream& io, const char* key, char* field, std::size_t capacity) {
    if (field == nullptr || capacity == 0) return nullptr;
    if (io.Writing()) {
        AppendText(io, key);
        AppendFieldText(io, field, capacity);
        return LineEnd(io);
    }
    const char* value = FindValue(io, key);
    if (value == nullptr) return nullptr;
    const char* p = SkipBlanks(value);
    // One element is kept for the zero: a capacity of 16 allows 15 characters, and beyond a
    // capacity of 60 the limit stays at 59.
    std::size_t limit = capacity - 1 < EXCHANGE_WORD_MAX ? capacity - 1 : EXCHANGE_WORD_MAX;
    std::size_t n = 0;
    // A word ends at a blank, at the field separator or at a control character, none of which the
    // writer puts inside a field: what is read is what would be written back.
    for (; n < limit; ++n) {
        const auto byte = static_cast<unsigned char>(p[n]);
        if (byte <= ' ' || byte == ';' || byte == 0x7F) break;
        field[n] = p[n];
    }
    // An empty value counts as read: the field becomes empty and the value's position is still
    // returned.
    field[n] = '\0';
    return value;
}

const char* CodecChar(ExchangeStream& io, const char* key, std::uint8_t& field) {
    if (io.Writing()) {
        AppendText(io, key);
        // A control character such as CR would break the line; it is written as a blank and reads
        // back as 0x20.
        char c = field < 0x20 ? ' ' : static_cast<char>(field);
        Append(io, &c, 1);
        return LineEnd(io);
    }
    const char* value = FindValue(io, key);
    if (value == nullptr) return nullptr;
    field = static_cast<std::uint8_t>(*value);
    return value;
}

const char* CodecDate(ExchangeStream& io, const char* key, DateStamp& date) {
    if (io.Writing()) {
        AppendFormat(io, "%s%02d/%02d/%04d", key, date.Day, date.Month, 2000 + date.Year);
        return LineEnd(io);
    }
    const char* value = FindValue(io, key);
    long parts[3] = {};
    // A cleared date is written 00/00/2000 and must read back as cleared.
    if (ScanTriple(value, '/', {31, 12, 2255}, parts) == nullptr) return nullptr;
    // Both 2024 and 24 are stored as 24. Years from 256 to 1999 fail the next test, as they do not
    // fit the one-byte offset from 2000.
    if (parts[2] >= 2000) parts[2] -= 2000;
    if (parts[2] > 255) return nullptr;
    // Assigned only after all three parts have passed, so a refused date never leaves a
    // half-changed stamp.
    date.Day = static_cast<std::uint8_t>(parts[0]);
    date.Month = static_cast<std::uint8_t>(parts[1]);
    date.Year = static_cast<std::uint8_t>(parts[2]);
    return value;
}

// Shares the DateStamp with CodecDate but touches only hour, minute and second, so the two lines
// can be read in either order and a refused one does not disturb the other.
const char* CodecTime(ExchangeStream& io, const char* key, DateStamp& date) {
    if (io.Writing()) {
        AppendFormat(io, "%s%02d:%02d:%02d", key, date.Hour, date.Minute, date.Second);
        return LineEnd(io);
    }
    const char* value = FindValue(io, key);
    long parts[3] = {};
    if (ScanTriple(value, ':', {23, 59, 59}, parts) == nullptr) return nullptr;
    date.Hour = static_cast<std::uint8_t>(parts[0]);
    date.Minute = static_cast<std::uint8_t>(parts[1]);
    date.Second = static_cast<std::uint8_t>(parts[2]);
    return value;
}

namespace {

// Common body of the CodecInteger overloads. The number is scanned as a long and narrowed only
// after it has passed the bounds of the field's type, so 256 for an 8-bit field is refused and not
// stored as 0.
template <class T>
const char* CodecIntegerOf(ExchangeStream& io, const char* key, T& field, long min, long max) {
    if (io.Writing()) {
        AppendFormat(io, "%s%ld", key, static_cast<long>(field));
        return LineEnd(io);
    }
    const char* value = FindValue(io, key);
    long v = 0;
    if (ScanInteger(value, min, max, v) == nullptr) return nullptr;
    field = static_cast<T>(v);
    return value;
}

}  // namespace

const char* CodecInteger(ExchangeStream& io, const char* key, std::uint8_t& field) {
    return CodecIntegerOf(io, key, field, 0, 0xFF);
}

const char* CodecInteger(ExchangeStream& io, const char* key, std::uint16_t& field) {
    return CodecIntegerOf(io, key, field, 0, 0xFFFF);
}

const char* CodecInteger(ExchangeStream& io, const char* key, std::int32_t& field) {
    // Where long has 32 bits these bounds exclude nothing, and the errno test in ScanInteger
    // refuses larger numbers.
    return CodecIntegerOf(io, key, field, INT32_MIN, INT32_MAX);
}

const char* CodecFloat(ExchangeStream& io, const char* key, float& field) {
    if (io.Writing()) {
        // Only three decimals survive a round trip: 1.23456 is written as 1.235 and read back as
        // that.
        AppendFormat(io, "%s%5.3f", key, static_cast<double>(field));
        return LineEnd(io);
    }
    const char* value = FindValue(io, key);
    float v = 0;
    if (ScanFloat(value, v) == nullptr) return nullptr;
    field = v;
    return value;
}
