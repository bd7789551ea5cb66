/*
 * Checks the factory values that InitDefaults puts into the global instrument state and the setup
 * record. Most tests call it first and then read the globals, so they do not depend on what ran
 * before. The last two instead change a setting and run a narrower default function, to show which
 * existing values it must leave alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/Defaults.h"
#include "data/FactorySettings.h"
#include "data/Globals.h"
#include "data/Units.h"

namespace {

// Stops at the terminator or at the end of the array, so a name that fills its array without a
// terminator is read correctly too.
std::u16string TypeNameText(unsigned type) {
    const TypeName& name = SetupData.TypeNames[type];
    std::u16string text;
    for (char16_t c : name.Name) {
        if (c == 0) break;
        text += c;
    }
    return text;
}

}  // namespace

TEST(InitDefaults, StateAfterDefaultsAlone) {
    InitDefaults();
    EXPECT_EQ(Instrument.CurrentSid, 1u);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_DILUENT], 10000.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_LYSE], 1000.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_CLEANER], 1000.0f);
    EXPECT_FLOAT_EQ(ReagentLevels[REAGENT_WASTE], 0.0f);
    EXPECT_FLOAT_EQ(ThresholdVolumes[0], 72.0f);
    EXPECT_FLOAT_EQ(ThresholdVolumes[1], 43.0f);
    EXPECT_FLOAT_EQ(ThresholdVolumes[2], 55.0f);
    EXPECT_STREQ(SoftVersion, "2.0.3z");
    EXPECT_STREQ(SoftRelease, "-002");
    EXPECT_EQ(RememberedQcSlot, NO_REMEMBERED_SELECTION);
    // The entries 0 and 95 stand for the whole range: the fill must reach both of them.
    EXPECT_EQ(RememberedSelections[0], 0xFF);
    EXPECT_EQ(RememberedSelections[95], 0xFF);
}

TEST(InitDefaults, SettingsOfTheSetupRecord) {
    InitDefaults();
    EXPECT_EQ(SetupData.Connex.ComMode, 3);
    EXPECT_EQ(SetupData.Connex.DelayMs, 2000);
    EXPECT_EQ(SetupData.Connex.InstrumentNumber, 1);
    EXPECT_EQ(SetupData.Serial.Bauds, 4);
    EXPECT_EQ(SetupData.Net.Protocol, 1);
    EXPECT_STREQ(SetupData.Net.HostAddress, "192.168.0.103");
    EXPECT_EQ(SetupData.Net.HostPort, 1200);
    EXPECT_STREQ(SetupData.Net.Gateway, "192.168.0.1");
    EXPECT_EQ(SetupData.Autom.ShutDownMinutes, 180);
    EXPECT_EQ(SetupData.Autom.CleanFrequency, 80);
    EXPECT_EQ(SetupData.Autom.ValidAutoclean, 1u);
    EXPECT_EQ(SetupData.Autom.StartDaySid, 1u);
    EXPECT_EQ(SetupData.Printer.Printer, 0);
    EXPECT_EQ(SetupData.Printer.Spare, 0x0202);
    EXPECT_EQ(SetupData.Printer.AutoPrint[AUTO_PRINT_STARTUP], 1u);
    EXPECT_EQ(SetupData.Ident.Ruo, 1u);
    EXPECT_EQ(SetupData.Ident.Units, UNIT_STANDARD);
    EXPECT_EQ(SetupData.Ident.LcdContrast, 80);
    EXPECT_EQ(SetupData.BarCodePid, 1u);
    EXPECT_EQ(SetupData.PressureChecking, 1u);
    EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_LYSE].Capacity, 1000.0f);
    EXPECT_FLOAT_EQ(SetupData.Reagents[REAGENT_WASTE].Capacity, 10000.0f);
    EXPECT_EQ(SetupData.Coefficients.BlankHgb, 200);
    EXPECT_FLOAT_EQ(SetupData.Coefficients.CalibrationCoefficients[6], 1.0f);
    EXPECT_FLOAT_EQ(SetupData.LatexValues[2], 3.063f);
}

TEST(InitDefaults, SecretsComeFromTheirSettings) {
    InitDefaults();
    // Compared with the factory setting itself rather than a literal, so the setting can change
    // without this line; the length check below still fixes it at three characters.
    EXPECT_EQ(std::u16string(SetupData.Autom.BiologistPassword), std::u16string(DefaultBiologistPassword));
    EXPECT_EQ(std::u16string(SetupData.Autom.BiologistPassword).size(), 3u);
    EXPECT_EQ(std::u16string(AccessCodes.TechnicianCodeA), u"3KZQ");
    EXPECT_EQ(std::u16string(AccessCodes.TechnicianCodeB), u"6VXW");
}

TEST(InitDefaults, BloodTypes) {
    InitDefaults();
    EXPECT_EQ(TypeNameText(0), u"STANDARD");
    // Names count from 1 while the index counts from 0, so index 1 is called 2 and index 19 is
    // called 20. Index 0 has a word instead of a number.
    EXPECT_EQ(TypeNameText(1), u"2");
    EXPECT_EQ(TypeNameText(19), u"20");
    const TypeProfile& standard = SetupData.TypeProfiles[0];
    EXPECT_FLOAT_EQ(standard.H[PARAM_WBC], 15.0f);
    EXPECT_FLOAT_EQ(standard.h[PARAM_MCHC], 35.5f);
    EXPECT_FLOAT_EQ(standard.L[PARAM_PLT], 70.0f);
    EXPECT_FLOAT_EQ(standard.h[PARAM_LICP], 2.0f);
    EXPECT_FLOAT_EQ(standard.H[PARAM_WDI], 0.0f);
    EXPECT_FLOAT_EQ(standard.Further[5], 99.9f);
    EXPECT_EQ(standard.Thresholds.Channel[THRESHOLD_CP3], 120);
    EXPECT_FLOAT_EQ(standard.Alarms.Percent[3], 99.9f);
    EXPECT_EQ(standard.Alarms.Count[3], 60);
    EXPECT_EQ(standard.Counting.ThresPltH, 236);
    EXPECT_EQ(standard.Counting.Lyse, 340);
    // The last profile is compared with the first to show that the defaults reach all types, not
    // just the standard one.
    const TypeProfile& last = SetupData.TypeProfiles[19];
    EXPECT_EQ(std::memcmp(last.H, standard.H, sizeof last.H), 0);
    EXPECT_FLOAT_EQ(last.Further[0], 99.9f);
    EXPECT_EQ(last.Counting.WidthWbc[1], 120);
    EXPECT_FLOAT_EQ(last.Correction.Factor[4], 1.0f);
}

TEST(DefaultTypeThresholds, LeavesTheSecondUnnamedByte) {
    InitDefaults();
    // Set after InitDefaults and before the narrower call, so the 5 can only survive if
    // DefaultTypeThresholds does not write this byte.
    SetupData.TypeProfiles[0].Thresholds.Channel[THRESHOLD_SPARE2] = 5;
    DefaultTypeThresholds();
    EXPECT_EQ(SetupData.TypeProfiles[0].Thresholds.Channel[THRESHOLD_SPARE2], 5);
}

TEST(SetupDefaults, MacAddressKeptUnlessUnset) {
    // A single nonzero byte makes the address count as set, so SetupDefaults must keep it.
    const std::uint8_t set[6] = {0, 0, 0, 0, 0, 1};
    std::memcpy(SetupData.Net.Mac, set, 6);
    SetupDefaults();
    EXPECT_EQ(std::memcmp(SetupData.Net.Mac, set, 6), 0);
    // Six bytes of 0xFF mean unset, just as six zeros do further down; in both cases the factory
    // address is filled in. Each case sets the bytes anew, because the call before has already
    // replaced them.
    std::memset(SetupData.Net.Mac, 0xFF, 6);
    SetupDefaults();
    EXPECT_EQ(std::memcmp(SetupData.Net.Mac, FactoryMacAddress, 6), 0);
    std::memset(SetupData.Net.Mac, 0, 6);
    SetupDefaults();
    EXPECT_EQ(std::memcmp(SetupData.Net.Mac, FactoryMacAddress, 6), 0);
}
