/*
 * Edits the counting parameters of one blood type at a time through the global GainEntry.
 * LoadGainProfile converts a type's stored values into Working and keeps the same values in
 * Loaded; the form edits Working, and StoreGainProfile compares the two to find what to write
 * back. Choosing another type stores the old one, loads the new one and refreshes the form, and
 * closing stores the type shown last. BLANK HGB and PLT OFFSET bypass this copy: they are bound to
 * SetupData.Coefficients.
 */
#include "service/WinSetGain.h"

#include <algorithm>
#include <array>

#include "data/CountingScale.h"
#include "data/Globals.h"
#include "data/RunReset.h"
#include "forms/FieldRows.h"
#include "forms/FieldTableCheck.h"
#include "ids/ProgramIds.h"
#include "kit/PegConstants.h"
#include "setup/SetupAccess.h"
#include "setup/SetupRows.h"
#include "texts/TextIds.h"

using namespace setup_rows;

GainEntryRecord GainEntry{};

namespace {

// After a reset the copy is all zero and LoadedType is 0, so a profile must be loaded before one
// is stored: StoreGainProfile writes Lyse without comparing it. The constructor does this load
// first.
void ResetGainEntry() { GainEntry = GainEntryRecord{}; }

const RunResetRegistration GainEntryReset(&ResetGainEntry);

// The TYPE list: the names as the setup record holds them, in type order.
const std::array<const char16_t*, BLOOD_TYPE_COUNT + 1> TypeNameList = [] {
    // The array has one slot more than there are types; it is never filled and stays null after
    // the last name.
    std::array<const char16_t*, BLOOD_TYPE_COUNT + 1> names{};
    for (std::size_t t = 0; t < BLOOD_TYPE_COUNT; ++t) names[t] = SetupData.TypeNames[t].Name;
    return names;
}();

constexpr uint16_t LABEL_COLUMN = 3;
constexpr uint16_t LABEL_WIDTH = 12;
// The second entry of a width pair.
constexpr uint16_t PAIR_COLUMN = 24;

// The minimum is 0 for every row built here; a row that needs another one changes it afterwards,
// as LYSE does.
constexpr FieldDescriptor Entry(FieldDescriptor row, uint16_t x, uint16_t y, int16_t text, float max,
                                const char* format = "-5d") {
    row.x = x;
    row.y = y;
    row.labelWidth = LABEL_WIDTH;
    row.labelText = text;
    row.format = format;
    row.length = 5;
    row.valueStyle = STYLE_FOCUSABLE;
    row.min = 0;
    row.max = max;
    return row;
}

// The second of a pair shares its row and needs no label; the first one's text names it in a
// message.
constexpr FieldDescriptor PairEntry(FieldDescriptor row, uint16_t y, int16_t text) {
    row = Entry(row, PAIR_COLUMN, y, text, 255);
    row.flags = FLAG_NO_LABEL;
    return row;
}

// The limit is applied after the conversion and before the cast, so a result too large for a byte
// becomes 255; 300, for instance, would otherwise wrap to 44.
std::uint8_t StoredByte(std::uint16_t screen, CountingScale scale) {
    return static_cast<std::uint8_t>(std::min<std::uint16_t>(CountingStoredValue(screen, scale), 255));
}

}  // namespace

#define GAIN_AT(kind, type, member) \
    FieldDescriptor { FIELD_AT(kind, type, GainEntry.Working.member) }

// Row order fixes the field numbers, and the group rows count too: the first Group is 1, BLANK HGB
// 2, TYPE 6, the WBC threshold 9 and LYSE 20. Moving a row means checking the SET_GAIN constants
// in the header.
FieldDescriptor SetGainTable[] = {
    Group(Cell(2, 5), 37, 11),
    Entry(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_UINT8, CoefficientRecord, BlankHgb)}, LABEL_COLUMN, 6,
          TEXT_BLANK_HGB, 255),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT8, WbcGain), LABEL_COLUMN, 8, TEXT_WBC_GAIN, 255),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT8, RbcGain), LABEL_COLUMN, 10, TEXT_RBC_GAIN, 255),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT8, PltGain), LABEL_COLUMN, 12, TEXT_PLT_GAIN, 255),
    FieldDescriptor{FIELD_AT(FIELD_COMBO, VALUE_TEXT, GainEntry.Type), .x = LABEL_COLUMN, .y = 14,
                    .labelWidth = LABEL_WIDTH, .labelText = TEXT_TYPE, .valueStyle = STYLE_FOCUSABLE,
                    .flags = FLAG_COMBO_NOTIFY, .min = 14, .max = 10, .list = {.texts = TypeNameList.data()}},
    EndGroup(),
    Group(Cell(2, 17), 37, 19),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, ThresWbc), LABEL_COLUMN, 18, TEXT_THRES_WBC, 1275),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, WidthWbc[0]), LABEL_COLUMN, 20, TEXT_WIDTH_WBC, 255),
    PairEntry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, WidthWbc[1]), 20, TEXT_WIDTH_WBC),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, ThresRbc), LABEL_COLUMN, 22, TEXT_THRES_RBC, 1275),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, WidthRbc[0]), LABEL_COLUMN, 24, TEXT_WIDTH_RBC, 255),
    PairEntry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, WidthRbc[1]), 24, TEXT_WIDTH_RBC),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, ThresPltL), LABEL_COLUMN, 26, TEXT_THRES_PLT_L, 1275),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, ThresPltH), LABEL_COLUMN, 28, TEXT_TRHES_PLT_H, 4091),
    Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, WidthPlt[0]), LABEL_COLUMN, 30, TEXT_WIDTH_PLT, 255),
    PairEntry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, WidthPlt[1]), 30, TEXT_WIDTH_PLT),
    Entry(FieldDescriptor{FIELD_BIND(FIELD_EDIT, VALUE_UINT16, CoefficientRecord, PltOffset)}, LABEL_COLUMN, 32,
          TEXT_PLT_OFFSET, 500, "-3d"),
    [] {
        // Entry gives a minimum of 0, so the row is adjusted in place to accept 250 to 500.
        FieldDescriptor lyse =
            Entry(GAIN_AT(FIELD_EDIT, VALUE_UINT16, Lyse), LABEL_COLUMN, 34, TEXT_LYSE_MICROLITRES, 500, "3d");
        lyse.min = 250;
        return lyse;
    }(),
    EndGroup(),
    SetupValid(4, 37),
    SetupEsc(26, 37),
    SetupTableEnd(),
};

#undef GAIN_AT

// This catches a row added or removed, but not two rows that change places.
static_assert(std::size(SetGainTable) == SET_GAIN_ROW_COUNT, "the field numbers follow the table");

namespace {
const FieldTableRegistration SetGainRegistration("SetGainTable", SetGainTable, sizeof(CoefficientRecord));
}  // namespace

void LoadGainProfile(std::uint8_t type) {
    // A type out of range leaves the working copy and LoadedType as they were.
    if (type >= BLOOD_TYPE_COUNT) return;
    const TypeCountingParams& p = SetupData.TypeProfiles[type].Counting;
    GainValues& w = GainEntry.Working;
    w.WbcGain = p.WbcGain;
    w.RbcGain = p.RbcGain;
    w.PltGain = p.PltGain;
    w.ThresWbc = CountingScreenValue(p.ThresWbc, CountingScale::Threshold);
    w.ThresRbc = CountingScreenValue(p.ThresRbc, CountingScale::Threshold);
    w.ThresPltL = CountingScreenValue(p.ThresPltL, CountingScale::Threshold);
    w.ThresPltH = CountingScreenValue(p.ThresPltH, CountingScale::PltHigh);
    const std::uint16_t* stored[] = {p.WidthWbc, p.WidthRbc, p.WidthPlt};
    std::uint16_t* shown[] = {w.WidthWbc, w.WidthRbc, w.WidthPlt};
    for (int pair = 0; pair < 3; ++pair) {
        // Only the first width of a pair is converted; the second has the same value on the screen
        // as in the setup. StoreGainProfile keeps to the same split.
        shown[pair][0] = CountingScreenValue(stored[pair][0], CountingScale::FirstWidth);
        shown[pair][1] = stored[pair][1];
    }
    w.Lyse = p.Lyse;
    // Copied after the conversion, so a field nobody edits compares equal later and its stored
    // value is left alone.
    GainEntry.Loaded = w;
    GainEntry.Type = type;
    // Type is bound to the list and can move with the selection; LoadedType keeps saying which
    // profile Working holds, and the store goes by it.
    GainEntry.LoadedType = type;
}

void StoreGainProfile() {
    if (GainEntry.LoadedType >= BLOOD_TYPE_COUNT) return;
    TypeCountingParams& p = SetupData.TypeProfiles[GainEntry.LoadedType].Counting;
    const GainValues& w = GainEntry.Working;
    const GainValues& was = GainEntry.Loaded;
    if (w.WbcGain != was.WbcGain) p.WbcGain = w.WbcGain;
    if (w.RbcGain != was.RbcGain) p.RbcGain = w.RbcGain;
    if (w.PltGain != was.PltGain) p.PltGain = w.PltGain;
    if (w.ThresWbc != was.ThresWbc) p.ThresWbc = StoredByte(w.ThresWbc, CountingScale::Threshold);
    if (w.ThresRbc != was.ThresRbc) p.ThresRbc = StoredByte(w.ThresRbc, CountingScale::Threshold);
    if (w.ThresPltL != was.ThresPltL) p.ThresPltL = StoredByte(w.ThresPltL, CountingScale::Threshold);
    if (w.ThresPltH != was.ThresPltH) p.ThresPltH = StoredByte(w.ThresPltH, CountingScale::PltHigh);
    const std::uint16_t* shown[] = {w.WidthWbc, w.WidthRbc, w.WidthPlt};
    const std::uint16_t* loaded[] = {was.WidthWbc, was.WidthRbc, was.WidthPlt};
    std::uint16_t* stored[] = {p.WidthWbc, p.WidthRbc, p.WidthPlt};
    for (int pair = 0; pair < 3; ++pair) {
        // The widths are stored in 16 bits, so they do not go through StoredByte and its limit of
        // 255.
        if (shown[pair][0] != loaded[pair][0])
            stored[pair][0] = CountingStoredValue(shown[pair][0], CountingScale::FirstWidth);
        if (shown[pair][1] != loaded[pair][1]) stored[pair][1] = shown[pair][1];
    }
    // Lyse is not converted, so writing back an unedited value changes nothing.
    p.Lyse = w.Lyse;
}

WinSetGain::WinSetGain() : SetupScreen(WID_SET_GAIN), serviceMode_(IsServiceMode()) {
    // The profile is loaded before BuildForm so that the new fields have type 0's values to show.
    LoadGainProfile(0);
    FieldDescriptor* rows = OwnTable(SetGainTable);
    // Field numbers start at 1 and row indexes at 0, so fields 9 to 20 are rows 8 to 19. They lose
    // the focus style before the form is built, and LockServiceFields then clears the matching
    // bits on the finished widgets.
    if (!serviceMode_)
        for (uint16_t id = SET_GAIN_FIRST_SERVICE_FIELD; id <= SET_GAIN_LAST_SERVICE_FIELD; ++id)
            rows[id - 1].valueStyle = static_cast<uint16_t>(rows[id - 1].valueStyle & ~STYLE_FOCUSABLE);
    BuildForm(rows, &SetupData.Coefficients, false);
    if (!serviceMode_) LockServiceFields();
}

// The entries are built as every entry is; without the service mode they show their values and
// take neither the pointer nor the focus.
void WinSetGain::LockServiceFields() {
    for (uint16_t id = SET_GAIN_FIRST_SERVICE_FIELD; id <= SET_GAIN_LAST_SERVICE_FIELD; ++id) {
        PegThing* entry = Form()->FieldWidget(id);
        // A field number without a widget is passed over.
        if (!entry) continue;
        entry->SetStyleBits(entry->StyleBits() & ~(AF_ENABLED | AF_TAB_STOP));
        entry->ClearStatusBits(PSF_ACCEPTS_FOCUS | PSF_TAB_STOP | PSF_SELECTABLE);
    }
}

int32_t WinSetGain::HandleMessage(const PegMessageRecord& message) {
    if (message.type == MSG_COMBO_CHANGED) {
        ChangeType(message);
        return 0;
    }
    return SetupScreen::HandleMessage(message);
}

// The old type must be stored before the new one is loaded, because loading overwrites both
// Working and LoadedType. When the form reports no change the store is skipped.
void WinSetGain::ChangeType(const PegMessageRecord& message) {
    if (!Form() || message.source == nullptr || message.source != Form()->FieldWidget(SET_GAIN_TYPE_FIELD)) return;
    // param is used as the new type's index, so a negative or too large value is ignored and the
    // current type stays loaded.
    if (message.param < 0 || message.param >= static_cast<int32_t>(BLOOD_TYPE_COUNT)) return;
    // What the form just saved belongs to the type shown until now.
    if (Form()->Modified()) StoreGainProfile();
    LoadGainProfile(static_cast<std::uint8_t>(message.param));
    Form()->RefreshFields();
}

// Runs the same way for every closing moment and concerns only the type shown last; edits to types
// shown earlier were written by ChangeType when the selection moved on. If Working was not
// changed, the setup keeps its values.
bool WinSetGain::CommitAtClose(CommitMoment) {
    StoreGainProfile();
    return true;
}
