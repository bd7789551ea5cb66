#pragma once

#include <cstdint>

#include "data/RecordTraits.h"

// The running state of the instrument.
struct InstrumentState {
    std::uint32_t CurrentSid;
    char16_t Operator[11];
    std::uint8_t ResetDay;  // Date of the last daily reset.
    std::uint8_t ResetMonth;
    std::uint8_t ResetYear;  // Years since 2000.
    std::uint8_t DayStatus;
    std::uint16_t Startup;
    std::uint16_t Runs;
    std::uint16_t RunsToClean;
    std::uint16_t ShutDown;
};
KORVEX_PLAIN_RECORD(InstrumentState);

// Access levels of the logged-in user.
enum UserLevelValue : std::uint8_t {
    USER_LEVEL_USR = 0,
    USER_LEVEL_BIO = 1,
    USER_LEVEL_TEC = 2,
    USER_LEVEL_NUL = 3  // While the login form is open; same rights as USR.
};
