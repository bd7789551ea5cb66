#include "data/RunReset.h"

#include <vector>

#include "data/Globals.h"

namespace {
// Built on first use: the registrations run during static initialisation, in any order.
std::vector<void (*)()>& ResetRoutines() {
    static std::vector<void (*)()> routines;
    return routines;
}
}  // namespace

RunResetRegistration::RunResetRegistration(void (*reset)()) {
    if (reset) ResetRoutines().push_back(reset);
}

void ResetRunState() {
    LastMeasurement = MeasurementRecord{};
    for (void (*reset)() : ResetRoutines()) reset();
}
