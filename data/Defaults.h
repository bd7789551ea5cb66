#pragma once

// The start-up default sequence: setup record, blood types, instrument state, reagent levels,
// remembered selections, threshold volumes and version texts.
void InitDefaults();

// The configuration defaults and the blood types 0 to 19.
void SetupDefaults();

// The calibration, counting and latex defaults.
void HardwareDefaults();

// Resets InstrumentState and ReagentLevels; reads START DAY SID and the capacities.
void InitInstrumentState();

void ResetRememberedSelections();

// Factory limits, thresholds and alarm limits, always written into blood type 0.
void DefaultTypeLimits();
void DefaultTypeThresholds();
void DefaultTypeAlarms();
