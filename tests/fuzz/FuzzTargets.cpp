/*
 * Feeds arbitrary bytes to the exchange-file readers and the text catalogue parser, and aborts
 * when a result breaks a property that must hold. Most targets read the input, write what was
 * read, and require that reading and writing again settles on the same text; the others check
 * ranges, positions or just that the calls return. FuzzTargets ties each target's name to its
 * runner and its seed maker. PrepareFuzzing has to run before the first input, because StartInput
 * restores the global setup from the snapshots it takes.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "data/Defaults.h"
#include "data/DemoData.h"
#include "data/ErrorCatalogue.h"
#include "data/Globals.h"
#include "data/Memory.h"
#include "data/ParameterTables.h"
#include "data/Units.h"
#include "data/WideText.h"
#include "data/exchange/CalibrationExchange.h"
#include "data/exchange/ExchangeCheck.h"
#include "data/exchange/ExchangeText.h"
#include "data/exchange/FieldCodec.h"
#include "data/exchange/PackageCheck.h"
#include "data/exchange/ParamLine.h"
#include "data/exchange/QcExchange.h"
#include "data/exchange/RawFiles.h"
#include "data/exchange/ResultExchange.h"
#include "tools/textgen/TextCatalogueFile.h"

#ifndef KORVEX_SOURCE_DIR
// Without a path from the build, the text catalogues are looked for relative to the working
// directory.
#define KORVEX_SOURCE_DIR "."
#endif

namespace {

// Ends the process, so that a broken property counts as a crash for the fuzzer and for the corpus
// test alike. Both texts are printed as C strings, so output stops at an embedded zero byte.
[[noreturn]] void Broken(const char* target, const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "fuzz target %s: %s\n--- first\n%s\n--- second\n%s\n", target, what, first.c_str(),
                 second.c_str());
    std::abort();
}

// The state the readers consult, as PrepareFuzzing leaves it; every input starts from it, so that
// a found input shows the same fault when it runs alone.
SetupRecord preparedSetup;
InstrumentState preparedInstrument;

// Called first by the runners whose readers consult global state. The clock gets a fixed value and
// the user level goes back to 1, which matters after RunPackages has left it at 2. Before
// PrepareFuzzing has run the snapshots are all zero.
void StartInput() {
    std::memcpy(&SetupData, &preparedSetup, sizeof SetupData);
    std::memcpy(&Instrument, &preparedInstrument, sizeof Instrument);
    ClockCopy = DateStamp{0, 30, 9, 0, 26, 12, 26};
    UserLevel = 1;
}

// The fuzzer's bytes have no terminator. The copy adds one, so that readers taking a C string stop
// in time; a zero byte inside the input ends the text early for them.
std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The no-value bit of every value of a record: a writer must never turn a value into none.
template <class Record>
using ValueBits = std::vector<bool> (*)(const Record&);

// The round trip of a record read from outside: what is written of it reads back, keeping every
// value that was one; written again and read back, it is a fixed point. The first writing may
// normalise what it was given (a sign dropped, decimals cut to the display's), never lose it.
template <class Record, class Write, class Read>
void RoundTrip(const char* target, const std::string& input, const Record& first, Write write, Read read,
               ValueBits<Record> values) {
    // Three generations are compared: the first and second by their no-value bits, since numbers
    // may be normalised by the first writing, and the second and third by their written text,
    // which must be identical.
    const std::string written = write(first);
    if (written.empty()) Broken(target, "a record that was read cannot be written", input, "");
    // Kept on the heap because records can be large, and zeroed so that a field the reader leaves
    // alone has a known content.
    auto second = std::make_unique<Record>();
    std::memset(second.get(), 0, sizeof(Record));
    if (!read(written.c_str(), *second)) Broken(target, "the text written of a record is refused", input, written);
    // The vectors' lengths are compared as well, so a lost item or run shows up even if the
    // remaining bits agree.
    if (values(first) != values(*second)) Broken(target, "a value was lost in writing", input, written);
    const std::string again = write(*second);
    auto third = std::make_unique<Record>();
    std::memset(third.get(), 0, sizeof(Record));
    if (!read(again.c_str(), *third)) Broken(target, "the text written again is refused", written, again);
    // Compares texts instead of the records' bytes, so padding and fields that are not exported
    // play no part.
    if (write(*third) != again) Broken(target, "writing the record read back gives another text", again, write(*third));
}

// One flag per parameter, true where there is no value. The loop stops at the smaller of count and
// the array's size, so a caller may pass a general parameter count for a shorter array.
template <std::size_t N>
std::vector<bool> NoValueBits(const ParamValue (&values)[N], std::size_t count) {
    std::vector<bool> bits;
    for (std::size_t p = 0; p < count && p < N; ++p) bits.push_back((values[p].Status & PARAM_NO_VALUE) != 0);
    return bits;
}

// --- QC lot file ---

std::string WriteQc(const QcFile& file) {
    // The writer is an argument of the string's constructor, so the buffer is filled before it is
    // copied, and the returned length decides how much is taken. A length of 0 gives an empty
    // text, which RoundTrip reports.
    std::vector<char> buffer(400000);
    return std::string(buffer.data(), WriteQcFile(buffer.data(), buffer.size(), file));
}

void RunQcLot(const std::uint8_t* data, std::size_t size) {
    StartInput();
    const std::string text = Text(data, size);
    auto first = std::make_unique<QcFile>();
    // Refusing an input is a valid outcome, and the checks begin with files that were accepted.
    if (ReadQcFile(first.get(), text.c_str()) != OK) return;
    RoundTrip<QcFile>(
        "qc_lot", text, *first, [](const QcFile& f) { return WriteQc(f); },
        [](const char* t, QcFile& f) { return ReadQcFile(&f, t) == OK; },
        [](const QcFile& f) {
            // Joins the flags of the items one after another. An item lost in writing makes the
            // vector shorter and so unequal.
            std::vector<bool> bits;
            for (unsigned i = 0; i < f.Count; ++i) {
                std::vector<bool> run = NoValueBits(f.Items[i].Values, MODEL_PARAM_COUNT);
                bits.insert(bits.end(), run.begin(), run.end());
            }
            return bits;
        });
}

std::vector<std::string> QcLotSeeds() {
    // The writers consult the global setup, so seeds need the prepared state even when no input
    // has run yet.
    PrepareFuzzing();
    auto file = std::make_unique<QcFile>();
    std::memset(file.get(), 0, sizeof *file);
    QcTarget slots[QC_LOT_SLOT_COUNT];
    LoadDemoQcLots(file.get(), slots, 0);
    std::vector<std::string> seeds = {WriteQc(*file)};
    // Three variants give the fuzzer different shapes to start from: the full demo file, three
    // items with the second one not included, and a file with no items at all.
    file->Count = 3;
    file->Items[1].Head.Included = 0;
    seeds.push_back(WriteQc(*file));
    file->Count = 0;
    seeds.push_back(WriteQc(*file));
    return seeds;
}

// --- Result export: the archive's text entry and the raw result file ---

std::string Export(const SampleResult& result, std::int8_t unit) {
    std::vector<char> buffer(40000);
    return std::string(buffer.data(), ExportResult(result, buffer.data(), buffer.size(), 0, unit, 1));
}

// Puts the tag line and the file header in front of an exported result, the form that
// ReadRawResultFile accepts. The header is copied by its returned length.
std::string RawFile(const std::string& body) {
    char header[128];
    const std::size_t length = WriteFileHeader(header, sizeof header);
    return std::string(RAW_RESULT_TAG) + "\r" + std::string(header, length) + body;
}

// The export writes a result; the entry is the head and the values of one.
SampleResult ResultOfEntry(const ArchiveEntry& entry) {
    // Zeroed first, so that the exported text depends on the entry alone and not on what was in
    // memory.
    SampleResult result;
    std::memset(&result, 0, sizeof result);
    ApplyArchiveEntry(result, entry);
    return result;
}

// The reader reports no refusal here, so every input goes on to the round trip. Text without a
// usable key leaves the zeroed entry, which must also be written and read back unchanged.
void RunResultEntry(const std::uint8_t* data, std::size_t size) {
    StartInput();
    const std::string text = Text(data, size);
    ArchiveEntry entry;
    std::memset(&entry, 0, sizeof entry);
    ReadResultTextEntry(entry, text.c_str());
    RoundTrip<ArchiveEntry>(
        "result_entry", text, entry, [](const ArchiveEntry& e) { return Export(ResultOfEntry(e), UNIT_STANDARD); },
        [](const char* t, ArchiveEntry& e) {
            // Always true because there is no status to pass on; differences then show in the
            // flags or in the written text.
            ReadResultTextEntry(e, t);
            return true;
        },
        [](const ArchiveEntry& e) { return NoValueBits(e.Values, MODEL_PARAM_COUNT); });
}

void RunRawResult(const std::uint8_t* data, std::size_t size) {
    StartInput();
    const std::string text = Text(data, size);
    SampleResult first;
    // Filled with a pattern instead of zeros so that a refused file that wrote even zeros into the
    // result is noticed. For an accepted file, any field the reader did not set carries the
    // pattern on into the round trip.
    std::memset(&first, 0x5A, sizeof first);
    if (ReadRawResultFile(first, text.c_str()) != 1) {
        // A second record with the same fill is the reference: after a refusal every byte must
        // still match.
        SampleResult untouched;
        std::memset(&untouched, 0x5A, sizeof untouched);
        if (std::memcmp(&first, &untouched, sizeof first) != 0)
            Broken("raw_result", "a refused file changed the result", text, "");
        return;
    }
    RoundTrip<SampleResult>(
        "raw_result", text, first, [](const SampleResult& r) { return RawFile(Export(r, UNIT_STANDARD)); },
        [](const char* t, SampleResult& r) { return ReadRawResultFile(r, t) == 1; },
        [](const SampleResult& r) { return NoValueBits(r.Values, MODEL_PARAM_COUNT); });
}

std::vector<std::string> ResultSeeds() {
    PrepareFuzzing();
    LoadDemoResults();
    std::vector<std::string> seeds;
    // At most six results, with the units cycling through 0 to 3, so the fifth and sixth use units
    // 0 and 1 again. Both result targets start from these files, the entry reader included.
    for (std::size_t i = 0; i < BUILTIN_RESULT_COUNT && i < 6; ++i) {
        const std::int8_t unit = static_cast<std::int8_t>(i % 4);
        seeds.push_back(RawFile(Export(BuiltinResults[i], unit)));
    }
    return seeds;
}

// --- Calibration blocks ---

std::string WriteCalibration(CalibrationRecord& record, CalibrationRun* runs, unsigned count) {
    // Record and runs go into one stream, one after the other, and Result gives the total length.
    // The block functions serve reading and writing alike, so they take plain pointers and the
    // record cannot be const.
    std::vector<char> buffer(40000);
    ExchangeStream out = ExchangeStream::ForWriting(buffer.data(), buffer.size());
    CalibrationRecordBlock(&record, &out);
    for (unsigned i = 0; i < count; ++i) CalibrationRunBlock(&runs[i], i, &out, UNIT_STANDARD);
    return std::string(buffer.data(), out.Result());
}

// Reads the record and every run that follows it, as a calibration file holds them.
unsigned ReadCalibration(const char* text, CalibrationRecord& record, CalibrationRun* runs) {
    // The record is read from the start of the text. Each RESULT key at the start of a line then
    // gets a stream of its own beginning at that key, so one run cannot use up the text of the
    // next.
    ExchangeStream in = ExchangeStream::ForReading(text);
    CalibrationRecordBlock(&record, &in);
    unsigned count = 0;
    // Searching on from run + 1 keeps the same key from being found twice. The limit on count
    // protects the runs array when the text holds more blocks than it has room for.
    for (const char* run = FindKey(text, "RESULT", 0, 1); run != nullptr && count < MAX_CALIBRATION_RUNS;
         run = FindKey(run + 1, "RESULT", 0, 1)) {
        ExchangeStream runIn = ExchangeStream::ForReading(run);
        CalibrationRunBlock(&runs[count], count, &runIn, UNIT_STANDARD);
        ++count;
    }
    return count;
}

// A calibration file as the fuzz target reads it: the record and the runs after it.
struct CalibrationFile {
    CalibrationRecord record;
    // The number of RESULT blocks actually read, at most MAX_CALIBRATION_RUNS. It is kept beside
    // the record because the text decides it, not the record's RunCount.
    unsigned runs;
};

void RunCalibration(const std::uint8_t* data, std::size_t size) {
    StartInput();
    const std::string text = Text(data, size);
    auto first = std::make_unique<CalibrationFile>();
    std::memset(first.get(), 0, sizeof *first);
    // The runs are stored in the record's own array, so copying a CalibrationFile copies them too.
    first->runs = ReadCalibration(text.c_str(), first->record, first->record.Runs);
    RoundTrip<CalibrationFile>(
        "calibration", text, *first,
        [](const CalibrationFile& f) {
            // The writer needs a record it may change, while the round trip hands out a const one.
            CalibrationFile copy = f;
            return WriteCalibration(copy.record, copy.record.Runs, copy.runs);
        },
        [](const char* t, CalibrationFile& f) {
            f.runs = ReadCalibration(t, f.record, f.record.Runs);
            return true;
        },
        [](const CalibrationFile& f) {
            std::vector<bool> bits;
            // Walks just the runs that were read, so a run that disappears in writing changes the
            // vector's length.
            for (unsigned i = 0; i < f.runs; ++i) {
                std::vector<bool> run = NoValueBits(f.record.Runs[i].Values, CALIBRATION_PARAM_COUNT);
                bits.insert(bits.end(), run.begin(), run.end());
            }
            return bits;
        });
}

std::vector<std::string> CalibrationSeeds() {
    PrepareFuzzing();
    LoadDemoResults();
    auto record = std::make_unique<CalibrationRecord>();
    // Starts from the global calibration so that fields not set below hold what the defaults and
    // demo data put there.
    std::memcpy(record.get(), &Calibration, sizeof *record);
    CopyWide(record->Lot.Lot, "CAL-7");
    for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
        record->Lot.Target[p] = 5.0f + static_cast<float>(p);
        record->Lot.Limit[p] = 0.5f;
    }
    // Gives every run plain values that differ by run and parameter: run 1, parameter 2 gets 4.5 +
    // 3 / 10 = 4.8. Status 0 leaves the no-value bit clear.
    for (unsigned i = 0; i < MAX_CALIBRATION_RUNS; ++i) {
        for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p)
            record->Runs[i].Values[p] = {4.5f + static_cast<float>(i + p) / 10.0f, 0};
    }
    record->RunCount = 3;
    // One file with three runs and one with the record alone. RunCount is 3 in both, so the second
    // also shows a count that the text does not bear out.
    return {WriteCalibration(*record, record->Runs, 3), WriteCalibration(*record, record->Runs, 0)};
}

// --- Raw count files of the counting electronics ---

void RunRawCounts(const std::uint8_t* data, std::size_t size) {
    // There is no round trip for these files. The readers have to return on any text, and the one
    // result checked is the range of accepted coefficients.
    StartInput();
    const std::string text = Text(data, size);
    RawCountRecord counts;
    std::memset(&counts, 0, sizeof counts);
    ReadRawCounts(counts, text.c_str());
    // Allocated as one zeroed block of channel by channel cells and viewed as rows. The
    // half-matrix reader then works on whatever the full reader left in it.
    auto matrix = std::make_unique<std::uint16_t[]>(CURVE_CHANNEL_COUNT * CURVE_CHANNEL_COUNT);
    auto* rows = reinterpret_cast<RawMatrix*>(matrix.get());
    ReadRawMatrix(rows, text.c_str());
    ReadRawHalfMatrix(rows, text.c_str());
    // Starts from the setup's coefficients, so one the file does not name keeps a real value when
    // the range is checked.
    CoefficientRecord coefficients = SetupData.Coefficients;
    if (ReadCaliCoef(coefficients, text.c_str()) == 1) {
        for (unsigned p = 0; p < CALIBRATION_PARAM_COUNT; ++p) {
            const float c = coefficients.CalibrationCoefficients[p];
            // Written as a negated range on purpose: NaN fails both comparisons, so the negation
            // reports it, while a test for below or above would let it pass.
            if (!(c >= CALI_COEF_MIN && c <= CALI_COEF_MAX))
                Broken("raw_counts", "a coefficient out of range was taken", text, std::to_string(c));
        }
    }
    std::int32_t end = 0;
    ReadEndResult(end, text.c_str());
}

std::vector<std::string> RawCountSeeds() {
    // One text with every section in turn: twelve count rows from 100;200;300;400 to
    // 111;211;300;400, then the means, blank values, coefficients and end result.
    std::string counts = "GB;GR;PLA;HB\r";
    for (int k = 0; k < 12; ++k) counts += std::to_string(100 + k) + ";" + std::to_string(200 + k) + ";300;400\r";
    counts += "Moyennes\r11;22;33;44\rCBCCnt1;CBCCnt2;\r;;;;;6;7\rHB BLANC;;;1;2;3;4;5\rX;9\r";
    counts += "CALI COEF;\rWBC;1.01\rRBC;0.99\rHGB;1.0\rHCT;1.02\rPLT;0.98\rEND_RESULT;12\r";
    std::string matrix;
    // A full 128 by 128 grid of (i * j) % 1000, so cells differ in length: the last one, 127 * 127
    // = 16129, becomes 129.
    for (int i = 0; i < 128; ++i) {
        for (int j = 0; j < 128; ++j) matrix += std::to_string((i * j) % 1000) + ";";
        matrix += "\r";
    }
    return {counts, matrix};
}

// --- Update package descriptions ---

void RunPackages(const std::uint8_t* data, std::size_t size) {
    StartInput();
    // The length bounds the search: the text need not end where the bytes do.
    const std::string text = Text(data, size);
    // Runs the checks at both user levels, since they may consult the global one. The answers are
    // dropped: the calls have to return for any text.
    for (std::uint8_t level : {1, 2}) {
        UserLevel = level;
        CheckApplicationPackage(text.c_str(), size);
        CheckDriverPackage(text.c_str(), size);
        // Half the length makes the bound fall inside the text, often in the middle of a key or a
        // version.
        CheckApplicationPackage(text.c_str(), size / 2);
    }
}

std::vector<std::string> PackageSeeds() {
    // 2.0.3 and 2.0.10 order differently as numbers and as text, where 1 comes before 3. The last
    // seed uses semicolons in place of line ends and names another target.
    return {"DEF_APPLI\rTGT;K18\rVER;2.0.3\rREL;A\r", "DEF_APPLI\rTGT;K18\rVER;2.0.10\rREL;B\r",
            "DEF_DRV\rTGT;K18\rVER;1.0\r", "DEF_APPLI;TGT;K22;VER;3.0.0;REL;C"};
}

// --- Exchange text core: UTF-8, keys, fields, field codecs, parameter lines ---

void CheckUtf8(const std::string& text) {
    // Every sequence accepted encodes back to the very bytes it came from, and is a character.
    std::size_t at = 0;
    while (at < text.size()) {
        char16_t c = 0;
        // One UTF-16 unit takes at most three bytes of UTF-8. Near the end fewer are offered, so
        // that the decoder is held to the bytes that exist.
        const int available = static_cast<int>(std::min<std::size_t>(3, text.size() - at));
        const int used = DecodeUtf8Char(&c, text.data() + at, available);
        if (used <= 0) break;
        char bytes[3];
        const int length = EncodeUtf8Char(bytes, c);
        // Catches overlong forms: if C1 81 were decoded as 0x41, encoding it would give the single
        // byte 41 where two were used.
        if (length != used || std::memcmp(bytes, text.data() + at, static_cast<std::size_t>(used)) != 0)
            Broken("exchange_text", "a decoded character encodes to other bytes", text.substr(at, 3), "");
        // Needs its own check, because ED A0 80 decoded as 0xD800 would encode back to the same
        // three bytes and pass the comparison above.
        if (c >= 0xD800 && c <= 0xDFFF) Broken("exchange_text", "a surrogate half was decoded", text, "");
        at += static_cast<std::size_t>(used);
    }
    // One unit more than the limit passed on, so the zeroed array stays terminated.
    char16_t wide[64] = {};
    const int read = Utf8ToWide(text.c_str(), wide, 63);
    if (read >= 0) {
        char back[64 * 3 + 1];
        const int written = WideToUtf8(back, sizeof back, wide, 63);
        // Utf8ToWide returns the number of bytes it consumed, not the units produced, so it can be
        // compared with the bytes written back.
        if (written != read || std::memcmp(back, text.data(), static_cast<std::size_t>(read)) != 0)
            Broken("exchange_text", "a text converted to UTF-16 converts back to other bytes", text, "");
    }
}

void CheckKeysAndFields(const std::string& text) {
    const char* c = text.c_str();
    for (const char* key : {"DATE", "CRC", "RESULT", "WBC", "A"}) {
        for (int separator : {0, 1}) {
            for (int lineStart : {0, 1}) {
                const char* match = FindKey(c, key, separator, lineStart);
                if (match == nullptr) continue;
                // The match must lie inside the text and really begin with the key, whichever
                // options were asked for.
                if (match < c || match >= c + text.size() || std::strncmp(match, key, std::strlen(key)) != 0)
                    Broken("exchange_text", "a key was found where it is not", text, key);
                // The very start of the text counts as a line start. That test comes first, so
                // match[-1] is not read in front of the buffer.
                if (lineStart == 1 && match != c && match[-1] != '\r' && match[-1] != '\n')
                    Broken("exchange_text", "a key was found in the middle of a line", text, key);
            }
        }
    }
    // Asking for 50 separators will usually run past what the text has. The result may then point
    // at the terminator but not beyond it, which is why strlen and not size sets the bound.
    for (int n : {1, 3, 50}) {
        const char* after = SkipSeparators(c, ';', n);
        if (after < c || after > c + std::strlen(c))
            Broken("exchange_text", "a separator skip left the text", text, "");
    }
    // The splitter takes a text it may change, so it gets a copy and the later checks still see
    // the input.
    std::string copy = text;
    char** fields = nullptr;
    const int count = SplitFields(copy.data(), ';', static_cast<int>(std::strlen(copy.c_str())), &fields);
    if (count >= 0 && fields != nullptr) {
        // The splitter returns how many fields it met, but the list is limited, so with more than
        // EXCHANGE_FIELD_MAX fields the list must hold exactly that many.
        if (CountFields(fields) != std::min(count, EXCHANGE_FIELD_MAX))
            Broken("exchange_text", "the field count differs from the fields split", text, std::to_string(count));
        FreeAndClear(fields);
    }
    // Normalizing works in place and returns the new length. What is left may be printable,
    // without spaces and without lower-case letters; the last counted position is not looked at.
    std::string normal = text;
    const int length = NormalizeText(normal.data(), static_cast<int>(normal.size()));
    for (int i = 0; i + 1 < length; ++i) {
        const char ch = normal[static_cast<std::size_t>(i)];
        // Bytes from 0x80 up are caught whether char is signed or not: they are either negative or
        // above 0x7E.
        if (ch < 0x21 || ch > 0x7E || (ch >= 'a' && ch <= 'z'))
            Broken("exchange_text", "a normalized text kept a character it must drop", text, normal);
    }
    (void)ByteSum(text.data(), text.size());
    (void)VerifyCrcLine(CRC_KEY, c);
    (void)CheckFileHeader(c);
}

// Reads every field codec's key from the text, writes what it read and reads that again.
void CheckCodecs(const std::string& text) {
    // Everything starts from fixed defaults, so a key missing from the text leaves the same value
    // in both generations.
    struct Fields {
        char16_t text[11] = {};
        char word[16] = {};
        std::uint8_t character = 0;
        DateStamp date{};
        std::uint8_t small = 0;
        std::uint16_t medium = 0;
        std::int32_t large = 0;
        float real = 0;
        std::int8_t unit = 0;
    };
    // One list of fields serves both directions, and the stream's mode decides whether each call
    // reads or writes. A field added here is therefore covered both ways at once.
    auto codec = [](ExchangeStream& io, Fields& f) {
        CodecUnit(io, f.unit);
        CodecText(io, "LOT;", f.text);
        CodecWord(io, "MODE;", f.word, sizeof f.word);
        CodecChar(io, "LEVEL;", f.character);
        CodecDate(io, "DATE;", f.date);
        CodecTime(io, "TIME;", f.date);
        CodecInteger(io, "SMALL;", f.small);
        CodecInteger(io, "MEDIUM;", f.medium);
        CodecInteger(io, "ITEM_QC;", f.large);
        CodecFloat(io, "WBC;", f.real);
    };
    auto write = [&codec](Fields& f) {
        char buffer[2048];
        ExchangeStream out = ExchangeStream::ForWriting(buffer, sizeof buffer);
        codec(out, f);
        return std::string(buffer, out.Result());
    };
    Fields first;
    ExchangeStream in = ExchangeStream::ForReading(text.c_str());
    codec(in, first);
    // Stricter than RoundTrip: the first text written must already be the settled one, so whatever
    // normalising is needed has to happen while reading.
    const std::string written = write(first);
    Fields second;
    ExchangeStream back = ExchangeStream::ForReading(written.c_str());
    codec(back, second);
    const std::string again = write(second);
    if (again != written) Broken("exchange_text", "a field written and read back writes another line", written, again);
}

// Reads a value with its four limits in the given unit, writes the line and reads it again. How
// closely the generations must agree depends on the unit.
void CheckParamLine(const std::string& text, unsigned parameter, std::int8_t unit) {
    ParamValue value{0, 0};
    float limits[4] = {};
    ReadParamLine(text.c_str(), parameter, &value, &limits[0], &limits[1], &limits[2], &limits[3], unit);
    auto write = [parameter, unit](const ParamValue& v, const float(&l)[4]) {
        char buffer[256];
        const std::size_t length =
            WriteParamLine(buffer, sizeof buffer, parameter, &v, &l[0], &l[1], &l[2], &l[3], unit, 1);
        // Adds the carriage return that ends a line in these files, so the text is read back as a
        // complete line.
        return std::string(buffer, length) + "\r";
    };
    const std::string written = write(value, limits);
    ParamValue second{0, 0};
    float secondLimits[4] = {};
    ReadParamLine(written.c_str(), parameter, &second, &secondLimits[0], &secondLimits[1], &secondLimits[2],
                  &secondLimits[3], unit);
    const std::string again = write(second, secondLimits);
    // Values in the standard unit need no conversion, so the texts must be identical.
    if (unit == UNIT_STANDARD) {
        if (again != written) Broken("exchange_text", "a parameter line read back writes another line", written, again);
        return;
    }
    // Other units go through STANDARD and its display rounding both ways: the value may move by
    // that rounding, never further, and keeps its state.
    ParamValue third{0, 0};
    float thirdLimits[4] = {};
    ReadParamLine(again.c_str(), parameter, &third, &thirdLimits[0], &thirdLimits[1], &thirdLimits[2], &thirdLimits[3],
                  unit);
    // Allows 0.02 plus half a percent: 0.0875 at 13.5 and 0.52 at 100. NaN compares false and so
    // counts as a difference.
    auto near = [](float a, float b) { return std::fabs(a - b) <= 0.02f + 0.005f * std::fabs(a); };
    // Compares the second and third generations, both of which have been through the display
    // rounding. The status has no tolerance.
    bool same = third.Status == second.Status && near(third.Value, second.Value);
    for (int i = 0; i < 4; ++i) same = same && near(thirdLimits[i], secondLimits[i]);
    if (!same) Broken("exchange_text", "a parameter line read back moves beyond the rounding", written, again);
}

void RunExchangeText(const std::uint8_t* data, std::size_t size) {
    StartInput();
    // The first byte is taken as a selector below, so an empty input has nothing to offer.
    if (size == 0) return;
    // The first byte chooses the parameter and the unit system of the parameter line.
    const unsigned parameter = data[0] % MODEL_PARAM_COUNT;
    // Bits 5 and 6 select the unit and the remainder discards bit 7: 0x21 gives unit 1, 0x40 unit
    // 2, 0x03 unit 0 and 0xE0 unit 3.
    const auto unit = static_cast<std::int8_t>((data[0] >> 5) % 4);
    const std::string text = Text(data + 1, size - 1);
    CheckUtf8(text);
    CheckKeysAndFields(text);
    CheckCodecs(text);
    CheckParamLine(text, parameter, unit);
}

std::vector<std::string> ExchangeTextSeeds() {
    PrepareFuzzing();
    std::vector<std::string> seeds;
    // The leading zero byte selects parameter 0 and unit 0. It is built with a count because a
    // literal holding just a zero byte would become an empty string. Cutting at 4000 bytes keeps
    // the seeds small.
    for (const std::string& qc : QcLotSeeds()) seeds.push_back(std::string(1, '\0') + qc.substr(0, 4000));
    // Gives each key of CheckCodecs a value, with two- and three-byte characters in the lot text
    // and the largest 8-bit and 16-bit numbers, 255 and 65535.
    seeds.push_back(std::string(1, '\x21') +
                    "LOT;K\xC3\xA9\xE2\x82\xAC\xE4\xB8\xAD\rMODE;QC\rLEVEL;H\rDATE;05/02/2009\r"
                    "TIME;10:20:30\rSMALL;255\rMEDIUM;65535\rITEM_QC;-7\rWBC;19.100\rUNIT;2\r");
    // Selector 0x40 makes this a line in unit 2, which exercises the comparison with tolerance.
    // The next seed, with 0x03, takes the exact one.
    seeds.push_back(std::string(1, '\x40') + "HGB;13.5 ;*;h;8.0 ;11.0 ;16.0 ;18.0 \r");
    seeds.push_back(std::string(1, '\x03') + "HCT;99999;;D;1;2;3;4\r");
    return seeds;
}

// --- The text-table generator's parser ---

// The catalogue file of parsed entries, escaped as the generator reads them.
std::string WriteCatalogue(const textgen::CatalogueFile& file) {
    std::string out;
    // A file that refers to another is written as that one line, and entries are not written
    // beside it.
    if (!file.sameAs.empty()) return "@same-as " + file.sameAs + "\n";
    for (const textgen::CatalogueEntry& entry : file.entries) {
        out += std::to_string(entry.id) + "\t";
        const std::u16string& t = entry.text;
        for (std::size_t i = 0; i < t.size(); ++i) {
            std::uint32_t c = t[i];
            // Joins a surrogate pair into one character: D83D DE00 becomes 0x10000 + 0xF400 +
            // 0x200 = 0x1F600. The index moves on inside the expression, so the second half is not
            // written again.
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF)
                c = 0x10000 + ((c - 0xD800) << 10) + (t[++i] - 0xDC00);
            // Line ends and backslashes are escaped, since each entry takes one line and a bare
            // backslash would read as the start of an escape.
            if (c == u'\r') out += "\\r";
            else if (c == u'\n') out += "\\n";
            else if (c == u'\\') out += "\\\\";
            else if (c < 0x80) out += static_cast<char>(c);
            else if (c < 0x800) {
                // Two bytes: 0xE9 becomes C3 A9.
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                // Three bytes: 0x20AC becomes E2 82 AC.
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                // Four bytes, reached just by joined pairs: 0x1F600 becomes F0 9F 98 80.
                out += static_cast<char>(0xF0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        out += "\n";
    }
    return out;
}

bool SameEntries(const textgen::CatalogueFile& a, const textgen::CatalogueFile& b) {
    // Sizes are compared first, so the loop may index both lists. The order of the entries counts
    // as part of being the same.
    if (a.sameAs != b.sameAs || a.entries.size() != b.entries.size()) return false;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (a.entries[i].id != b.entries[i].id || a.entries[i].text != b.entries[i].text) return false;
    }
    return true;
}

void RunTextCatalogue(const std::uint8_t* data, std::size_t size) {
    const std::string text = Text(data, size);
    // Needs no StartInput, as the parser works from the text it is given. The file name serves for
    // messages.
    const textgen::CatalogueFile first = textgen::ParseCatalogue("fuzz.txt", text);
    std::u16string wide;
    // Run on every input, refused ones included, because the converter must cope with any bytes.
    // Its result is not used.
    textgen::AppendUtf8AsUtf16(text, wide);
    if (!first.error.empty()) return;
    const std::string written = WriteCatalogue(first);
    // The comparison starts from the parsed entries, not the input text, so two spellings of the
    // same catalogue are no difference.
    const textgen::CatalogueFile second = textgen::ParseCatalogue("fuzz.txt", written);
    if (!second.error.empty())
        Broken("text_catalogue", "a sound catalogue written again is refused", written, second.error);
    if (!SameEntries(first, second))
        Broken("text_catalogue", "a catalogue written again reads otherwise", text, written);
    // The source can be generated only from a complete catalogue: one with its own entries, as
    // many as there are messages.
    if (first.sameAs.empty() && !first.entries.empty() && first.entries.size() == textgen::MessageCount)
        (void)textgen::EmitCatalogueSource({first});
}

std::vector<std::string> TextCatalogueSeeds() {
    std::vector<std::string> seeds;
    for (const char* name : {"00_english.txt", "03_french.txt", "08_russian.txt", "02_chinese.txt", "14_spare.txt"}) {
        const std::string path = std::string(KORVEX_SOURCE_DIR) + "/texts/" + name;
        std::FILE* file = std::fopen(path.c_str(), "rb");
        // A catalogue that cannot be opened is passed over. If none opens the list is empty, which
        // the corpus test reports.
        if (file == nullptr) continue;
        std::string contents;
        char buffer[4096];
        // Reads until fread returns 0. Binary mode above keeps the line ends as they are in the
        // file.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) contents.append(buffer, n);
        std::fclose(file);
        seeds.push_back(contents);
    }
    return seeds;
}

}  // namespace

// Builds the state from the defaults each time, so the seed makers may call it again. The
// snapshots are taken after the serial number, operator and Ruo flag are set, because whatever is
// changed later would be undone by the next StartInput.
void PrepareFuzzing() {
    InitDefaults();
    CopyWide(SetupData.InstrumentSerial, "010203-080900");
    CopyWide(Instrument.Operator, "FUZZ");
    SetupData.Ident.Ruo = 1;
    std::memcpy(&preparedSetup, &SetupData, sizeof preparedSetup);
    std::memcpy(&preparedInstrument, &Instrument, sizeof preparedInstrument);
    StartInput();
}

// The name is also the corpus folder and the value chosen at build time, so renaming a target
// means renaming those too. The list is built on first use and lives as long as the program.
const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"qc_lot", RunQcLot, QcLotSeeds},
        {"result_entry", RunResultEntry, ResultSeeds},
        {"raw_result", RunRawResult, ResultSeeds},
        {"calibration", RunCalibration, CalibrationSeeds},
        {"raw_counts", RunRawCounts, RawCountSeeds},
        {"packages", RunPackages, PackageSeeds},
        {"exchange_text", RunExchangeText, ExchangeTextSeeds},
        {"text_catalogue", RunTextCatalogue, TextCatalogueSeeds},
    };
    return targets;
}

// The pointer leads into the static list and stays valid. An unknown name gives null, which
// callers have to check.
const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : FuzzTargets()) {
        if (name == target.name) return &target;
    }
    return nullptr;
}
