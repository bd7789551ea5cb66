/*
 * Checks how a print selection, either everything or a FROM and TO pair, becomes a range of list
 * indexes. The archive tests look SEQ numbers up in a list that may have gaps, while the log tests
 * treat the numbers as 1-based line positions. Refusals are seen through the boxes the form
 * fixture collects. An empty range has its last index below its first, and the range functions
 * must leave the selection as they got it.
 */
#include "results/PrintSelection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/ArchiveEntry.h"
#include "data/DemoData.h"
#include "tests/forms/FormFixture.h"

namespace {

// The demonstration archive, SEQ 1 to 530, optionally without some SEQ numbers.
std::vector<ArchiveEntry> Archive(uint16_t removedFrom = 0, uint16_t removedTo = 0) {
    LoadDemoResults();
    std::vector<ArchiveEntry> list;
    for (uint32_t i = 0; i < DEMO_ARCHIVE_COUNT; ++i) {
        ArchiveEntry entry = DemoArchiveEntry(i, ArchiveNumbering::Position);
        // The defaults 0 and 0 remove nothing, because SEQ starts at 1. Otherwise both ends are
        // removed too: 10 and 20 take out eleven entries.
        if (entry.Seq < removedFrom || entry.Seq > removedTo) list.push_back(entry);
    }
    return list;
}

PrintSelection Range(uint16_t from, uint16_t to) { return {.selectRange = 1, .from = from, .to = to}; }

struct RangeCase {
    const char* name;
    PrintSelection selection;
    uint16_t removedFrom, removedTo;
    int32_t first, last;
};

class ArchiveRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ArchiveRangeTest, GivesFirstAndLast) {
    const RangeCase& c = GetParam();
    std::vector<ArchiveEntry> list = Archive(c.removedFrom, c.removedTo);
    const PrintSelection before = c.selection;
    ListRange range = ArchiveRange(c.selection, list.data(), static_cast<uint32_t>(list.size()));
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.last, c.last);
    EXPECT_EQ(range.Empty(), c.last < c.first);
    EXPECT_EQ(std::memcmp(&before, &c.selection, sizeof before), 0);
}

// The first index is that of the lowest SEQ not below FROM, the last that of the highest SEQ not
// above TO. With 10 to 20 deleted, that same range gives index 9 (SEQ 21) and index 8 (SEQ 9),
// which is empty. Range 5 to 25 over the gap ends at 13, since SEQ 25 moves from index 24 down by
// eleven.
INSTANTIATE_TEST_SUITE_P(Archive, ArchiveRangeTest,
                         ::testing::Values(RangeCase{"All", {.selectAll = 1, .from = 20, .to = 10}, 0, 0, 0, 529},
                                           RangeCase{"TenToTwenty", Range(10, 20), 0, 0, 9, 19},
                                           RangeCase{"OneEntry", Range(530, 530), 0, 0, 529, 529},
                                           RangeCase{"FromBelowEverySeq", Range(0, 3), 0, 0, 0, 2},
                                           RangeCase{"ToAboveEverySeq", Range(525, 65535), 0, 0, 524, 529},
                                           RangeCase{"FromAboveEverySeqIsEmpty", Range(600, 700), 0, 0, 530, 529},
                                           RangeCase{"DeletedEntriesLeaveAnEmptyRange", Range(10, 20), 10, 20, 9, 8},
                                           RangeCase{"RangeOverAGap", Range(5, 25), 10, 20, 4, 13}),
                         [](const ::testing::TestParamInfo<RangeCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(ArchiveRangeTest, EmptyOrMissingListsGiveAnEmptyRange) {
    const PrintSelection all{.selectAll = 1};
    // A null list counts as empty even when the size passed with it is 5.
    EXPECT_TRUE(ArchiveRange(all, nullptr, 5).Empty());
    ArchiveEntry one{};
    EXPECT_TRUE(ArchiveRange(all, &one, 0).Empty());
    EXPECT_EQ(ArchiveRange(Range(1, 1), &one, 0).Count(), 0u);
}

class CheckPrintRangeTest : public FormFixture {};

TEST_F(CheckPrintRangeTest, RefusesAReversedRangeNamingTo) {
    // The answer has to be ready before the call, because the box is raised inside it.
    Answer(OK_BUTTON);
    EXPECT_EQ(CheckPrintRange(Range(20, 10)), 0);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[0].text, u"PARAMETER TO IS NOT COHERENT");
}

TEST_F(CheckPrintRangeTest, AcceptsOrderedRangesAndAllWithoutABox) {
    // The last selection is reversed as well, but selectAll takes its numbers out of the check.
    for (const PrintSelection& selection :
         {Range(10, 20), Range(10, 10), PrintSelection{.selectAll = 1, .from = 20, .to = 10}})
        EXPECT_EQ(CheckPrintRange(selection), 1);
    EXPECT_TRUE(boxes_.empty());
}

// The log screens' range over a list of 365 lines: what is printed, or the field the INPUT
// ERROR box names (nullptr: no box).
struct LogRangeCase {
    const char* name;
    PrintSelection selection;
    int32_t first, last;
    const char16_t* named;
};

class CheckLogPrintRangeTest : public FormFixture, public ::testing::WithParamInterface<LogRangeCase> {};

TEST_P(CheckLogPrintRangeTest, KeepsTheRangeInsideTheList) {
    const LogRangeCase& c = GetParam();
    // Only a refused range raises a box, so only those cases prepare an answer.
    if (c.named) Answer(OK_BUTTON);
    const PrintSelection before = c.selection;
    const ListRange range = CheckLogPrintRange(c.selection, 365);
    EXPECT_EQ(range.first, c.first);
    EXPECT_EQ(range.last, c.last);
    EXPECT_EQ(std::memcmp(&before, &c.selection, sizeof before), 0);
    if (!c.named) {
        EXPECT_TRUE(boxes_.empty());
        return;
    }
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].title, u"INPUT ERROR");
    EXPECT_EQ(boxes_[0].text, u"PARAMETER " + std::u16string(c.named) + u" IS NOT COHERENT");
}

INSTANTIATE_TEST_SUITE_P(
    Logs, CheckLogPrintRangeTest,
    ::testing::Values(LogRangeCase{"AllIgnoresTheNumbers", {.selectAll = 1, .from = 0, .to = 0}, 0, 364, nullptr},
                      LogRangeCase{"TenToTwelve", Range(10, 12), 9, 11, nullptr},
                      LogRangeCase{"TheWholeList", Range(1, 365), 0, 364, nullptr},
                      LogRangeCase{"ReversedNamesTo", Range(12, 10), 0, -1, u"TO"},
                      LogRangeCase{"ReversedFromZeroNamesToFirst", Range(5, 0), 0, -1, u"TO"},
                      LogRangeCase{"ZeroToZeroNamesFrom", Range(0, 0), 0, -1, u"FROM"},
                      LogRangeCase{"FromPastTheListNamesFrom", Range(366, 400), 0, -1, u"FROM"},
                      LogRangeCase{"ToPastTheListNamesTo", Range(360, 366), 0, -1, u"TO"}),
    [](const ::testing::TestParamInfo<LogRangeCase>& param) { return std::string(param.param.name); });

}  // namespace
