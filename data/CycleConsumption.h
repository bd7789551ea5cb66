#pragma once

#include <cstdint>

// The reagent use, in millilitres, of one named hydraulic cycle.
struct CycleConsumption {
    const char* Name;
    float Diluent;
    float Lyse;
    float Cleaner;
};

inline constexpr std::size_t CYCLE_NAME_COMPARE_LENGTH = 16;

extern const CycleConsumption CycleConsumptionTable[];
extern const std::uint32_t CycleConsumptionCount;

// Rows the booking rules refer to by position.
enum CycleRow : unsigned { CYCLE_ANALYSE_LMG = 0, CYCLE_CLEANING = 7, CYCLE_START_UP = 9, CYCLE_SHUT_DOWN = 10 };

// The first row whose name equals the given one on at most 16 characters, or null.
const CycleConsumption* FindCycle(const char* name);
