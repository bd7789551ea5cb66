/*
 * Tests the two guards of an exchanged text: the header line that names the instrument, and the
 * closing line that holds a checksum. The header tests write from the global setup and operator
 * and check against the same globals, so the fixture fills these first. The checksum tests need no
 * globals.
 */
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
    // The same text is now refused, as the check compares with the serial currently in SetupData.
    CopyWide(SetupData.InstrumentSerial, "010203-080901");
    EXPECT_EQ(CheckFileHeader(text.c_str()), 0);
    // One digit short: a mere beginning of the serial does not match.
    EXPECT_EQ(CheckFileHeader("KORVEX;7;010203-08090\r"), 0);
    EXPECT_EQ(CheckFileHeader("NOTKORVEX;7;010203-080901;A\r"), 0);
    // The full line takes 28 characters; when it does not fit, the result is 0 and not a partial
    // length.
    EXPECT_EQ(WriteFileHeader(buffer, 10), 0u);
}

// A semicolon or line end inside the name would add a field or a line, so each becomes a blank.
TEST_F(ExchangeCheck, OperatorSeparatorsAreBlanked) {
    CopyWide(Instrument.Operator, "A;B\rC");
    char buffer[64];
    std::size_t length = WriteFileHeader(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), "KORVEX;7;010203-080900;A B C\r");
}

TEST(Crc16Modbus, KnownValues) {
    // The standard check input of this CRC; the empty input returns the start value.
    EXPECT_EQ(Crc16Modbus("123456789", 9), 0x4B37);
    EXPECT_EQ(Crc16Modbus("", 0), 0xFFFF);
}

TEST(VerifyCrcLine, LastLineCoversEveryByteBefore) {
    std::string body = "KORVEX;0;X;Y\rQC\r";
    std::string crc = std::to_string(Crc16Modbus(body.data(), body.size()));
    std::string text = body + "CRC;" + crc + "\r";
    std::string changed = text;
    // Changes one byte and keeps the length, so only the checksum can notice.
    changed[2] = 'X';
    // A check line planted in the middle vouches for nothing after it.
    std::string planted = body + "CRC;" + crc + "\rWBC;99.9\r";
    // This checksum also covers the planted check line, so the text passes again, even without a
    // final line end.
    std::string plantedAndSealed = planted + "CRC;" + std::to_string(Crc16Modbus(planted.data(), planted.size()));
    struct Case {
        std::string text;
        int verified;
    } cases[] = {
        {text, 1},
        {body + "CRC;" + crc, 1},
        {body + "CRC;" + crc + "\n\r\n", 1},
        {text + "TRAILING", 0},
        {text + "TRAILING\r", 0},
        {planted, 0},
        {plantedAndSealed, 1},
        {body + "XCRC;" + crc + "\r", 0},
        {body + "CRC;" + crc + " \r", 0},
        {body + "CRC;" + crc + "x\r", 0},
        {changed, 0},
        {body, 0},
        {body + "CRC;99999999999\r", 0},
        {body + "CRC;\r", 0},
        {"", 0},
    };
    // Extra line ends after the digits are accepted, but a blank or a letter there is not.
    for (const Case& c : cases) EXPECT_EQ(VerifyCrcLine("CRC;", c.text.c_str()), c.verified) << c.text;
    EXPECT_EQ(VerifyCrcLine("CRC;", nullptr), 0);
}
