#pragma once

#include <cstddef>

// The checks of the description text of an update package, bounded to its first length
// bytes: 1 accepted, 0 refused.
// An application package needs "DEF_APPLI", the target "K18" and, unless a technician is
// logged in, a version not lower than this software's.
int CheckApplicationPackage(const char* text, std::size_t length);
// A printer-driver package needs "DEF_DRV" and the target "K18".
int CheckDriverPackage(const char* text, std::size_t length);
