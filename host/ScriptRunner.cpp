/*
 * Parses a text script and plays it against the whole program over a headless host. Load sorts the
 * lines into a clock setting, presets for startup and a command list, and must come before Run.
 * Run starts the program, whose host calls Pump on each turn; Pump sends one queued event or tick,
 * or executes further commands until one queues something. Events thus reach the program one per
 * turn, while checks run at once. The first error or failed expectation fixes the status and ends
 * the run.
 */
#include "host/ScriptRunner.h"

#include "host/ReferenceCaptures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>

#include "data/FactorySettings.h"
#include "data/Globals.h"
#include "host/TypedText.h"
#include "kit/PegBitmapFile.h"
#include "kit/PegEventQueue.h"
#include "kit/PegKeys.h"
#include "kit/PegLayoutCheck.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextThing.h"
#include "kit/PegWideText.h"
#include "shell/ScriptSettings.h"
#include "shell/StartApplication.h"
#include "shell/WinMain.h"

namespace {
constexpr uint16_t NAVIGATION_BAR_ID = 205;

// The stored access code a script names: BIOLOGIST, TECHNICIAN (the first technician code) or
// SERVICE (the second, which opens the service mode), or FACTORY_BIOLOGIST, the biologist
// password the run started with (to be refused once it is changed); null for any other name.
const char16_t* AccessCodeOf(const std::string& name) {
    if (name == "BIOLOGIST") return SetupData.Autom.BiologistPassword;
    if (name == "FACTORY_BIOLOGIST") return DefaultBiologistPassword;
    if (name == "TECHNICIAN") return AccessCodes.TechnicianCodeA;
    if (name == "SERVICE") return AccessCodes.TechnicianCodeB;
    return nullptr;
}

// QueueKey branches on the code: 0 adds a character event after the key-down, and a negative value
// marks the key the host handles itself.
struct KeyName {
    int32_t code;        // kit key code, 0 for a key that types a character
    char16_t character;  // the character it types
    uint32_t modifier;   // the modifier it holds
};

const std::map<std::string, KeyName>& KeyNames() {
    static const std::map<std::string, KeyName> names = [] {
        std::map<std::string, KeyName> m = {
            {"ENTER", {0, 13, 0}},
            {"ESC", {0, 27, 0}},
            {"TAB", {0, 9, 0}},
            {"BACKSPACE", {0, 8, 0}},
            {"DELETE", {PK_DELETE, 0, 0}},
            {"INSERT", {PK_INSERT, 0, 0}},
            {"HOME", {PK_HOME, 0, 0}},
            {"END", {PK_END, 0, 0}},
            {"PAGEUP", {PK_PGUP, 0, 0}},
            {"PAGEDOWN", {PK_PGDN, 0, 0}},
            {"UP", {PK_UP, 0, 0}},
            {"DOWN", {PK_DOWN, 0, 0}},
            {"LEFT", {PK_LEFT, 0, 0}},
            {"RIGHT", {PK_RIGHT, 0, 0}},
            {"PRINTSCREEN", {-1, 0, 0}},
            {"SHIFT", {PK_SHIFT, 0, KF_SHIFT}},
            {"CONTROL", {PK_CTRL, 0, KF_CTRL}},
            {"ALT", {PK_ALT, 0, KF_ALT}},
            {"TOUCH_CALIBRATION", {PK_TOUCH_CALIBRATION, 0, 0}},
        };
        // This relies on the kit's function key codes being consecutive: F5 becomes PK_F1 + 4.
        for (int i = 1; i <= 12; ++i) m["F" + std::to_string(i)] = {PK_F1 + i - 1, 0, 0};
        return m;
    }();
    return names;
}

bool ParseInt(const std::string& text, long low, long high, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // The number must reach the end of the text, so "12x" is refused. A value too large for long
    // is clamped by strtol and then fails the range check; the output stays untouched on failure.
    if (*end != 0 || v < low || v > high) return false;
    value = v;
    return true;
}

bool ParseClock(const std::string& date, const std::string& time, PegLocalTime& out) {
    long y = 0, mo = 0, d = 0, h = 0, mi = 0;
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || time.size() != 5 || time[2] != ':') return false;
    if (!ParseInt(date.substr(0, 4), 1970, 2099, y) || !ParseInt(date.substr(5, 2), 1, 12, mo) ||
        !ParseInt(date.substr(8, 2), 1, 31, d) || !ParseInt(time.substr(0, 2), 0, 23, h) ||
        !ParseInt(time.substr(3, 2), 0, 59, mi))
        return false;
    // February gets 29 days here and the leap test then removes the 29th in ordinary years:
    // 2024-02-29 passes and 2023-02-29 does not. The year 2000 passes because it divides by 400.
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > days[mo - 1] || (mo == 2 && d == 29 && !leap)) return false;
    out = PegLocalTime{static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d),
                       static_cast<int>(h), static_cast<int>(mi), 0};
    return true;
}

// Texts of expectations may hold \r (a line break inside a text) and \\.
std::u16string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char c = text[++i];
            // After a backslash, r and n become control characters and another character stands
            // for itself, so two backslashes give one. A lone backslash at the end of the text is
            // kept.
            out += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        } else {
            out += text[i];
        }
    }
    return Utf8ToUtf16(out);
}

bool HasShownText(const PegThing* thing, const std::u16string& text) {
    for (const PegThing* child : thing->Children()) {
        // A hidden thing ends the search of its branch, so visible children of a hidden parent do
        // not count as shown.
        if (!child->IsVisible()) continue;
        auto* withText = dynamic_cast<const PegTextThing*>(child);
        // The whole text must match; a part of a longer text is not enough.
        if (withText && withText->Text() && withText->TextString() == text) return true;
        if (HasShownText(child, text)) return true;
    }
    return false;
}

void DumpThing(std::ostream& out, const PegThing* thing, int depth) {
    const PegRectangle& r = thing->Rect();
    char status[8];
    std::snprintf(status, sizeof status, "%04x", thing->Status());
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << PegClassName(*thing) << " id=" << thing->Id() << " ("
        << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ") status=0x" << status;
    if (auto* withText = dynamic_cast<const PegTextThing*>(thing); withText && withText->Text())
        out << " \"" << Utf16ToUtf8(withText->TextString()) << "\"";
    out << "\n";
    // Hidden things are dumped as well, unlike in the search for shown text; the status word is
    // printed for each.
    for (const PegThing* child : thing->Children()) DumpThing(out, child, depth + 1);
}
}  // namespace

// The startup hook is a plain function without arguments, so it finds the running script through
// this pointer. It is set only while Run is inside the program.
ScriptRunner* ScriptRunner::current_ = nullptr;

ScriptRunner::ScriptRunner(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

void ScriptRunner::ScriptError(int line, const std::string& message) {
    // Only the first problem is printed and kept, since later ones may merely follow from it. The
    // window is not closed here: Pump sees the status and finishes the run.
    if (status_ == OK) {
        err_ << name_ << ":" << line << ": script error: " << message << "\n";
        status_ = SCRIPT_ERROR;
    }
}

void ScriptRunner::Fail(const Command& command, const std::string& message) {
    if (status_ == OK) {
        err_ << name_ << ":" << command.line << ": expectation failed: " << command.name << " " << command.rest << ": "
             << message << "\n";
        status_ = FAILED;
    }
    // Closing at once also drops the queued steps, so no further event is sent after a failed
    // expectation.
    Finish();
}

bool ScriptRunner::CheckSyntax(const Command& c, std::string& message) const {
    // A count of zero or more is exact. Of the negative ones, -1 allows at most one word, -2 needs
    // some text, -3 needs at least two words and -4 accepts whatever follows, even nothing.
    static const std::map<std::string, int> argCounts = {
        {"tick", -1},         {"down", 2},         {"up", 2},
        {"move", 2},          {"tap", 2},          {"rdown", 2},
        {"rup", 2},           {"key", 1},          {"keydown", 1},
        {"keyup", 1},         {"type", -2},        {"set", -3},
        {"close", 0},         {"dump", 0},         {"expect-top", 1},
        {"expect-screen", 1}, {"expect-text", -2}, {"expect-no-text", -2},
        {"expect-file", 1},   {"capture", 1},      {"echo", -4},
        {"clock", 2},         {"layout", 0},       {"type-code", 1},
    };
    auto it = argCounts.find(c.name);
    if (it == argCounts.end()) {
        message = "unknown command \"" + c.name + "\"";
        return false;
    }
    int n = it->second;
    size_t count = c.args.size();
    if ((n >= 0 && count != static_cast<size_t>(n)) || (n == -1 && count > 1) || (n == -2 && c.rest.empty()) ||
        (n == -3 && count < 2)) {
        message = "wrong arguments for " + c.name;
        return false;
    }
    long v = 0;
    if (c.name == "tick" && count == 1 && !ParseInt(c.args[0], 0, 1000000, v)) {
        message = "tick count must be a number";
        return false;
    }
    // The commands with two arguments, clock apart, take coordinates. A new two-argument command
    // of another kind needs an exception here too.
    if (n == 2 && c.name != "clock" &&
        (!ParseInt(c.args[0], -32768, 32767, v) || !ParseInt(c.args[1], -32768, 32767, v))) {
        message = "coordinates must be numbers";
        return false;
    }
    // Checking the name at load time also protects QueueKey, whose map lookup throws on an unknown
    // name.
    if ((c.name == "key" || c.name == "keydown" || c.name == "keyup") && !KeyNames().count(c.args[0])) {
        message = "unknown key \"" + c.args[0] + "\"";
        return false;
    }
    // Only the name is checked here; the code itself is looked up again when the command runs.
    if (c.name == "type-code" && !AccessCodeOf(c.args[0])) {
        message = "unknown access code \"" + c.args[0] + "\"";
        return false;
    }
    if ((c.name == "expect-top" || c.name == "expect-screen") && !ParseInt(c.args[0], 0, 65535, v)) {
        message = "window id must be a number";
        return false;
    }
    return true;
}

bool ScriptRunner::Load(const std::string& text, const std::string& name) {
    name_ = name;
    std::istringstream lines(text);
    std::string line;
    // Text loaded later (from the command source) goes on counting the lines.
    int number = loadedLines_;
    bool anyCommand = false;
    while (std::getline(lines, line)) {
        ++number;
        // A script with CRLF line ends would otherwise keep the carriage return in its last word
        // or text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        Command c{number, {}, {}, {}};
        size_t end = line.find_first_of(" \t", start);
        c.name = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (end != std::string::npos) {
            size_t restStart = line.find_first_not_of(" \t", end);
            if (restStart != std::string::npos) c.rest = line.substr(restStart);
        }
        // Commands that take words lose a trailing comment; texts keep the whole rest of the line.
        bool takesText = c.name == "type" || c.name == "echo" || c.name == "expect-text" || c.name == "expect-no-text";
        std::string words = c.rest;
        if (!takesText) {
            // The cut is made at the first '#', even inside a word, so "tick 5  # wait" leaves "5"
            // once the blanks are trimmed. If nothing but blanks remains, the rest becomes empty.
            if (size_t hash = words.find('#'); hash != std::string::npos) words.erase(hash);
            c.rest = words.substr(
                0, words.find_last_not_of(" \t") == std::string::npos ? 0 : words.find_last_not_of(" \t") + 1);
        }
        std::istringstream split(takesText ? c.rest : words);
        for (std::string w; split >> w;) c.args.push_back(w);
        std::string message;
        if (!CheckSyntax(c, message)) {
            ScriptError(number, message);
            return false;
        }
        if (c.name == "clock") {
            PegLocalTime t;
            // The clock is set while the script loads, not when its turn comes, so a line further
            // down would take effect earlier than it reads. A second clock line in the same text
            // is refused as well.
            if (anyCommand) {
                ScriptError(number, "clock must come before every other command");
                return false;
            }
            if (!ParseClock(c.args[0], c.args[1], t)) {
                ScriptError(number, "clock must be YYYY-MM-DD HH:MM");
                return false;
            }
            host_.SetClock(t);
        } else if (c.name == "set") {
            // Drops the setting's name from the rest and keeps the value with its inner blanks:
            // "NAME  a b" becomes "a b". The syntax check has ensured two words, so both searches
            // succeed; the name remains in args[0].
            c.rest = c.rest.substr(c.rest.find_first_of(" \t"));
            c.rest = c.rest.substr(c.rest.find_first_not_of(" \t"));
            // Presets stay out of the command list because they are applied together by the
            // startup hook, wherever they stand among the commands.
            presets_.push_back(c);
        } else {
            // Commands are appended, so text from the command source continues behind those
            // already executed and next_ stays valid.
            commands_.push_back(c);
        }
        anyCommand = true;
    }
    loadedLines_ = number;
    return true;
}

void ScriptRunner::PresetHook() {
    if (current_) current_->ApplyPresets();
}

void ScriptRunner::ApplyPresets() {
    // Presets are applied in script order, so a later line for the same setting is applied last.
    // The first bad one stops the loop, and the status it sets ends the run at the next pump turn.
    for (const Command& c : presets_) {
        const ScriptSettingSetter* setter = FindScriptSetting(c.args[0]);
        if (!setter) {
            ScriptError(c.line, "unknown setting \"" + c.args[0] + "\"");
            return;
        }
        if (!(*setter)(c.rest)) {
            ScriptError(c.line, "bad value \"" + c.rest + "\" for setting " + c.args[0]);
            return;
        }
    }
}

void ScriptRunner::Finish() {
    // Pending events and ticks are dropped, but the remaining commands stay in the list, where Run
    // examines them once the program has returned.
    steps_.clear();
    ticksLeft_ = 0;
    host_.CloseWindow();
}

void ScriptRunner::QueueKey(const std::string& key, bool down, bool up) {
    const KeyName& k = KeyNames().at(key);
    PegHostInput& input = host_.Input();
    if (k.code < 0) {
        // Print Screen is the host's own key: it runs the capture once, on its release.
        if (up) steps_.push_back([&input] { input.PrintScreen(); });
        return;
    }
    // The order is key-down, character, key-up, each as a step of its own. "key ENTER" therefore
    // takes three pump turns and "key F1", which types no character, takes two.
    if (down) {
        steps_.push_back([this, k, &input] {
            // The modifier changes when the step runs, before the event is sent: SHIFT goes down
            // with its own flag set and comes up with it cleared. Between "keydown SHIFT" and
            // "keyup SHIFT", other events carry the flag too.
            modifiers_ |= k.modifier;
            input.KeyDown(k.code, modifiers_);
        });
        if (k.code == 0) steps_.push_back([this, k, &input] { input.Character(k.character, modifiers_); });
    }
    if (up) {
        steps_.push_back([this, k, &input] {
            modifiers_ &= ~k.modifier;
            input.KeyUp(k.code, modifiers_);
        });
    }
}

void ScriptRunner::Dump() const {
    if (PegPresentationManager* manager = PegThing::Presentation()) DumpThing(out_, manager, 0);
}

void ScriptRunner::CheckLayout(const Command& c) {
    PegPresentationManager* manager = PegThing::Presentation();
    if (!manager) return;
    std::vector<PegLayoutFinding> findings = PegCheckLayout(manager, {NAVIGATION_BAR_ID});
    // The accepted findings are looked up by source_, the name under which the script is listed
    // there.
    if (accepted_) findings = accepted_->Unaccepted(source_, findings);
    // The run goes on, so that one run lists every finding of the script, each once.
    std::vector<std::string> lines;
    for (const PegLayoutFinding& f : findings) {
        std::string line = source_ + " | " + f.Line();
        // reported_ lives for the whole run, so a finding seen at one capture is not printed again
        // at the next. Run turns a non-empty list into a failed status at the end.
        if (std::find(reported_.begin(), reported_.end(), line) != reported_.end()) continue;
        reported_.push_back(line);
        lines.push_back(line);
    }
    if (lines.empty()) return;
    err_ << name_ << ":" << c.line << ": layout check at " << c.name << " " << c.rest << ": " << lines.size()
         << " finding(s) an operator cannot read:\n";
    for (const std::string& line : lines) err_ << "  " << line << " | WHY\n";
}

// Pump calls this only when no step or tick is left, so a check follows the posting of the events
// from the commands before it. Input commands merely queue steps here, whereas checks, dumps and
// captures act immediately. Run also uses it after the program has ended, for the two commands
// that need no window.
void ScriptRunner::Execute(const Command& c) {
    PegHostInput& input = host_.Input();
    PegPresentationManager* manager = PegThing::Presentation();
    // Load has already checked these arguments as numbers, so the conversion needs no error
    // handling.
    auto number = [&c](size_t i) { return static_cast<int>(std::strtol(c.args[i].c_str(), nullptr, 10)); };
    auto pointer = [this, &input](uint32_t type, int x, int y) {
        // Position and type are copied into the step, but the modifiers are read when it runs.
        steps_.push_back([this, &input, type, x, y] { input.Pointer(type, x, y, modifiers_); });
    };
    // Pointer positions are screen pixels; the host reports them in its client area.
    PegPoint offset;
    // With an offset of (40, 0), for example, "tap 10 20" is posted at (50, 20).
    if (auto* screen = dynamic_cast<PegWinScreen*>(PegThing::Screen())) offset = screen->Offset();
    const std::string& n = c.name;
    // With checks at captures switched on, the layout is examined before the picture is written,
    // so both describe the same state.
    if (n == "layout" || (n == "capture" && layoutAtCaptures_)) CheckLayout(c);
    if (n == "tick") {
        // Held as a count, not as a step a tick: a long wait costs no memory.
        ticksLeft_ = c.args.empty() ? 1 : number(0);
    } else if (n == "down" || n == "up" || n == "move" || n == "tap" || n == "rdown" || n == "rup") {
        int x = number(0) + offset.x;
        int y = number(1) + offset.y;
        // A tap becomes two steps, so press and release are posted in separate pump turns.
        if (n == "down" || n == "tap") pointer(PM_LEFT_DOWN, x, y);
        if (n == "up" || n == "tap") pointer(PM_LEFT_UP, x, y);
        if (n == "move") pointer(PM_POINTER_MOVE, x, y);
        if (n == "rdown") pointer(PM_RIGHT_DOWN, x, y);
        if (n == "rup") pointer(PM_RIGHT_UP, x, y);
    } else if (n == "key") {
        QueueKey(c.args[0], true, true);
    } else if (n == "keydown") {
        QueueKey(c.args[0], true, false);
    } else if (n == "keyup") {
        QueueKey(c.args[0], false, true);
    } else if (n == "type") {
        // The same characters as the window program would send for this text.
        for (char16_t ch : TypedCharacters(c.rest)) {
            steps_.push_back([this, &input, ch] { input.Character(ch, modifiers_); });
            // A release follows each character, so two typed characters make four steps.
            steps_.push_back([this, &input] { input.KeyUp(0, modifiers_); });
        }
    } else if (n == "type-code") {
        // The code is read from the settings as the command runs, so no script holds it.
        for (const char16_t* ch = AccessCodeOf(c.args[0]); ch && *ch; ++ch) {
            // The character is copied into the step, so a change of the stored code while it is
            // being typed does not alter the characters already queued.
            const char16_t typed = *ch;
            steps_.push_back([this, &input, typed] { input.Character(typed, modifiers_); });
            steps_.push_back([this, &input] { input.KeyUp(0, modifiers_); });
        }
    } else if (n == "close") {
        Finish();
    } else if (n == "dump") {
        Dump();
    } else if (n == "echo") {
        out_ << c.rest << "\n";
    } else if (n == "expect-top") {
        PegThing* top = manager ? manager->First() : nullptr;
        if (!top) {
            Fail(c, "the presentation manager has no window");
        } else if (top->Id() != number(0)) {
            Fail(c, "the top window has id " + std::to_string(top->Id()));
        }
    } else if (n == "expect-screen") {
        // The current screen is taken to be the first child of the navigation bar. A missing bar
        // and an empty bar get messages of their own.
        PegThing* bar = manager ? manager->FindWindowById(NAVIGATION_BAR_ID) : nullptr;
        PegThing* screen = bar ? bar->First() : nullptr;
        if (!bar) {
            Fail(c, "there is no navigation bar");
        } else if (!screen) {
            Fail(c, "the navigation bar holds no screen");
        } else if (screen->Id() != number(0)) {
            Fail(c, "the current screen has id " + std::to_string(screen->Id()));
        }
    } else if (n == "expect-text" || n == "expect-no-text") {
        // Without a presentation manager nothing is shown, so expect-text fails and expect-no-text
        // passes.
        bool shown = manager && HasShownText(manager, Unescape(c.rest));
        if (n == "expect-text" && !shown) Fail(c, "no shown thing has that text");
        if (n == "expect-no-text" && shown) Fail(c, "a shown thing has that text");
    } else if (n == "expect-file") {
        // The script's paths stay under the capture folder, as the program's own files do.
        const std::string path = host_.Resolve(c.args[0]);
        std::error_code error;
        if (path.empty()) {
            // A path that leaves the folder is a mistake in the script and so a script error,
            // while a missing file is a failed expectation.
            ScriptError(c.line, "path " + c.args[0] + " leaves the capture folder");
        } else if (!std::filesystem::exists(path, error)) {
            Fail(c, "no such file");
        }
    } else if (n == "capture") {
        PegScreen* screen = PegThing::Screen();
        std::vector<uint8_t> bytes = screen ? BuildScreenBitmapFile(*screen) : std::vector<uint8_t>();
        // Through the host's own write: a path out of the folder is refused and a failed write
        // leaves no truncated file.
        if (bytes.empty() || host_.WriteFile(c.args[0], bytes.data(), bytes.size()) != PegWriteResult::Written) {
            ScriptError(c.line, "cannot write " + c.args[0]);
            // ScriptError leaves the window open, so the run is ended explicitly here.
            Finish();
        }
    }
}

void ScriptRunner::Pump() {
    // One host event a turn; the commands that send no event run at once.
    while (!host_.IsClosed()) {
        if (status_ != OK) {
            Finish();
            return;
        }
        if (!steps_.empty()) {
            // The step is moved out and removed from the queue before it runs. If it leads back to
            // Pump it is not sent twice, and if it leads to Finish, clearing the queue does not
            // destroy the function being executed.
            std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            step();
            return;
        }
        // Ticks are reached only when the steps are used up, and the next command only when both
        // are. "tick 3" therefore holds the following command back for three turns.
        if (ticksLeft_ > 0) {
            --ticksLeft_;
            host_.Input().Tick();
            return;
        }
        if (next_ >= commands_.size()) {
            const std::string more = commandSource_ ? commandSource_() : std::string();
            // Empty text from the source means there is nothing more to do. Text that fails to
            // load has set the status already, so both cases end the run.
            if (more.empty() || !Load(more, name_)) {
                Finish();
                return;
            }
            continue;
        }
        // The index moves on before the command executes, so a nested Pump would continue with the
        // next command instead of repeating this one.
        Execute(commands_[next_++]);
    }
}

int ScriptRunner::Run() {
    // A script that failed to load never starts the program.
    if (status_ != OK) return status_;
    current_ = this;
    host_.SetEventSource([this](HeadlessHost&) { Pump(); });
    // The pointer, event source and hook must be in place before the program starts, since its
    // startup and its first pump turn use them. The hook and the pointer are cleared afterwards so
    // that nothing reaches this runner once its run is over.
    SetStartupPresetHook(&ScriptRunner::PresetHook);
    // The same run as the window program's, over the headless host.
    WinMain(&host_);
    SetStartupPresetHook(nullptr);
    current_ = nullptr;
    // Layout findings do not stop the script, so they become a failure only here.
    if (status_ == OK && !reported_.empty()) status_ = FAILED;
    // Unused accepted findings are judged only after a good run, because one that broke off may
    // not have reached the checks where they occur.
    if (status_ == OK && accepted_) {
        for (const std::string& line : accepted_->Unused(source_)) {
            err_ << name_ << ": accepted finding no longer occurs (remove its line): " << line << "\n";
            status_ = FAILED;
        }
    }
    // Lines after the window closed can only check files or print.
    while (status_ == OK && next_ < commands_.size()) {
        const Command& c = commands_[next_++];
        if (c.name == "expect-file" || c.name == "echo") {
            Execute(c);
        } else {
            // The status set here also ends the loop, so just the first such command is reported.
            ScriptError(c.line, c.name + " after the window was closed");
        }
    }
    return status_;
}

std::vector<std::string> ScriptKeyNames() {
    std::vector<std::string> names;
    // The names come out in alphabetical order because the map is sorted by key.
    for (const auto& [name, key] : KeyNames()) names.push_back(name);
    return names;
}

int RunScriptFile(const std::string& path, const std::string& captureFolder, std::ostream& out, std::ostream& err) {
    ScriptFileOptions options;
    options.captureFolder = captureFolder;
    return RunScriptFile(path, options, out, err);
}

int RunScriptFile(const std::string& path, const ScriptFileOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& captureFolder = options.captureFolder;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        err << path << ": cannot read the script\n";
        return ScriptRunner::SCRIPT_ERROR;
    }
    std::stringstream text;
    text << file.rdbuf();
    ScriptRunner runner(out, err);
    if (!captureFolder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(captureFolder, error);
        // The result of creating the folder is not examined; whether a folder exists afterwards
        // decides, which also accepts one that was there before.
        if (!std::filesystem::is_directory(captureFolder, error)) {
            err << captureFolder << ": cannot use as capture folder\n";
            return ScriptRunner::SCRIPT_ERROR;
        }
        runner.SetCaptureFolder(captureFolder);
    }
    // The runner keeps a pointer to this object, so it has to live until Run has returned.
    PegAcceptedFindings accepted;
    if (!options.acceptedFindings.empty()) {
        std::string error;
        if (!accepted.Load(options.acceptedFindings, error)) {
            err << error << "\n";
            return ScriptRunner::SCRIPT_ERROR;
        }
        // The script is known to the accepted findings by its file name without folder and
        // extension: "runs/print.txt" is listed as "print".
        runner.CheckLayoutAtCaptures(&accepted, std::filesystem::path(path).stem().string());
    }
    // The folder and the layout checks are set up before loading, so a syntax error is found only
    // after the capture folder has been created.
    if (!runner.Load(text.str(), path)) return ScriptRunner::SCRIPT_ERROR;
    int status = runner.Run();
    // References are compared or written only after a good run; a broken one would have incomplete
    // captures.
    if (status != ScriptRunner::OK || options.references.empty()) return status;
    // Without a capture folder the captures went to the current folder, the headless host's
    // default base.
    const std::string folder = captureFolder.empty() ? std::string(".") : captureFolder;
    if (options.writeReferences) {
        int written = WriteReferences(folder, options.references, err);
        if (written < 0) return ScriptRunner::FAILED;
        out << path << ": " << written << " reference(s) in " << options.references << "\n";
        return status;
    }
    // A difference from the references gives the same status as a failed expectation in the
    // script.
    return CompareWithReferences(folder, options.references, err) == 0 ? status : ScriptRunner::FAILED;
}
