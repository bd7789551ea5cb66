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
    void SetCommandSource(std::function<std::string()> source) { source_ = std::move(source); }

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

    std::ostream& out_;
    std::ostream& err_;
    std::string name_;
    HeadlessHost host_;
    std::vector<Command> commands_;
    std::vector<Command> presets_;
    size_t next_ = 0;
    std::deque<std::function<void()>> steps_;
    std::function<std::string()> source_;
    uint32_t modifiers_ = 0;
    int status_ = OK;
    bool running_ = false;

    static ScriptRunner* current_;
    static void PresetHook();
};

// The names that `key`, `keydown` and `keyup` take.
std::vector<std::string> ScriptKeyNames();

// The text of a `type` line with its placeholders filled from the settings of the run:
// {BIOLOGIST_PASSWORD}, {TECHNICIAN_CODE_A} and {TECHNICIAN_CODE_B}, so that no script in the
// tree holds their values.
std::string FillPasswordPlaceholders(const std::string& text);

// Runs a script file: the program entry of korvex18-script.
int RunScriptFile(const std::string& path, const std::string& captureFolder, std::ostream& out, std::ostream& err);
