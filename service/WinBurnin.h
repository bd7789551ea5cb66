#pragma once
// The burn-in screen (id 257), opened from the production adjustment: PHASE 1 to PHASE 5 each run
// one cycle of their phase and count down the cycles still to do, which start at 360 whenever a
// burn-in screen is built; the phase text shows the countdown as BURN<count>. A progress message
// (MSG_PRIME addressed to the screen) sets the count and the text.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

inline constexpr int32_t BURNIN_START_COUNT = 360;
// Seven characters and the terminator.
inline constexpr int BURNIN_PHASE_TEXT_SIZE = 8;

// The to-do count and the phase text, bound to the form by address. They outlive the screen
// until the next burn-in screen is built.
extern int32_t BurninToDoCount;
extern char BurninPhaseText[BURNIN_PHASE_TEXT_SIZE];

extern FieldDescriptor BurninTable[];

class WinBurnin : public SetupScreen {
public:
    WinBurnin();
    int32_t HandleMessage(const PegMessageRecord& message) override;

private:
    void RunPhase(int phase);
    void TakeProgress(const PegMessageRecord& message);
};
