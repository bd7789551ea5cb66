#pragma once

#include <cstdint>

#include "data/CalibrationRecords.h"
#include "data/Counts.h"
#include "data/DateStamp.h"
#include "data/InstrumentState.h"
#include "data/LogRecords.h"
#include "data/MeasurementRecord.h"
#include "data/RunRecords.h"
#include "data/SampleResult.h"
#include "data/SetupRecord.h"

// The records of the run, all in static storage and rebuilt at every start.
extern SetupRecord SetupData;
extern TechnicianAccessCodes AccessCodes;
extern InstrumentState Instrument;
extern float ReagentLevels[REAGENT_COUNT];  // Millilitres left; for the waste, collected.
extern DateStamp ClockCopy;
extern std::uint8_t UserLevel;
extern std::uint32_t ServiceModeFlag;
extern char SoftVersion[9];
extern char SoftRelease[8];
extern char PrintableSerial[14];
extern float ThresholdVolumes[3];  // WBC, RBC, PLT.

inline constexpr std::size_t REMEMBERED_SELECTIONS_SIZE = 96;
inline constexpr std::size_t REMEMBERED_QC_SLOT_BYTE = 83;
inline constexpr std::uint8_t NO_REMEMBERED_SELECTION = 0xFF;
extern std::uint8_t RememberedSelections[REMEMBERED_SELECTIONS_SIZE];
extern std::uint8_t& RememberedQcSlot;  // Byte 83 of the block: the last QC lot slot used.

extern SampleResult BuiltinResults[BUILTIN_RESULT_COUNT];
extern CalibrationRecord Calibration;
extern RepeatabilityStore Repeatability;
extern ErrorLogRecord BuiltinErrorLog[10];
extern DailyLogRecord BuiltinDailyLog[10];
extern MeasurementRecord LastMeasurement;
