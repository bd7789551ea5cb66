/*
 * Pins the built-in demo data to fixed numbers and texts. The fixture loads the defaults and then
 * the demo results, daily log, error log and reagents into globals, and its tests read those
 * globals back by record index. Two tests go further: one runs FlagResultLimits on a result of its
 * own, the other hands LoadDemoQcLots its own slots and file. Since the expected values are
 * literals, a change to the demo data has to be made here as well.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Defaults.h"
#include "data/DemoData.h"
#include "data/Globals.h"

namespace {

// SetUp runs before each TEST_F, so a test starts from reloaded globals whatever an earlier one
// left in them. InitDefaults comes before the loaders.
class DemoData : public ::testing::Test {
protected:
    void SetUp() override {
        InitDefaults();
        LoadDemoResults();
        LoadDemoDailyLog();
        LoadDemoErrorLog();
        LoadDemoReagents();
    }
};

// Copies up to the terminating zero, so comparisons go by content and not by address. The field
// must be terminated.
std::u16string Text(const char16_t* field) { return field; }

}  // namespace

// Each flag is tied to the record index by a remainder, and comparing two booleans also proves the
// bit clear on the other records. Index 7 is odd, leaves 3 on division by 4 and 2 by 5, so it has
// no PCT value, RBC over range and a doubtful PLT.
TEST_F(DemoData, StatusBitsByIndex) {
    for (unsigned i = 0; i < 10; ++i) {
        const SampleResult& r = BuiltinResults[i];
        EXPECT_EQ((r.Values[PARAM_PCT].Status & PARAM_NO_VALUE) != 0, i % 2 == 1) << i;
        EXPECT_EQ((r.Values[PARAM_RBC].Status & PARAM_OVER_RANGE) != 0, i % 4 == 3) << i;
        EXPECT_EQ((r.Values[PARAM_HGB].Status & PARAM_DOUBTFUL) != 0, i % 4 == 2) << i;
        EXPECT_EQ((r.Values[PARAM_PLT].Status & PARAM_FLAG_D) != 0, i % 5 == 0) << i;
        EXPECT_EQ((r.Values[PARAM_PLT].Status & PARAM_DOUBTFUL) != 0, i % 5 == 2) << i;
    }
}

// The panic and plain letters exclude each other: record 8 has the panic-high bit without the high
// bit, and record 4 is low without being panic-low.
TEST_F(DemoData, LimitLetters) {
    EXPECT_TRUE(BuiltinResults[8].Values[PARAM_WBC].Status & PARAM_PANIC_HIGH);
    EXPECT_FALSE(BuiltinResults[8].Values[PARAM_WBC].Status & PARAM_HIGH);
    EXPECT_TRUE(BuiltinResults[4].Values[PARAM_WBC].Status & PARAM_LOW);
    EXPECT_FALSE(BuiltinResults[4].Values[PARAM_WBC].Status & PARAM_PANIC_LOW);
    EXPECT_EQ(BuiltinResults[0].Values[PARAM_WBC].Status & 0x3C, 0);  // 11.2 lies inside 4 to 12.
}

// With limits 20, 10, 5 and 2, a value equal to a limit does not cross it: 20 is only high, 10 and
// 5 get no letter, and 2 is only low. 21 and 1 lie beyond the outer limits and get the panic
// letters.
TEST(FlagResultLimits, StrictComparisonsAndKeptBits) {
    SampleResult r{};
    for (unsigned p = 0; p < PARAM_SLOT_COUNT; ++p) {
        r.H[p] = 20;
        r.h[p] = 10;
        r.l[p] = 5;
        r.L[p] = 2;
    }
    const float values[] = {21, 20, 11, 10, 5, 4, 2, 1};
    const std::uint16_t letters[] = {PARAM_PANIC_HIGH, PARAM_HIGH, PARAM_HIGH,     0, 0,
                                     PARAM_LOW,        PARAM_LOW,  PARAM_PANIC_LOW};
    // The doubtful bit is set beforehand to show that flagging adds a letter without clearing
    // other status bits.
    for (unsigned i = 0; i < 8; ++i) r.Values[i] = {values[i], PARAM_DOUBTFUL};
    FlagResultLimits(r);
    for (unsigned i = 0; i < 8; ++i) EXPECT_EQ(r.Values[i].Status, PARAM_DOUBTFUL | letters[i]) << values[i];
}

TEST_F(DemoData, IdentityTimeThresholdsAndValues) {
    const SampleResult& r0 = BuiltinResults[0];
    EXPECT_EQ(r0.Seq, 235);
    EXPECT_EQ(Text(r0.Identity.Pid), u"XS456");
    EXPECT_EQ(Text(r0.Identity.Sid), u"00020");
    EXPECT_EQ(Text(r0.Identity.Type), u"STANDARD");
    EXPECT_EQ(r0.Identity.TestKind, 1);
    EXPECT_FALSE(Text(r0.Operator).empty());
    EXPECT_FALSE(Text(r0.Identity.Id).empty());
    EXPECT_EQ(r0.Date.Day, 30);
    EXPECT_EQ(r0.Date.Month, 10);
    // Years count from 2000, so 4 is 2004.
    EXPECT_EQ(r0.Date.Year, 4);
    EXPECT_EQ(r0.Date.Hour, 10);
    EXPECT_EQ(r0.WbcThresholds[2], 125);
    EXPECT_FLOAT_EQ(r0.Values[PARAM_PDW].Value, 9.7f);
    const SampleResult& r2 = BuiltinResults[2];
    EXPECT_EQ(r2.Date.Second, 3);
    EXPECT_EQ(r2.PltThreshold, 60);
    EXPECT_TRUE(Text(BuiltinResults[1].Operator).empty());
    EXPECT_FLOAT_EQ(BuiltinResults[9].Values[PARAM_GRA].Value, 15.64f);
    EXPECT_FLOAT_EQ(BuiltinResults[9].H[PARAM_WBC], 15.0f);
    // At most 20 characters, whichever record it is.
    for (const SampleResult& r : BuiltinResults) EXPECT_LT(Text(r.Identity.Id).size(), 21u);
}

// Whole words are compared, so one extra bit fails the test as surely as a missing one.
TEST_F(DemoData, AlarmAndInterpretiveBits) {
    const SampleResult& r = BuiltinResults[5];
    EXPECT_EQ(r.Alarms, 0x2AF3u);
    EXPECT_EQ(r.WbcInterp, 0x003F);
    EXPECT_EQ(r.RbcInterp, RBC_ANE | RBC_ERY_HIGH | RBC_ANIS_GRADE1);
    EXPECT_EQ(r.PltInterp, 0x07);
}

// In the WBC curve an even entry doubles a point and the odd one after it adds two neighbours. In
// the RBC curve the odd entry is a mean in whole numbers: 471 / 2 gives 235, the half being
// dropped. The PLT curve of record 3 equals that of record 0 byte for byte.
TEST_F(DemoData, Curves) {
    const SampleResult& r = BuiltinResults[3];
    EXPECT_EQ(r.WbcCurve[18], 188);  // 2 x 94.
    EXPECT_EQ(r.WbcCurve[19], 184);  // 94 + 90.
    EXPECT_EQ(r.RbcCurve[42], 234);
    EXPECT_EQ(r.RbcCurve[43], 235);  // (234 + 237) / 2.
    EXPECT_EQ(r.PltCurve[32], 126);
    EXPECT_EQ(r.WbcCurve[126], 0);
    EXPECT_EQ(std::memcmp(r.PltCurve, BuiltinResults[0].PltCurve, sizeof r.PltCurve), 0);
}

// Checks the combined result of SetUp; a failure here does not tell whether InitDefaults or one of
// the loaders set the field.
TEST_F(DemoData, StateAfterLoading) {
    EXPECT_EQ(Calibration.State, 0u);
    EXPECT_EQ(Calibration.RunCount, 0);
    EXPECT_FALSE(Text(Calibration.Operator).empty());
    EXPECT_EQ(Repeatability.Count, 0);
    EXPECT_EQ(Instrument.Startup, 12);
    EXPECT_EQ(Instrument.Runs, 115);
    EXPECT_EQ(Instrument.ShutDown, 11);
    EXPECT_EQ(Instrument.CurrentSid, 1u);
    EXPECT_EQ(Text(SetupData.InstrumentSerial), u"010203-080900");
    EXPECT_EQ(Text(SetupData.Printer.HeaderLine1), u"TALVEN-MEDICAL");
    EXPECT_EQ(Text(SetupData.Printer.HeaderLine2), u"Presentation Results KORVEX 18");
}

TEST_F(DemoData, Reagents) {
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_DILUENT], 200.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 225.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_CLEANER], 250.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 9500.0f);
    EXPECT_EQ(Text(SetupData.Reagents[REAGENT_DILUENT].Lot), u"DILUANT");
    EXPECT_EQ(SetupData.Reagents[REAGENT_LYSE].Expiry.Day, 18);
    EXPECT_EQ(SetupData.Reagents[REAGENT_CLEANER].Expiry.Month, 10);
    EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_DILUENT].Capacity, 10000.0f);
}

TEST_F(DemoData, DailyAndErrorLogs) {
    const DailyLogRecord& d9 = BuiltinDailyLog[9];
    EXPECT_EQ(d9.Date.Day, 10);
    EXPECT_EQ(d9.Date.Month, 10);
    EXPECT_EQ(d9.Num, 101);
    EXPECT_EQ(d9.Tec, 2u);
    EXPECT_EQ(d9.Int, 1u);
    EXPECT_EQ(d9.Qc, 3u);
    EXPECT_EQ(d9.Unshown, 1u);
    EXPECT_EQ(BuiltinDailyLog[0].Bio, 1u);
    const ErrorLogRecord& e3 = BuiltinErrorLog[3];
    EXPECT_EQ(e3.Date.Day, 4);
    EXPECT_EQ(e3.Date.Month, 6);
    EXPECT_EQ(e3.Date.Hour, 4);    // 28 mod 24.
    EXPECT_EQ(e3.Date.Minute, 9);  // 69 mod 60.
    EXPECT_EQ(e3.Date.Second, 3);
    EXPECT_EQ(e3.Code, 0);
}

TEST_F(DemoData, QcLots) {
    QcTarget slots[6];
    // A non-zero fill makes fields the loader skips visible: Target[18] of slot 0 and Level of
    // slot 5 can only read 0 if they were written.
    std::memset(slots, 0x5A, sizeof slots);
    QcFile* file = new QcFile{};
    LoadDemoQcLots(file, slots, 0);
    EXPECT_EQ(Text(slots[0].Lot), u"MBX01640");
    EXPECT_EQ(slots[0].Level, 'H');
    EXPECT_EQ(slots[0].Date.Hour, 15);
    EXPECT_EQ(slots[1].Date.Hour, 0);
    EXPECT_EQ(slots[2].Expiry.Year, 9);
    EXPECT_FLOAT_EQ(slots[1].Target[PARAM_PLT], 279.0f);
    EXPECT_FLOAT_EQ(slots[2].Limit[PARAM_PDW], 7.0f);
    EXPECT_FLOAT_EQ(slots[0].Target[18], 0.0f);
    EXPECT_EQ(Text(slots[3].Lot), u"MBK01762");
    EXPECT_FLOAT_EQ(slots[3].Target[PARAM_WBC], 1.9f);
    // An unused lot is eight blanks, not an empty string.
    EXPECT_EQ(Text(slots[4].Lot), u"        ");
    EXPECT_EQ(slots[5].Level, 0);
    EXPECT_EQ(file->Count, 100);
    EXPECT_EQ(file->Items[5].Head.Included, 1u);
    // Item 5 carries the values and date of result 1, compared as raw bytes.
    EXPECT_EQ(std::memcmp(file->Items[5].Values, BuiltinResults[1].Values, sizeof file->Items[5].Values), 0);
    EXPECT_EQ(file->Items[5].Head.Date.Day, BuiltinResults[1].Date.Day);
    EXPECT_EQ(file->Items[5].Head.Operator[0], 0);

    // The count of 7 is a marker: a call with last argument 0 set 100 above, while one with 1 must
    // leave it alone.
    file->Count = 7;
    LoadDemoQcLots(file, slots, 1);
    EXPECT_EQ(file->Count, 7);
    // A null file is accepted with either last argument.
    LoadDemoQcLots(nullptr, slots, 1);
    LoadDemoQcLots(nullptr, slots, 0);
    EXPECT_EQ(Text(slots[1].Lot), u"MBX01581");
    // Reached even after a failed check, because EXPECT macros carry on; an ASSERT above would
    // return early and leak the file.
    delete file;
}
