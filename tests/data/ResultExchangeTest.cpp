/*
 * Takes one analysis result through its text export and back through two readers, one for raw
 * files and one for archive entries. The fixture sets up the global setup and a result in which
 * neighbouring fields differ, so that mixed-up fields show. A raw file is the export behind a
 * marker line and a file header, and its reader refuses text without these or with another serial
 * number. Inside an accepted file, damaged or unknown parts are dropped one by one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "data/ResultBits.h"
#include "data/Units.h"
#include "data/WideText.h"
#include "data/exchange/ExchangeCheck.h"
#include "data/exchange/ResultExchange.h"

namespace {

class ResultExchange : public ::testing::Test {
protected:
    void SetUp() override {
        InitDefaults();
        CopyWide(SetupData.InstrumentSerial, "010203-080900");
        CopyWide(Instrument.Operator, "ANNA");
        // The comment line depends on this mode: 0 writes it, 2 leaves it out.
        SetupData.Connex.ComMode = 0;
        std::memset(&result, 0, sizeof result);
        // 09:45:15 on 30 October 2004; the year counts from 2000.
        result.Date = DateStamp{15, 45, 9, 0, 30, 10, 4};
        // The semicolon would split the field, so the export writes a blank in its place.
        CopyWide(result.Operator, "JO;HN");
        result.Seq = 321;
        CopyWide(result.Identity.Sid, "S-1");
        CopyWide(result.Identity.Pid, "P-2");
        CopyWide(result.Identity.Id, "SMITH");
        CopyWide(result.Identity.Type, "STANDARD");
        result.Identity.Mode = RUN_MODE_QC;
        result.Identity.RunNumber = 77;
        // Exported as LMG; the keyword DIF stands for 3.
        result.Identity.TestKind = 2;
        result.Alarms = ALARM_FL1 | ALARM_STARTUP_NOT_DONE | ALARM_R_CL;
        result.WbcInterp = WBC_LEU_HIGH | WBC_GRA_LOW;
        result.RbcInterp = RBC_ANE | RBC_MACR_GRADE1;
        result.PltInterp = PLT_THR_LOW | PLT_PLTAGGR;
        // Three different patterns, so that a curve stored in place of another is noticed. The
        // casts keep the low eight bits.
        for (unsigned i = 0; i < CURVE_CHANNEL_COUNT; ++i) {
            result.WbcCurve[i] = static_cast<std::uint8_t>(i);
            result.RbcCurve[i] = static_cast<std::uint8_t>(255 - i);
            result.PltCurve[i] = static_cast<std::uint8_t>(i * 2);
        }
        result.WbcThresholds[0] = 10;
        result.WbcThresholds[1] = 20;
        result.WbcThresholds[2] = 30;
        result.RbcThresholds[0] = 40;
        result.RbcThresholds[1] = 50;
        result.PltThreshold = 60;
        for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
            result.Values[p] = {5.0f + static_cast<float>(p), 0};
            // The limits rise from L over l and h to H, which is also their order in the exported
            // line.
            result.L[p] = 1.0f;
            result.l[p] = 2.0f;
            result.h[p] = 30.0f;
            result.H[p] = 40.0f;
        }
        // Gives WBC both the doubt mark and the H flag, and PLT the dots of a missing value.
        result.Values[PARAM_WBC].Status = PARAM_PANIC_HIGH | PARAM_DOUBTFUL;
        result.Values[PARAM_PLT].Status = PARAM_NO_VALUE;
    }

    std::string Export(std::uint8_t format = 0, std::int8_t unit = UNIT_STANDARD, std::uint32_t research = 1) {
        std::vector<char> buffer(20000);
        std::size_t length = ExportResult(result, buffer.data(), buffer.size(), format, unit, research);
        return std::string(buffer.data(), length);
    }

    // The header carries the instrument serial from the setup, which the reader compares.
    std::string RawFile(const std::string& body) {
        char header[64];
        std::size_t length = WriteFileHeader(header, sizeof header);
        return std::string("RAW_K18\r") + std::string(header, length) + body;
    }

    SampleResult result;
};

}  // namespace

TEST_F(ResultExchange, ExportLines) {
    std::string text = Export();
    EXPECT_EQ(text.rfind("DATE;30/10/2004\rTIME;09:45:15\rMODE;QC\rUNIT;1\rSEQ;321;77\rSID;S-1\r", 0), 0u);
    EXPECT_NE(text.find("\rTEST;LMG\rOPERATOR;JO HN\rWBC;"), std::string::npos);
    EXPECT_NE(text.find("\rWBC;5.0  ;*;H;1.0  ;2.0  ;30.0 ;40.0 \r"), std::string::npos);
    // A missing value does not suppress the limits. PLT limits have no decimals, yet are padded to
    // five characters like those of WBC.
    EXPECT_NE(text.find("\rPLT;.....;;;1    ;2    ;30   ;40   \r"), std::string::npos);
    EXPECT_NE(text.find("\rWBC CURVE;0;1;2;"), std::string::npos);
    EXPECT_NE(text.find("\rWBC THRESHOLDS;10;20;30;\r"), std::string::npos);
    EXPECT_NE(text.find("\rRBC THRESHOLDS;40;50\rPLT CURVE;"), std::string::npos);
    // The blank after S-UP NOT DONE belongs to the exported text.
    EXPECT_NE(text.find("\rPLT THRESHOLDS;60\rALARMS;L1;S-UP NOT DONE ;R-CL;\r"), std::string::npos);
    EXPECT_NE(text.find("\rINTERPRETIVE_WBC;LEU>;GRA<;\rINTERPRETIVE_RBC;ANE;MACR>;\r"), std::string::npos);
    EXPECT_NE(text.find("\rINTERPRETIVE_PLT;THR<;PLTAGGR;\rCOMMENT;;\r"), std::string::npos);
    EXPECT_EQ(text.back(), '\r');
}

TEST_F(ResultExchange, ExportVariants) {
    // A mode without a keyword is still written, as NO MODE.
    result.Identity.Mode = 7;
    // The no-interpretation bit hides the others, so LEU> must not appear.
    result.WbcInterp = WBC_NO_INTERPRETATION | WBC_LEU_HIGH;
    EXPECT_NE(Export().find("MODE;NO MODE\r"), std::string::npos);
    EXPECT_NE(Export().find("INTERPRETIVE_WBC;NO_INTERPRETATION;\r"), std::string::npos);
    std::string noResearch = Export(0, UNIT_STANDARD, 0);
    EXPECT_EQ(noResearch.find("\rPCT;"), std::string::npos);
    EXPECT_EQ(noResearch.find("\rPDW;"), std::string::npos);
    SetupData.Ident.Ruo = 1;
    // The research remark is tested with both switches on; the plain export has an empty comment.
    SetupData.Ident.UsMode = 1;
    EXPECT_NE(Export().find("COMMENT;PCT and PDW are for Research Use Only;\r"), std::string::npos);
    std::string zkt = Export(2);
    // The nine characters of the last interpretation end the text: format 2 has no comment line.
    EXPECT_EQ(zkt.substr(zkt.size() - 9), "PLTAGGR;\r");
    SetupData.Connex.ComMode = 2;
    EXPECT_EQ(Export().find("COMMENT"), std::string::npos);
    std::vector<char> small(100);
    // 100 bytes are too few, so nothing is reported as written.
    EXPECT_EQ(ExportResult(result, small.data(), small.size(), 0, UNIT_STANDARD, 1), 0u);
}

TEST_F(ResultExchange, RawResultRoundTrip) {
    // The reader gets no unit argument and must take it from the UNIT line in the text.
    for (std::int8_t unit : {UNIT_STANDARD, UNIT_SI}) {
        std::string text = RawFile(Export(0, unit));
        SampleResult back;
        // A pattern in place of zeros shows fields that the reader fails to set.
        std::memset(&back, 0x5A, sizeof back);
        ASSERT_EQ(ReadRawResultFile(back, text.c_str()), 1);
        EXPECT_EQ(std::memcmp(&back.Date, &result.Date, sizeof(DateStamp)), 0);
        EXPECT_EQ(back.Seq, 321);
        EXPECT_EQ(std::u16string(back.Operator), u"JO HN");
        EXPECT_EQ(std::u16string(back.Identity.Id), u"SMITH");
        EXPECT_EQ(std::u16string(back.Identity.Type), u"STANDARD");
        EXPECT_EQ(back.Identity.Mode, RUN_MODE_QC);
        EXPECT_EQ(back.Identity.RunNumber, 77u);
        EXPECT_EQ(back.Identity.TestKind, 2);
        EXPECT_EQ(back.Alarms, result.Alarms);
        EXPECT_EQ(back.WbcInterp, result.WbcInterp);
        EXPECT_EQ(back.RbcInterp, result.RbcInterp);
        EXPECT_EQ(back.PltInterp, result.PltInterp);
        EXPECT_EQ(std::memcmp(back.WbcCurve, result.WbcCurve, sizeof back.WbcCurve), 0);
        EXPECT_EQ(std::memcmp(back.RbcCurve, result.RbcCurve, sizeof back.RbcCurve), 0);
        EXPECT_EQ(std::memcmp(back.PltCurve, result.PltCurve, sizeof back.PltCurve), 0);
        EXPECT_EQ(back.WbcThresholds[2], 30);
        EXPECT_EQ(back.RbcThresholds[1], 50);
        EXPECT_EQ(back.PltThreshold, 60);
        // HGB is index 2, so it was set to 5 + 2 = 7. The tolerance covers the rounding to the
        // printed decimals.
        EXPECT_NEAR(back.Values[PARAM_HGB].Value, 7.0f, 0.05f);
        EXPECT_EQ(back.Values[PARAM_WBC].Status, PARAM_PANIC_HIGH | PARAM_DOUBTFUL);
        EXPECT_EQ(back.Values[PARAM_PLT].Status, PARAM_NO_VALUE);
        EXPECT_NEAR(back.H[PARAM_MCV], 40.0f, 0.05f);
        EXPECT_NEAR(back.L[PARAM_MCV], 1.0f, 0.05f);
    }
}

TEST_F(ResultExchange, RawResultKeywordsReadLeniently) {
    // An unknown alarm is skipped and the W-CL after it still counts. NEU sets the same bits as
    // GRA, and repeating MICR> does not raise the grade.
    std::string text = RawFile(
        "MODE;START UP\rTEST;DIF\rALARMS;QC NOT DONE;BOGUS;W-CL;\rINTERPRETIVE_WBC;NEU>;NEU<;EOS>;\r"
        "INTERPRETIVE_RBC;MICR>;MICR>;\r");
    SampleResult back;
    ASSERT_EQ(ReadRawResultFile(back, text.c_str()), 1);
    EXPECT_EQ(back.Identity.Mode, RUN_MODE_START_UP);
    EXPECT_EQ(back.Identity.TestKind, 3);
    EXPECT_EQ(back.Alarms, ALARM_QC_NOT_DONE | ALARM_W_CL);
    EXPECT_EQ(back.WbcInterp, WBC_GRA_HIGH | WBC_GRA_LOW | WBC_EOS_HIGH);
    EXPECT_EQ(back.RbcInterp, RBC_MICR_GRADE1);
    // The text has no WBC line, and the reader marks the value as missing.
    EXPECT_EQ(back.Values[PARAM_WBC].Status, PARAM_NO_VALUE);
}

TEST_F(ResultExchange, RawResultRefusals) {
    std::string body = Export();
    SampleResult back;
    // The bare export lacks the marker and the header.
    EXPECT_EQ(ReadRawResultFile(back, body.c_str()), 0);
    std::string other = RawFile(body);
    // The serial stands in the header, so this is a well-formed file of another instrument.
    other.replace(other.find("080900"), 6, "999999");
    back.Seq = 236;
    EXPECT_EQ(ReadRawResultFile(back, other.c_str()), 0);
    EXPECT_EQ(back.Seq, 236) << "a refused file must leave the result as it was";
    // 300 does not fit a channel and ends the list, so the valid 4 after it is dropped too. The
    // threshold 200 is refused although it fits a byte. Neither these nor the unknown unit refuse
    // the file.
    std::string damaged = RawFile("WBC CURVE;1;2;300;4;\rWBC THRESHOLDS;5;200;6;\rUNIT;9\r");
    ASSERT_EQ(ReadRawResultFile(back, damaged.c_str()), 1);
    EXPECT_EQ(back.WbcCurve[1], 2);
    EXPECT_EQ(back.WbcCurve[2], 0);
    EXPECT_EQ(back.WbcCurve[3], 0);
    EXPECT_EQ(back.WbcThresholds[0], 5);
    EXPECT_EQ(back.WbcThresholds[1], 0);
}

TEST_F(ResultExchange, RawResultStartsAfterFpgaVersion) {
    // Two complete raw files with the version line between them: only the part after that line
    // counts, giving 2 March 2004 and not 1 January 2001.
    std::string text = RawFile("DATE;01/01/2001\r") + "FPGA version;6789\r" + RawFile("DATE;02/03/2004\r");
    SampleResult back;
    ASSERT_EQ(ReadRawResultFile(back, text.c_str()), 1);
    EXPECT_EQ(back.Date.Day, 2);
    EXPECT_EQ(back.Date.Year, 4);
}

TEST_F(ResultExchange, TextEntry) {
    // Written in another unit system on purpose; the entry must come back in standard units, HGB
    // as 7.0. This reader takes the export without marker or header.
    std::string text = Export(0, UNIT_MMOL);
    ArchiveEntry entry;
    std::memset(&entry, 0, sizeof entry);
    ReadResultTextEntry(entry, text.c_str());
    EXPECT_EQ(entry.Seq, 321);
    EXPECT_EQ(std::u16string(entry.Identity.Sid), u"S-1");
    EXPECT_EQ(entry.Identity.RunNumber, 77u);
    EXPECT_NEAR(entry.Values[PARAM_HGB].Value, 7.0f, 0.05f);
    // MCV is index 11, hence 5 + 11 = 16.
    EXPECT_NEAR(entry.Values[PARAM_MCV].Value, 16.0f, 0.05f);
}
