#pragma once
// Reading numbers typed into a field, as "%f" and "%d" read them: leading blanks skipped and the
// longest number at the start taken ("12abc" gives 12), in the C notation whatever the host's
// locale. Unlike those, a value that is not finite or does not fit is refused.

#include <cstdint>

// A finite number at the start of the text that also fits a float.
bool ParseLeadingReal(const char16_t* text, double& value);

// A decimal integer at the start of the text that fits 32 signed bits.
bool ParseLeadingInteger(const char16_t* text, int32_t& value);
