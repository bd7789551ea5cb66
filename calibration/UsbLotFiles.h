#pragma once
// The lot files of the USB thumb drive as the lot-file list shows them. No drive is read: each
// opening of the list generates the same rows, and for every row a calibrator lot and a
// quality-control lot.

#include <cstddef>

#include "data/CalibrationRecords.h"
#include "data/QcRecords.h"

// One listed file: its name (at most 12 characters) and its level letter ('H', 'N', 'L' or
// none). The letter's field is as wide as the list's LEVEL column, so the column never shows
// more than the field holds.
struct UsbFileEntry {
    char Name[13];
    char Level[6];
};

inline constexpr std::size_t USB_FILE_CAPACITY = 100;
// The rows listed, of the 100 entries.
inline constexpr std::size_t USB_FILE_ROWS = 99;

extern UsbFileEntry UsbFileList[USB_FILE_CAPACITY];
extern CalibratorLot UsbCalibratorLots[USB_FILE_ROWS];
extern QcTarget UsbQcLots[USB_FILE_ROWS];

// Clears every entry and generates the names, level letters and lots of the listed rows.
void FillUsbFileLists();
