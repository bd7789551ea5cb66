/*
 * Runs the program without a window. Each pump turn hands control to the event source, which posts
 * events through the input object, while presents and sleeps are merely added up. Time comes from
 * the system until a clock is set. File and folder requests go through Resolve, which refuses
 * paths outside the base folder, before the file helpers see them.
 */
#include "host/HeadlessHost.h"

#include <ctime>
#include <filesystem>

#include "host/FileReplace.h"

namespace fs = std::filesystem;

HeadlessHost::HeadlessHost() = default;

bool HeadlessHost::Pump(bool) {
    if (closed_) return false;
    if (source_) {
        source_(*this);
    } else {
        // Without a source the host's loop is over.
        CloseWindow();
    }
    // True is returned even on the turn that closes the window; the next call reports the end.
    return true;
}

void HeadlessHost::Present(const PegScreen&, const PegRectangle&) { ++presents_; }

void HeadlessHost::SetClientSize(int width, int height) {
    clientSize_ = PegPoint(width, height);
    input_.Resize(width, height);
}

void HeadlessHost::Sleep(unsigned milliseconds) { slept_ += milliseconds; }

void HeadlessHost::SetClock(const PegLocalTime& time) {
    clock_ = time;
    clockSet_ = true;
}

PegLocalTime HeadlessHost::LocalTime() const {
    if (clockSet_) return clock_;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    PegLocalTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

void HeadlessHost::CloseWindow() {
    // Several paths may close the window, but the input object must hear of it once.
    if (closed_) return;
    closed_ = true;
    input_.Close();
}

std::string HeadlessHost::Resolve(const std::string& path) const {
    fs::path p(path);
    if (path.empty() || p.is_absolute()) return {};
    for (const fs::path& part : p) {
        // Whole parts are compared, so "a..b" is accepted and "a/../b" is refused.
        if (part == "..") return {};
    }
    return (fs::path(baseFolder_) / p).string();
}

PegWriteResult HeadlessHost::WriteFile(const std::string& path, const uint8_t* bytes, size_t size) {
    std::string full = Resolve(path);
    if (full.empty()) return PegWriteResult::Failed;
    return ReplaceFileContents(full, bytes, size);
}

bool HeadlessHost::CreateFolder(const std::string& path) {
    std::string full = Resolve(path);
    if (full.empty()) return false;
    return CreateOneFolder(full);
}
