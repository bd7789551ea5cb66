#pragma once
// What the kit needs of the host window system. The presentation manager pumps the host when
// its queue is empty; the host turns its events into kit messages through PegHostInput.

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/PegTypes.h"

class PegScreen;

// The host's local time.
struct PegLocalTime {
    int year = 2000;  // full year
    int month = 1;    // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Results of PegHost::WriteFile.
enum class PegWriteResult { Written, NoFolder, Failed };

class PegHost {
public:
    virtual ~PegHost() = default;

    // One turn of the host's event loop: waits for the next event when wait is set and turns it
    // into kit messages. Returns false when the host's loop has ended (the kit then posts PM_EXIT).
    virtual bool Pump(bool wait) = 0;
    // Copies the area of the screen's frame buffer to the host window.
    virtual void Present(const PegScreen& screen, const PegRectangle& area) = 0;
    // The host window's client size in pixels; setting it keeps the window's position.
    virtual PegPoint ClientSize() const = 0;
    virtual void SetClientSize(int width, int height) = 0;
    virtual void Sleep(unsigned milliseconds) = 0;
    virtual PegLocalTime LocalTime() const = 0;
    // Creates or replaces the file with the bytes. NoFolder when its folder does not exist.
    virtual PegWriteResult WriteFile(const std::string& path, const uint8_t* bytes, size_t size) = 0;
    // Creates one folder level; true when it exists afterwards.
    virtual bool CreateFolder(const std::string& path) = 0;
};

// The host of the run, or null (set by the program's start, read by the shell's start-up).
PegHost* KitHost();
void SetKitHost(PegHost* host);
