#pragma once
// The common error box of an ErrorCatalogue code, and the start-up step that lets the data
// routines show their alarms in it.

#include <cstdint>

#include "forms/FieldDescriptor.h"

// Layouts of ShowErrorMessage.
inline constexpr uint8_t ERROR_LAYOUT_WARNING = 0;
inline constexpr uint8_t ERROR_LAYOUT_ERROR = 1;
inline constexpr uint8_t ERROR_LAYOUT_FATAL = 2;

// Shows the code's message in the box of the layout and returns when the operator closes it.
// Nothing is shown for a silent code, a code beyond the catalogue or another layout.
void ShowErrorMessage(uint8_t code, uint8_t layout);

// Installs ShowErrorMessage as the data model's error message hook.
void InstallShellMessageHooks();

extern FieldDescriptor ErrorWarningTable[];
extern FieldDescriptor ErrorBoxTable[];
extern FieldDescriptor FatalErrorTable[];
