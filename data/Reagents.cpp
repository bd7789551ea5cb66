/*
 * Keeps the reagent levels in step with the cycles that are run and estimates how many analyses
 * they still allow. A cycle name leads to a consumption row, whose volumes are taken from the
 * shared ReagentLevels and added to the waste; the alarm check then reads the updated levels. The
 * estimate reads the same levels and changes nothing.
 */
#include "data/Reagents.h"

#include <cmath>
#include <limits>

#include "data/CycleConsumption.h"
#include "data/ErrorCatalogue.h"
#include "data/ErrorMessageHook.h"
#include "data/Globals.h"

namespace {

constexpr std::uint8_t ALARM_LAYOUT = 0;
constexpr float ALARM_MARGIN_ANALYSES = 10.0f;

// Every number other than diluent or lyse gets the cleaner volume, so the loops below end at
// REAGENT_CLEANER and never pass the waste.
float VolumeOf(const CycleConsumption& row, unsigned reagent) {
    switch (reagent) {
    case REAGENT_DILUENT:
        return row.Diluent;
    case REAGENT_LYSE:
        return row.Lyse;
    default:
        return row.Cleaner;
    }
}

void Book(const CycleConsumption& row) {
    ReagentLevels[REAGENT_DILUENT] -= row.Diluent;
    ReagentLevels[REAGENT_LYSE] -= row.Lyse;
    ReagentLevels[REAGENT_CLEANER] -= row.Cleaner;
    // The waste takes the nominal volume even when a reagent ran short.
    ReagentLevels[REAGENT_WASTE] += row.Diluent + row.Lyse + row.Cleaner;
    // Held at zero only after the subtraction, so a cycle that needs 5 with 3 left leaves 0, not
    // -2.
    for (float& level : ReagentLevels) {
        if (level < 0.0f) level = 0.0f;
    }
    const float capacity = SetupData.Reagents[REAGENT_WASTE].Capacity;
    if (ReagentLevels[REAGENT_WASTE] > capacity) ReagentLevels[REAGENT_WASTE] = capacity;
}

void CheckLevels() {
    const CycleConsumption& analysis = CycleConsumptionTable[CYCLE_ANALYSE_LMG];
    // Indexed by reagent number, so the order must be that of diluent, lyse and cleaner, counted
    // from 0.
    constexpr std::uint8_t lowAlarms[] = {WARN_DIL, WARN_LYSE, WARN_CLEANER};
    for (unsigned r = REAGENT_DILUENT; r <= REAGENT_CLEANER; ++r) {
        if (ALARM_MARGIN_ANALYSES * VolumeOf(analysis, r) > ReagentLevels[r])
            RaiseErrorMessage(lowAlarms[r], ALARM_LAYOUT);
    }
    const float analysisTotal = analysis.Diluent + analysis.Lyse + analysis.Cleaner;
    // Room for ten more analyses must remain: at 20 per analysis and a capacity of 10000, the
    // alarm comes above 9800.
    const float wasteLimit = SetupData.Reagents[REAGENT_WASTE].Capacity - ALARM_MARGIN_ANALYSES * analysisTotal;
    if (ReagentLevels[REAGENT_WASTE] > wasteLimit) RaiseErrorMessage(WARN_WASTE, ALARM_LAYOUT);
}

// A count truncated towards zero; a quotient that is not a number allows nothing, and one
// beyond the integer range is held at its edge.
std::int64_t TruncatedCount(float n) {
    if (std::isnan(n)) return 0;
    // As a float this limit rounds up to 2147483648, so the test below must be >=; that value
    // itself would not fit the 32-bit result.
    constexpr float top = static_cast<float>(std::numeric_limits<std::int32_t>::max());
    if (n >= top) return std::numeric_limits<std::int32_t>::max();
    if (n <= -top) return -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int64_t>(n);
}

}  // namespace

std::uint8_t ConsumeCycleReagents(const char* cycleName) {
    // Booked before the check, so the alarms judge the levels left after this cycle. An unknown
    // name still gets the check.
    if (const CycleConsumption* row = FindCycle(cycleName)) Book(*row);
    if (SetupData.Autom.ReagentChecking == 1) CheckLevels();
    return 0;
}

std::int32_t CountRemainingAnalyses() {
    const CycleConsumption& analysis = CycleConsumptionTable[CYCLE_ANALYSE_LMG];
    const CycleConsumption& startUp = CycleConsumptionTable[CYCLE_START_UP];
    const CycleConsumption& shutDown = CycleConsumptionTable[CYCLE_SHUT_DOWN];
    const CycleConsumption& cleaning = CycleConsumptionTable[CYCLE_CLEANING];
    const bool autoclean = SetupData.Autom.ValidAutoclean == 1;
    const float frequency = SetupData.Autom.CleanFrequency;

    // The scarcest reagent decides, so the search starts from the largest possible count.
    std::int64_t smallest = std::numeric_limits<std::int32_t>::max();
    for (unsigned r = REAGENT_DILUENT; r <= REAGENT_CLEANER; ++r) {
        const float available = ReagentLevels[r] - (VolumeOf(startUp, r) + VolumeOf(shutDown, r));
        const float use = r == REAGENT_LYSE ? SetupData.TypeProfiles[0].Counting.Lyse / 1000.0f : VolumeOf(analysis, r);
        // With autoclean, each run of frequency analyses also costs one cleaning. For 1000
        // available, 18 per analysis, 100 per cleaning and a frequency of 50, this gives 50 * 1000
        // / (900 + 100) = 50; without autoclean it is 1000 / 18, cut to 55. A reagent with no use
        // divides by zero, which TruncatedCount settles.
        const float n = autoclean ? frequency * available / (frequency * use + VolumeOf(cleaning, r)) : available / use;
        const std::int64_t count = TruncatedCount(n);
        if (count < smallest) smallest = count;
    }
    // One analysis is held back, so 50 is reported as 49, and a reserve that is not covered gives
    // 0.
    const std::int64_t result = smallest - 1;
    return result < 0 ? 0 : static_cast<std::int32_t>(result);
}

std::uint8_t IsAnalysisBlocked() { return 0; }
