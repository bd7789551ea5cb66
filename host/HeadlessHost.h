#pragma once
// A host without a window: its events come from an event source (the script runner), its frame
// buffer is only kept by the kit's screen, its clock may be set and its files are written under a
// base folder.

#include <functional>
#include <string>

#include "kit/PegHost.h"
#include "kit/PegHostInput.h"

class HeadlessHost : public PegHost {
public:
    HeadlessHost();

    // Runs one step of the event source. Returns false once the window is closed.
    bool Pump(bool wait) override;
    void Present(const PegScreen& screen, const PegRectangle& area) override;
    PegPoint ClientSize() const override { return clientSize_; }
    // As a real host: the window's new size reaches the kit's screen.
    void SetClientSize(int width, int height) override;
    void Sleep(unsigned milliseconds) override;
    PegLocalTime LocalTime() const override;
    // Paths are taken under the base folder; absolute paths and ".." parts are refused.
    PegWriteResult WriteFile(const std::string& path, const uint8_t* bytes, size_t size) override;
    bool CreateFolder(const std::string& path) override;

    // The source of host events: one call per pump turn; it posts through Input().
    using EventSource = std::function<void(HeadlessHost& host)>;
    void SetEventSource(EventSource source) { source_ = std::move(source); }
    PegHostInput& Input() { return input_; }
    // Closes the host window: the kit's exit is handed to the presentation manager at once.
    void CloseWindow();
    bool IsClosed() const { return closed_; }

    void SetClock(const PegLocalTime& time);
    void SetBaseFolder(const std::string& folder) { baseFolder_ = folder; }
    const std::string& BaseFolder() const { return baseFolder_; }
    // The path under the base folder; empty when it would leave it.
    std::string Resolve(const std::string& path) const;
    long PresentCount() const { return presents_; }
    unsigned SleptMilliseconds() const { return slept_; }

private:
    PegHostInput input_;
    EventSource source_;
    PegPoint clientSize_{240, 320};
    PegLocalTime clock_;
    bool clockSet_ = false;
    bool closed_ = false;
    std::string baseFolder_ = ".";
    long presents_ = 0;
    unsigned slept_ = 0;
};
