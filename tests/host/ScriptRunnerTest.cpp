/*
 * Runs whole scripts through the runner and judges them by exit status, printed text, written
 * files and the messages the windows received. The fixture swaps the application start for an
 * empty one and registers settings that build a small test window, so "set TEST_SCREEN 1" puts up
 * the controls that later lines tap, type into or dump. Most tests pass script text to the
 * fixture's Run; the later ones call RunScriptFile, which adds accepted layout findings and
 * reference pictures.
 */
#include "host/ScriptRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <unistd.h>

#include "data/Globals.h"
#include "data/WideText.h"
#include "kit/KitDefaultFonts.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegPrompt.h"
#include "resources/Fonts.h"
#include "kit/PegTextButton.h"
#include "shell/ScriptSettings.h"
#include "shell/WinMain.h"

namespace fs = std::filesystem;

namespace {
// A window the presets build inside the start-up: a screen with one closing button.
class TestScreen : public PegWindow {
public:
    TestScreen() : PegWindow(PegRectangle(0, 0, 239, 319)) {
        // The scripts rely on these ids: expect-top finds the outer window as 205, expect-screen
        // the inner one as 203.
        SetId(205);
        auto* current = new PegWindow(PegRectangle(0, 30, 239, 319));
        current->SetId(203);
        current->AddChild(new PegTextButton(PegRectangle(10, 40, 59, 59), u"OK", 1002));
        AddChild(current);
    }
    // Records timer and key messages, then hands every message on, so the window still behaves as
    // a plain PegWindow.
    int32_t HandleMessage(const PegMessageRecord& m) override {
        if (m.type == PM_TIMER) ++ticks;
        if (m.type == PM_KEY) {
            lastKey = m.param;
            keys.push_back(m.param);
        }
        return PegWindow::HandleMessage(m);
    }
    // Static because the window is built inside a setting's handler and the tests hold no pointer
    // to it; they read these after the run has ended.
    static inline int ticks = 0;
    static inline int32_t lastKey = 0;
    static inline std::vector<int32_t> keys;
};

std::string lastUnits;

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("korvex-script-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The runner is tested on its own: the start builds only the windows the presets make.
        SetApplicationStart([](PegPresentationManager*) {});
        // A handler that returns false makes the script fail with status 2, as "set UNITS KELVIN"
        // does below.
        RegisterScriptSetting("UNITS", [](std::string_view v) {
            if (v != "STANDARD" && v != "S.I") return false;
            lastUnits = std::string(v);
            return true;
        });
        RegisterScriptSetting("TEST_SCREEN", [](std::string_view) {
            auto* screen = new TestScreen;
            PegThing::Presentation()->AddChild(screen);
            // The timer first fires after 2 ticks and then every 2.
            PegThing::MessageQueue()->StartTimer(screen, 1, 2, 2);
            return true;
        });
        // A label too wide for its place, for the layout check.
        RegisterScriptSetting("TEST_WIDE_LABEL", [](std::string_view) {
            // The label goes into window 203, so a script has to set TEST_SCREEN first; without
            // that window the setting is refused.
            PegThing* screen = PegThing::Presentation()->FindWindowById(203);
            if (!screen) return false;
            screen->AddChild(new PegPrompt(PegRectangle(100, 100, 110, 110), u"MUCH TOO WIDE", 0,
                                           FF_NONE | TJ_LEFT | TT_COPY, &AsciiFont8));
            return true;
        });
        // The statics outlive each test, so counts from an earlier one would carry over.
        TestScreen::ticks = 0;
        TestScreen::lastKey = 0;
        TestScreen::keys.clear();
    }
    void TearDown() override {
        SetApplicationStart(nullptr);
        fs::remove_all(folder);
    }

    // Runs one script from its text and gives its exit status. Both streams are emptied first, so
    // a test that calls this twice sees only the output of the latest run. A script that Load
    // refuses gives the same status as one that breaks off with a script error while running.
    int Run(const std::string& script) {
        out.str("");
        err.str("");
        ScriptRunner runner(out, err);
        runner.SetCaptureFolder(folder.string());
        if (!runner.Load(script, "test.script")) return ScriptRunner::SCRIPT_ERROR;
        return runner.Run();
    }

    fs::path folder;
    std::ostringstream out;
    std::ostringstream err;
};
}  // namespace

TEST_F(ScriptRunnerTest, ExitStatusByOutcome) {
    // Status 0 is a script that ran through, 1 an expectation that did not hold, 2 a line that is
    // wrong or cannot be carried out. A date in the right form still fails if the calendar lacks
    // it, as February 30 does. After close a tap is an error, while echo still works.
    struct Case {
        const char* script;
        int status;
    } cases[] = {
        {"# nothing but a comment\n\necho done\n", 0},
        {"set TEST_SCREEN 1\nexpect-top 205\nexpect-screen 203\n", 0},
        {"set TEST_SCREEN 1\nexpect-top 204\n", 1},
        {"expect-screen 203\n", 1},
        {"frobnicate 1\n", 2},
        {"tick 2\nclock 2024-01-01 10:00\n", 2},
        {"clock 2024-02-30 10:00\n", 2},
        {"key NOSUCHKEY\n", 2},
        {"type-code NOBODY\n", 2},
        {"tap 10\n", 2},
        {"set NO_SUCH_SETTING 1\n", 2},
        {"set UNITS KELVIN\n", 2},
        {"close\ntap 1 1\n", 2},
        {"close\necho after\n", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.script), c.status) << c.script << err.str();
}

TEST_F(ScriptRunnerTest, FailureNamesTheLine) {
    EXPECT_EQ(Run("echo one\n\nexpect-text NOTHING HERE\necho never\n"), 1);
    EXPECT_NE(err.str().find("test.script:3:"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "one\n");
}

TEST_F(ScriptRunnerTest, PresetsApplyBeforeTheFirstCommand) {
    lastUnits.clear();
    // A set line may follow a command and still be accepted, unlike a clock line after a tick.
    EXPECT_EQ(Run("echo start\nset UNITS S.I\n"), 0);
    EXPECT_EQ(lastUnits, "S.I");
}

TEST_F(ScriptRunnerTest, TapClicksAButtonThatClosesItsWindow) {
    // The point 20,50 lies inside the button's (10,40)-(59,59). The click takes away the inner
    // window and its button, and the outer window 205 stays.
    EXPECT_EQ(Run("set TEST_SCREEN 1\nexpect-text OK\ntap 20 50\nexpect-no-text OK\nexpect-top 205\n"), 0) << err.str();
}

TEST_F(ScriptRunnerTest, TicksRunTheKitTimers) {
    EXPECT_EQ(Run("set TEST_SCREEN 1\ntick 7\n"), 0);
    // The timer fires at ticks 2, 4 and 6 of the 7.
    EXPECT_EQ(TestScreen::ticks, 3);
    // A long wait runs every tick before the next command, and a tick of none runs nothing.
    TestScreen::ticks = 0;
    EXPECT_EQ(Run("set TEST_SCREEN 1\ntick 200000\ntick 0\necho done\ntick\ntick\n"), 0);
    // A bare tick counts as one, so 200000 + 0 + 1 + 1 = 200002 ticks, and half of them fire the
    // timer.
    EXPECT_EQ(TestScreen::ticks, 100001);
    EXPECT_EQ(out.str(), "done\n");
}

TEST_F(ScriptRunnerTest, KeysReachTheFocusHolder) {
    EXPECT_EQ(Run("set TEST_SCREEN 1\nkey F3\n"), 0);
    EXPECT_EQ(TestScreen::lastKey, 652);
    EXPECT_EQ(Run("set TEST_SCREEN 1\ntype é\n"), 0);
    // The letter is two bytes in UTF-8 but arrives as one key with its code point.
    EXPECT_EQ(TestScreen::lastKey, 0xE9);
}

TEST_F(ScriptRunnerTest, TypeSendsWhatTheWindowProgramSends) {
    // No half of a surrogate pair: the window program drops characters beyond the basic plane.
    EXPECT_EQ(Run("set TEST_SCREEN 1\ntype a\xF0\x9F\x98\x80\xE2\x80\x8F"
                  "b\n"),
              0)
        << err.str();
    EXPECT_EQ(TestScreen::keys, (std::vector<int32_t>{'a', 0x200F, 'b'}));
}

TEST_F(ScriptRunnerTest, CommandSourceGivesMoreLinesUntilEmpty) {
    ScriptRunner runner(out, err);
    ASSERT_TRUE(runner.Load("set TEST_SCREEN 1\n", "test.script"));
    int asked = 0;
    // The runner asks for more once its own lines are used up, and an empty answer ends the run:
    // three answers with a key and a fourth without make four calls.
    runner.SetCommandSource([&asked]() -> std::string { return ++asked <= 3 ? "key F1\n" : ""; });
    EXPECT_EQ(runner.Run(), 0) << err.str();
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(TestScreen::keys, (std::vector<int32_t>{650, 650, 650}));
}

TEST_F(ScriptRunnerTest, DumpListsTheTree) {
    EXPECT_EQ(Run("set TEST_SCREEN 1\ndump\n"), 0);
    EXPECT_NE(out.str().find("PegPresentationManager id=0 (0,0)-(239,319)"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\n  (anonymous namespace)::TestScreen id=205 (0,0)-(239,319)"), std::string::npos)
        << out.str();
    // Each level is indented by two more spaces: screen 2, inner window 4, button 6. The text
    // stops at 0x so that the status flags themselves are not pinned down.
    EXPECT_NE(out.str().find("      PegTextButton id=1002 (10,40)-(59,59) status=0x"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("\"OK\""), std::string::npos);
}

TEST_F(ScriptRunnerTest, CaptureWritesTheScreenBitmap) {
    EXPECT_EQ(Run("capture shot.bmp\nexpect-file shot.bmp\n"), 0) << err.str();
    // One byte per pixel, 240 * 320 = 76800, plus 1078 bytes for the headers (14 + 40) and a
    // palette of 256 four-byte entries.
    EXPECT_EQ(fs::file_size(folder / "shot.bmp"), 77878u);
    // A file that is not there is a failed expectation, status 1, not a script error.
    EXPECT_EQ(Run("expect-file missing.bmp\n"), 1);
}

TEST_F(ScriptRunnerTest, FilePathsStayInTheCaptureFolder) {
    // The capture folder lies one level below the test's own, so a file that got out of it would
    // land where the checks below can see it and TearDown removes it.
    fs::path inner = folder / "inner";
    fs::create_directories(inner);
    { std::ofstream(folder / "outside.bmp") << "x"; }
    const std::string absolute = (folder / "absolute.bmp").string();
    // The file outside.bmp does exist, so status 2 comes from its path; a file merely absent would
    // give 1.
    for (const std::string& line :
         {std::string("capture ../escaped.bmp"), "capture " + absolute, std::string("capture a/../../escaped.bmp"),
          std::string("expect-file ../outside.bmp"), "expect-file " + (folder / "outside.bmp").string()}) {
        ScriptRunner runner(out, err);
        runner.SetCaptureFolder(inner.string());
        ASSERT_TRUE(runner.Load(line + "\n", "test.script"));
        EXPECT_EQ(runner.Run(), ScriptRunner::SCRIPT_ERROR) << line;
    }
    EXPECT_FALSE(fs::exists(folder / "escaped.bmp"));
    EXPECT_FALSE(fs::exists(absolute));
    // A capture that cannot be written leaves nothing behind.
    EXPECT_EQ(Run("capture missing/shot.bmp\n"), ScriptRunner::SCRIPT_ERROR);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST_F(ScriptRunnerTest, ScriptFileAndCaptureFolder) {
    fs::path script = folder / "a.script";
    { std::ofstream(script) << "capture c.bmp\n"; }
    fs::path captures = folder / "captures";
    // The captures folder does not exist yet; RunScriptFile makes it.
    EXPECT_EQ(RunScriptFile(script.string(), captures.string(), out, err), 0) << err.str();
    EXPECT_TRUE(fs::exists(captures / "c.bmp"));
    EXPECT_EQ(RunScriptFile((folder / "none.script").string(), "", out, err), 2);
}

TEST_F(ScriptRunnerTest, LayoutCheckFailsOnAFindingNoLineAccepts) {
    fs::path script = folder / "wide.k18";
    { std::ofstream(script) << "set TEST_SCREEN 1\nset TEST_WIDE_LABEL 1\ncapture a.bmp\nlayout\ncapture b.bmp\n"; }
    fs::path accepted = folder / "accepted.txt";
    // The first field is the script's file name without its extension, so this line matches only
    // findings from wide.k18.
    const std::string line = "wide | PegWindow | MUCH TOO WIDE | leaves its control";
    struct Case {
        const char* name;
        std::string accepted;
        int status;
        const char* message;
    };
    // A finding passes only if a line for the same source accepts it. An accepted line whose
    // finding no longer occurs also fails the run, which keeps the list from going stale, and a
    // line with too few fields is a script error.
    const Case cases[] = {
        {"no line", "", 1, "  wide | PegWindow | MUCH TOO WIDE | leaves its control | WHY\n"},
        {"its line", line + " | the given rectangles\n", 0, ""},
        {"its line and a gone one", line + " | given\nwide | PegWindow | OK | leaves its control | gone\n", 1,
         "accepted finding no longer occurs (remove its line): wide | PegWindow | OK | leaves its control | gone"},
        {"a line of another scenario", "other | PegWindow | MUCH TOO WIDE | leaves its control | elsewhere\n", 1,
         "1 finding(s)"},
        {"a malformed line", "wide | TestScreen\n", 2, "want SOURCE | WINDOW | TEXT | PROBLEM | WHY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(accepted) << c.accepted; }
        // These tests call RunScriptFile directly, so the streams have to be emptied here, not by
        // Run.
        out.str("");
        err.str("");
        ScriptFileOptions options;
        options.captureFolder = (folder / "captures").string();
        options.acceptedFindings = accepted.string();
        EXPECT_EQ(RunScriptFile(script.string(), options, out, err), c.status) << err.str();
        // An empty message is found in any text, so the case that passes is judged by its status
        // alone.
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        // Each finding is listed once however many captures show it.
        const std::string printed = err.str();
        EXPECT_LE(std::count(printed.begin(), printed.end(), '\n'), 4) << printed;
    }
}

TEST_F(ScriptRunnerTest, CapturesAreHeldByTheirReferences) {
    fs::path script = folder / "shots.k18";
    { std::ofstream(script) << "set TEST_SCREEN 1\ncapture one.bmp\ntap 20 50\ncapture sub/two.bmp\n"; }
    // A capture does not create folders inside the capture folder, so sub has to exist beforehand.
    // The matching folder under references is made when the references are written.
    fs::create_directories(folder / "captures" / "sub");
    ScriptFileOptions options;
    options.captureFolder = (folder / "captures").string();
    options.references = (folder / "references").string();
    options.writeReferences = true;
    ASSERT_EQ(RunScriptFile(script.string(), options, out, err), 0) << err.str();
    EXPECT_TRUE(fs::exists(folder / "references" / "one.pbm"));
    EXPECT_TRUE(fs::exists(folder / "references" / "sub" / "two.pbm"));
    // From here on the runs compare with the recorded pictures. The unchanged script has to give
    // the same pictures again.
    options.writeReferences = false;
    EXPECT_EQ(RunScriptFile(script.string(), options, out, err), 0) << err.str();
    // Another picture on the screen: the capture differs from its reference.
    { std::ofstream(script) << "set TEST_SCREEN 1\ncapture one.bmp\ncapture sub/two.bmp\n"; }
    err.str("");
    // Without the tap the button is still there in the second capture, so two.bmp differs while
    // one.bmp still matches.
    EXPECT_EQ(RunScriptFile(script.string(), options, out, err), 1);
    EXPECT_NE(err.str().find("two.bmp: differs from"), std::string::npos) << err.str();
    // After a mismatch the new picture and the marked differences lie beside the capture, in the
    // same subfolder.
    EXPECT_TRUE(fs::exists(folder / "captures" / "sub" / "two.new.pbm"));
    EXPECT_TRUE(fs::exists(folder / "captures" / "sub" / "two.diff.bmp"));
}
