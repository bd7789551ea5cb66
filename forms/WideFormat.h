#pragma once
// The system's own printf-style formatter. Arguments are typed values, not varargs, so a
// conversion that does not fit its argument converts the value instead of reading garbage, and
// numbers are written in the C notation whatever the host's locale.
//
// Conversions: %d %i %u %f %s %ls %c %lc and %%, with the flags '-', '0', '+' and ' ',
// a width and a precision (digits only). The length letters 'l' and 'h' are accepted and
// ignored.

#include <cstdint>
#include <initializer_list>
#include <string>

struct FormatArg {
    enum Kind : uint8_t { INTEGER, REAL, WIDE_TEXT, NARROW_TEXT, CHARACTER };

    FormatArg(int v) : kind(INTEGER), integer(v) {}
    FormatArg(long v) : kind(INTEGER), integer(v) {}
    FormatArg(long long v) : kind(INTEGER), integer(v) {}
    FormatArg(unsigned v) : kind(INTEGER), integer(v) {}
    FormatArg(unsigned long v) : kind(INTEGER), integer(static_cast<long long>(v)) {}
    FormatArg(double v) : kind(REAL), real(v) {}
    FormatArg(float v) : kind(REAL), real(v) {}
    FormatArg(const char16_t* v) : kind(WIDE_TEXT), wide(v) {}
    FormatArg(const char* v) : kind(NARROW_TEXT), narrow(v) {}
    FormatArg(char16_t v) : kind(CHARACTER), integer(v) {}
    FormatArg(char v) : kind(CHARACTER), integer(static_cast<unsigned char>(v)) {}

    Kind kind;
    long long integer = 0;
    double real = 0.0;
    const char16_t* wide = nullptr;
    const char* narrow = nullptr;
};

// One conversion as parsed from a format.
struct FormatSpec {
    bool leftAlign = false;
    bool zeroPad = false;
    bool plusSign = false;
    bool spaceSign = false;
    int width = 0;
    int precision = -1;   // -1: none given
    char conversion = 0;  // 0: not a valid conversion
};

// Parses a conversion starting after its '%' ("-5.1f", "02d", "ls"); the count of characters
// used goes to used when it is not null. An invalid conversion gives conversion 0.
FormatSpec ParseFormatSpec(const char* conversion, int* used = nullptr);

// What "%.{precision}f" writes for the value, sign included, into out (at least 400 cells for
// any value and precision up to 200); returns the number of characters written.
std::size_t FixedText(char* out, std::size_t capacity, double value, int precision);
// What FixedText writes for exactly scaled / 10^decimals, decimals 0 to 3, as UTF-16 into out
// (at least 24 cells), for a text that is shown as it is written; 0 for more decimals.
std::size_t ScaledText(char16_t* out, int64_t scaled, int decimals);

// One argument written by one conversion.
std::u16string FormatOne(const FormatSpec& conv, const FormatArg& arg);

// A whole pattern with its arguments; a missing argument writes nothing, an unknown
// conversion is copied as it stands.
std::u16string WideFormat(const char16_t* pattern, std::initializer_list<FormatArg> args);
std::u16string WideFormat(const char* pattern, std::initializer_list<FormatArg> args);

// The same written into a UTF-16 buffer of capacity cells, always terminated (at most
// capacity - 1 characters); returns the number of characters written.
std::size_t WideFormatInto(char16_t* out, std::size_t capacity, const char16_t* pattern,
                           std::initializer_list<FormatArg> args);
