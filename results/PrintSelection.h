#pragma once
// The range block of every tools pop-up that prints, sends, saves or deletes a range of list
// lines, the rule that turns an archive pop-up's SEQ numbers into list indices, and the check
// that refuses a range ending before it starts.

#include <cstdint>

#include "data/RecordTraits.h"

struct ArchiveEntry;

// Each list screen has its own. The two flags are the states of one radio group.
struct PrintSelection {
    std::uint32_t selectAll;    // 1: ALL chosen
    std::uint32_t selectRange;  // 1: the range chosen (labelled "SEQ #" on the archive screens)
    std::uint16_t from;         // FROM of the range
    std::uint16_t to;           // TO of the range, inclusive
    std::uint16_t pages;        // shown as NB PAGES
};
KORVEX_PLAIN_RECORD(PrintSelection);

// 0-based list indices; empty when last is below first.
struct ListRange {
    std::int32_t first;
    std::int32_t last;

    bool Empty() const { return last < first; }
    std::uint32_t Count() const { return Empty() ? 0u : static_cast<std::uint32_t>(last - first + 1); }
};

// The archive screens' range rule over a list in ascending SEQ order. ALL: 0 to count - 1.
// Otherwise first is the first index whose SEQ # is at least FROM (count when none) and last
// the index before the first one, from first on, whose SEQ # is above TO (count - 1 when
// none); SEQ numbers compare as unsigned 16-bit values. A FROM above every SEQ # gives the
// empty range count to count - 1. The selection itself is left as it is.
ListRange ArchiveRange(const PrintSelection& selection, const ArchiveEntry* list, std::uint32_t count);

// With the range chosen and TO below FROM: "PARAMETER TO IS NOT COHERENT" in the INPUT ERROR
// box, and 0. Otherwise 1.
std::int32_t CheckPrintRange(const PrintSelection& selection);

// The log screens' range over a list of count lines. ALL: 0 to count - 1. With the range chosen,
// FROM and TO are line numbers from 1 to count: a reversed range names "TO" (as CheckPrintRange
// does), then a FROM outside the list names "FROM" and a TO outside it "TO", in the INPUT ERROR
// box, and the range is empty. The selection keeps the numbers it shows.
ListRange CheckLogPrintRange(const PrintSelection& selection, std::uint32_t count);
