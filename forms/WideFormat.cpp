#include "forms/WideFormat.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Widths and precisions beyond this come only from a faulty table; clamping keeps the output
// bounded.
constexpr int MAX_FIELD = 200;

std::u16string Widen(const char* text, std::size_t count) {
    std::u16string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<unsigned char>(text[i]));
    return out;
}

std::u16string Pad(const FormatSpec& spec, std::u16string body, bool numeric) {
    if (static_cast<int>(body.size()) >= spec.width) return body;
    std::size_t fill = static_cast<std::size_t>(spec.width) - body.size();
    if (spec.leftAlign) return body.append(fill, u' ');
    if (spec.zeroPad && numeric) {
        // Zeros go after the sign, as printf puts them.
        std::size_t at = (!body.empty() && (body[0] == u'-' || body[0] == u'+' || body[0] == u' ')) ? 1 : 0;
        body.insert(at, fill, u'0');
        return body;
    }
    return body.insert(0, fill, u' ');
}

std::u16string SignPrefix(const FormatSpec& spec, bool negative) {
    if (negative) return u"-";
    if (spec.plusSign) return u"+";
    if (spec.spaceSign) return u" ";
    return u"";
}

std::u16string FormatInteger(const FormatSpec& spec, long long value, bool asUnsigned) {
    char digits[32];
    bool negative = false;
    std::to_chars_result r;
    if (asUnsigned) {
        r = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long long>(value) & 0xFFFFFFFFull);
    } else {
        negative = value < 0;
        unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
        r = std::to_chars(digits, digits + sizeof digits, magnitude);
    }
    std::u16string body = Widen(digits, static_cast<std::size_t>(r.ptr - digits));
    if (spec.precision >= 0) {
        if (spec.precision == 0 && value == 0) body.clear();
        if (static_cast<int>(body.size()) < spec.precision)
            body.insert(0, static_cast<std::size_t>(spec.precision) - body.size(), u'0');
    }
    FormatSpec padding = spec;
    if (spec.precision >= 0) padding.zeroPad = false;
    return Pad(padding, (asUnsigned ? std::u16string() : SignPrefix(spec, negative)) + body, true);
}

std::u16string FormatReal(const FormatSpec& spec, double value) {
    int precision = spec.precision < 0 ? 6 : spec.precision;
    if (!std::isfinite(value)) {
        FormatSpec padding = spec;
        padding.zeroPad = false;
        std::u16string body = std::isnan(value) ? u"nan" : u"inf";
        return Pad(padding, SignPrefix(spec, std::signbit(value) && !std::isnan(value)) + body, true);
    }
    char digits[400];
    bool negative = std::signbit(value);
    std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, std::fabs(value),
                                           std::chars_format::fixed, precision);
    if (r.ec != std::errc()) return u"";
    return Pad(spec, SignPrefix(spec, negative) + Widen(digits, static_cast<std::size_t>(r.ptr - digits)), true);
}

std::u16string FormatText(const FormatSpec& spec, const FormatArg& arg) {
    std::u16string body;
    std::size_t limit = spec.precision < 0 ? std::numeric_limits<std::size_t>::max()
                                           : static_cast<std::size_t>(spec.precision);
    if (arg.kind == FormatArg::WIDE_TEXT && arg.wide != nullptr) {
        for (const char16_t* p = arg.wide; *p != 0 && body.size() < limit; ++p) body.push_back(*p);
    } else if (arg.kind == FormatArg::NARROW_TEXT && arg.narrow != nullptr) {
        for (const char* p = arg.narrow; *p != 0 && body.size() < limit; ++p)
            body.push_back(static_cast<unsigned char>(*p));
    }
    return Pad(spec, body, false);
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
        while (n < 15 && p[1 + n] != 0 && static_cast<unsigned>(p[1 + n]) < 0x80) {
            conversion[n] = static_cast<char>(p[1 + n]);
            ++n;
        }
        int used = 0;
        FormatSpec spec = ParseFormatSpec(conversion, &used);
        if (spec.conversion == 0) {
            out.push_back(u'%');
            ++p;
            continue;
        }
        if (next != args.end()) out += FormatOne(spec, *next++);
        p += 1 + used;
    }
    return out;
}

}  // namespace

FormatSpec ParseFormatSpec(const char* conversion, int* used) {
    FormatSpec spec;
    if (used != nullptr) *used = 0;
    if (conversion == nullptr) return spec;
    const char* p = conversion;
    if (*p == '%') ++p;
    for (;; ++p) {
        if (*p == '-') spec.leftAlign = true;
        else if (*p == '0') spec.zeroPad = true;
        else if (*p == '+') spec.plusSign = true;
        else if (*p == ' ') spec.spaceSign = true;
        else break;
    }
    while (*p >= '0' && *p <= '9') {
        spec.width = spec.width * 10 + (*p - '0');
        if (spec.width > MAX_FIELD) spec.width = MAX_FIELD;
        ++p;
    }
    if (*p == '.') {
        ++p;
        spec.precision = 0;
        while (*p >= '0' && *p <= '9') {
            spec.precision = spec.precision * 10 + (*p - '0');
            if (spec.precision > MAX_FIELD) spec.precision = MAX_FIELD;
            ++p;
        }
    }
    while (*p == 'l' || *p == 'h') ++p;
    switch (*p) {
    case 'd': case 'i': case 'u': case 'f': case 'F': case 's': case 'c':
        spec.conversion = *p == 'i' ? 'd' : (*p == 'F' ? 'f' : *p);
        ++p;
        break;
    default:
        return FormatSpec{};
    }
    if (used != nullptr) *used = static_cast<int>(p - conversion);
    return spec;
}

std::u16string FormatOne(const FormatSpec& spec, const FormatArg& arg) {
    auto asInteger = [&]() -> long long {
        if (arg.kind == FormatArg::REAL) {
            // Truncation as a C cast would do it, but defined for every value.
            if (!std::isfinite(arg.real)) return 0;
            double t = std::trunc(arg.real);
            if (t >= 9.2e18) return std::numeric_limits<long long>::max();
            if (t <= -9.2e18) return std::numeric_limits<long long>::min();
            return static_cast<long long>(t);
        }
        if (arg.kind == FormatArg::INTEGER || arg.kind == FormatArg::CHARACTER) return arg.integer;
        return 0;
    };
    switch (spec.conversion) {
    case 'd': return FormatInteger(spec, asInteger(), false);
    case 'u': return FormatInteger(spec, asInteger(), true);
    case 'f': {
        double v = arg.kind == FormatArg::REAL ? arg.real : static_cast<double>(asInteger());
        return FormatReal(spec, v);
    }
    case 's': return FormatText(spec, arg);
    case 'c': {
        std::u16string body;
        if (arg.kind == FormatArg::CHARACTER || arg.kind == FormatArg::INTEGER)
            body.push_back(static_cast<char16_t>(arg.integer));
        return Pad(spec, body, false);
    }
    default: return u"";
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
    std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    std::memcpy(out, text.data(), n * sizeof(char16_t));
    out[n] = 0;
    return n;
}
