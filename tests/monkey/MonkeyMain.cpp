// korvex18-monkey: the seeded monkey over the headless program.
//
//   korvex18-monkey --seed N [--events E] [--script FILE] [--capture-dir DIR]
//       plays one seed in this process, writing its script to FILE line by line as it goes, and
//       prints the windows it reached;
//   korvex18-monkey --check FIRST[-LAST] --runner PATH [--events E] [--limit SECONDS] [--work DIR]
//       plays each seed in a process of its own; a crash, a sanitizer report, a leak, a script
//       error or a hang (no end within the limit) fails the seed, whose script is then shrunk
//       with the runner (korvex18-script) to the shortest that still shows the fault;
//   korvex18-monkey --shrink FILE --runner PATH [--limit SECONDS]
//       shrinks a script that fails.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/ScriptRunner.h"
#include "tests/monkey/MonkeyScript.h"

// POSIX leaves this declaration to the program; RunChild hands it on, so a child runs in the same
// environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// A first of -1 means that no seed was given, which main relies on, as ParseRange refuses negative
// numbers. The limit is in seconds and holds for one child process, so a replay while shrinking
// gets the full time again.
struct Options {
    long first = -1;
    long last = -1;
    long events = 2000;
    long limit = 120;
    std::string script;
    std::string captureDir;
    std::string runner;
    std::string work;
    std::string shrink;
    bool check = false;
};

// How a run ended; two runs show the same fault when these are equal.
struct Outcome {
    enum Kind { PASSED, EXITED, SIGNALLED, TIMED_OUT } kind = PASSED;
    // Exit status or signal number by kind; it stays 0 for PASSED and TIMED_OUT, so that two hangs
    // compare equal.
    int code = 0;
    bool operator==(const Outcome&) const = default;
    std::string Text() const {
        switch (kind) {
        case PASSED:
            return "passed";
        case EXITED:
            return "exit status " + std::to_string(code);
        case SIGNALLED:
            return "signal " + std::to_string(code);
        default:
            return "no end within the limit";
        }
    }
};

// Runs args[0], which must be a path because PATH is not searched, and polls until it ends or the
// limit has passed. The log is emptied first and takes both output streams.
Outcome RunChild(const std::vector<std::string>& args, const std::string& log, long limitSeconds) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // This must follow the opening of the log on 1: standard error then shares its file offset,
    // and the two streams do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // No child exists here, so there is nothing to wait for; 127 is the status a shell gives for a
    // command it can't find.
    if (spawned != 0) return {Outcome::EXITED, 127};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child must still be reaped, or it would stay as a zombie while further
            // seeds run.
            waitpid(pid, &status, 0);
            return {Outcome::TIMED_OUT, 0};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Asked first, because an exit status has a meaning only for a child that ended by itself.
    if (WIFSIGNALED(status)) return {Outcome::SIGNALLED, WTERMSIG(status)};
    if (WEXITSTATUS(status) != 0) return {Outcome::EXITED, WEXITSTATUS(status)};
    return {};
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits at newlines and drops them; Joined puts one after each line, so a last line without a
// newline comes back with one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Plays the lines with the runner in the given folder, which must exist. The file names are fixed,
// so a replay overwrites the one before it.
Outcome Replay(const Options& o, const std::vector<std::string>& lines, const std::string& folder) {
    const std::string script = folder + "/candidate.k18";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the runner opens it.
    std::ofstream(script, std::ios::binary) << Joined(lines);
    // Captures of the candidate before must not be there when this one runs.
    fs::remove_all(folder + "/files");
    return RunChild({o.runner, "--capture-dir", folder + "/files", script}, folder + "/candidate.log", o.limit);
}

// Drops runs of lines, halving their length, for as long as the fault stays.
std::vector<std::string> Shrink(const Options& o, std::vector<std::string> lines, const Outcome& fault,
                                const std::string& folder) {
    fs::create_directories(folder);
    // The fault was seen in another process, perhaps under the monkey itself; unless the runner
    // shows it too, no shorter script could be judged.
    if (!(Replay(o, lines, folder) == fault)) {
        std::cout << "  the script alone does not show the fault (" << Replay(o, lines, folder).Text()
                  << "); it is kept whole\n";
        return lines;
    }
    int tries = 0;
    // Ten lines are tried in runs of 5, 2 and 1, and halving 1 gives 0, which ends the loop. The
    // cap of 600 replays bounds the time when a replay is slow, so the result may still hold lines
    // that could go.
    for (std::size_t chunk = lines.size() / 2; chunk >= 1 && tries < 600; chunk /= 2) {
        for (std::size_t at = 0; at < lines.size() && tries < 600;) {
            // The candidate is the script without the lines from at up to at + chunk; the last run
            // may be shorter, hence the min.
            std::vector<std::string> fewer(lines.begin(), lines.begin() + static_cast<long>(at));
            fewer.insert(fewer.end(), lines.begin() + static_cast<long>(std::min(at + chunk, lines.size())),
                         lines.end());
            ++tries;
            if (Replay(o, fewer, folder) == fault) {
                // The position stays, since the lines after the dropped run have moved up to it.
                lines = fewer;
            } else {
                at += chunk;
            }
        }
    }
    return lines;
}

// An id that is not among the monkey's targets is shown as its number.
std::string WindowName(std::uint16_t id) {
    for (const MonkeyTarget& target : MonkeyTargets()) {
        if (target.id == id) return target.name;
    }
    return std::to_string(id);
}

// Loads the head as the script, then lets the runner draw further commands from the monkey until
// it ends. The run's status becomes that of the process, which Check reads as the outcome of the
// seed.
int PlaySeed(const Options& o) {
    MonkeyScript monkey(static_cast<std::uint64_t>(o.first), o.events);
    std::ofstream script;
    if (!o.script.empty()) script.open(o.script, std::ios::binary | std::ios::trunc);
    auto keep = [&script](const std::string& lines) {
        // Flushed at once, so that a crash or a kill leaves the script on disk up to its last
        // command.
        if (script.is_open()) script << lines << std::flush;
    };
    const std::string head =
        "# monkey seed " + std::to_string(o.first) + ", target " + monkey.Target().name + "\n" + monkey.Head();
    keep(head);
    ScriptRunner runner(std::cout, std::cerr);
    if (!o.captureDir.empty()) {
        fs::create_directories(o.captureDir);
        runner.SetCaptureFolder(o.captureDir);
    }
    if (!runner.Load(head, o.script.empty() ? "monkey" : o.script)) return ScriptRunner::SCRIPT_ERROR;
    runner.SetCommandSource([&monkey, &keep] {
        std::string lines = monkey.Next();
        // Written before the runner gets them, so the commands that bring on a fault are in the
        // file as well.
        keep(lines);
        return lines;
    });
    const int status = runner.Run();
    std::cout << "reached:";
    for (std::uint16_t id : monkey.Reached()) std::cout << " " << id;
    std::cout << "\n";
    return status;
}

int Check(const Options& o) {
    // The children are this same program; the link is resolved to a full path because RunChild
    // does not search PATH.
    const std::string self = fs::canonical("/proc/self/exe").string();
    const std::string work =
        o.work.empty() ? fs::temp_directory_path() / ("korvex-monkey-" + std::to_string(getpid())) : fs::path(o.work);
    fs::create_directories(work);
    std::set<std::uint16_t> reached;
    int failed = 0;
    for (long seed = o.first; seed <= o.last; ++seed) {
        const std::string name = work + "/seed-" + std::to_string(seed);
        const Outcome outcome = RunChild({self, "--seed", std::to_string(seed), "--events", std::to_string(o.events),
                                          "--script", name + ".k18", "--capture-dir", name},
                                         name + ".log", o.limit);
        const std::string log = ReadFile(name + ".log");
        // The last match is taken, as the log also holds the run's other output. A child that died
        // early has no such line and adds no windows.
        if (std::size_t at = log.rfind("reached:"); at != std::string::npos) {
            // In "reached: 12 15" with its newline at 14, the part from 8 with length 14 - 0 - 8 =
            // 6 is " 12 15".
            std::istringstream ids(log.substr(at + 8, log.find('\n', at) - at - 8));
            for (unsigned id; ids >> id;) reached.insert(static_cast<std::uint16_t>(id));
        }
        // A seed that passed leaves no files; those of a failed one stay in the work folder.
        if (outcome == Outcome{}) {
            fs::remove_all(name);
            fs::remove(name + ".k18");
            fs::remove(name + ".log");
            continue;
        }
        ++failed;
        // Only the last 4000 bytes are shown, the part nearest to the end of the run; the log file
        // keeps the rest.
        std::cout << "monkey seed " << seed << " failed: " << outcome.Text() << "\n"
                  << log.substr(log.size() > 4000 ? log.size() - 4000 : 0) << "\n";
        // Without a runner the seed still counts as failed, but its script is not shrunk.
        if (o.runner.empty()) continue;
        const std::vector<std::string> shortest = Shrink(o, Lines(ReadFile(name + ".k18")), outcome, name + "-shrink");
        std::ofstream(name + ".min.k18", std::ios::binary) << Joined(shortest);
        std::cout << "shortest script that still shows it (" << shortest.size() << " lines, " << name << ".min.k18):\n"
                  << Joined(shortest) << "\n";
    }
    std::cout << "monkey: seeds " << o.first << " to " << o.last << ", " << o.events << " events each, " << failed
              << " failed; reached:";
    for (std::uint16_t id : reached) std::cout << " " << WindowName(id);
    std::cout << "\n";
    return failed == 0 ? 0 : 1;
}

// Takes "5" as 5 to 5 and "3-7" as 3 to 7; "7-3" and "5x" are refused.
bool ParseRange(const std::string& text, long& first, long& last) {
    char* end = nullptr;
    first = std::strtol(text.c_str(), &end, 10);
    last = first;
    if (*end == '-') last = std::strtol(end + 1, &end, 10);
    return *end == '\0' && first >= 0 && last >= first;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    bool good = true;
    for (int i = 1; i < argc && good; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        const std::string value = hasValue ? argv[i + 1] : "";
        // Each option takes a value, so an argument standing last by itself is an error.
        if (!hasValue) {
            good = false;
        } else if (arg == "--seed") {
            // --seed plays one seed in this process, so a range such as 3-5 is refused.
            good = ParseRange(value, o.first, o.last) && o.first == o.last;
        } else if (arg == "--check") {
            o.check = true;
            good = ParseRange(value, o.first, o.last);
        } else if (arg == "--events") {
            o.events = std::strtol(value.c_str(), nullptr, 10);
        } else if (arg == "--limit") {
            o.limit = std::strtol(value.c_str(), nullptr, 10);
        } else if (arg == "--script") {
            o.script = value;
        } else if (arg == "--capture-dir") {
            o.captureDir = value;
        } else if (arg == "--runner") {
            o.runner = value;
        } else if (arg == "--work") {
            o.work = value;
        } else if (arg == "--shrink") {
            o.shrink = value;
        } else {
            good = false;
        }
        // Steps over the value just read; the loop's own step goes on to the next option.
        ++i;
    }
    if (!good || (o.first < 0 && o.shrink.empty()) || (!o.shrink.empty() && o.runner.empty())) {
        std::cerr << "usage: korvex18-monkey --seed N [--events E] [--script FILE] [--capture-dir DIR]\n"
                     "       korvex18-monkey --check FIRST[-LAST] --runner PATH [--events E] [--limit SECONDS]"
                     " [--work DIR]\n"
                     "       korvex18-monkey --shrink FILE --runner PATH [--limit SECONDS]\n";
        return 2;
    }
    if (!o.shrink.empty()) {
        const std::string folder = o.shrink + "-shrink";
        fs::create_directories(folder);
        const std::vector<std::string> lines = Lines(ReadFile(o.shrink));
        // The file doesn't say how it fails, so a first replay finds the fault that Shrink has to
        // preserve.
        const Outcome fault = Replay(o, lines, folder);
        if (fault == Outcome{}) {
            std::cout << o.shrink << " passes: nothing to shrink\n";
            return 0;
        }
        std::cout << Joined(Shrink(o, lines, fault, folder));
        // The script does fail, so the status says so even though shrinking went well.
        return 1;
    }
    return o.check ? Check(o) : PlaySeed(o);
}
