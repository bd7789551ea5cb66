/*
 * Builds the demonstration quality control lots and their runs. Slots 0 to 2 come from the tables,
 * slot 3 is a variant of slot 2, and slots 4 and 5 hold only a blank lot name. The runs are copied
 * from BuiltinResults, so LoadDemoResults has to fill those first.
 */
#include <cstring>

#include "data/DemoData.h"
#include "data/Globals.h"
#include "data/WideText.h"

namespace {

struct TargetAndLimit {
    float Target;
    float Limit;
};

// Per parameter WBC to PDW: the high, normal and low lots of slots 0, 1 and 2.
constexpr TargetAndLimit DemoLotValues[MODEL_PARAM_COUNT][3] = {
    {{19.9f, 2}, {7.2f, 0.8f}, {1.9f, 0.4f}},
    {{5.68f, 0.2f}, {4.73f, 0.17f}, {2.43f, 0.12f}},
    {{18, 0.6f}, {13.7f, 0.5f}, {6.2f, 0.4f}},
    {{50.3f, 3}, {38.1f, 2.5f}, {16.6f, 1.7f}},
    {{463, 56}, {279, 42}, {74, 19}},
    {{14, 4}, {31, 6}, {57, 14}},
    {{5, 3}, {8, 3}, {13, 10}},
    {{81, 10}, {61, 12}, {30, 15}},
    {{2.8f, 0.7f}, {2.2f, 0.4f}, {1.1f, 0.3f}},
    {{1, 0.5f}, {0.6f, 0.2f}, {0.2f, 0.2f}},
    {{16.1f, 1.9f}, {4.4f, 0.9f}, {0.6f, 0.3f}},
    {{89, 5}, {81, 5}, {68, 5}},
    {{31.7f, 3.2f}, {29.9f, 2.9f}, {25.5f, 2.6f}},
    {{35.8f, 3.6f}, {36, 3.6f}, {37.3f, 3.3f}},
    {{8.7f, 2.2f}, {9.4f, 2.4f}, {10.9f, 2.7f}},
    {{6.8f, 1.7f}, {7.8f, 2}, {7.6f, 1.9f}},
    {{0.31f, 0.08f}, {0.22f, 0.07f}, {0.06f, 0.03f}},
    {{44.5f, 6.7f}, {46.6f, 7}, {46.8f, 7}},
};

struct DemoLot {
    const char* Lot;
    std::uint8_t Level;
    DateStamp Date;
};

constexpr DateStamp DemoLotExpiry = {0, 0, 0, 0, 5, 2, 9};
// Entry s goes with column s of DemoLotValues, so both must keep the order high, normal, low.
constexpr DemoLot DemoLots[3] = {
    {"MBX01640", 'H', {4, 6, 15, 0, 15, 6, 4}},
    {"MBX01581", 'N', {0, 0, 0, 0, 15, 6, 4}},
    {"MBX01762", 'L', {0, 0, 0, 0, 15, 6, 4}},
};
constexpr const char* DemoLotOperator = "PETIT";
constexpr const char* BlankLot = "        ";
constexpr unsigned DEMO_RUN_SOURCES = 4;

void FillSlots(QcTarget* slots) {
    // Takes slots as an array of QC_LOT_SLOT_COUNT entries; a shorter one would be overrun.
    std::memset(slots, 0, sizeof(QcTarget) * QC_LOT_SLOT_COUNT);
    for (unsigned s = 0; s < 3; ++s) {
        QcTarget& slot = slots[s];
        slot.Date = DemoLots[s].Date;
        slot.Expiry = DemoLotExpiry;
        CopyWide(slot.Operator, DemoLotOperator);
        CopyWide(slot.Lot, DemoLots[s].Lot);
        slot.Level = DemoLots[s].Level;
        for (unsigned p = 0; p < MODEL_PARAM_COUNT; ++p) {
            slot.Target[p] = DemoLotValues[p][s].Target;
            slot.Limit[p] = DemoLotValues[p][s].Limit;
        }
    }
    // Slot 3 repeats the low lot with its targets and limits; only the third letter of the lot
    // changes, from MBX01762 to MBK01762.
    slots[3] = slots[2];
    slots[3].Lot[2] = u'K';
    // The name is eight spaces, not an empty text; all other fields keep the zeros of the memset.
    CopyWide(slots[4].Lot, BlankLot);
    CopyWide(slots[5].Lot, BlankLot);
}

void FillRuns(QcFile& file) {
    file.Count = 0;
    for (unsigned i = 0; i < MAX_QC_RESULTS; ++i) {
        QcItem& item = file.Items[i];
        std::memset(&item, 0, sizeof item);
        ++file.Count;
        item.Head.Included = 1;
        // The first four results take turns, so runs 0, 4, 8 and so on are equal, and the 100 runs
        // hold each result 25 times.
        const SampleResult& source = BuiltinResults[i % DEMO_RUN_SOURCES];
        item.Head.Date = source.Date;
        std::memcpy(item.Values, source.Values, sizeof item.Values);
    }
}

}  // namespace

// The two parts are independent: a null pointer skips its own part, and the slots are refilled
// even when keep is set.
void LoadDemoQcLots(QcFile* file, QcTarget* slots, std::uint32_t keep) {
    if (slots != nullptr) FillSlots(slots);
    if (keep == 0 && file != nullptr) FillRuns(*file);
}
