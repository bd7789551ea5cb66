/*
 * Fills ten daily log records, ten error log records and the reagent levels, lots and expiry dates
 * with demonstration data. The log values are computed from the loop index, so each load gives the
 * same records, and whatever the targets held before is overwritten.
 */
#include <cstring>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/WideText.h"

namespace {

constexpr std::uint8_t DEMO_YEAR = 4;  // 2004.
constexpr std::uint8_t DAILY_LOG_MONTH = 10;
constexpr std::uint8_t ERROR_LOG_MONTH = 6;

struct DemoReagent {
    const char* Lot;
    DateStamp Expiry;
};

// Indexed by ReagentIndex, so the rows must stay in the order diluent, lyse, cleaner.
constexpr DemoReagent DemoReagentLots[] = {
    {"DILUANT", {0, 0, 0, 0, 28, 10, DEMO_YEAR}},
    {"LYSE", {0, 0, 0, 0, 18, 10, DEMO_YEAR}},
    {"CLEANER", {0, 0, 0, 0, 22, 10, DEMO_YEAR}},
};

}  // namespace

void LoadDemoDailyLog() {
    for (std::uint32_t i = 0; i < 10; ++i) {
        DailyLogRecord& day = BuiltinDailyLog[i];
        std::memset(&day, 0, sizeof day);
        day.Date.Day = static_cast<std::uint8_t>(i + 1);
        day.Date.Month = DAILY_LOG_MONTH;
        day.Date.Year = DEMO_YEAR;
        day.Num = static_cast<std::uint16_t>(9 * i + 20);
        // Integer division makes the counters rise in steps: i / 5 is 0 for the first five days
        // and 1 for the rest, i / 2 runs from 0 to 4.
        day.Del = i / 5;
        day.Bio = 1;
        day.Tec = i / 4;
        day.Stc = 0;
        day.Int = i / 8;
        day.Sup = i / 2;
        day.Suf = i / 5;
        day.Sdn = i / 3;
        day.Dil = i / 5;
        day.Lys = i / 4;
        day.Cln = i / 2;
        day.Acn = i / 2;
        day.Blh = i / 3;
        day.Cal = i / 5;
        day.Qc = i / 3;
        day.Unshown = i / 6;
    }
}

void LoadDemoErrorLog() {
    for (unsigned i = 0; i < 10; ++i) {
        ErrorLogRecord& entry = BuiltinErrorLog[i];
        std::memset(&entry, 0, sizeof entry);
        entry.Date.Day = static_cast<std::uint8_t>(i + 1);
        entry.Date.Month = ERROR_LOG_MONTH;
        entry.Date.Year = DEMO_YEAR;
        // The remainders keep the time valid: i = 3 gives 28 % 24 = 4 hours and 69 % 60 = 9
        // minutes.
        entry.Date.Hour = static_cast<std::uint8_t>((8 * i + 4) % 24);
        entry.Date.Minute = static_cast<std::uint8_t>((18 * i + 15) % 60);
        entry.Date.Second = static_cast<std::uint8_t>(i);
    }
}

void LoadDemoReagents() {
    // Stops before waste, which has no lot row. The levels become 200, 225 and 250.
    for (unsigned r = REAGENT_DILUENT; r <= REAGENT_CLEANER; ++r) {
        ReagentLevels[r] = 200.0f + 25.0f * static_cast<float>(r);
        CopyWide(SetupData.Reagents[r].Lot, DemoReagentLots[r].Lot);
        SetupData.Reagents[r].Expiry = DemoReagentLots[r].Expiry;
    }
    ReagentLevels[REAGENT_WASTE] = 9500.0f;
}
