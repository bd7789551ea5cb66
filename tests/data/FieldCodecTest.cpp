/*
 * Tests the codecs that turn one field into a "KEY;value" line and back. The same function serves
 * both ways: the stream, made by ForWriting or ForReading, decides whether the field is the source
 * or the target. A null return means the line was missing, the value was refused or the buffer was
 * full. The tests check the written text, the value read back, and what the field holds after a
 * refusal.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Units.h"
#include "data/WideText.h"
#include "data/exchange/FieldCodec.h"

namespace {

// Takes the stream's own length and does not rely on a terminating zero.
std::string Written(ExchangeStream& out) { return std::string(out.Buffer, out.Length); }

}  // namespace

// The file holds the unit plus one, so the 3 written for UNIT_MMOL reads back as 2.
TEST(CodecUnit, WritesPlusOneAndGuardsRange) {
    char buffer[32];
    ExchangeStream out = ExchangeStream::ForWriting(buffer, sizeof buffer);
    std::int8_t unit = UNIT_MMOL;
    CodecUnit(out, unit);
    EXPECT_EQ(Written(out), "UNIT;3\r");
    struct Case {
        const char* text;
        std::int8_t unit;
        bool found;
    } cases[] = {{"UNIT;3\r", UNIT_MMOL, true},       {"A;1\r", UNIT_STANDARD, false},
                 {"UNIT;5\r", UNIT_STANDARD, false},  {"UNIT;0\r", UNIT_STANDARD, false},
                 {"UNIT;-7\r", UNIT_STANDARD, false}, {"UNIT;99999999999999\r", UNIT_STANDARD, false}};
    for (const Case& c : cases) {
        ExchangeStream in = ExchangeStream::ForReading(c.text);
        // A preset other than the fallback shows that a refused or missing line sets UNIT_STANDARD
        // instead of leaving the field as it was.
        unit = UNIT_OTHERS;
        EXPECT_EQ(CodecUnit(in, unit) != nullptr, c.found) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
    }
}

TEST(CodecText, Utf8RoundTripAndCuts) {
    char16_t name[11];
    CopyWide(name, "");
    name[0] = u'\u00C9';
    name[1] = u'V';
    // Written as a blank, since a semicolon would end the field; the text read back therefore ends
    // in a blank and differs from the original.
    name[2] = u';';
    name[3] = 0;
    char buffer[64];
    ExchangeStream out = ExchangeStream::ForWriting(buffer, sizeof buffer);
    CodecText(out, "OPERATOR;", name);
    EXPECT_EQ(Written(out), "OPERATOR;\xC3\x89V \r");
    std::string text = Written(out);
    char16_t back[11] = {};
    ExchangeStream in = ExchangeStream::ForReading(text.c_str());
    ASSERT_NE(CodecText(in, "OPERATOR;", back), nullptr);
    EXPECT_EQ(std::u16string(back), u"\u00C9V ");

    // Room for three characters and the terminating zero, so ABCDEFGH is cut to ABC.
    char16_t small[4];
    in = ExchangeStream::ForReading("OPERATOR;ABCDEFGH;X\r");
    CodecText(in, "OPERATOR;", small);
    EXPECT_EQ(std::u16string(small), u"ABC");

    std::string longLine = "ID;" + std::string(500, 'Z') + "\r";
    // The array could hold 299 characters, but a value is cut at EXCHANGE_VALUE_MAX before that.
    char16_t id[300];
    in = ExchangeStream::ForReading(longLine.c_str());
    CodecText(in, "ID;", id);
    EXPECT_EQ(std::u16string(id).size(), EXCHANGE_VALUE_MAX);
}

TEST(CodecWord, ReadsOneWordBounded) {
    // Seven characters and a terminating zero: REPETABILITY becomes REPETAB.
    char word[8];
    ExchangeStream in = ExchangeStream::ForReading("MODE;NORMAL RUN\r");
    ASSERT_NE(CodecWord(in, "MODE;", word, sizeof word), nullptr);
    EXPECT_STREQ(word, "NORMAL");
    in = ExchangeStream::ForReading("MODE;REPETABILITY\r");
    CodecWord(in, "MODE;", word, sizeof word);
    EXPECT_STREQ(word, "REPETAB");
    in = ExchangeStream::ForReading("MODE;\rNEXT\r");
    // An empty value gives an empty word and does not run on into the next line.
    CodecWord(in, "MODE;", word, sizeof word);
    EXPECT_STREQ(word, "");
    // Nothing the writer would blank is read into a word: it would not read back the same.
    for (const char* line : {"MODE;QC;X\r", "MODE;QC\x01X\r", "MODE;QC\x7FX\r", "MODE;QC\vX\r"}) {
        in = ExchangeStream::ForReading(line);
        CodecWord(in, "MODE;", word, sizeof word);
        EXPECT_STREQ(word, "QC") << line;
    }
}

// 2009 and 0009 both store 9, and an all-zero date is accepted. Day 32, month 13, the years 3000
// and 0300, and a day with an exponent are refused.
TEST(CodecDate, ReadsAndRefuses) {
    struct Case {
        const char* text;
        bool found;
        int day, month, year;
    } cases[] = {
        {"DATE;05/02/2009\r", true, 5, 2, 9},   {"DATE;05/02/0009\r", true, 5, 2, 9},
        {"DATE;00/00/2000\r", true, 0, 0, 0},   {"DATE;32/01/2009\r", false, 1, 1, 1},
        {"DATE;01/13/2009\r", false, 1, 1, 1},  {"DATE;01/01/3000\r", false, 1, 1, 1},
        {"DATE;01/01/0300\r", false, 1, 1, 1},  {"DATE;1e3/01/2009\r", false, 1, 1, 1},
        {"XDATE;05/02/2009\r", false, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Preset to 1/1/1, so a refused line can be seen to leave the date untouched.
        DateStamp date{0, 0, 0, 0, 1, 1, 1};
        ExchangeStream in = ExchangeStream::ForReading(c.text);
        EXPECT_EQ(CodecDate(in, "DATE;", date) != nullptr, c.found) << c.text;
        EXPECT_EQ(date.Day, c.day) << c.text;
        EXPECT_EQ(date.Month, c.month) << c.text;
        EXPECT_EQ(date.Year, c.year) << c.text;
    }
}

TEST(FieldCodec, WriteReadRoundTrip) {
    // Members run second, minute, hour, then one that neither line carries, then day, month and
    // year; hence 07:08:09 and 30/10/2004.
    DateStamp date{9, 8, 7, 0, 30, 10, 4};
    std::uint8_t level = 'N';
    std::uint8_t count = 42;
    std::uint16_t seq = 65535;
    std::int32_t end = -5;
    float coefficient = 1.25f;
    char word[16] = "LMG";
    char buffer[256];
    ExchangeStream out = ExchangeStream::ForWriting(buffer, sizeof buffer);
    CodecDate(out, "DATE;", date);
    CodecTime(out, "TIME;", date);
    CodecChar(out, "LEVEL;", level);
    CodecInteger(out, "COUNT;", count);
    CodecInteger(out, "SEQ;", seq);
    CodecInteger(out, "END;", end);
    CodecFloat(out, "COEF;", coefficient);
    CodecWord(out, "TEST;", word, sizeof word);
    // The 8-bit count is written as digits, while the 8-bit level is written as a character.
    // Floats get three decimals, which hold 1.25 exactly.
    EXPECT_EQ(Written(out),
              "DATE;30/10/2004\rTIME;07:08:09\rLEVEL;N\rCOUNT;42\rSEQ;65535\rEND;-5\rCOEF;1.250\rTEST;LMG\r");
    std::string text = Written(out);
    // Starts zeroed because the memcmp below also compares the member that is not written.
    DateStamp d{};
    std::uint8_t l = 0, c = 0;
    std::uint16_t s = 0;
    std::int32_t e = 0;
    float f = 0;
    char w[16] = {};
    ExchangeStream in = ExchangeStream::ForReading(text.c_str());
    CodecDate(in, "DATE;", d);
    CodecTime(in, "TIME;", d);
    CodecChar(in, "LEVEL;", l);
    CodecInteger(in, "COUNT;", c);
    CodecInteger(in, "SEQ;", s);
    CodecInteger(in, "END;", e);
    CodecFloat(in, "COEF;", f);
    CodecWord(in, "TEST;", w, sizeof w);
    EXPECT_EQ(std::memcmp(&d, &date, sizeof d), 0);
    EXPECT_EQ(l, 'N');
    EXPECT_EQ(c, 42);
    EXPECT_EQ(s, 65535);
    EXPECT_EQ(e, -5);
    EXPECT_FLOAT_EQ(f, 1.25f);
    EXPECT_STREQ(w, "LMG");
}

// The limits are those of the field's type: 256 and -1 do not fit 8 bits, nor 70000 16 bits. For
// floats, nan, inf, 1e30, hex and an empty value are refused. The 9 in each variable must survive.
TEST(FieldCodec, RefusesNumbersOutsideTheField) {
    std::uint8_t byte = 9;
    std::uint16_t word = 9;
    float f = 9;
    for (const char* text : {"N;256\r", "N;-1\r", "N;x\r"}) {
        ExchangeStream in = ExchangeStream::ForReading(text);
        EXPECT_EQ(CodecInteger(in, "N;", byte), nullptr) << text;
    }
    ExchangeStream in = ExchangeStream::ForReading("N;70000\r");
    EXPECT_EQ(CodecInteger(in, "N;", word), nullptr);
    for (const char* text : {"N;nan\r", "N;inf\r", "N;1e30\r", "N;0x10\r", "N;\r"}) {
        in = ExchangeStream::ForReading(text);
        EXPECT_EQ(CodecFloat(in, "N;", f), nullptr) << text;
    }
    EXPECT_EQ(byte, 9);
    EXPECT_EQ(word, 9);
    EXPECT_EQ(f, 9);
}

// The key alone has 12 characters, more than the buffer. After a failed write Result gives 0, so
// no cut text passes as complete.
TEST(FieldCodec, FullBufferIsReported) {
    char buffer[8];
    ExchangeStream out = ExchangeStream::ForWriting(buffer, sizeof buffer);
    float f = 1;
    EXPECT_EQ(CodecFloat(out, "COEFFICIENT;", f), nullptr);
    EXPECT_EQ(out.Result(), 0u);
}
