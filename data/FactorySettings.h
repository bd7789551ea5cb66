#pragma once

#include <cstdint>

// Factory values that InitDefaults installs; settings the operator or technician may change.
extern const char16_t DefaultBiologistPassword[4];  // Three digits and a terminator.
extern const char16_t DefaultTechnicianCodeA[5];
extern const char16_t DefaultTechnicianCodeB[5];
extern const std::uint8_t FactoryMacAddress[6];
extern const char SoftVersionText[];
extern const char SoftReleaseNumber[];
