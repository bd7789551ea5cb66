/*
 * Parses the semicolon-separated text of raw data: two matrix layouts, the count tables, the
 * calibration coefficients and the end-result number. Sections are found by their heading, and
 * numbers mostly by their place on the line, through the shared helpers NextLine and
 * ReadLineNumbers. The matrix readers clear their output first, while ReadRawCounts and
 * ReadCaliCoef work on a record that already holds values and keep what the text does not give.
 */
#include "data/exchange/RawFiles.h"

#include <cstring>

#include "data/exchange/CalibrationExchange.h"
#include "data/exchange/ExchangeText.h"
#include "data/exchange/FieldCodec.h"

namespace {

// Takes CR, LF or CR LF as one line end. At the end of the text it stays on the terminating zero,
// which is why the loops here test *line.
const char* NextLine(const char* p) {
    while (*p != '\0' && *p != '\r' && *p != '\n') ++p;
    if (*p == '\r') ++p;
    if (*p == '\n') ++p;
    return p;
}

// Reads up to count numbers of 0 to max separated by ';' from one line; returns how many.
template <class T>
std::size_t ReadLineNumbers(const char* p, T* out, std::size_t count, long max) {
    // Counts stored numbers, so out beyond n stays as the caller prepared it: "12;7" with count 4
    // stores two and returns 2.
    std::size_t n = 0;
    while (n < count) {
        long v = 0;
        const char* end = ScanInteger(p, 0, max, v);
        if (end == nullptr) break;
        out[n++] = static_cast<T>(v);
        const char* next = SkipSeparators(end, ';', 1);
        // An unmoved pointer means no further ';', so that was the last number.
        if (next == end) break;
        p = next;
    }
    return n;
}

// Each text line fills one matrix column, and split decides which rows a number goes to. Short
// lines and missing lines leave zeros, an empty line still uses up its column, and lines past the
// last column are ignored. A null text gives a zero matrix and still returns 1.
template <class Split>
int ReadMatrix(RawMatrix* matrix, const char* text, std::size_t perLine, Split split) {
    if (matrix == nullptr) return 0;
    std::memset(*matrix, 0, sizeof *matrix);
    if (text == nullptr) return 1;
    const char* line = text;
    for (std::size_t column = 0; column < CURVE_CHANNEL_COUNT && *line != '\0'; ++column) {
        // Sized for a full line; perLine must not exceed it.
        std::uint16_t numbers[CURVE_CHANNEL_COUNT] = {};
        std::size_t n = ReadLineNumbers(line, numbers, perLine, 0xFFFF);
        for (std::size_t j = 0; j < n; ++j) split(*matrix, j, column, numbers[j]);
        line = NextLine(line);
    }
    return 1;
}

constexpr long U32_MAX = 0xFFFFFFFFL;

}  // namespace

int ReadRawMatrix(RawMatrix* matrix, const char* text) {
    return ReadMatrix(matrix, text, CURVE_CHANNEL_COUNT,
                      [](RawMatrix& m, std::size_t j, std::size_t i, std::uint16_t v) { m[j][i] = v; });
}

int ReadRawHalfMatrix(RawMatrix* matrix, const char* text) {
    return ReadMatrix(matrix, text, CURVE_CHANNEL_COUNT / 2,
                      [](RawMatrix& m, std::size_t j, std::size_t i, std::uint16_t v) {
                          // The odd unit goes to the second row, so the pair still adds up to the
                          // number read: 7 becomes 3 and 4.
                          auto a = static_cast<std::uint16_t>(v / 2);
                          m[2 * j][i] = a;
                          m[2 * j + 1][i] = static_cast<std::uint16_t>(v - a);
                      });
}

// Each section is optional, and the record is not cleared here: fields whose section is absent
// keep their values, except the two CBC counts, which fall back to 5.
void ReadRawCounts(RawCountRecord& record, const char* text) {
    const char* table = FindKey(text, "GB;GR;PLA;HB", 0, 1);
    if (table != nullptr) {
        const char* line = NextLine(table);
        for (std::size_t k = 0; k < RAW_COUNT_ROWS && *line != '\0'; ++k) {
            std::uint32_t four[4] = {};
            std::size_t n = ReadLineNumbers(line, four, 4, U32_MAX);
            // Same order as the heading. Only the n numbers read are stored, so a short row leaves
            // its other fields alone.
            std::uint32_t* targets[4] = {&record.Gb[k], &record.Gr[k], &record.Pla[k], &record.Hb[k]};
            for (std::size_t i = 0; i < n; ++i) *targets[i] = four[i];
            line = NextLine(line);
        }
    }
    const char* means = FindKey(text, "Moyennes", 0, 1);
    if (means != nullptr) {
        std::uint32_t four[4] = {};
        std::size_t n = ReadLineNumbers(NextLine(means), four, 4, U32_MAX);
        std::uint32_t* targets[4] = {&record.MeanGb, &record.MeanGr, &record.MeanPla, &record.MeanHb};
        for (std::size_t i = 0; i < n; ++i) *targets[i] = four[i];
    }
    record.CbcCount1 = 5;
    record.CbcCount2 = 5;
    const char* cbc = FindKey(text, "CBCCnt1;CBCCnt2;", 0, 1);
    if (cbc != nullptr) {
        const char* line = NextLine(cbc);
        // The two counts stand behind the fifth ';' of the line after the heading; with no such
        // place both stay 5.
        const char* values = SkipSeparators(line, ';', 5);
        std::uint8_t two[2] = {5, 5};
        if (values != line) ReadLineNumbers(values, two, 2, 0xFF);
        record.CbcCount1 = two[0];
        record.CbcCount2 = two[1];
    }
    const char* blanc = FindKey(text, "HB BLANC;;;", 0, 1);
    if (blanc != nullptr) {
        // Loaded with the present values so that a short line keeps the rest. The array is needed
        // because these fields do not lie next to each other in the record.
        std::uint32_t five[5] = {record.HbBlanc1, record.HbBlanc2, record.HbBlanc3, record.HbBlanc4, record.HbBlanc5};
        ReadLineNumbers(blanc + std::strlen("HB BLANC;;;"), five, 5, U32_MAX);
        record.HbBlanc1 = five[0];
        record.HbBlanc2 = five[1];
        record.HbBlanc3 = five[2];
        record.HbBlanc4 = five[3];
        record.HbBlanc5 = five[4];
        // The following line carries one more number, behind its first ';'.
        const char* next = NextLine(blanc);
        const char* value = SkipSeparators(next, ';', 1);
        if (value != next) ReadLineNumbers(value, &record.AfterHbBlanc, 1, U32_MAX);
    }
}

// Collects all five coefficients in a local array and copies them at the end, so any refusal
// leaves the record whole. The order of keys is the order of the stored coefficients.
int ReadCaliCoef(CoefficientRecord& record, const char* text) {
    const char* line = FindKey(text, "CALI COEF", 1, 1);
    if (line == nullptr) return 0;
    static const char* const keys[CALIBRATION_PARAM_COUNT] = {"WBC", "RBC", "HGB", "HCT", "PLT"};
    float read[CALIBRATION_PARAM_COUNT];
    for (std::size_t p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
        // A missing key keeps the present coefficient, which then passes the same range check.
        // That check is written negated so that a NaN is refused too.
        read[p] = record.CalibrationCoefficients[p];
        const char* key = FindKey(line, keys[p], 1, 0);
        // Skips the three letters and their separator: for "RBC;1.05" the scan starts at 1.05.
        if (key != nullptr && ScanFloat(key + 4, read[p]) == nullptr) return 0;
        // A coefficient outside its range would scale every later result; such a file changes none.
        if (!(read[p] >= CALI_COEF_MIN && read[p] <= CALI_COEF_MAX)) return 0;
    }
    std::memcpy(record.CalibrationCoefficients, read, sizeof read);
    return 1;
}

int ReadEndResult(std::int32_t& number, const char* text) {
    ExchangeStream in = ExchangeStream::ForReading(text);
    return CodecInteger(in, "END_RESULT;", number) != nullptr ? 1 : 0;
}
