// The results archive at each access level, through the whole program: RESULTS opens at every
// level (the main menu tests none), and SAVE asks to COPY for a technician and to MOVE for every
// other level. The passwords and codes are read from the settings and never leave the process.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/Defaults.h"
#include "data/Globals.h"
#include "host/ScriptRunner.h"

namespace {

std::string Narrow(const char16_t* text) {
    std::string out;
    for (; text && *text; ++text) out += static_cast<char>(*text);
    return out;
}

int RunScript(const std::string& script, std::string* output = nullptr) {
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(out, err);
    if (!runner.Load(script, "archive_access.script")) return ScriptRunner::SCRIPT_ERROR;
    const int result = runner.Run();
    if (output) *output = out.str() + err.str();
    return result;
}

// The login with a password, or Enter on the login form (no password: the empty level).
std::string Login(const std::string& password, bool enter) {
    if (enter) return "tick 40\nkey ENTER\nexpect-top 205\n";
    std::string script = "tick 40\ntap 120 47\n";
    if (!password.empty()) script += "type " + password + "\n";
    return script + "tap 188 77\nexpect-top 205\n";
}

const char* const CopyQuestion =
    "YOU ARE ABOUT TO COPY RESULTS FROM INTERNAL MEMORY TO THE USB THUMB DRIVE. DO YOU CONFIRM ?";
const char* const MoveQuestion =
    "YOU ARE ABOUT TO MOVE RESULTS FROM INTERNAL MEMORY TO THE USB THUMB DRIVE. DO YOU CONFIRM ?";

}  // namespace

TEST(ArchiveAccess, EveryLevelOpensTheArchiveAndSaveAsksByLevel) {
    InitDefaults();
    struct Case {
        const char* name;
        std::string password;
        bool enter;
        uint8_t level;
        const char* question;
    } cases[] = {
        {"USR", "", false, USER_LEVEL_USR, MoveQuestion},
        {"BIO", Narrow(SetupData.Autom.BiologistPassword), false, USER_LEVEL_BIO, MoveQuestion},
        {"TEC", Narrow(AccessCodes.TechnicianCodeA), false, USER_LEVEL_TEC, CopyQuestion},
        {"NUL", "", true, USER_LEVEL_NUL, MoveQuestion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = "clock 2018-04-01 18:35\n" + Login(c.password, c.enter);
        // RESULTS, its two progress windows, TOOLS, SAVE, the question, YES, SAVING RESULT.
        script += "tap 100 136\ntick 60\nexpect-screen 215\ntap 100 15\nexpect-top 213\ntap 156 193\n";
        script += std::string("expect-text ") + c.question + "\ntap 168 121\ntick 3\n";
        script += "expect-text SAVING RESULT 0010 / 0100\ntick 27\nexpect-top 213\nexpect-text \\ 36\n";
        script += "tap 114 233\nexpect-screen 215\ntap 34 15\nexpect-screen 203\n";
        std::string output;
        EXPECT_EQ(RunScript(script, &output), 0) << output;
        EXPECT_EQ(UserLevel, c.level);
    }
}
