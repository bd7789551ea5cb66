/*
 * Turns a printf-style pattern and typed arguments into UTF-16 text. FormatPattern copies plain
 * characters, has ParseFormatSpec read each conversion, and passes it with the next argument to
 * FormatOne, which picks the integer, real or text writer; each of these ends in Pad for the
 * width. Reals go through FixedText, which uses exact integer arithmetic for up to three decimals
 * and std::to_chars otherwise. ScaledText shares the digit writer WriteScaled but bypasses
 * patterns altogether. No state is kept between calls.
 */
#include "forms/WideFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Widths and precisions beyond this come only from a faulty table; clamping keeps the output
// bounded.
constexpr int MAX_FIELD = 200;

// Each byte becomes the code unit of the same value; the unsigned cast keeps bytes from 0x80 up
// from being sign-extended to 0xFFxx.
std::u16string Widen(const char* text, std::size_t count) {
    std::u16string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<unsigned char>(text[i]));
    return out;
}

std::u16string Pad(const FormatSpec& conv, std::u16string body, bool numeric) {
    // A body that already fills the width is returned whole; width never cuts a text.
    if (static_cast<int>(body.size()) >= conv.width) return body;
    std::size_t fill = static_cast<std::size_t>(conv.width) - body.size();
    // Tested before zero padding, so '-' wins over '0' when both are given.
    if (conv.leftAlign) return body.append(fill, u' ');
    if (conv.zeroPad && numeric) {
        // Zeros go after the sign, as printf puts them.
        std::size_t at = (!body.empty() && (body[0] == u'-' || body[0] == u'+' || body[0] == u' ')) ? 1 : 0;
        // For example, "-5" in width 5 has fill 3 and at 1, giving "-0005".
        body.insert(at, fill, u'0');
        return body;
    }
    return body.insert(0, fill, u' ');
}

std::u16string SignPrefix(const FormatSpec& conv, bool negative) {
    if (negative) return u"-";
    if (conv.plusSign) return u"+";
    if (conv.spaceSign) return u" ";
    return u"";
}

// Writes the digits without a sign, applies the precision as a minimum digit count, then adds the
// sign and the width. Value -5 under "%6.3d" goes from "5" to "005" to "-005" and ends as two
// blanks and "-005".
std::u16string FormatInteger(const FormatSpec& conv, long long value, bool asUnsigned) {
    char digits[32];
    bool negative = false;
    std::to_chars_result r;
    if (asUnsigned) {
        // Only the low 32 bits are shown, so -1 prints as 4294967295.
        r = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(value) & 0xFFFFFFFFull);
    } else {
        negative = value < 0;
        // Negating in unsigned arithmetic also works for the smallest long long, whose positive
        // counterpart does not fit the signed type.
        unsigned long long magnitude =
            negative ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
        r = std::to_chars(digits, digits + sizeof digits, magnitude);
    }
    std::u16string body = Widen(digits, static_cast<std::size_t>(r.ptr - digits));
    if (conv.precision >= 0) {
        // As in C, zero with an explicit precision of 0 has no digits; a sign or padding may still
        // appear.
        if (conv.precision == 0 && value == 0) body.clear();
        if (static_cast<int>(body.size()) < conv.precision)
            body.insert(0, static_cast<std::size_t>(conv.precision) - body.size(), u'0');
    }
    FormatSpec padding = conv;
    // A precision turns off the '0' flag, so the rest of the width is filled with blanks.
    if (conv.precision >= 0) padding.zeroPad = false;
    return Pad(padding, (asUnsigned ? std::u16string() : SignPrefix(conv, negative)) + body, true);
}

// The digits of scaled / 10^decimals, decimals 0 to 3: the whole part, then the decimals after
// a point. Their count is found first, then they are written in place from the last one back, so
// the number is divided by 10 only.
template <class Char>
std::size_t WriteScaled(Char* out, uint64_t scaled, int decimals) {
    uint64_t whole = scaled;
    for (int i = 0; i < decimals; ++i) whole /= 10;
    // Starts from the shortest form, one whole digit plus the point and decimals if there are any.
    // For scaled 12345 with 2 decimals, whole is 123, n grows from 4 to 6, and the text is
    // "123.45".
    std::size_t n = decimals > 0 ? static_cast<std::size_t>(decimals) + 2 : 1;
    for (; whole >= 10; whole /= 10) ++n;
    Char* last = out + n;
    for (int i = 0; i < decimals; ++i) {
        *--last = static_cast<Char>('0' + scaled % 10);
        scaled /= 10;
    }
    if (decimals > 0) *--last = '.';
    // Runs at least once, so a value below one keeps its leading zero: 5 with 2 decimals gives
    // "0.05".
    do {
        *--last = static_cast<Char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    return n;
}

// The digits of a finite magnitude with up to three decimals, worked out exactly in integers:
// the value is m x 2^e, so m x 10^decimals shifted right by -e is the scaled value, rounded half
// to even on an exact tie as printf rounds. Returns 0 where the scaled value would not fit.
std::size_t SmallFixed(char* out, double magnitude, int decimals) {
    // Indexed by decimals without a check; the caller must pass 0 to 3.
    static constexpr uint64_t Powers[] = {1, 10, 100, 1000};
    uint64_t bits = 0;
    static_assert(sizeof bits == sizeof magnitude);
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    // Zero and subnormal values have no implicit leading bit and share this fixed exponent; normal
    // values get both set below.
    int e = -1074;
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        e = biased - 1075;
    }
    const uint64_t power = Powers[decimals];
    uint64_t scaled = 0;
    if (e >= 0) {
        // From 2^52 on the scaled value no longer fits; such values are left to the library.
        return 0;
    } else {
        const uint64_t n = m * power;  // Below 2^63: m < 2^53, power <= 1000.
        const int shift = -e;
        // With a shift of 64 or more, n is below 2^63 and so under half a unit: the result rounds
        // to 0, and a shift that wide would be undefined in C++.
        if (shift < 64) {
            scaled = n >> shift;
            const uint64_t rest = n & ((uint64_t{1} << shift) - 1);
            const uint64_t half = uint64_t{1} << (shift - 1);
            // Value 0.125 with 2 decimals is exactly 12.5 scaled; the tie stays at the even 12 and
            // gives "0.12", while 0.375 goes from 37.5 to 38 and gives "0.38".
            if (rest > half || (rest == half && (scaled & 1) != 0)) ++scaled;
        }
    }
    return WriteScaled(out, scaled, decimals);
}

std::u16string FormatReal(const FormatSpec& conv, double value) {
    int precision = conv.precision < 0 ? 6 : conv.precision;
    if (!std::isfinite(value)) {
        FormatSpec padding = conv;
        // Zeros in front of "inf" or "nan" would make no number, so these are padded with blanks.
        padding.zeroPad = false;
        std::u16string body = std::isnan(value) ? u"nan" : u"inf";
        return Pad(padding, SignPrefix(conv, std::signbit(value) && !std::isnan(value)) + body, true);
    }
    char digits[400];
    // The sign is read before rounding, so -0.0 and -0.04 at one decimal both print "-0.0".
    // FixedText gets the magnitude, leaving the sign to SignPrefix, which also knows the '+' and
    // blank flags.
    bool negative = std::signbit(value);
    std::size_t n = FixedText(digits, sizeof digits, std::fabs(value), precision);
    if (n == 0) return u"";
    return Pad(conv, SignPrefix(conv, negative) + Widen(digits, n), true);
}

std::u16string FormatText(const FormatSpec& conv, const FormatArg& arg) {
    std::u16string body;
    // For text the precision is the largest number of characters taken. A null text or a non-text
    // argument leaves the body empty, so only the padding appears.
    std::size_t limit =
        conv.precision < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(conv.precision);
    if (arg.kind == FormatArg::WIDE_TEXT && arg.wide != nullptr) {
        for (const char16_t* p = arg.wide; *p != 0 && body.size() < limit; ++p) body.push_back(*p);
    } else if (arg.kind == FormatArg::NARROW_TEXT && arg.narrow != nullptr) {
        for (const char* p = arg.narrow; *p != 0 && body.size() < limit; ++p)
            body.push_back(static_cast<unsigned char>(*p));
    }
    return Pad(conv, body, false);
}

template <class Char>
std::u16string FormatPattern(const Char* pattern, std::initializer_list<FormatArg> args) {
    std::u16string out;
    if (pattern == nullptr) return out;
    const FormatArg* next = args.begin();
    for (const Char* p = pattern; *p != 0;) {
        if (*p != '%') {
            out.push_back(static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(*p)));
            ++p;
            continue;
        }
        if (p[1] == '%') {
            out.push_back(u'%');
            p += 2;
            continue;
        }
        // The conversion is plain ASCII; copy it out to parse it.
        char conversion[16] = {};
        int n = 0;
        // Stops before the fifteenth character is exceeded, the end of the pattern or a non-ASCII
        // character; the zeroed array keeps the copy terminated.
        while (n < 15 && p[1 + n] != 0 && static_cast<unsigned>(p[1 + n]) < 0x80) {
            conversion[n] = static_cast<char>(p[1 + n]);
            ++n;
        }
        int used = 0;
        FormatSpec conv = ParseFormatSpec(conversion, &used);
        if (conv.conversion == 0) {
            // Only the '%' is copied here and no argument is used up; the loop then copies the
            // following characters as plain text. A lone '%' at the end of the pattern takes this
            // path too.
            out.push_back(u'%');
            ++p;
            continue;
        }
        // Extra conversions are skipped once the arguments run out, and surplus arguments are
        // ignored.
        if (next != args.end()) out += FormatOne(conv, *next++);
        // used does not count the '%': "%5.1f" has used 4 and moves p by 5.
        p += 1 + used;
    }
    return out;
}

}  // namespace

std::size_t FixedText(char* out, std::size_t capacity, double value, int precision) {
    if (out == nullptr || capacity == 0 || !std::isfinite(value)) return 0;
    // A negative precision means 0 here; the default of 6 is applied by FormatReal before the
    // call.
    precision = std::clamp(precision, 0, MAX_FIELD);
    std::size_t n = 0;
    if (std::signbit(value)) {
        out[n++] = '-';
        value = -value;
    }
    // SmallFixed does not check its room. It handles values below 2^52, at most 16 whole digits, a
    // point and 3 decimals, so 32 cells are ample; smaller buffers go to the bounded
    // std::to_chars.
    if (precision <= 3 && capacity - n >= 32) {
        // Zero means the value was declined, as a written number has at least one digit.
        if (std::size_t digits = SmallFixed(out + n, value, precision)) return n + digits;
    }
    std::to_chars_result r = std::to_chars(out + n, out + capacity, value, std::chars_format::fixed, precision);
    if (r.ec != std::errc()) return 0;
    return static_cast<std::size_t>(r.ptr - out);
}

// Writes no terminator; the caller uses the returned count. Scaled -5 with 1 decimal gives "-0.5",
// and the longest result, 19 digits with sign and point, takes 21 cells.
std::size_t ScaledText(char16_t* out, int64_t scaled, int decimals) {
    if (out == nullptr || decimals < 0 || decimals > 3) return 0;
    std::size_t n = 0;
    if (scaled < 0) out[n++] = u'-';
    const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    return n + WriteScaled(out + n, magnitude, decimals);
}

FormatSpec ParseFormatSpec(const char* conversion, int* used) {
    FormatSpec conv;
    if (used != nullptr) *used = 0;
    if (conversion == nullptr) return conv;
    const char* p = conversion;
    if (*p == '%') ++p;
    for (;; ++p) {
        // Flags may come in any order and repeat. A '0' counts as a flag only before the width
        // starts: "010d" is zero padding with width 10.
        if (*p == '-') conv.leftAlign = true;
        else if (*p == '0') conv.zeroPad = true;
        else if (*p == '+') conv.plusSign = true;
        else if (*p == ' ') conv.spaceSign = true;
        else break;
    }
    while (*p >= '0' && *p <= '9') {
        conv.width = conv.width * 10 + (*p - '0');
        // Clamping after each digit also keeps a long run of digits from overflowing the int.
        if (conv.width > MAX_FIELD) conv.width = MAX_FIELD;
        ++p;
    }
    if (*p == '.') {
        ++p;
        // A point without digits means precision 0, unlike no point at all, which leaves -1.
        conv.precision = 0;
        while (*p >= '0' && *p <= '9') {
            conv.precision = conv.precision * 10 + (*p - '0');
            if (conv.precision > MAX_FIELD) conv.precision = MAX_FIELD;
            ++p;
        }
    }
    while (*p == 'l' || *p == 'h') ++p;
    switch (*p) {
    case 'd':
    case 'i':
    case 'u':
    case 'f':
    case 'F':
    case 's':
    case 'c':
        // Folding the synonyms leaves FormatOne only d, u, f, s and c to handle.
        conv.conversion = *p == 'i' ? 'd' : (*p == 'F' ? 'f' : *p);
        ++p;
        break;
    default:
        // A fresh spec drops the flags and width read so far, and used is still 0.
        return FormatSpec{};
    }
    if (used != nullptr) *used = static_cast<int>(p - conversion);
    return conv;
}

std::u16string FormatOne(const FormatSpec& conv, const FormatArg& arg) {
    // Gives any argument as an integer: reals lose their fraction (-2.7 becomes -2), and texts,
    // infinities and NaN become 0.
    auto asInteger = [&]() -> long long {
        if (arg.kind == FormatArg::REAL) {
            // Truncation as a C cast would do it, but defined for every value.
            if (!std::isfinite(arg.real)) return 0;
            double t = std::trunc(arg.real);
            // The limits lie just inside the long long range, about 9.22e18, because converting a
            // double beyond it is undefined; larger values stick at the end of the range.
            if (t >= 9.2e18) return std::numeric_limits<long long>::max();
            if (t <= -9.2e18) return std::numeric_limits<long long>::min();
            return static_cast<long long>(t);
        }
        if (arg.kind == FormatArg::INTEGER || arg.kind == FormatArg::CHARACTER) return arg.integer;
        return 0;
    };
    switch (conv.conversion) {
    case 'd':
        return FormatInteger(conv, asInteger(), false);
    case 'u':
        return FormatInteger(conv, asInteger(), true);
    case 'f': {
        double v = arg.kind == FormatArg::REAL ? arg.real : static_cast<double>(asInteger());
        return FormatReal(conv, v);
    }
    case 's':
        return FormatText(conv, arg);
    case 'c': {
        std::u16string body;
        // A real or a text has no character to show, so only the padding is written.
        if (arg.kind == FormatArg::CHARACTER || arg.kind == FormatArg::INTEGER)
            body.push_back(static_cast<char16_t>(arg.integer));
        return Pad(conv, body, false);
    }
    default:
        return u"";
    }
}

std::u16string WideFormat(const char16_t* pattern, std::initializer_list<FormatArg> args) {
    return FormatPattern(pattern, args);
}

std::u16string WideFormat(const char* pattern, std::initializer_list<FormatArg> args) {
    return FormatPattern(pattern, args);
}

std::size_t WideFormatInto(char16_t* out, std::size_t capacity, const char16_t* pattern,
                           std::initializer_list<FormatArg> args) {
    if (out == nullptr || capacity == 0) return 0;
    std::u16string text = FormatPattern(pattern, args);
    // One cell is held back for the terminator, so a capacity of 8 takes at most 7 characters and
    // the rest is cut off. The return value is the count after cutting.
    std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    std::memcpy(out, text.data(), n * sizeof(char16_t));
    out[n] = 0;
    return n;
}
