#include <gtest/gtest.h>

#include <string>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "data/WideText.h"
#include "data/exchange/ExchangeCheck.h"

namespace {

class ExchangeCheck : public ::testing::Test {
protected:
    void SetUp() override {
        InitDefaults();
        CopyWide(SetupData.InstrumentSerial, "010203-080900");
        CopyWide(Instrument.Operator, "ANNA");
        SetupData.Connex.InstrumentNumber = 7;
    }
};

}  // namespace

TEST_F(ExchangeCheck, HeaderLineRoundTrip) {
    char buffer[64];
    std::size_t length = WriteFileHeader(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), "KORVEX;7;010203-080900;ANNA\r");
    std::string text(buffer, length);
    EXPECT_EQ(CheckFileHeader(text.c_str()), 1);
    CopyWide(SetupData.InstrumentSerial, "010203-080901");
    EXPECT_EQ(CheckFileHeader(text.c_str()), 0);
    EXPECT_EQ(CheckFileHeader("KORVEX;7;010203-08090\r"), 0);
    EXPECT_EQ(CheckFileHeader("NOTKORVEX;7;010203-080901;A\r"), 0);
    EXPECT_EQ(WriteFileHeader(buffer, 10), 0u);
}

TEST_F(ExchangeCheck, OperatorSeparatorsAreBlanked) {
    CopyWide(Instrument.Operator, "A;B\rC");
    char buffer[64];
    std::size_t length = WriteFileHeader(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), "KORVEX;7;010203-080900;A B C\r");
}

TEST(Crc16Modbus, KnownValues) {
    EXPECT_EQ(Crc16Modbus("123456789", 9), 0x4B37);
    EXPECT_EQ(Crc16Modbus("", 0), 0xFFFF);
}

TEST(VerifyCrcLine, CoversEveryByteBefore) {
    std::string body = "KORVEX;0;X;Y\rQC\r";
    std::string text = body + "CRC;" + std::to_string(Crc16Modbus(body.data(), body.size())) + "\r";
    EXPECT_EQ(VerifyCrcLine("CRC;", text.c_str()), 1);
    EXPECT_EQ(VerifyCrcLine("CRC;", (text + "TRAILING").c_str()), 1);
    std::string changed = text;
    changed[2] = 'X';
    EXPECT_EQ(VerifyCrcLine("CRC;", changed.c_str()), 0);
    EXPECT_EQ(VerifyCrcLine("CRC;", body.c_str()), 0);
    EXPECT_EQ(VerifyCrcLine("CRC;", (body + "CRC;99999999999\r").c_str()), 0);
    EXPECT_EQ(VerifyCrcLine("CRC;", (body + "CRC;\r").c_str()), 0);
}
