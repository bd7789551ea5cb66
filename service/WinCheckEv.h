#pragma once
// The valve test (id 255): one button per valve, EV 1 to EV 11, and ALL EV. A valve button
// switches its valve and shows it on in white on black; ALL EV switches every valve off and books
// the valve test cycle. No valve is driven in this system: the states live in the screen, so each
// new valve test starts with every valve off, and leaving switches nothing off.

#include <array>
#include <cstdint>

#include "kit/PegWindow.h"

class PegTextButton;

inline constexpr uint8_t VALVE_COUNT = 11;
// EV n has the control id n + 1; ALL EV comes after the valves.
inline constexpr uint16_t VALVE_FIRST_ID = 2;
inline constexpr uint16_t VALVE_ALL_ID = 13;

struct ValveState {
    uint32_t on = 0;
    PegTextButton* button = nullptr;
};

class WinCheckEv : public PegWindow {
public:
    WinCheckEv();
    ~WinCheckEv() override;
    int32_t HandleMessage(const PegMessageRecord& message) override;

    // Switches valve index (0 is EV 1) and redraws its button at once.
    void ToggleValve(uint8_t index);
    // Switches off every valve that is on.
    void AllValvesOff();

    const ValveState& Valve(uint8_t index) const { return valves_[index]; }
    PegTextButton* AllButton() const { return allButton_; }

private:
    void AllValvesTest();
    static void Redraw(PegTextButton* button);

    std::array<ValveState, VALVE_COUNT> valves_{};
    PegTextButton* allButton_ = nullptr;
};
