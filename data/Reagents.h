#pragma once

#include <cstdint>

// Books the reagent use of a named cycle and, when REAGENT CHECKING is on, raises the
// low-reagent and waste alarms. A name without a row books nothing. Always returns 0.
std::uint8_t ConsumeCycleReagents(const char* cycleName);

// The analyses the current levels still allow, keeping one start-up and one shut-down
// in reserve; never below 0.
std::int32_t CountRemainingAnalyses();

// Nothing blocks an analysis in this edition.
std::uint8_t IsAnalysisBlocked();
