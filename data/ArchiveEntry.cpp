/*
 * Converts between whole results and the shorter list entries, and makes up the demonstration
 * archive by going round the built-in results again and again.
 */
#include "data/ArchiveEntry.h"

#include <cstring>

#include "data/Globals.h"
#include "data/SampleResult.h"

ArchiveEntry ArchiveEntryOf(const SampleResult& result) {
    ArchiveEntry entry{};
    entry.Date = result.Date;
    std::memcpy(entry.Operator, result.Operator, sizeof entry.Operator);
    entry.Seq = result.Seq;
    entry.Identity = result.Identity;
    std::memcpy(entry.Values, result.Values, sizeof entry.Values);
    return entry;
}

void ApplyArchiveEntry(SampleResult& record, const ArchiveEntry& entry) {
    record.Date = entry.Date;
    std::memcpy(record.Operator, entry.Operator, sizeof record.Operator);
    record.Seq = entry.Seq;
    record.Identity = entry.Identity;
    std::memcpy(record.Values, entry.Values, sizeof record.Values);
}

ArchiveEntry DemoArchiveEntry(std::uint32_t index, ArchiveNumbering numbering) {
    // With ten built-in results, index 12 takes number 2; numbered by position, its SEQ becomes
    // 13.
    ArchiveEntry entry = ArchiveEntryOf(BuiltinResults[index % BUILTIN_RESULT_COUNT]);
    if (numbering == ArchiveNumbering::Position) entry.Seq = static_cast<std::uint16_t>(index + 1);
    return entry;
}

void BuildDemoArchive(ArchiveEntry* entries, std::uint32_t count, ArchiveNumbering numbering) {
    // A null array is left alone, whatever the count.
    if (!entries) return;
    for (std::uint32_t i = 0; i < count; ++i) entries[i] = DemoArchiveEntry(i, numbering);
}

void FillDemoRecord(SampleResult& record, std::uint32_t index) {
    // The whole record is overwritten first, so the SEQ and the cleared words must be set after
    // it.
    record = BuiltinResults[index % BUILTIN_RESULT_COUNT];
    record.Seq = static_cast<std::uint16_t>(index + 1);
    record.WbcInterp = 0;
    record.RbcInterp = 0;
    record.PltInterp = 0;
}
