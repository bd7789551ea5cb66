#pragma once

#include <cstdint>

#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/RunRecords.h"

// One quality-control lot as kept in a lot slot.
struct QcTarget {
    DateStamp Date;
    DateStamp Expiry;  // Only day, month and year are used.
    char16_t Operator[11];
    char16_t Lot[9];
    std::uint8_t Level;  // 'L', 'N' or 'H'; 0 when not chosen.
    float Target[PARAM_SLOT_COUNT];
    float Limit[PARAM_SLOT_COUNT];
};
KORVEX_PLAIN_RECORD(QcTarget);

// The Levey-Jennings bands of a QcFile, in the order they are stored.
enum QcBand : unsigned { QC_BAND_PLUS_2L = 0, QC_BAND_PLUS_L = 1, QC_BAND_MINUS_L = 2, QC_BAND_MINUS_2L = 3 };

// The working file of one lot: the lot and its runs.
struct QcFile {
    std::uint8_t Count;  // QcItem in use, 0 to 100.
    QcTarget Target;
    QcTarget SpareTarget;  // Carried for the layout of the lot file; never filled or read.
    float Bands[4][PARAM_SLOT_COUNT];
    QcItem Items[MAX_QC_RESULTS];
};
KORVEX_PLAIN_RECORD(QcFile);
