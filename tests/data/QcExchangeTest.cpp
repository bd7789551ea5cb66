/*
 * Sends a quality control lot through its text form and back. The fixture fills the global setup
 * and a lot of four runs, one of them excluded; the tests write that lot, often edit the text, and
 * read it into a fresh lot. An edit breaks the check sum in the last line, so tests aimed at a
 * later check recompute it first. A file that is refused must leave the destination untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/Defaults.h"
#include "data/ErrorCatalogue.h"
#include "data/Globals.h"
#include "data/Units.h"
#include "data/WideText.h"
#include "data/exchange/ExchangeCheck.h"
#include "data/exchange/QcExchange.h"

namespace {

class QcExchange : public ::testing::Test {
protected:
    void SetUp() override {
        // Defaults come first, so that the serial, operator and research switch set below stand.
        InitDefaults();
        CopyWide(SetupData.InstrumentSerial, "010203-080900");
        CopyWide(Instrument.Operator, "BIO");
        SetupData.Ident.Ruo = 1;
        file = std::make_unique<QcFile>();
        // Gives the fields that are not set below a known zero, which the byte comparison of dates
        // and the check of Flags rely on.
        std::memset(file.get(), 0, sizeof *file);
        QcTarget& t = file->Target;
        // A semicolon parts fields in the text, so this lot name is written, and read back, as
        // "LOT 42".
        CopyWide(t.Lot, "LOT;42");
        CopyWide(t.Operator, "MARIE");
        // The order is second, minute, hour, an unnamed zero here, day, month and year from 2000:
        // 03:04:05 on 2 January 2009.
        t.Date = DateStamp{5, 4, 3, 0, 2, 1, 9};
        t.Expiry = DateStamp{0, 0, 0, 0, 31, 12, 10};
        t.Level = 'H';
        for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
            // Each parameter gets its own target, so a value stored under the wrong index shows
            // up: WBC 10, RBC 11, PDW 27.
            t.Target[p] = 10.0f + static_cast<float>(p);
            t.Limit[p] = 1.0f;
        }
        file->Count = 4;
        for (unsigned i = 0; i < 4; ++i) {
            QcItem& item = file->Items[i];
            // The second run is left out of the export, so three of the four are written.
            item.Head.Included = i == 1 ? 0 : 1;
            item.Head.Date = DateStamp{0, 30, 10, 0, static_cast<std::uint8_t>(i + 1), 6, 9};
            CopyWide(item.Head.Operator, "TECH");
            // Day and value both tell the runs apart after reading: the fourth has day 4 and the
            // value 23.
            for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) item.Values[p] = {20.0f + static_cast<float>(i), 0};
        }
        file->Items[0].Values[PARAM_PLT].Status = PARAM_OVER_RANGE | PARAM_FLAG_D;
        file->Items[2].Values[PARAM_HGB].Status = PARAM_NO_VALUE;
    }

    // A refused write has length 0 and gives an empty string.
    std::string Write() {
        std::vector<char> buffer(200000);
        std::size_t length = WriteQcFile(buffer.data(), buffer.size(), *file);
        return std::string(buffer.data(), length);
    }

    // The text with a CRC line recomputed over its new body.
    static std::string Resealed(std::string text) {
        // The sum covers everything in front of "CRC;", including the line end before it, but not
        // the check line itself.
        std::string body = text.substr(0, text.find("CRC;"));
        return body + "CRC;" + std::to_string(Crc16Modbus(body.data(), body.size())) + "\r";
    }

    std::unique_ptr<QcFile> file;
};

}  // namespace

// ITEM_QC counts the written runs, while SEQ keeps the position in the lot, so the numbers are 1,
// 3 and 4 with a gap for the excluded run.
TEST_F(QcExchange, WritesOnlyIncludedRunsNumberedByPosition) {
    std::string text = Write();
    ASSERT_FALSE(text.empty());
    // Searching backwards from position 0 matches only at the very start of the text.
    EXPECT_EQ(text.rfind("KORVEX;", 0), 0u);
    EXPECT_NE(text.find("\rQC\rTARGET\rUNIT;1\rLOT;LOT 42\r"), std::string::npos);
    EXPECT_NE(text.find("ITEM_QC;3\r"), std::string::npos);
    EXPECT_NE(text.find("SEQ;1\r"), std::string::npos);
    EXPECT_EQ(text.find("SEQ;2\r"), std::string::npos);
    EXPECT_NE(text.find("SEQ;4\r"), std::string::npos);
    EXPECT_NE(text.find("PLT;+++++;;D\r"), std::string::npos);
    EXPECT_EQ(VerifyCrcLine("CRC;", text.c_str()), 1);
    EXPECT_EQ(text.back(), '\r');
}

TEST_F(QcExchange, RoundTrip) {
    std::string text = Write();
    auto back = std::make_unique<QcFile>();
    ASSERT_EQ(ReadQcFile(back.get(), text.c_str()), OK);
    EXPECT_EQ(back->Count, 3);
    EXPECT_EQ(std::u16string(back->Target.Lot), u"LOT 42");
    EXPECT_EQ(std::u16string(back->Target.Operator), u"MARIE");
    EXPECT_EQ(back->Target.Level, 'H');
    EXPECT_EQ(std::memcmp(&back->Target.Date, &file->Target.Date, sizeof(DateStamp)), 0);
    EXPECT_EQ(back->Target.Expiry.Day, 31);
    EXPECT_FLOAT_EQ(back->Target.Target[PARAM_PDW], 27.0f);
    EXPECT_FLOAT_EQ(back->Target.Limit[PARAM_WBC], 1.0f);
    // The excluded run leaves no hole: runs 0, 2 and 3 come back as 0, 1 and 2, so the last one
    // holds the fourth run.
    const QcItem& last = back->Items[2];
    // The run was written with Flags at 0; the reader sets this value itself.
    EXPECT_EQ(last.Head.Flags, 7);
    EXPECT_EQ(last.Head.Included, 1u);
    EXPECT_EQ(last.Head.Date.Day, 4);
    EXPECT_EQ(std::u16string(last.Head.Operator), u"TECH");
    EXPECT_FLOAT_EQ(last.Values[PARAM_WBC].Value, 23.0f);
    EXPECT_EQ(back->Items[0].Values[PARAM_PLT].Status, PARAM_OVER_RANGE | PARAM_FLAG_D);
    // The missing HGB was set on run 2, which has moved up to index 1.
    EXPECT_EQ(back->Items[1].Values[PARAM_HGB].Status, PARAM_NO_VALUE);
}

// Without research the writer drops the PCT and PDW lines, and a line that is absent reads as no
// value instead of failing the file.
TEST_F(QcExchange, WithoutResearchPctAndPdwReadAsNoValue) {
    SetupData.Ident.Ruo = 0;
    std::string text = Write();
    EXPECT_EQ(text.find("PCT;"), std::string::npos);
    auto back = std::make_unique<QcFile>();
    ASSERT_EQ(ReadQcFile(back.get(), text.c_str()), OK);
    EXPECT_EQ(back->Items[0].Values[PARAM_PCT].Status, PARAM_NO_VALUE);
}

TEST_F(QcExchange, RefusedFiles) {
    std::string text = Write();
    std::string changed = text;
    // One changed byte under the old check sum.
    changed[text.find("LOT 42")] = 'X';
    std::string afterCrc = text + "ANYTHING";
    std::string otherSerial = text;
    otherSerial.replace(otherSerial.find("080900"), 6, "080901");
    std::string tooMany = text;
    tooMany.replace(tooMany.find("ITEM_QC;3"), 9, "ITEM_QC;101");
    std::string negative = text;
    negative.replace(negative.find("ITEM_QC;3"), 9, "ITEM_QC;-1");
    std::string missingRun = text;
    // The count promises one run more than the text holds, which must refuse the whole file rather
    // than deliver three runs.
    missingRun.replace(missingRun.find("ITEM_QC;3"), 9, "ITEM_QC;4");
    std::string noCount = text;
    noCount.replace(noCount.find("ITEM_QC;3"), 9, "ITEMS;3");
    // The unsealed cases are decided by the check line, which must be present, match and come
    // last; its own line end may be LF, being outside the sum. The resealed cases carry a correct
    // sum, so their refusal comes from the content check.
    struct Case {
        std::string text;
        unsigned code;
    } cases[] = {
        {changed, ERR_CRC},
        {text.substr(0, text.find("CRC;")), ERR_CRC},
        {afterCrc, ERR_CRC},
        {text.substr(0, text.size() - 1) + "\n", OK},
        {Resealed(otherSerial), ERR_BAD_FORMAT},
        {Resealed(tooMany), ERR_BAD_FORMAT},
        {Resealed(negative), ERR_BAD_FORMAT},
        {Resealed(missingRun), ERR_BAD_FORMAT},
        {Resealed(noCount), ERR_BAD_FORMAT},
    };
    for (const Case& c : cases) {
        auto back = std::make_unique<QcFile>();
        std::memset(back.get(), 0, sizeof *back);
        // 9 matches no count in the texts, so finding it again shows that nothing was stored.
        back->Count = 9;
        unsigned code = ReadQcFile(back.get(), c.text.c_str());
        EXPECT_EQ(code, c.code);
        if (code != OK) {
            EXPECT_EQ(back->Count, 9) << "a refused file must leave the lot as it was";
        }
    }
    EXPECT_EQ(ReadQcFile(nullptr, text.c_str()), NO_MEM);
}

TEST_F(QcExchange, CheckLineOnlyCountsAsTheLastLine) {
    // A check line planted after the QC line must not vouch for a target changed after it.
    std::string text = Write();
    // Steps over the four characters of the match, to the start of the line after QC.
    std::size_t qc = text.find("\rQC\r") + 4;
    std::string planted = text.substr(0, qc);
    // This sum is correct for the text in front of it, so a reader that stopped at the first check
    // line would accept the file.
    planted += "CRC;" + std::to_string(Crc16Modbus(planted.data(), planted.size())) + "\r" + text.substr(qc);
    std::size_t wbc = planted.find("WBC;10.0");
    ASSERT_NE(wbc, std::string::npos);
    planted.replace(wbc, 8, "WBC;99.9");
    auto back = std::make_unique<QcFile>();
    EXPECT_EQ(ReadQcFile(back.get(), planted.c_str()), ERR_CRC);
    EXPECT_EQ(back->Target.Target[PARAM_WBC], 0.0f);
}

TEST_F(QcExchange, BlocksEndAtTheNextRun) {
    // Neither the target nor the first run may borrow a line that only a later run has.
    std::string text = Write();
    // Removes one whole line. The pattern begins with the line end of the previous line, which the
    // + 1 keeps; the line's own end goes with it.
    auto cut = [&text](std::size_t from, const char* line) {
        std::size_t at = text.find(line, from) + 1;
        text.erase(at, text.find('\r', at) + 1 - at);
    };
    std::size_t target = text.find("TARGET\r");
    cut(target, "\rWBC;");
    cut(target, "\rUNIT;");
    // Searched only now, because the cuts above have shifted the rest of the text.
    std::size_t firstRun = text.find("RESULT\r");
    cut(firstRun, "\rWBC;");
    cut(firstRun, "\rOPERATOR;");
    auto back = std::make_unique<QcFile>();
    ASSERT_EQ(ReadQcFile(back.get(), Resealed(text).c_str()), OK);
    EXPECT_EQ(back->Target.Target[PARAM_WBC], 0.0f);
    EXPECT_FLOAT_EQ(back->Target.Target[PARAM_RBC], 11.0f);
    EXPECT_EQ(back->Items[0].Values[PARAM_WBC].Status, PARAM_NO_VALUE);
    // A run without an operator line stays empty; it does not take the operator of a later run.
    EXPECT_EQ(std::u16string(back->Items[0].Head.Operator), u"");
    EXPECT_FLOAT_EQ(back->Items[1].Values[PARAM_WBC].Value, 22.0f);
    EXPECT_EQ(back->Items[1].Values[PARAM_WBC].Status, 0);
}

TEST_F(QcExchange, TargetBeyondTheLimitAfterConversionIsRefused) {
    // The UNIT line inside the block overrides the standard units passed in: the HCT limit 0.01 is
    // a fraction and becomes 1 %. The target would become 15,000,000 %, so it alone is dropped and
    // the lines after it are still read.
    ExchangeStream in = ExchangeStream::ForReading("TARGET\rUNIT;2\rHCT;150000;0.01\rRBC;4.5;0.1\r");
    QcTarget target;
    QcTargetBlock(&target, &in, UNIT_STANDARD, 1);
    EXPECT_EQ(target.Target[PARAM_HCT], 0.0f);
    EXPECT_NEAR(target.Limit[PARAM_HCT], 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(target.Target[PARAM_RBC], 4.5f);
}

TEST_F(QcExchange, EmptyLot) {
    file->Count = 0;
    std::string text = Write();
    EXPECT_NE(text.find("ITEM_QC;0\r"), std::string::npos);
    auto back = std::make_unique<QcFile>();
    // A count other than 0 beforehand shows that an empty lot is really stored.
    back->Count = 5;
    EXPECT_EQ(ReadQcFile(back.get(), text.c_str()), OK);
    EXPECT_EQ(back->Count, 0);
}

TEST_F(QcExchange, LineEndsInLfReadTheSame) {
    std::string text = Write();
    std::string body = text.substr(0, text.find("CRC;"));
    for (char& c : body) {
        if (c == '\r') c = '\n';
    }
    // The sum is taken after the line ends were changed, since they are part of the summed bytes.
    std::string lf = body + "CRC;" + std::to_string(Crc16Modbus(body.data(), body.size())) + "\n";
    auto back = std::make_unique<QcFile>();
    ASSERT_EQ(ReadQcFile(back.get(), lf.c_str()), OK);
    EXPECT_EQ(back->Count, 3);
    EXPECT_FLOAT_EQ(back->Items[2].Values[PARAM_MCV].Value, 23.0f);
}

TEST_F(QcExchange, SmallBufferWritesNothing) {
    std::vector<char> buffer(500);
    // A lot that does not fit yields length 0, not a shortened file.
    EXPECT_EQ(WriteQcFile(buffer.data(), buffer.size(), *file), 0u);
    EXPECT_EQ(QcTargetBlock(nullptr, nullptr, 0, 0), 0u);
}

TEST_F(QcExchange, ReadingTheLotStartsFromTodayAndTheOperator) {
    ClockCopy = DateStamp{0, 1, 2, 0, 3, 4, 5};
    ExchangeStream in = ExchangeStream::ForReading("TARGET\rLOT;ABC\r");
    QcTarget target;
    // Filling with a pattern proves that the reader sets the defaults itself: level N, the date
    // from ClockCopy, the current operator and zero targets.
    std::memset(&target, 0x55, sizeof target);
    QcTargetBlock(&target, &in, 0, 1);
    EXPECT_EQ(std::u16string(target.Lot), u"ABC");
    EXPECT_EQ(target.Level, 'N');
    EXPECT_EQ(target.Date.Day, 3);
    EXPECT_EQ(std::u16string(target.Operator), u"BIO");
    EXPECT_EQ(target.Target[PARAM_WBC], 0.0f);
}
