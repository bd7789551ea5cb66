/*
 * Writes the start-up values of the setup record, the blood types, the instrument state and the
 * texts and volumes derived from constants. Blood type 0 serves as the model: it is filled first
 * and then copied to types 1 to 19. SetupDefaults copies all but the counting parameters, which
 * HardwareDefaults sets and copies itself. The instrument state comes after both, since it reads
 * the first sample number and the reagent capacities from the setup.
 */
#include "data/Defaults.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "data/FactorySettings.h"
#include "data/Globals.h"
#include "data/Units.h"
#include "data/WideText.h"

namespace {

constexpr std::uint8_t PRINTER_NONE = 0;
constexpr std::uint8_t COM_MODE_NONE = 3;
constexpr std::uint8_t BAUDS_115200 = 4;
constexpr std::uint8_t PROTOCOL_UDP = 1;
constexpr std::uint16_t PRINTER_SPARE_WORD = 0x0202;
constexpr float SMALL_CAPACITY_ML = 1000.0f;
constexpr float LARGE_CAPACITY_ML = 10000.0f;

// A blood-type name keeps up to 10 characters, with its terminator word after them.
void SetTypeName(TypeName& type, std::string_view text) {
    std::memset(&type, 0, sizeof type);
    for (std::size_t i = 0; i < 10 && i < text.size(); ++i) {
        // The step through unsigned char keeps a character above 127 from being sign-extended into
        // a wrong 16-bit code.
        type.Name[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    }
}

// Clears the whole field first, so a shorter address leaves no tail of the previous one.
void SetAddress(char (&field)[ADDRESS_TEXT_SIZE], const char* text) {
    std::memset(field, 0, sizeof field);
    CopyNarrow(field, text);
}

bool AllBytesAre(const std::uint8_t* bytes, std::size_t count, std::uint8_t value) {
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] != value) return false;
    }
    return true;
}

void NetworkDefaults() {
    SetupNet& net = SetupData.Net;
    net.Protocol = PROTOCOL_UDP;
    SetAddress(net.HostAddress, "192.168.0.103");
    net.HostPort = 1200;
    SetAddress(net.AutomatonAddress, "192.168.0.200");
    SetAddress(net.Mask, "255.255.255.0");
    SetAddress(net.Gateway, "192.168.0.1");
    // Only a MAC that was never set is replaced; a real one survives.
    if (AllBytesAre(net.Mac, sizeof net.Mac, 0x00) || AllBytesAre(net.Mac, sizeof net.Mac, 0xFF)) {
        // Reads as many bytes as the Mac field holds, so FactoryMacAddress must be at least that
        // long.
        std::memcpy(net.Mac, FactoryMacAddress, sizeof net.Mac);
    }
}

void PrinterDefaults() {
    SetupPrinter& printer = SetupData.Printer;
    printer.Printer = PRINTER_NONE;
    for (std::uint32_t& content : printer.Content) content = 1;
    // Both header lines are emptied here, so the ones LoadDemoResults writes remain only if it
    // runs after the defaults.
    std::memset(printer.HeaderLine1, 0, sizeof printer.HeaderLine1);
    std::memset(printer.HeaderLine2, 0, sizeof printer.HeaderLine2);
    printer.Spare = PRINTER_SPARE_WORD;
    for (std::uint32_t& word : printer.AutoPrint) word = 1;
}

void IdentDefaults() {
    SetupIdent& ident = SetupData.Ident;
    ident.Language = 0;
    ident.AlwaysId = 0;
    ident.AlwaysPid = 0;
    ident.Ruo = 1;
    ident.UsMode = 0;
    ident.AbsoluteLmg = 0;
    ident.Units = UNIT_STANDARD;
    for (std::uint32_t& bold : ident.BoldDisplay) bold = 1;
    ident.QcAlarms = 0;
    ident.StartupAlarms = 0;
}

void ReagentDefaults() {
    for (ReagentRecord& reagent : SetupData.Reagents) {
        std::memset(reagent.Lot, 0, sizeof reagent.Lot);
        reagent.Expiry = DateStamp{};
        reagent.Capacity = SMALL_CAPACITY_ML;
    }
    // Overrides the small capacity the loop gave to every container: diluent and waste end at
    // 10000 ml, lyse and cleaner stay at 1000 ml.
    SetupData.Reagents[REAGENT_DILUENT].Capacity = LARGE_CAPACITY_ML;
    SetupData.Reagents[REAGENT_WASTE].Capacity = LARGE_CAPACITY_ML;
}

// Names each further type by its position counted from 1, so index 1 becomes "2" and index 19
// becomes "20", then copies the profile of type 0 member by member. Counting is left out on
// purpose of the split: HardwareDefaults copies it. A new member of TypeProfile reaches the other
// types only if it is added here or there.
void CopyStandardTypeToOthers() {
    const TypeProfile& standard = SetupData.TypeProfiles[0];
    for (std::size_t type = 1; type < BLOOD_TYPE_COUNT; ++type) {
        char name[4];
        std::snprintf(name, sizeof name, "%d", static_cast<int>(type + 1));
        SetTypeName(SetupData.TypeNames[type], name);
        TypeProfile& profile = SetupData.TypeProfiles[type];
        std::memcpy(profile.H, standard.H, sizeof profile.H);
        std::memcpy(profile.h, standard.h, sizeof profile.h);
        std::memcpy(profile.l, standard.l, sizeof profile.l);
        std::memcpy(profile.L, standard.L, sizeof profile.L);
        std::memcpy(profile.Further, standard.Further, sizeof profile.Further);
        profile.Thresholds = standard.Thresholds;
        profile.Alarms = standard.Alarms;
        profile.Correction = standard.Correction;
    }
}

}  // namespace

void SetupDefaults() {
    SetupData.Connex.ComMode = COM_MODE_NONE;
    SetupData.Connex.Handshake = 0;
    SetupData.Connex.DelayMs = 2000;
    SetupData.Connex.InstrumentNumber = 1;

    SetupData.Serial = SetupSerial{1, BAUDS_115200, 1, 0, 0, 0};
    NetworkDefaults();

    SetupAutom& autom = SetupData.Autom;
    std::memset(autom.BiologistPassword, 0, sizeof autom.BiologistPassword);
    // Copies only the length of the default; the clearing before it zeroes the rest of the field.
    std::memcpy(autom.BiologistPassword, DefaultBiologistPassword, sizeof DefaultBiologistPassword);
    autom.DateFormat = 0;
    autom.ReagentChecking = 0;
    autom.ShutDownMinutes = 180;
    autom.NeedleUpMinutes = 5;
    autom.CleanFrequency = 80;
    autom.ValidAutoclean = 1;

    SetupData.AmPmMode = 0;
    PrinterDefaults();
    IdentDefaults();
    SetupData.BarCodePid = 1;
    SetupData.BarCodeId = 0;
    SetupData.BarCodeSid = 0;
    ReagentDefaults();

    SetTypeName(SetupData.TypeNames[0], "STANDARD");
    DefaultTypeLimits();
    DefaultTypeThresholds();
    DefaultTypeAlarms();
    for (float& factor : SetupData.TypeProfiles[0].Correction.Factor) factor = 1.0f;
    // Must follow every step that fills type 0 above, because a value set there afterwards would
    // stay in type 0 alone.
    CopyStandardTypeToOthers();

    SetupData.PressureChecking = 1;
    SetupData.FifoMode = 0;
    SetupData.RealTimeRunsSave = 0;
}

void HardwareDefaults() {
    SetupData.Coefficients.BlankHgb = 200;
    SetupData.Coefficients.PltOffset = 0;

    TypeCountingParams& counting = SetupData.TypeProfiles[0].Counting;
    counting.ThresWbc = 40;
    counting.ThresRbc = 59;
    counting.ThresPltL = 61;
    counting.ThresPltH = 236;
    counting.WbcGain = counting.RbcGain = counting.PltGain = 230;
    counting.WidthWbc[0] = 14;
    counting.WidthWbc[1] = 120;
    counting.WidthRbc[0] = 11;
    counting.WidthRbc[1] = 35;
    counting.WidthPlt[0] = 10;
    counting.WidthPlt[1] = 35;
    counting.Lyse = 340;
    // Copies the whole counting group, so a field added to it and set above reaches types 1 to 19
    // too.
    for (std::size_t type = 1; type < BLOOD_TYPE_COUNT; ++type) SetupData.TypeProfiles[type].Counting = counting;

    for (float& coefficient : SetupData.Coefficients.CalibrationCoefficients) coefficient = 1.0f;
    // InitInstrumentState takes CurrentSid from this value, so this function has to run before it.
    SetupData.Autom.StartDaySid = 1;
    SetupData.Ident.LcdContrast = 80;
    SetupData.LatexValues[0] = 7.028f;
    SetupData.LatexValues[1] = 5.01f;
    SetupData.LatexValues[2] = 3.063f;
}

void InitInstrumentState() {
    Instrument.CurrentSid = SetupData.Autom.StartDaySid;
    std::memset(Instrument.Operator, 0, sizeof Instrument.Operator);
    Instrument.ResetDay = Instrument.ResetMonth = Instrument.ResetYear = 0;
    Instrument.DayStatus = 0;
    Instrument.Startup = Instrument.Runs = Instrument.RunsToClean = Instrument.ShutDown = 0;
    // Relies on diluent, lyse and cleaner being indices 0 to 2. Each starts at its full capacity,
    // while waste starts at 0.
    for (unsigned r = REAGENT_DILUENT; r <= REAGENT_CLEANER; ++r) ReagentLevels[r] = SetupData.Reagents[r].Capacity;
    ReagentLevels[REAGENT_WASTE] = 0.0f;
}

void ResetRememberedSelections() {
    // memset repeats one byte over the whole array, so the marker has to fit in a byte.
    std::memset(RememberedSelections, NO_REMEMBERED_SELECTION, sizeof RememberedSelections);
}

void InitDefaults() {
    // Zeroes the members of type 0 that no default function writes. Types 1 to 19 are not cleared;
    // they only receive the copied members.
    std::memset(&SetupData.TypeProfiles[0], 0, sizeof SetupData.TypeProfiles[0]);
    SetupDefaults();
    HardwareDefaults();
    InitInstrumentState();
    ResetRememberedSelections();
    ThresholdVolumes[0] = ThresholdVolume(0);
    ThresholdVolumes[1] = ThresholdVolume(1);
    // The third volume belongs to argument 4, so the index in ThresholdVolumes and the argument
    // differ here.
    ThresholdVolumes[2] = ThresholdVolume(4);
    // The letter comes last, so it is the first thing cut off if SoftVersionText fills the buffer.
    std::snprintf(SoftVersion, sizeof SoftVersion, "%s%c", SoftVersionText, 'z');
    std::snprintf(SoftRelease, sizeof SoftRelease, "-%s", SoftReleaseNumber);
    // The size is that of the destination, so each default code must be at least as long as its
    // field.
    std::memcpy(AccessCodes.TechnicianCodeA, DefaultTechnicianCodeA, sizeof AccessCodes.TechnicianCodeA);
    std::memcpy(AccessCodes.TechnicianCodeB, DefaultTechnicianCodeB, sizeof AccessCodes.TechnicianCodeB);
}
