#pragma once
// Writing a file so that it is either complete or absent: the bytes go to a temporary file in
// the same folder, which is renamed over the file only once it is written and closed.

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/PegHost.h"

// NoFolder when the file's folder does not exist; Failed (and nothing left behind) when any
// step fails.
PegWriteResult ReplaceFileContents(const std::string& path, const uint8_t* bytes, size_t size);

// Creates one folder level (mode 0755 less the umask); true when it is a folder afterwards.
bool CreateOneFolder(const std::string& path);
