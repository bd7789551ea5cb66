/*
 * Converts one parameter with its value and up to four limits into a line of name, value, doubt
 * mark, status letter and limits, and back. Numbers are held in STANDARD units in memory and in
 * the given unit in the file, so both directions pass through ConvertUnit. Null pointers leave out
 * columns; the reader therefore needs the same set of non-null pointers as the writer, because
 * fields are known only by their position. AppendParamLine puts such a line into a stream and adds
 * the line end, which WriteParamLine leaves to its caller.
 */
#include "data/exchange/ParamLine.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "data/ParameterTables.h"
#include "data/Units.h"
#include "data/exchange/ExchangeStream.h"
#include "data/exchange/ExchangeText.h"
#include "data/exchange/FieldCodec.h"

namespace {

// The line has room for one letter, so the first match wins: a status with both PARAM_HIGH and
// PARAM_PANIC_HIGH gives 'H'. Zero means that no letter is written.
char StatusLetter(std::uint16_t status) {
    if (status & PARAM_FLAG_D) return 'D';
    if (status & PARAM_PANIC_HIGH) return 'H';
    if (status & PARAM_HIGH) return 'h';
    if (status & PARAM_PANIC_LOW) return 'L';
    if (status & PARAM_LOW) return 'l';
    return 0;
}

// Reverses StatusLetter for the one letter written; further flags of the original status do not
// come back. Other characters, such as the ';' or line end after an empty field, add no flag.
std::uint16_t LetterStatus(char letter) {
    switch (letter) {
    case 'D':
        return PARAM_FLAG_D;
    case 'H':
        return PARAM_PANIC_HIGH;
    case 'h':
        return PARAM_HIGH;
    case 'L':
        return PARAM_PANIC_LOW;
    case 'l':
        return PARAM_LOW;
    default:
        return 0;
    }
}

// Converts a value read in the file's units to STANDARD; false when the converted value is
// beyond what a number of the files may hold, which the export could not write back.
bool ToStandard(unsigned parameter, std::int8_t unit, float& value) {
    // ScanFloat has checked the number in the file's unit, but the conversion may enlarge it, so
    // the limit is tested again.
    const float converted = unit != UNIT_STANDARD ? ConvertUnit(parameter, value, unit, UNIT_STANDARD) : value;
    if (!std::isfinite(converted) || std::fabs(converted) > EXCHANGE_FLOAT_LIMIT) return false;
    value = converted;
    return true;
}

}  // namespace

std::size_t WriteParamLine(char* buffer, std::size_t capacity, unsigned parameter, const ParamValue* value,
                           const float* limitA, const float* limitB, const float* limitC, const float* limitD,
                           std::int8_t unit, std::uint32_t research) {
    // A line left out on purpose gives 0, the same result as a buffer that is too small;
    // AppendParamLine has to tell the two apart.
    if (research == 0 && (parameter == PARAM_PCT || parameter == PARAM_PDW)) return 0;
    const char* name = ParameterName(parameter);
    if (name == nullptr) return 0;
    int width = ParamWidth(parameter, unit);
    int decimals = ParamDecimals(parameter, unit);
    ExchangeStream out = ExchangeStream::ForWriting(buffer, capacity);
    AppendText(out, name);
    if (value != nullptr) {
        if (value->Status & PARAM_NO_VALUE) {
            // The placeholder fills the same three fields as a number, mark and letter would, so
            // the limits keep their positions.
            AppendText(out, ";.....;;");
        } else if (value->Status & PARAM_OVER_RANGE) {
            // The 'D' is fixed here, so reading the line back sets PARAM_FLAG_D as well as
            // PARAM_OVER_RANGE.
            AppendText(out, ";+++++;;D");
        } else {
            double v = std::fabs(ConvertUnit(parameter, value->Value, UNIT_STANDARD, unit));
            // Numbers are padded on the right: with width 5 and one decimal, 4.26 gives ";4.3  ;".
            AppendFormat(out, ";%-*.*f;", width, decimals, v);
            if (value->Status & PARAM_DOUBTFUL) AppendText(out, "*");
            AppendText(out, ";");
            char letter = StatusLetter(value->Status);
            if (letter != 0) Append(out, &letter, 1);
        }
    }
    for (const float* limit : {limitA, limitB, limitC, limitD}) {
        if (limit == nullptr) continue;
        double v = ConvertUnit(parameter, *limit, UNIT_STANDARD, unit);
        AppendFormat(out, ";%-*.*f", width, decimals, v);
    }
    return out.Result();
}

void ReadParamLine(const char* text, unsigned parameter, ParamValue* value, float* limitA, float* limitB, float* limitC,
                   float* limitD, std::int8_t unit) {
    const char* name = ParameterName(parameter);
    // The added ';' keeps a name from matching the line of a longer name that begins with it.
    const char* line = name != nullptr ? FindKey(text, name, 1, 1) : nullptr;
    if (line == nullptr) {
        // Flags are only ever added in this function, so the caller should pass a Status already
        // cleared. Value and the limits keep what they held.
        if (value != nullptr) value->Status |= PARAM_NO_VALUE;
        return;
    }
    const char* p = line + std::strlen(name) + 1;
    // Moves past the next separator; false once the line has no more fields.
    auto nextField = [&p]() {
        // SkipSeparators returns its argument when the line has no further separator and a later
        // position otherwise, so equality means the end.
        const char* next = SkipSeparators(p, ';', 1);
        if (next == p) return false;
        p = next;
        return true;
    };
    bool more = true;
    if (value != nullptr) {
        float read = 0;
        if (std::strncmp(p, ".....", 5) == 0) {
            value->Status |= PARAM_NO_VALUE;
        } else if (std::strncmp(p, "+++++", 5) == 0) {
            value->Status |= PARAM_OVER_RANGE;
        } else if (ScanFloat(p, read) != nullptr && ToStandard(parameter, unit, read)) {
            value->Value = read;
        } else {
            // A damaged number must not pass for a measured value.
            value->Status |= PARAM_NO_VALUE;
        }
        // ScanFloat's end position was not kept, so p still stands at the start of the value; this
        // step passes the number and its padding together.
        more = nextField();
        if (more && *p == '*') value->Status |= PARAM_DOUBTFUL;
        more = more && nextField();
        if (more) value->Status |= LetterStatus(*p);
        more = more && nextField();
    }
    for (float* limit : {limitA, limitB, limitC, limitD}) {
        if (limit == nullptr) continue;
        if (!more) return;
        float v = 0;
        // A damaged limit leaves the caller's number in place and reading goes on with the next
        // field.
        if (ScanFloat(p, v) != nullptr && ToStandard(parameter, unit, v)) *limit = v;
        more = nextField();
    }
}

void AppendParamLine(ExchangeStream& out, unsigned parameter, const ParamValue* value, const float* limitA,
                     const float* limitB, const float* limitC, const float* limitD, std::int8_t unit,
                     std::uint32_t research) {
    // ForWriting marks a null buffer as overflowed, so this return also keeps the pointer
    // arithmetic below away from null.
    if (out.Overflow) return;
    std::size_t room = out.Capacity - out.Length;
    // The line is built in a stream of its own over the remaining room. If it does not fit, bytes
    // may lie beyond out.Length, but Length does not move and they are not part of the text.
    std::size_t length =
        WriteParamLine(out.Buffer + out.Length, room, parameter, value, limitA, limitB, limitC, limitD, unit, research);
    if (length == 0) {
        // Only a line that did not fit leaves no trace; a line skipped on purpose is not a fault.
        char probe[128];
        // The trial in a separate buffer tells the cases apart: a positive length means that there
        // is a line to write and only the room was lacking.
        if (WriteParamLine(probe, sizeof probe, parameter, value, limitA, limitB, limitC, limitD, unit, research) > 0) {
            out.Overflow = true;
        }
        return;
    }
    out.Length += length;
    // A line that fills the buffer exactly leaves no room for the CR; the stream is then marked as
    // overflowed and its Result is 0.
    AppendLineEnd(out);
}
