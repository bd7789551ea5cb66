#pragma once

#include <cstdint>

// The data routines raise their alarms through this hook; the shell installs its modal
// error box here, so the data model needs nothing of the screens.
using ErrorMessageHook = void (*)(std::uint8_t code, std::uint8_t layout);

// Installs a hook (null removes it) and returns the one it replaces.
ErrorMessageHook SetErrorMessageHook(ErrorMessageHook hook);

// Shows an ErrorCatalogue code through the installed hook; nothing happens without one.
void RaiseErrorMessage(std::uint8_t code, std::uint8_t layout);
