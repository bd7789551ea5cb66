// The setup scenarios of tests/host/scenarios run through the whole program in this process, so
// that the records they leave behind can be checked.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/AnalysisResults.h"
#include "data/FactorySettings.h"
#include "data/Globals.h"
#include "host/ScriptRunner.h"
#include "setup/WinUpdateSystem.h"

namespace {

int RunScenario(const std::string& name) {
    std::ifstream file(std::string(KORVEX_SCENARIO_DIR) + "/" + name + ".k18");
    std::stringstream text;
    text << file.rdbuf();
    std::ostringstream out, err;
    ScriptRunner runner(out, err);
    // The captures go to a folder of the run's own, not into the working directory.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvex-setup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    runner.SetCaptureFolder(folder.string());
    if (!runner.Load(text.str(), name)) return ScriptRunner::SCRIPT_ERROR;
    const int status = runner.Run();
    if (status != ScriptRunner::OK) ADD_FAILURE() << err.str();
    std::filesystem::remove_all(folder);
    return status;
}

TEST(SetupScenario, BiologistOptionsLeaveTheirRecords) {
    ASSERT_EQ(RunScenario("setup_options"), ScriptRunner::OK);
    EXPECT_EQ(SetupData.Ident.Units, 3);
    EXPECT_EQ(SetupData.BarCodeSid, 1u);
    EXPECT_EQ(SetupData.BarCodePid, 0u);
    EXPECT_EQ(SetupData.BarCodeId, 0u);
    // The printer change was cancelled.
    EXPECT_EQ(SetupData.Printer.Content[PRINT_NORMAL_LIMITS], 1u);
    // FIFO MODE was refused at its question and nothing else was saved.
    EXPECT_EQ(SetupData.FifoMode, 0u);
    EXPECT_EQ(SetupData.RealTimeRunsSave, 0u);
}

TEST(SetupScenario, CycleCountersAreResetOnlyInServiceMode) {
    ASSERT_EQ(RunScenario("cycle_counters"), ScriptRunner::OK);
    EXPECT_EQ(Instrument.Runs, 0);
    EXPECT_EQ(Instrument.Startup, 0);
    EXPECT_EQ(Instrument.ShutDown, 0);
    EXPECT_EQ(Instrument.RunsToClean, 80);
    EXPECT_EQ(ServiceModeFlag, 0u);
}

TEST(SetupScenario, CommunicationNetworkAndSerialNumberLeaveTheirRecords) {
    ASSERT_EQ(RunScenario("communication_and_serial"), ScriptRunner::OK);
    // HOST NET with a DELAY of 500, then NONE; the DELAY typed last was left unsaved.
    EXPECT_EQ(SetupData.Connex.ComMode, 3);
    EXPECT_EQ(SetupData.Serial.Enabled, 0);
    EXPECT_EQ(SetupData.Connex.DelayMs, 500);
    // Only the gateway changed on the network screen.
    EXPECT_STREQ(SetupData.Net.Gateway, "192.168.0.254");
    EXPECT_STREQ(SetupData.Net.AutomatonAddress, "192.168.0.200");
    EXPECT_EQ(SetupData.Net.HostPort, 1200);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(SetupData.Net.Mac[i], FactoryMacAddress[i]) << i;
    EXPECT_EQ(std::u16string(SetupData.InstrumentSerial), u"000000-000000");
    EXPECT_EQ(std::string(PrintableSerial), "000000-000000");
}

TEST(SetupScenario, OtherSettingsKeepTheNewPasswordAndTheTechniciansPressureChecking) {
    ASSERT_EQ(RunScenario("other_settings"), ScriptRunner::OK);
    EXPECT_EQ(std::u16string(SetupData.Autom.BiologistPassword), u"482");
    // The biologist's tap changed nothing; the technician's turned it off.
    EXPECT_EQ(SetupData.PressureChecking, 0u);
    // SHUT DOWN (mn) 29 was refused and shown again as it was.
    EXPECT_EQ(SetupData.Autom.ShutDownMinutes, 180);
}

TEST(SetupScenario, TheUpdatesChangeNoSettingAndEndOnASuccess) {
    ASSERT_EQ(RunScenario("system_update"), ScriptRunner::OK);
    // A driver loaded renames the fourth printer on the screen only; nothing is loaded.
    EXPECT_EQ(SetupData.Printer.Printer, 1);
    EXPECT_EQ(UpdateLoadFailsNext, 1u);
    EXPECT_EQ(UserLevel, USER_LEVEL_BIO);
}

TEST(SetupScenario, TheAdvancedMenuRoadRunsTwiceAlike) {
    // Two runs in one process start from the same state.
    ASSERT_EQ(RunScenario("advanced_setup_menu"), ScriptRunner::OK);
    ASSERT_EQ(RunScenario("advanced_setup_menu"), ScriptRunner::OK);
    ASSERT_EQ(RunScenario("advanced_setup_access"), ScriptRunner::OK);
    EXPECT_EQ(UserLevel, USER_LEVEL_NUL);
}

TEST(SetupScenario, TheBloodTypeMenuKeepsTheFactorOfTheTypeChosen) {
    ASSERT_EQ(RunScenario("blood_type_menu"), ScriptRunner::OK);
    EXPECT_EQ(SetupData.TypeProfiles[1].Correction.Factor[0], 2.0f);
    for (int i = 1; i < 7; ++i) EXPECT_EQ(SetupData.TypeProfiles[1].Correction.Factor[i], 1.0f) << i;
    EXPECT_EQ(SetupData.TypeProfiles[0].Correction.Factor[0], 1.0f);
    EXPECT_EQ(SetupData.TypeProfiles[2].Correction.Factor[0], 1.0f);
}

TEST(SetupScenario, RenamedBloodTypesReachTheTypeNames) {
    ASSERT_EQ(RunScenario("blood_type_names"), ScriptRunner::OK);
    EXPECT_EQ(std::u16string(SetupData.TypeNames[0].Name), u"STANDARD");
    EXPECT_EQ(std::u16string(SetupData.TypeNames[1].Name), u"ALPHA");
    EXPECT_EQ(std::u16string(SetupData.TypeNames[3].Name), u"standard");
    EXPECT_EQ(std::u16string(SetupData.TypeNames[7].Name), u"8");
}

}  // namespace

TEST(SetupScenario, BloodTypeLimitsAreStoredOnlyInOrder) {
    ASSERT_EQ(RunScenario("blood_type_limits"), ScriptRunner::OK);
    EXPECT_FLOAT_EQ(SetupData.TypeProfiles[5].h[0], 14.0f);
    EXPECT_FLOAT_EQ(SetupData.TypeProfiles[5].H[0], 15.0f);
    // The change left through PREVIOUS SCREEN was not stored.
    EXPECT_FLOAT_EQ(SetupData.TypeProfiles[5].l[0], 4.0f);
    const TypeProfile& standard = SetupData.TypeProfiles[0];
    EXPECT_FLOAT_EQ(standard.H[0], 15.0f);
    EXPECT_FLOAT_EQ(standard.h[0], 12.0f);
    EXPECT_FLOAT_EQ(standard.l[0], 4.0f);
    EXPECT_FLOAT_EQ(standard.L[0], 2.0f);
}

TEST(SetupScenario, LimitsEnteredInTheUnitsUnitAreStoredInStandardUnits) {
    ASSERT_EQ(RunScenario("blood_type_limits_units"), ScriptRunner::OK);
    EXPECT_FLOAT_EQ(SetupData.TypeProfiles[0].H[0], 14.0f);
    EXPECT_EQ(SetupData.Ident.Units, 3);
}

TEST(SetupScenario, TheWbcThresholdTestStoresThroughValidAndLeavesTheLastAnalysis) {
    ASSERT_EQ(RunScenario("blood_type_thresholds"), ScriptRunner::OK);
    const TypeThresholds& standard = SetupData.TypeProfiles[0].Thresholds;
    EXPECT_EQ(standard.Channel[THRESHOLD_M1], 30);
    EXPECT_EQ(standard.Channel[THRESHOLD_CL1], 100);
    EXPECT_EQ(standard.Channel[THRESHOLD_CL1_2], 27);
    // The analysis screen's result is the run's, and the measurement record is as it started.
    EXPECT_EQ(std::u16string(CurrentResult.Identity.Id), u"DURAND MARIE");
    const MeasurementRecord untouched{};
    EXPECT_EQ(0, std::memcmp(&LastMeasurement, &untouched, sizeof(MeasurementRecord)));
}

TEST(SetupScenario, InitDefaultBringsBackTheFactoryAlarmLevels) {
    ASSERT_EQ(RunScenario("blood_type_alarms"), ScriptRunner::OK);
    const TypeAlarmBlock& standard = SetupData.TypeProfiles[0].Alarms;
    EXPECT_FLOAT_EQ(standard.Percent[0], 5.0f);
    EXPECT_FLOAT_EQ(standard.Percent[3], 99.9f);
    EXPECT_EQ(standard.Count[3], 60);
    EXPECT_EQ(standard.Count[9], 9999);
}
