/*
 * Holds a single hook pointer and forwards raised alarms to it.
 */
#include "data/ErrorMessageHook.h"

namespace {
ErrorMessageHook InstalledHook = nullptr;
}

ErrorMessageHook SetErrorMessageHook(ErrorMessageHook hook) {
    // Read before the overwrite so the caller can restore it.
    ErrorMessageHook previous = InstalledHook;
    InstalledHook = hook;
    return previous;
}

void RaiseErrorMessage(std::uint8_t code, std::uint8_t layout) {
    if (InstalledHook != nullptr) InstalledHook(code, layout);
}
