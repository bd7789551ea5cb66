/*
 * Lists the reagent use of the named hydraulic cycles and finds a row by name with a linear
 * search.
 */
#include "data/CycleConsumption.h"

#include <cstring>

// CycleRow refers to rows 0, 7, 9 and 10 by position, so new rows belong at the end.
const CycleConsumption CycleConsumptionTable[] = {
    {"ANALYSE_LMG", 12.8f, 0.47f, 0.5f}, {"RINSE_CHAMBERS", 6.0f, 0, 0}, {"BACKFLUSH", 6.0f, 0, 0.2f},
    {"CONTROL", 10.0f, 0, 0.84f},        {"PRIME_LYSE", 12.0f, 3.0f, 0}, {"PRIME_DILUENT", 30.0f, 0, 0},
    {"PRIME_CLEANER", 0, 0, 8.6f},       {"CLEANING", 6.0f, 0, 2.1f},    {"BLEACH", 6.0f, 0, 0},
    {"START_UP", 20.0f, 0, 0},           {"SHUT_DOWN", 0, 0, 15.0f},     {"PRIME_ALL", 28.0f, 4.0f, 9.0f},
    {"LATEX_WBC", 12.8f, 0.47f, 0.42f},  {"LATEX_RBC", 7.0f, 0, 0.42f},  {"RINSE_BGC", 12.8f, 0, 0},
};

static_assert(sizeof(CycleConsumptionTable) / sizeof(CycleConsumptionTable[0]) == 15, "fifteen named cycles");

const std::uint32_t CycleConsumptionCount = sizeof(CycleConsumptionTable) / sizeof(CycleConsumptionTable[0]);

const CycleConsumption* FindCycle(const char* name) {
    if (name == nullptr) return nullptr;
    for (std::uint32_t row = 0; row < CycleConsumptionCount; ++row) {
        // The names in the table have at most 14 characters, so the comparison reaches the
        // terminator and a longer name with the same beginning does not match.
        if (std::strncmp(CycleConsumptionTable[row].Name, name, CYCLE_NAME_COMPARE_LENGTH) == 0) {
            return &CycleConsumptionTable[row];
        }
    }
    return nullptr;
}
