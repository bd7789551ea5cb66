/*
 * Checks the two log exports as text: a header line, a column line, then one numbered line per
 * record. The records are built by hand and zeroed first, so unset fields print as zeros or stay
 * empty. The fixture fills the serial and operator globals.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "data/WideText.h"
#include "data/exchange/LogExport.h"

namespace {

class LogExport : public ::testing::Test {
protected:
    void SetUp() override {
        InitDefaults();
        CopyWide(SetupData.InstrumentSerial, "010203-080900");
        CopyWide(Instrument.Operator, "TEC");
    }
    // Braces would ask for a list holding one char instead of 4000 of them.
    std::vector<char> buffer = std::vector<char>(4000);
};

}  // namespace

TEST_F(LogExport, ErrorLogLines) {
    ErrorLogRecord records[3];
    std::memset(records, 0, sizeof records);
    // Prints as 2009/03/02;14:05, without the seconds.
    records[0].Date = DateStamp{0, 5, 14, 0, 2, 3, 9};
    records[0].Code = 1;
    records[0].SystemCode = 0xBEEF;
    CopyNarrow(records[0].TaskName, "MOTOR");
    CopyNarrow(records[0].OriginName, "TEC");
    records[1].Code = 98;
    // All 80 characters must come out and nothing beyond them, so the export has to stop at the
    // field's size.
    std::memset(records[1].TaskName, 'T', sizeof records[1].TaskName);  // Not terminated.
    CopyNarrow(records[1].OriginName, "A;B");
    // Not in the catalogue, so its message stays empty.
    records[2].Code = 9999;
    std::string text(buffer.data(), ExportErrorLog(buffer.data(), buffer.size(), records, 3));
    EXPECT_EQ(text.rfind("KORVEX;", 0), 0u);
    EXPECT_NE(text.find("\rLINE;DATE;TIME;ERROR;MESSAGE;PROCESS;ACCESS\r"
                        "001;2009/03/02;14:05;0001;SYSTEM: 0xbeef;MOTOR;TEC\r"
                        "002;2000/00/00;00:00;0098;NO_MEM;" +
                        std::string(80, 'T') + ";A B\r003;2000/00/00;00:00;9999;;;\r"),
              std::string::npos)
        << text;
    // Too small a buffer gives 0, not a shortened log.
    EXPECT_EQ(ExportErrorLog(buffer.data(), 40, records, 3), 0u);
}

TEST_F(LogExport, DailyLogCountersOfOneOnly) {
    DailyLogRecord record;
    std::memset(&record, 0, sizeof record);
    record.Date = DateStamp{0, 0, 0, 0, 31, 12, 8};
    record.Bio = 1;
    // Only a counter of exactly one prints as 1, so this 2 comes out as 0; Num prints its value.
    record.Tec = 2;
    record.Qc = 1;
    record.Del = 1;
    record.Num = 37;
    std::string text(buffer.data(), ExportDailyLog(buffer.data(), buffer.size(), &record, 1));
    EXPECT_NE(text.find("\rLINE;DATE;BIO;TEC;STC;INT;SUP;SUF;SDN;DIL;LYS;CLN;ACN;BLH;CAL;QC;DEL;NUM.\r"
                        "001;2008/12/31;1;0;0;0;0;0;0;0;0;0;0;0;0;1;1;37\r"),
              std::string::npos)
        << text;
}
