/*
 * Turns a sample result into text lines and reads such lines back. ExportResult writes the whole
 * result; ReadResultTextEntry takes head and values into an archive entry, and ReadRawResultFile
 * takes head, keywords, curves, thresholds, values and limits into a full result. Both readers
 * share ReadResultHead. The keyword tables serve writing and reading alike, so their order, their
 * texts and the exported counts beside them belong together.
 */
#include "data/exchange/ResultExchange.h"

#include <cstring>

#include "data/Globals.h"
#include "data/Memory.h"
#include "data/ResultBits.h"
#include "data/Units.h"
#include "data/exchange/ExchangeCheck.h"
#include "data/exchange/ExchangeStream.h"
#include "data/exchange/ExchangeText.h"
#include "data/exchange/FieldCodec.h"
#include "data/exchange/ParamLine.h"

namespace {

// For a plain flag Bits and Field are the same. For a graded finding Field spans the whole grade
// and Bits is grade 1, so reading replaces an older grade instead of mixing with it.
struct Keyword {
    std::uint32_t Bits;   // The bits set on reading.
    std::uint32_t Field;  // The bits cleared first: the grade field, or the bit itself.
    const char* Text;
};

// Alarm keywords in bit order, as the export writes them.
const Keyword AlarmKeywords[] = {
    {ALARM_FL1, ALARM_FL1, "L1"},
    {ALARM_FL2, ALARM_FL2, "L2"},
    {ALARM_FL3, ALARM_FL3, "L3"},
    {ALARM_FL4, ALARM_FL4, "L4"},
    {ALARM_FL5, ALARM_FL5, "L5"},
    {ALARM_FR1, ALARM_FR1, "R1"},
    {ALARM_FR2, ALARM_FR2, "R2"},
    {ALARM_FP1, ALARM_FP1, "P1"},
    {ALARM_FP2, ALARM_FP2, "P2"},
    {ALARM_FP3, ALARM_FP3, "P3"},
    {ALARM_STARTUP_NOT_DONE, ALARM_STARTUP_NOT_DONE, "S-UP NOT DONE "},
    {ALARM_STARTUP_FAILED, ALARM_STARTUP_FAILED, "S-UP FAIL"},
    {ALARM_QC_NOT_DONE, ALARM_QC_NOT_DONE, "QC NOT DONE "},
    {ALARM_QC_FAILED, ALARM_QC_FAILED, "QC FAIL"},
    {ALARM_INS_T, ALARM_INS_T, "INS-T"},
    {ALARM_INS_P, ALARM_INS_P, "INS-P"},
    {ALARM_INS_H, ALARM_INS_H, "INS-H"},
    {ALARM_W_CL, ALARM_W_CL, "W-CL"},
    {ALARM_R_CL, ALARM_R_CL, "R-CL"},
};

// The exported WBC keywords come first, in export order; the rest are only read.
const Keyword WbcKeywords[] = {
    {WBC_LEU_HIGH, WBC_LEU_HIGH, "LEU>"},
    {WBC_LEU_LOW, WBC_LEU_LOW, "LEU<"},
    {WBC_LYM_HIGH, WBC_LYM_HIGH, "LYM>"},
    {WBC_LYM_LOW, WBC_LYM_LOW, "LYM<"},
    {WBC_MON_HIGH, WBC_MON_HIGH, "MON>"},
    {WBC_GRA_HIGH, WBC_GRA_HIGH, "GRA>"},
    {WBC_GRA_LOW, WBC_GRA_LOW, "GRA<"},
    {WBC_GRA_HIGH, WBC_GRA_HIGH, "NEU>"},
    {WBC_GRA_LOW, WBC_GRA_LOW, "NEU<"},
    {WBC_EOS_HIGH, WBC_EOS_HIGH, "EOS>"},
    {WBC_BAS_HIGH, WBC_BAS_HIGH, "BAS>"},
    {WBC_MYEL, WBC_MYEL, "MYEL"},
    {WBC_LIC, WBC_LIC, "LIC"},
    {WBC_ALY, WBC_ALY, "ALY"},
    {WBC_ERYB, WBC_ERYB, "ERYB"},
    {WBC_BLST, WBC_BLST, "BLST"},
    {WBC_NO_INTERPRETATION, WBC_NO_INTERPRETATION, "NO_INTERPRETATION"},
};
// The first seven entries, LEU> to GRA<, are written. NEU> and NEU< set the same bits as GRA> and
// GRA<, so raising this count would write one finding under two names. An entry inserted among the
// first seven shifts the limit.
constexpr unsigned WBC_EXPORTED = 7;

// ANIS>, MACR> and MICR> are graded: the text carries no grade, so reading them gives grade 1.
const Keyword RbcKeywords[] = {
    {RBC_ANE, RBC_ANE, "ANE"},
    {RBC_ERY_HIGH, RBC_ERY_HIGH, "ERY>"},
    {RBC_ANIS_GRADE1, RBC_ANIS_FIELD, "ANIS>"},
    {RBC_MACRO, RBC_MACRO, "MACRO"},
    {RBC_MICRO, RBC_MICRO, "MICRO"},
    {RBC_COLDAGG, RBC_COLDAGG, "COLDAGG"},
    {RBC_HYPOCR, RBC_HYPOCR, "HYPOCR"},
    {RBC_MACR_GRADE1, RBC_MACR_FIELD, "MACR>"},
    {RBC_MICR_GRADE1, RBC_MICR_FIELD, "MICR>"},
    {RBC_NO_INTERPRETATION, RBC_NO_INTERPRETATION, "NO_INTERPRETATION"},
};
// Leaves out only the last entry, NO_INTERPRETATION, which WriteInterpretive writes by itself.
constexpr unsigned RBC_EXPORTED = 9;

const Keyword PltKeywords[] = {
    {PLT_THR_HIGH, PLT_THR_HIGH, "THR>"},  {PLT_THR_LOW, PLT_THR_LOW, "THR<"},
    {PLT_MACROP, PLT_MACROP, "MACROP"},    {PLT_CELLD, PLT_CELLD, "CELLD"},
    {PLT_SCHIZ, PLT_SCHIZ, "SCHIZ"},       {PLT_MICROC, PLT_MICROC, "MICROC"},
    {PLT_PLTAGGR, PLT_PLTAGGR, "PLTAGGR"}, {PLT_NO_INTERPRETATION, PLT_NO_INTERPRETATION, "NO_INTERPRETATION"},
};
// As for RBC, all but the closing NO_INTERPRETATION.
constexpr unsigned PLT_EXPORTED = 7;

// Characters kept after the key's ';'. All nineteen alarms together take 104, so a full exported
// alarm line fits; a longer line is cut, and a keyword broken by the cut is not recognised. Longer
// or additional alarm texts need this checked again.
constexpr std::size_t KEYWORD_LINE_MAX = 115;

// The index is the stored mode number, so the order is fixed by the data.
const char* const ModeNames[] = {"NORMAL", "CALIBRATION", "QC", "REPETABILITY", "START UP"};
// Lies outside ModeNames, so a result read with an unknown mode is exported as "NO MODE".
constexpr std::uint8_t UNKNOWN_MODE = 7;

void WriteLine(ExchangeStream& out, const char* text) {
    AppendText(out, text);
    AppendLineEnd(out);
}

// Compares the whole field, not just a shared bit: a grade field matches only when it holds
// exactly the grade in Bits.
bool IsSetKeyword(std::uint32_t bits, const Keyword& k) { return (bits & k.Field) == k.Bits; }

// The no-interpretation bit overrides every finding. With LEU> and LYM< set the line is
// "INTERPRETIVE_WBC;LEU>;LYM<;", with nothing set "INTERPRETIVE_WBC;".
void WriteInterpretive(ExchangeStream& out, const char* key, std::uint32_t bits, const Keyword* keywords,
                       unsigned exported, std::uint32_t noInterpretation) {
    AppendText(out, key);
    if (bits & noInterpretation) {
        AppendText(out, ";NO_INTERPRETATION");
    } else {
        for (unsigned i = 0; i < exported; ++i) {
            if (IsSetKeyword(bits, keywords[i])) {
                AppendText(out, ";");
                AppendText(out, keywords[i].Text);
            }
        }
    }
    WriteLine(out, ";");
}

// The key passed here includes its ';', unlike the one given to ReadNumbers, which steps over that
// character itself.
void WriteCurve(ExchangeStream& out, const char* key, const std::uint8_t* curve) {
    AppendText(out, key);
    for (std::size_t i = 0; i < CURVE_CHANNEL_COUNT; ++i) AppendFormat(out, "%d;", curve[i]);
    AppendLineEnd(out);
}

// Equal when the texts differ only by blanks at their ends, as the keywords that the export
// writes with a trailing blank are read back without it from some senders.
bool SameKeyword(const char* field, const char* keyword) {
    while (*field == ' ') ++field;
    std::size_t a = std::strlen(field);
    std::size_t b = std::strlen(keyword);
    while (a > 0 && field[a - 1] == ' ') --a;
    while (b > 0 && keyword[b - 1] == ' ') --b;
    // Lengths must agree after trimming, so a keyword is never taken for a longer one that starts
    // the same: "QC NOT DONE" equals "QC NOT DONE ", but MICRO is not MICROC.
    return a == b && std::strncmp(field, keyword, a) == 0;
}

// Adds the findings of one line to bits. A missing line changes nothing, and words that are not in
// the table are passed over. The whole table is searched, so keywords that the export never writes
// are understood too.
template <class Bits, std::size_t N>
void ReadKeywordLine(const char* text, const char* key, Bits& bits, const Keyword (&keywords)[N]) {
    const char* line = FindKey(text, key, 1, 1);
    if (line == nullptr) return;
    const char* rest = line + std::strlen(key) + 1;
    // Holds this line alone, so that splitting cannot run on into the lines after it.
    char copy[KEYWORD_LINE_MAX + 1];
    std::size_t n = 0;
    while (n < KEYWORD_LINE_MAX && rest[n] != '\0' && rest[n] != '\r' && rest[n] != '\n') {
        copy[n] = rest[n];
        ++n;
    }
    copy[n] = '\0';
    char** fields = nullptr;
    int count = SplitFields(copy, ';', static_cast<int>(n), &fields);
    for (int f = 0; f < count; ++f) {
        for (const Keyword& k : keywords) {
            if (SameKeyword(fields[f], k.Text)) {
                // Clears the field before setting it; other bits stay, so several keywords on one
                // line add up.
                bits = static_cast<Bits>((bits & ~k.Field) | k.Bits);
            }
        }
    }
    // Frees the field list; there is no return between the split and here, and a new one would
    // have to free it too.
    FreeAndClear(fields);
}

// Reads count numbers of 0 to max after the key line's ';', each followed by ';'; reading
// stops at the first number that is missing or refused.
void ReadNumbers(const char* text, const char* key, std::uint8_t* out, std::size_t count, long max) {
    const char* line = FindKey(text, key, 1, 1);
    if (line == nullptr) return;
    const char* p = line + std::strlen(key) + 1;
    for (std::size_t i = 0; i < count; ++i) {
        long v = 0;
        p = ScanInteger(p, 0, max, v);
        if (p == nullptr) return;
        // Fits because callers pass a max of 255 or less.
        out[i] = static_cast<std::uint8_t>(v);
        // The last number may stand without ';', as in "RBC THRESHOLDS;12;90": 90 is stored first,
        // then reading ends.
        if (*p != ';') return;
        ++p;
    }
}

// The head of a result: date, time, SEQ, operator, mode, run number and identity.
void ReadResultHead(const char* from, DateStamp& date, std::uint16_t& seq, char16_t (&op)[11],
                    SampleIdentity& identity) {
    ExchangeStream in = ExchangeStream::ForReading(from);
    CodecDate(in, "DATE;", date);
    CodecTime(in, "TIME;", date);
    CodecInteger(in, "SEQ;", seq);
    CodecText(in, "OPERATOR;", op);
    char word[EXCHANGE_WORD_MAX + 1] = {};
    if (CodecWord(in, "MODE;", word, sizeof word) != nullptr) {
        // Set first, so it remains when the word matches no name.
        identity.Mode = UNKNOWN_MODE;
        // The mode is one word up to a blank, so START UP is told by its first word.
        for (std::uint8_t m = 0; m < 5; ++m) {
            // Length up to the blank: 5 for "START UP", so the word START gives mode 4. Requiring
            // equal lengths keeps a shortened name such as CAL from matching CALIBRATION.
            const char* name = ModeNames[m];
            std::size_t length = std::strcspn(name, " ");
            if (std::strlen(word) == length && std::strncmp(word, name, length) == 0) identity.Mode = m;
        }
    } else {
        identity.Mode = UNKNOWN_MODE;
    }
    // The line holds two numbers and the codec above took the first. In "SEQ;12;345" the run
    // number 345 follows the second ';'. Without it RunNumber keeps its value.
    const char* seqLine = FindKey(from, "SEQ", 1, 1);
    if (seqLine != nullptr) {
        const char* run = SkipSeparators(seqLine, ';', 2);
        long v = 0;
        if (run != seqLine && ScanInteger(run, 0, 0xFFFFFFFFL, v) != nullptr) {
            identity.RunNumber = static_cast<std::uint32_t>(v);
        }
    }
    CodecText(in, "SID;", identity.Sid);
    CodecText(in, "PID;", identity.Pid);
    CodecText(in, "ID;", identity.Id);
    CodecText(in, "TYPE;", identity.Type);
    // DIF gives 3 and any other word 2, so the LMG that the export writes reads back as 2. Without
    // the line TestKind is left alone.
    if (CodecWord(in, "TEST;", word, sizeof word) != nullptr) {
        identity.TestKind = std::strcmp(word, "DIF") == 0 ? 3 : 2;
    }
}

}  // namespace

// Writes the lines in a fixed order and checks no single append; the outcome is taken once from
// Result() at the end.
std::size_t ExportResult(const SampleResult& result, char* buffer, std::size_t capacity, std::uint8_t format,
                         std::int8_t unit, std::uint32_t research) {
    ExchangeStream out = ExchangeStream::ForWriting(buffer, capacity);
    // The codecs also serve reading and take fields they may change, so they get a copy.
    SampleResult r = result;
    CodecDate(out, "DATE;", r.Date);
    CodecTime(out, "TIME;", r.Date);
    AppendText(out, "MODE;");
    // The bound protects the name table from stored modes of 5 and above, UNKNOWN_MODE included.
    WriteLine(out, r.Identity.Mode < 5 ? ModeNames[r.Identity.Mode] : "NO MODE");
    CodecUnit(out, unit);
    AppendFormat(out, "SEQ;%u;%lu", static_cast<unsigned>(r.Seq), static_cast<unsigned long>(r.Identity.RunNumber));
    AppendLineEnd(out);
    CodecText(out, "SID;", r.Identity.Sid);
    CodecText(out, "PID;", r.Identity.Pid);
    CodecText(out, "ID;", r.Identity.Id);
    CodecText(out, "TYPE;", r.Identity.Type);
    WriteLine(out, "TEST;LMG");
    CodecText(out, "OPERATOR;", r.Operator);
    for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
        // The limits go out in the order L, l, h, H; ReadRawResultFile must pass them in the same
        // order.
        AppendParamLine(out, p, &r.Values[p], &r.L[p], &r.l[p], &r.h[p], &r.H[p], unit, research);
    }
    WriteCurve(out, "WBC CURVE;", r.WbcCurve);
    AppendFormat(out, "WBC THRESHOLDS;%d;%d;%d;", r.WbcThresholds[0], r.WbcThresholds[1], r.WbcThresholds[2]);
    AppendLineEnd(out);
    WriteCurve(out, "RBC CURVE;", r.RbcCurve);
    AppendFormat(out, "RBC THRESHOLDS;%d;%d", r.RbcThresholds[0], r.RbcThresholds[1]);
    AppendLineEnd(out);
    WriteCurve(out, "PLT CURVE;", r.PltCurve);
    AppendFormat(out, "PLT THRESHOLDS;%d", r.PltThreshold);
    AppendLineEnd(out);
    AppendText(out, "ALARMS");
    // Alarms are single flags, so testing the bit is enough, and unlike the interpretive lines
    // there is no keyword that replaces the others.
    for (const Keyword& k : AlarmKeywords) {
        if (r.Alarms & k.Bits) {
            AppendText(out, ";");
            AppendText(out, k.Text);
        }
    }
    WriteLine(out, ";");
    WriteInterpretive(out, "INTERPRETIVE_WBC", r.WbcInterp, WbcKeywords, WBC_EXPORTED, WBC_NO_INTERPRETATION);
    WriteInterpretive(out, "INTERPRETIVE_RBC", r.RbcInterp, RbcKeywords, RBC_EXPORTED, RBC_NO_INTERPRETATION);
    WriteInterpretive(out, "INTERPRETIVE_PLT", r.PltInterp, PltKeywords, PLT_EXPORTED, PLT_NO_INTERPRETATION);
    // The comment line is left out altogether for ComMode 2 or format 2.
    if (SetupData.Connex.ComMode != 2 && format != 2) {
        AppendText(out, "COMMENT;");
        // The sentence needs both settings at 1; otherwise the line is just "COMMENT;;".
        if (SetupData.Ident.Ruo == 1 && SetupData.Ident.UsMode == 1) {
            AppendText(out, "PCT and PDW are for Research Use Only");
        }
        WriteLine(out, ";");
    }
    return out.Result();
}

// Fills head and values only: limits, alarms and curves in the text are not taken over. The entry
// is not cleared here, and a null text leaves it untouched.
void ReadResultTextEntry(ArchiveEntry& entry, const char* text) {
    if (text == nullptr) return;
    ReadResultHead(text, entry.Date, entry.Seq, entry.Operator, entry.Identity);
    ExchangeStream in = ExchangeStream::ForReading(text);
    // Used when the text names no unit. It has to be settled before the loop, since each value is
    // converted from it.
    std::int8_t unit = UNIT_STANDARD;
    CodecUnit(in, unit);
    for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
        ReadParamLine(text, p, &entry.Values[p], nullptr, nullptr, nullptr, nullptr, unit);
    }
}

// Returns 0 for a null text, a missing raw-result tag or a refused header, all tested before
// result is touched; 1 means the text was parsed, not that every line was present.
int ReadRawResultFile(SampleResult& result, const char* text) {
    if (text == nullptr || FindKey(text, RAW_RESULT_TAG, 0, 0) == nullptr) return 0;
    // A refused file leaves the caller's result as it was.
    if (CheckFileHeader(text) != 1) return 0;
    // Past the checks, everything starts from zero, so a missing keyword line means no findings
    // and a missing curve stays flat.
    std::memset(&result, 0, sizeof result);
    // Start of the section that is searched for head, keywords and curves. When an FPGA version
    // line exists and the product word occurs again after it, the section starts there instead, so
    // matching lines further up are not picked up.
    const char* from = FindKey(text, EXCHANGE_PRODUCT_WORD, 1, 1);
    const char* fpga = FindKey(text, "FPGA version", 1, 1);
    if (fpga != nullptr) {
        const char* after = FindKey(fpga, EXCHANGE_PRODUCT_WORD, 1, 1);
        if (after != nullptr) from = after;
    }
    ReadResultHead(from, result.Date, result.Seq, result.Operator, result.Identity);
    ReadKeywordLine(from, "ALARMS", result.Alarms, AlarmKeywords);
    ReadKeywordLine(from, "INTERPRETIVE_WBC", result.WbcInterp, WbcKeywords);
    ReadKeywordLine(from, "INTERPRETIVE_RBC", result.RbcInterp, RbcKeywords);
    ReadKeywordLine(from, "INTERPRETIVE_PLT", result.PltInterp, PltKeywords);
    // Heights are bytes; thresholds are channels of the 128-channel curves.
    constexpr long LAST_CHANNEL = CURVE_CHANNEL_COUNT - 1;
    ReadNumbers(from, "WBC CURVE", result.WbcCurve, CURVE_CHANNEL_COUNT, 255);
    ReadNumbers(from, "WBC THRESHOLDS", result.WbcThresholds, 3, LAST_CHANNEL);
    ReadNumbers(from, "RBC CURVE", result.RbcCurve, CURVE_CHANNEL_COUNT, 255);
    ReadNumbers(from, "RBC THRESHOLDS", result.RbcThresholds, 2, LAST_CHANNEL);
    ReadNumbers(from, "PLT CURVE", result.PltCurve, CURVE_CHANNEL_COUNT, 255);
    // A single threshold, read as a list of one.
    ReadNumbers(from, "PLT THRESHOLDS", &result.PltThreshold, 1, LAST_CHANNEL);
    // Unit and parameter lines are looked up from the start of the text, not from the section
    // start used above.
    ExchangeStream in = ExchangeStream::ForReading(text);
    std::int8_t unit = UNIT_STANDARD;
    CodecUnit(in, unit);
    for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
        ReadParamLine(text, p, &result.Values[p], &result.L[p], &result.l[p], &result.h[p], &result.H[p], unit);
    }
    return 1;
}
