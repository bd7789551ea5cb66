#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/ParamValue.h"
#include "data/RecordTraits.h"
#include "data/SampleIdentity.h"

struct SampleResult;

// The list entry of one stored result: the head of its SampleResult and its values.
struct ArchiveEntry {
    DateStamp Date;
    char16_t Operator[11];
    std::uint16_t Seq;
    SampleIdentity Identity;
    ParamValue Values[PARAM_SLOT_COUNT];
};
KORVEX_PLAIN_RECORD(ArchiveEntry);

// The demonstration archive stands in for the instrument's stored results: entry i is made from
// built-in result i modulo 10. Every copy of it (the archive screens, the history printout, the
// back-dating check of the setup) is built here, so that they all agree.
inline constexpr std::uint32_t DEMO_ARCHIVE_COUNT = 530;

// How the entries of a demonstration archive are numbered.
enum class ArchiveNumbering : std::uint8_t {
    Position,  // SEQ i + 1: the archive screens' list, SEQ 1 to 530 in ascending order
    Builtin,   // the built-in result's own SEQ, as the printouts show it
};

// The list entry of a whole result: its head, identity and values.
ArchiveEntry ArchiveEntryOf(const SampleResult& result);
// Copies an entry's head, identity and values over a whole result, leaving the rest.
void ApplyArchiveEntry(SampleResult& record, const ArchiveEntry& entry);

// Entry index of the demonstration archive.
ArchiveEntry DemoArchiveEntry(std::uint32_t index, ArchiveNumbering numbering);
// Fills entries 0 to count - 1 of the demonstration archive.
void BuildDemoArchive(ArchiveEntry* entries, std::uint32_t count, ArchiveNumbering numbering);
// The whole stored result behind entry index (numbered by position): built-in result index
// modulo 10 with its curves, limits and alarms, SEQ index + 1. A stored result keeps no
// interpretive messages, so those words are 0.
void FillDemoRecord(SampleResult& record, std::uint32_t index);
