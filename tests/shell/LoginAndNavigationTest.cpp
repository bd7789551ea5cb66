/*
 * Plays short scripts of ticks, taps and typed text through the program, then checks the global
 * records a run leaves behind, such as UserLevel, ServiceModeFlag and SetupData. LoginWith writes
 * the login part, tests append their own steps, and RunScript plays the result. Other tests call
 * the caption, record and daily reset functions directly on hand-set globals. Those globals
 * outlive a test, so some tests put changed values back at the end.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "forms/FieldTableCheck.h"
#include "host/ScriptRunner.h"
#include "shell/MainWindow.h"
#include "shell/NavigWin.h"
#include "shell/WinLogin.h"

namespace {

// Cuts each UTF-16 unit to one byte, so it is right only for ASCII text; a null pointer gives an
// empty string.
std::string Narrow(const char16_t* text) {
    std::string out;
    for (; text && *text; ++text) out += static_cast<char>(*text);
    return out;
}

// Runs a script through the whole program; the access codes never leave this process.
int RunScript(const std::string& script) {
    // Both streams are local, so what the runner writes to them is dropped, and a caller learns of
    // a failure only through a return value other than 0.
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(out, err);
    if (!runner.Load(script, "login.script")) return ScriptRunner::SCRIPT_ERROR;
    return runner.Run();
}

// An empty password leaves out the type line, so the login is confirmed with nothing entered. The
// script ends once window 205, the navigation bar, is on top, so steps appended to it start from
// there.
std::string LoginWith(const std::string& password) {
    std::string script = "tick 40\ntap 120 47\n";
    if (!password.empty()) script += "type " + password + "\n";
    return script + "tap 188 77\nexpect-top 205\n";
}

}  // namespace

TEST(LoginTest, EachCodeGivesItsLevel) {
    InitDefaults();
    const std::string biologist = Narrow(SetupData.Autom.BiologistPassword);
    const std::string codeA = Narrow(AccessCodes.TechnicianCodeA);
    const std::string codeB = Narrow(AccessCodes.TechnicianCodeB);
    struct Case {
        std::string password;
        uint8_t level;
        uint32_t service;
    } cases[] = {
        {"", USER_LEVEL_USR, 0},
        {biologist, USER_LEVEL_BIO, 0},
        {codeA, USER_LEVEL_TEC, 0},
        {codeB, USER_LEVEL_TEC, 1},
    };
    // Code A and code B both give the technician level; code B alone also sets the service flag.
    // The ASSERT stops at a failed run, whose globals would say nothing about the case.
    for (const Case& c : cases) {
        ASSERT_EQ(RunScript(LoginWith(c.password)), 0);
        EXPECT_EQ(UserLevel, c.level);
        EXPECT_EQ(ServiceModeFlag, c.service);
        EXPECT_EQ(Narrow(Instrument.Operator), "DEMO");
    }
}

TEST(LoginTest, ServiceRightsEndWithTheLogOut) {
    InitDefaults();
    const std::string codeB = Narrow(AccessCodes.TechnicianCodeB);
    // A technician with service rights logs out; Enter then leaves the login without a login.
    std::string script = LoginWith(codeB) + "tap 100 226\nexpect-top 204\nkey ENTER\nexpect-top 205\n";
    ASSERT_EQ(RunScript(script), 0);
    EXPECT_EQ(UserLevel, USER_LEVEL_NUL);
    EXPECT_EQ(ServiceModeFlag, 0u);
    // The level after the log-out is USER_LEVEL_NUL, not USER_LEVEL_USR, yet both read "USER", so
    // the text cannot tell them apart.
    EXPECT_EQ(Narrow(AccessLevelText(UserLevel)), "USER");
}

TEST(LoginTest, WrongPasswordKeepsTheEmptyLevel) {
    ASSERT_EQ(RunScript("tick 40\ntap 120 47\ntype ZZ9\ntap 188 77\nexpect-text WRONG PASSWORD.\n"
                        "tap 114 121\nexpect-top 204\n"),
              0);
    EXPECT_EQ(UserLevel, USER_LEVEL_NUL);
    EXPECT_EQ(LoginData.password[0], u'\0');
}

TEST(TechnicianRoadTest, TheCorrectedGainsAndTheServiceThresholdReachTheRecords) {
    InitDefaults();
    const std::string codeA = Narrow(AccessCodes.TechnicianCodeA);
    const std::string codeB = Narrow(AccessCodes.TechnicianCodeB);
    // SERVICE, TECHNICIAN, PROD. ADJUST; WBC GAIN 240 saved and corrected for every type.
    const std::string technician = "tap 100 196\ntap 117 260\nexpect-screen 208\n";
    ASSERT_EQ(RunScript(LoginWith(codeA) + technician +
                        "tap 117 120\nexpect-screen 248\ntap 96 155\ntype 240\ntap 45 288\ntap 168 121\n"
                        "tap 168 121\ntap 114 137\nexpect-screen 208\n"),
              0);
    // 240 is expected in every blood type's record, though it was typed once. The RBC gain beside
    // it shows that the correction did not spill into the neighbouring field.
    for (std::size_t t = 0; t < BLOOD_TYPE_COUNT; ++t) {
        EXPECT_EQ(SetupData.TypeProfiles[t].Counting.WbcGain, 240) << t;
        EXPECT_EQ(SetupData.TypeProfiles[t].Counting.RbcGain, 230) << t;
    }
    // COUNTING PARAMETERS in the service mode: THRES WBC 250 stores 49.
    ASSERT_EQ(RunScript(LoginWith(codeB) + technician +
                        "tap 117 60\nexpect-screen 227\ntap 108 139\ntype 250\ntap 45 296\ntap 168 121\n"
                        "expect-screen 208\n"),
              0);
    EXPECT_EQ(SetupData.TypeProfiles[0].Counting.ThresWbc, 49);
    // Type 1 is expected at 40 while type 0 holds the new 49: unlike the gain, an edited threshold
    // stays with one blood type.
    EXPECT_EQ(SetupData.TypeProfiles[1].Counting.ThresWbc, 40);
}

TEST(NavigationTest, ClockCaption) {
    DateStamp date{};
    date.Day = 1;
    date.Month = 4;
    date.Hour = 18;
    date.Minute = 35;
    EXPECT_EQ(ClockCaption(date, false), "01/04|18:35");
    SetupData.AmPmMode = 1;
    // With the 12-hour clock on, 18:35 becomes 06:35 (18 - 12, padded to two digits), and no AM or
    // PM mark is added.
    EXPECT_EQ(ClockCaption(date, true), "01/04|06:35");
    SetupData.AmPmMode = 0;
}

TEST(NavigationTest, AccessLevelTexts) {
    EXPECT_EQ(Narrow(AccessLevelText(USER_LEVEL_USR)), "USER");
    EXPECT_EQ(Narrow(AccessLevelText(USER_LEVEL_BIO)), "BIOLOGIST");
    EXPECT_EQ(Narrow(AccessLevelText(USER_LEVEL_TEC)), "TECHNICIAN");
    EXPECT_EQ(Narrow(AccessLevelText(USER_LEVEL_NUL)), "USER");
}

TEST(ShellTablesTest, TablesFitTheirRecords) {
    for (const FieldTableProblem& problem : CheckAllFieldTables())
        ADD_FAILURE() << problem.row << ": " << problem.reason;
    // The tables of the bar, the menu and the login are among the checked ones.
    int found = 0;
    for (const RegisteredFieldTable& entry : RegisteredFieldTables()) {
        // Each comparison adds 1 when the entry points at that very table, so a table left out of
        // the registry would bring the sum down to 3.
        found += entry.table == NavigationButtonTable || entry.table == MainMenuTable ||
                 entry.table == LoginFormTable || entry.table == InformationTable;
    }
    EXPECT_EQ(found, 4);
}

TEST(NavigationTest, InformationRecordShowsTheLevelAndTheServiceMark) {
    InitDefaults();
    struct Case {
        uint8_t level;
        uint32_t service;
        std::u16string access;
    } cases[] = {
        {USER_LEVEL_USR, 0, u"USER"},
        {USER_LEVEL_TEC, 1, u"TECHNICIAN*"},
        {USER_LEVEL_NUL, 0, u"USER"},
    };
    for (const Case& c : cases) {
        UserLevel = c.level;
        ServiceModeFlag = c.service;
        InformationRecord record;
        FillInformationRecord(record);
        EXPECT_EQ(std::u16string(record.access), c.access);
        EXPECT_EQ(std::string(record.loader), "V0.00");
        EXPECT_EQ(std::string(record.release), "-002");
        EXPECT_EQ(std::string(record.softVersion), "V" + std::string(SoftVersion));
    }
    UserLevel = USER_LEVEL_USR;
    ServiceModeFlag = 0;
}

TEST(LoginTest, DailyResetStartsTheSidOnANewDayOnly) {
    InitDefaults();
    SetupData.Autom.StartDaySid = 500;
    ClockCopy = DateStamp{};
    ClockCopy.Day = 2;
    ClockCopy.Month = 5;
    ClockCopy.Year = 18;
    Instrument.ResetDay = 1;
    Instrument.ResetMonth = 5;
    Instrument.ResetYear = 18;
    Instrument.DayStatus = 0x14;
    Instrument.CurrentSid = 77;
    EXPECT_EQ(IsNewDay(), 1);
    DailyReset();
    EXPECT_EQ(Instrument.CurrentSid, 500u);
    EXPECT_EQ(Instrument.DayStatus, 0x0a);
    // The reset has taken over the clock's date: the stored reset date is now 2/5/18 as well, so a
    // second call finds no new day.
    EXPECT_EQ(IsNewDay(), 0);
    // The same day again keeps the SID the day has reached.
    Instrument.CurrentSid = 612;
    DailyReset();
    EXPECT_EQ(Instrument.CurrentSid, 612u);
}
