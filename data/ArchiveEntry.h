#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/ParamValue.h"
#include "data/RecordTraits.h"
#include "data/SampleIdentity.h"

// The list entry of one stored result: the head of its SampleResult and its values.
struct ArchiveEntry {
    DateStamp Date;
    char16_t Operator[11];
    std::uint16_t Seq;
    SampleIdentity Identity;
    ParamValue Values[PARAM_SLOT_COUNT];
};
KORVEX_PLAIN_RECORD(ArchiveEntry);
