#pragma once
// Runs the whole program with a script as the only source of host events.
// Exit status: 0 when the script ran to its end with every expectation holding, 1 on the first
// failed expectation, 2 on a script error.

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/HeadlessHost.h"

class PegAcceptedFindings;

class ScriptRunner {
public:
    enum Status { OK = 0, FAILED = 1, SCRIPT_ERROR = 2 };

    ScriptRunner(std::ostream& out, std::ostream& err);
    // Parses the script; false (and a message naming the line) on a script error.
    bool Load(const std::string& text, const std::string& name);
    // Files of the script (captures, expect-file) and of the program go under this folder.
    void SetCaptureFolder(const std::string& folder) { host_.SetBaseFolder(folder); }
    // Builds the kit and the program, runs the main loop to its end and tears it down.
    int Run();
    HeadlessHost& Host() { return host_; }
    // Asked for more script text whenever every command so far has run (the monkey generates its
    // script while it runs); an empty text ends the script.
    void SetCommandSource(std::function<std::string()> source) { commandSource_ = std::move(source); }
    // Runs the layout check at every capture as well as at each `layout` line: a finding fails
    // unless a line of the source in the accepted findings names it, and at the end so does a line
    // of the source that named nothing. Without it `layout` fails on any finding.
    void CheckLayoutAtCaptures(PegAcceptedFindings* accepted, const std::string& source) {
        accepted_ = accepted;
        source_ = source;
        layoutAtCaptures_ = true;
    }

private:
    struct Command {
        int line;
        std::string name;
        std::vector<std::string> args;
        std::string rest;  // the text after the command word
    };

    void Pump();
    void Execute(const Command& command);
    void ApplyPresets();
    void Fail(const Command& command, const std::string& message);
    void ScriptError(int line, const std::string& message);
    void Finish();
    bool CheckSyntax(const Command& command, std::string& message) const;
    void QueueKey(const std::string& key, bool down, bool up);
    void Dump() const;
    void CheckLayout(const Command& command);

    std::ostream& out_;
    std::ostream& err_;
    std::string name_;
    HeadlessHost host_;
    std::vector<Command> commands_;
    std::vector<Command> presets_;
    size_t next_ = 0;
    std::deque<std::function<void()>> steps_;
    std::function<std::string()> commandSource_;
    int loadedLines_ = 0;
    long ticksLeft_ = 0;  // Ticks of the running tick command still to come, after the steps.
    uint32_t modifiers_ = 0;
    int status_ = OK;
    bool running_ = false;
    bool layoutAtCaptures_ = false;
    PegAcceptedFindings* accepted_ = nullptr;
    std::string source_;
    std::vector<std::string> reported_;  // the findings that failed the run, as accepted lines

    static ScriptRunner* current_;
    static void PresetHook();
};

// The names that `key`, `keydown` and `keyup` take.
std::vector<std::string> ScriptKeyNames();

// How korvex18-script runs a script file beside the script itself.
struct ScriptFileOptions {
    std::string captureFolder;
    std::string acceptedFindings;  // the layout check at every capture, with these accepted findings
    std::string references;        // compare every capture with the references in this folder
    bool writeReferences = false;  // or make them the references
};
// Runs a script file: the program entry of korvex18-script. A run whose captures differ from
// their references (or that cannot write them) ends with FAILED.
int RunScriptFile(const std::string& path, const ScriptFileOptions& options, std::ostream& out, std::ostream& err);
int RunScriptFile(const std::string& path, const std::string& captureFolder, std::ostream& out, std::ostream& err);
