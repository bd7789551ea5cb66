#pragma once
// The run-wide state that screens keep in their modules (working copies, remembered choices)
// is put back to its start value at every start, so that two runs in one process behave alike.
// Each module registers its reset routine once, with a static RunResetRegistration beside the
// state; the start-up calls ResetRunState after the defaults are installed.

// Runs every registered reset routine, in the order they were registered, and clears the last
// measurement record.
void ResetRunState();

struct RunResetRegistration {
    explicit RunResetRegistration(void (*reset)());
};
