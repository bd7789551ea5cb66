#pragma once

#include <cstdint>

#include "data/DateStamp.h"
#include "data/RecordTraits.h"

// One entry of the error log; the log screens fill the texts when they show it.
struct ErrorLogRecord {
    DateStamp Date;
    std::uint16_t Code;        // A row of the ErrorCatalogue.
    std::uint32_t SystemCode;  // Meaningful for code 1 only.
    std::uint16_t Task;        // An index of TaskNameTable.
    std::uint16_t Origin;      // An index of UserLevelNames.
    char TaskName[80];
    char OriginName[80];
    char16_t ShortMessage[14];
    char16_t Message[80];  // Not terminated when all 80 are used, so readers bound at 80.
};
KORVEX_PLAIN_RECORD(ErrorLogRecord);

// One day of the daily log; a counter of 1 marks the event in the export.
struct DailyLogRecord {
    DateStamp Date;
    std::uint16_t Num;
    std::uint32_t Del;
    std::uint32_t Bio;
    std::uint32_t Tec;
    std::uint32_t Stc;
    std::uint32_t Int;
    std::uint32_t Sup;
    std::uint32_t Suf;
    std::uint32_t Sdn;
    std::uint32_t Dil;
    std::uint32_t Lys;
    std::uint32_t Cln;
    std::uint32_t Acn;
    std::uint32_t Blh;
    std::uint32_t Cal;
    std::uint32_t Qc;
    std::uint32_t Unshown;  // Counted but shown by no screen.
};
KORVEX_PLAIN_RECORD(DailyLogRecord);
