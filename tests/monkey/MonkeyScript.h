#pragma once
// The monkey's operator: a seeded generator of script lines for the headless runner. It looks at
// the window tree between events, so that its taps favour the buttons on show and the navigation
// bar; it drags, presses every key, types texts of every alphabet with emoji and format
// characters, lets time pass, and logs in with the biologist password and the technician codes
// (by name: the runner's type-code types them from the settings) or with wrong ones.

#include <cstdint>
#include <set>
#include <string>

#include "tests/monkey/MonkeyTargets.h"

class MonkeyScript {
public:
    MonkeyScript(std::uint64_t seed, long events);

    // The script's head: clock, start-up presets, the login and the road to the seed's target.
    std::string Head();
    // The next lines, chosen over the window tree as it stands; empty once the events are spent.
    std::string Next();

    const MonkeyTarget& Target() const { return *target_; }
    // Every window seen in front or as the navigation bar's current screen.
    const std::set<std::uint16_t>& Reached() const { return reached_; }

private:
    std::uint64_t Draw();
    long Below(long n) { return static_cast<long>(Draw() % static_cast<std::uint64_t>(n)); }
    long Between(long low, long high) { return low + Below(high - low + 1); }
    std::string Tap();
    std::string Drag();
    std::string Text();
    std::string Password();
    void NoteWindows();

    std::uint64_t state_;
    long left_;
    const MonkeyTarget* target_;
    std::set<std::uint16_t> reached_;
};
