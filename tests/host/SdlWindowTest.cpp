// The window program itself, under a virtual X server: its window, the Print Screen capture and
// a clean end. Skipped only where no X server can be started.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string list = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        fs::path candidate = fs::path(list.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// Starts a program in a folder with extra environment entries; the child's output is dropped,
// its error output too unless a file is named for it.
pid_t Start(const std::vector<std::string>& args, const fs::path& folder, const std::vector<std::string>& env,
            int keepFd = -1, const fs::path& errors = {}) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 0);
    ::dup2(null, 1);
    int err = errors.empty() ? -1 : ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err >= 0 ? err : null, 2);
    for (int fd = 3; fd < 256; ++fd) {
        if (fd != keepFd) ::close(fd);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// The exit status, or -1 when the process has not ended in time (it is then killed).
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(20ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("korvex-sdl-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (xvfb > 0) {
            ::kill(xvfb, SIGTERM);
            WaitFor(xvfb, 5s);
        }
        fs::remove_all(folder);
    }

    // Starts Xvfb on a free display; false when it cannot be had.
    bool StartX(const std::string& screen = "800x700x24") {
        std::string server = FindProgram("Xvfb");
        if (server.empty()) return false;
        int fds[2];
        if (::pipe(fds) != 0) return false;
        xvfb = Start({server, "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, {}, {},
                     fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) return false;
        display = ":" + number;
        return true;
    }
    // The window program on the X server, its error output kept in the test's folder.
    pid_t StartProgram() { return Start({KORVEX18_PATH}, folder, {"DISPLAY=" + display}, -1, folder / "errors.txt"); }
    // The program's window, looked for for up to a minute while the program runs: a loaded
    // machine can take many seconds to start it under a fresh X server. Empty when none came.
    std::string WindowOf(pid_t program) {
        for (int i = 0; i < 1200; ++i) {
            std::string found = X("search --name '^GUI Korvex 18-V2.0.3$'");
            if (std::string window = found.substr(0, found.find('\n')); !window.empty()) return window;
            int status = 0;
            if (::waitpid(program, &status, WNOHANG) == program) {
                ended = WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                          : "ended by signal " + std::to_string(WTERMSIG(status));
                return {};
            }
            std::this_thread::sleep_for(50ms);
        }
        return {};
    }
    // What is known of a window that did not come: whether the program ended, and what it said.
    std::string WhyNoWindow(pid_t program) {
        std::string why = ended.empty() ? "the window did not appear within a minute" : "the program " + ended;
        if (ended.empty()) {
            ::kill(program, SIGKILL);
            ::waitpid(program, nullptr, 0);
        }
        std::string said = Output("cat '" + (folder / "errors.txt").string() + "' 2>/dev/null");
        return said.empty() ? why : why + "; it wrote: " + said;
    }
    std::string X(const std::string& arguments) {
        return Output("DISPLAY=" + display + " xdotool " + arguments + " 2>/dev/null");
    }

    fs::path folder;
    pid_t xvfb = -1;
    std::string display;
    std::string ended;
};
}  // namespace

TEST_F(SdlWindowTest, WithoutADisplaySaysSoInOneLine) {
    std::string out =
        Output("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " KORVEX18_PATH " 2>&1; echo \"rc=$?\"");
    EXPECT_NE(out.find("korvex18: no display available"), std::string::npos) << out;
    EXPECT_NE(out.find("\nrc=1\n"), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
}

TEST_F(SdlWindowTest, PrintScreenWritesTheLoginCapture) {
    if (FindProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
    if (!StartX()) GTEST_SKIP() << "no X server could be started (Xvfb is missing or failed)";

    pid_t program = StartProgram();
    ASSERT_GT(program, 0);
    std::string window = WindowOf(program);
    ASSERT_FALSE(window.empty()) << WhyNoWindow(program);
    EXPECT_NE(X("getwindowgeometry " + window).find("Geometry: 240x320"), std::string::npos);

    // A larger window scales the picture; the kit's screen, and so the capture, keeps its size.
    X("windowsize " + window + " 480 640");
    std::this_thread::sleep_for(300ms);
    X("key --window " + window + " Print");
    fs::path capture = folder / "Bitmaps_0" / "LOGIN.bmp";
    std::error_code error;
    for (int i = 0; i < 200 && fs::file_size(capture, error) != 77878u; ++i) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(fs::file_size(capture, error), 77878u) << "no capture at " << capture;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "Bitmaps_0", error), fs::directory_iterator()), 1);

    // The host's end of the run reaches the kit as its exit, and the program returns 0.
    ::kill(program, SIGTERM);
    EXPECT_EQ(WaitFor(program, 10s), 0);
}

TEST_F(SdlWindowTest, PrintPreviewEnlargesTheWindowToThePageAndRestoresIt) {
    if (FindProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed (scripts/deps.sh installs it)";
    if (!StartX("1024x900x24")) GTEST_SKIP() << "no X server could be started (Xvfb is missing or failed)";

    pid_t program = StartProgram();
    ASSERT_GT(program, 0);
    std::string window = WindowOf(program);
    ASSERT_FALSE(window.empty()) << WhyNoWindow(program);
    auto tap = [&](int x, int y) {
        X("mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
        // Room for a loaded machine to handle the touch before the next one.
        std::this_thread::sleep_for(700ms);
    };
    auto waitForSize = [&](const std::string& size) {
        for (int i = 0; i < 200; ++i) {
            if (X("getwindowgeometry " + window).find("Geometry: " + size) != std::string::npos) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    };
    // The user zooms the window to twice the screen; the touches land on the scaled picture.
    X("windowsize " + window + " 480 640");
    ASSERT_TRUE(waitForSize("480x640")) << X("getwindowgeometry " + window);
    auto tapScreen = [&](int x, int y) { tap(2 * x, 2 * y); };
    // The splash lasts 1.8 s; OK logs in, RUN SAMPLE opens the analysis screen and its first run
    // comes 1.8 s later; TOOLS, then PRINT shows the analysis page of the LX 300 + on A4.
    std::this_thread::sleep_for(3000ms);
    tapScreen(188, 77);
    tapScreen(100, 290);
    std::this_thread::sleep_for(3000ms);
    tapScreen(100, 15);
    tapScreen(72, 55);
    EXPECT_TRUE(waitForSize("480x744")) << X("getwindowgeometry " + window);
    // A tap on the page closes the preview and the window gets back the size the user gave it.
    tap(100, 100);
    EXPECT_TRUE(waitForSize("480x640")) << X("getwindowgeometry " + window);

    ::kill(program, SIGTERM);
    EXPECT_EQ(WaitFor(program, 10s), 0);
}
