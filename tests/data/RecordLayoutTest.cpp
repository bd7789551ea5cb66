/*
 * Guards the memory layout of the shared records and a few rules on their bit fields. Most checks
 * compare offsets and sizes rather than data, because code outside the records depends on where a
 * field lies. A failure after an edit to a record means that its fields have moved or changed
 * size.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "data/CalibrationRecords.h"
#include "data/Globals.h"
#include "data/LogRecords.h"
#include "data/MeasurementRecord.h"
#include "data/QcRecords.h"
#include "data/ResultBits.h"
#include "data/SetupRecord.h"

// Fields must follow each other in the stated order, since forms and files address them by offset.
TEST(RecordLayout, FieldsKeepTheirOrder) {
    // Only the order is fixed, so a field may grow or gain a neighbour without failing here. Names
    // that differ in case alone, such as l and L, are separate fields.
    EXPECT_LT(offsetof(SampleResult, Operator), offsetof(SampleResult, Seq));
    EXPECT_LT(offsetof(SampleResult, Identity), offsetof(SampleResult, Alarms));
    EXPECT_LT(offsetof(SampleResult, PltThreshold), offsetof(SampleResult, Values));
    EXPECT_LT(offsetof(SampleResult, Values), offsetof(SampleResult, H));
    EXPECT_LT(offsetof(SampleResult, l), offsetof(SampleResult, L));
    EXPECT_LT(offsetof(TypeProfile, L), offsetof(TypeProfile, Further));
    EXPECT_LT(offsetof(TypeProfile, Further), offsetof(TypeProfile, Thresholds));
    EXPECT_LT(offsetof(SetupRecord, Reagents), offsetof(SetupRecord, PressureChecking));
    EXPECT_LT(offsetof(SetupRecord, AmPmMode), offsetof(SetupRecord, BoardNumber));
    EXPECT_LT(offsetof(SetupRecord, BoardNumber), offsetof(SetupRecord, LatexValues));
    // With Head at offset 0, the address of an item is also that of its head.
    EXPECT_EQ(offsetof(QcItem, Head), 0u);
    EXPECT_EQ(offsetof(CalibrationRun, Head), 0u);
}

// The calibrator lot shares its leading fields with the QC lot, so one loader serves both.
TEST(RecordLayout, CalibratorLotSharesTheQcLotHead) {
    EXPECT_EQ(offsetof(CalibratorLot, Expiry), offsetof(QcTarget, Expiry));
    EXPECT_EQ(offsetof(CalibratorLot, Operator), offsetof(QcTarget, Operator));
    EXPECT_EQ(offsetof(CalibratorLot, Lot), offsetof(QcTarget, Lot));
    EXPECT_EQ(offsetof(CalibratorLot, Level), offsetof(QcTarget, Level));
}

TEST(RecordLayout, CapacitiesOfTexts) {
    SampleIdentity id{};
    EXPECT_EQ(std::size(id.Pid), 17u);
    EXPECT_EQ(std::size(id.Id), 21u);
    EXPECT_EQ(std::size(id.Type), 11u);
    TypeName type{};
    // The terminator is a field of its own directly behind the ten characters, so Name can be
    // filled completely.
    EXPECT_EQ(offsetof(TypeName, Terminator), 10 * sizeof(char16_t));
    EXPECT_EQ(std::size(type.Name), 10u);
    ErrorLogRecord log{};
    EXPECT_EQ(std::size(log.ShortMessage), 14u);
    EXPECT_EQ(std::size(log.Message), 80u);
    EXPECT_EQ(sizeof(TypeThresholds), 17u);
}

TEST(RecordLayout, RememberedQcSlotIsByte83) {
    // Written through each name and read through the other, since both must be the same byte.
    RememberedSelections[83] = 4;
    EXPECT_EQ(RememberedQcSlot, 4);
    RememberedQcSlot = 2;
    EXPECT_EQ(RememberedSelections[83], 2);
}

TEST(RecordLayout, GradeFieldIsClearedBeforeTheGrade) {
    const std::uint16_t grade2 = 0x0008;
    // The old grade bit 0x0008 must go while RBC_ANE, outside the field, stays. Merely adding the
    // new grade would leave two grades set.
    const std::uint16_t bits = SetGradeField(grade2 | RBC_ANE, RBC_ANIS_FIELD, RBC_ANIS_GRADE1);
    EXPECT_EQ(bits, RBC_ANE | RBC_ANIS_GRADE1);
}

TEST(RecordLayout, ZeroDateMeansNoDate) {
    EXPECT_FALSE(IsDateSet(DateStamp{}));
    // 1 January 2000 has year 0 and still counts as a date, so the year alone cannot decide.
    EXPECT_TRUE(IsDateSet(DateStamp{0, 0, 0, 0, 1, 1, 0}));
}

TEST(RecordLayout, AlarmNamesCoverTheMeaningfulBits) {
    std::uint32_t all = 0;
    for (const AlarmBitName& name : AlarmBitNames) all |= name.Bit;
    // Bits 14, 17 and 21 to 31 must not carry a name.
    EXPECT_EQ(all & ((1u << 14) | (1u << 17) | 0xFFE00000u), 0u);
    // The position in the table matters here, not just the keyword.
    EXPECT_STREQ(AlarmBitNames[11].ExportKeyword, "S-UP FAIL");
}
