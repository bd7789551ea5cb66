#pragma once
// The reagents menu (window id 226): opens the screen of each container (diluent, lyse,
// cleaner, waste) and the cycle counters, primes every reagent at once, and shows the AUTONOMY,
// the analyses the current levels still allow. The container screens above it hand it
// MSG_REFRESH after they changed a level or a capacity.

#include <cstdint>

#include "forms/FieldDescriptor.h"
#include "setup/SetupScreen.h"

// The autonomy as a decimal number: 10 characters with the terminator.
inline constexpr int AUTONOMY_TEXT_SIZE = 10;
extern char16_t AutonomyText[AUTONOMY_TEXT_SIZE];

extern FieldDescriptor ReagentMenuTable[];
// The descriptor position of the autonomy's value (its widget is field id position + 1).
inline constexpr int32_t REAGENT_AUTONOMY_FIELD = 5;

class PegTextThing;

class WinReagent : public SetupScreen {
public:
    WinReagent();
    int32_t HandleMessage(const PegMessageRecord& message) override;

    // AutonomyText from CountRemainingAnalyses, shown at once.
    void ShowAutonomy();

private:
    PegTextThing* autonomy_ = nullptr;
};

// Hands MSG_REFRESH to every child of the navigation bar that holds screen (the bar itself is
// looked up when the screen has left it already), so that the reagents menu shows its new
// autonomy.
void RefreshReagentScreens(PegThing* screen);
