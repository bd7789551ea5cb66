/*
 * Checks how the demonstration archive is derived from ten built-in results, and how a short
 * archive entry and a full result record are converted into each other. The fixture loads the
 * built-in results first, because entries and records are both compared with them. Entry i repeats
 * result i modulo 10; only its sequence number depends on the numbering chosen.
 */
#include "data/ArchiveEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/SampleResult.h"

namespace {

class DemoArchive : public ::testing::Test {
protected:
    void SetUp() override { LoadDemoResults(); }
};

// Compares the shared fields byte by byte. Seq is left out on purpose, since position numbering
// gives a copy a different number from its source.
bool SameHead(const ArchiveEntry& entry, const SampleResult& result) {
    return std::memcmp(&entry.Date, &result.Date, sizeof entry.Date) == 0 &&
           std::memcmp(entry.Operator, result.Operator, sizeof entry.Operator) == 0 &&
           std::memcmp(&entry.Identity, &result.Identity, sizeof entry.Identity) == 0 &&
           std::memcmp(entry.Values, result.Values, sizeof entry.Values) == 0;
}

}  // namespace

TEST_F(DemoArchive, EntryIComesFromBuiltinResultIModuloTenNumberedEitherWay) {
    std::vector<ArchiveEntry> byPosition(DEMO_ARCHIVE_COUNT);
    std::vector<ArchiveEntry> byBuiltin(DEMO_ARCHIVE_COUNT);
    BuildDemoArchive(byPosition.data(), DEMO_ARCHIVE_COUNT, ArchiveNumbering::Position);
    BuildDemoArchive(byBuiltin.data(), DEMO_ARCHIVE_COUNT, ArchiveNumbering::Builtin);
    // 9 and 10 lie on either side of the first wrap. Entry 263 comes from result 3 and has Seq 264
    // by position, but result 3's own Seq by built-in numbering.
    for (uint32_t i : {0u, 9u, 10u, 263u, 529u}) {
        SCOPED_TRACE(i);
        const SampleResult& source = BuiltinResults[i % 10];
        EXPECT_TRUE(SameHead(byPosition[i], source));
        EXPECT_TRUE(SameHead(byBuiltin[i], source));
        EXPECT_EQ(byPosition[i].Seq, i + 1);
        EXPECT_EQ(byBuiltin[i].Seq, source.Seq);
    }
}

TEST_F(DemoArchive, RecordCarriesTheWholeResultWithoutInterpretation) {
    SampleResult record{};
    FillDemoRecord(record, 527);
    // 527 modulo 10 is 7, and the position number is 527 + 1 = 528. The three interpretation
    // fields are the only other difference from the source.
    SampleResult expected = BuiltinResults[7];
    expected.Seq = 528;
    expected.WbcInterp = expected.RbcInterp = expected.PltInterp = 0;
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0);
}

TEST_F(DemoArchive, AnEntryCopiedOverARecordReplacesOnlyItsHeadIdentityAndValues) {
    SampleResult record{};
    FillDemoRecord(record, 3);
    // Entry 8 goes over record 3, so the origin of each field can be told: Seq becomes 9, while
    // curve and alarms must still be those of result 3.
    ArchiveEntry entry = DemoArchiveEntry(8, ArchiveNumbering::Position);
    entry.Identity.Pid[0] = u'Z';
    ApplyArchiveEntry(record, entry);
    EXPECT_EQ(record.Seq, 9);
    EXPECT_EQ(record.Identity.Pid[0], u'Z');
    EXPECT_TRUE(SameHead(ArchiveEntryOf(record), record));
    EXPECT_EQ(std::memcmp(record.WbcCurve, BuiltinResults[3].WbcCurve, sizeof record.WbcCurve), 0);
    EXPECT_EQ(record.Alarms, BuiltinResults[3].Alarms);
}
