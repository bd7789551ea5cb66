/*
 * Defines the run's shared records, which static storage zeroes before any other initialisation.
 */
#include "data/Globals.h"

SetupRecord SetupData;
TechnicianAccessCodes AccessCodes;
InstrumentState Instrument;
float ReagentLevels[REAGENT_COUNT];
DateStamp ClockCopy;
std::uint8_t UserLevel;
std::uint32_t ServiceModeFlag;
char SoftVersion[9];
char SoftRelease[8];
char PrintableSerial[14];
float ThresholdVolumes[3];

std::uint8_t RememberedSelections[REMEMBERED_SELECTIONS_SIZE];
// A reference, not a copy, so filling or clearing the whole block changes this slot too.
std::uint8_t& RememberedQcSlot = RememberedSelections[REMEMBERED_QC_SLOT_BYTE];

SampleResult BuiltinResults[BUILTIN_RESULT_COUNT];
CalibrationRecord Calibration;
RepeatabilityStore Repeatability;
ErrorLogRecord BuiltinErrorLog[10];
DailyLogRecord BuiltinDailyLog[10];
MeasurementRecord LastMeasurement;
