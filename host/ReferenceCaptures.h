#pragma once
// Reference captures: each screen capture of a scenario is held, pixel for pixel, by a checked
// 1-bit picture in the tree (a binary PBM, "P4": 240 x 320 is 9.6 kB). A capture that differs
// fails, and the new picture and a picture of the difference are written beside the capture.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

// A 1-bit picture: one byte a pixel, 1 for black (ink), 0 for white.
struct MonoPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> black;
    bool operator==(const MonoPicture&) const = default;
};

// An uncompressed 8-bit bitmap file as the captures write it; a pixel whose palette colour is
// darker than mid-grey is black. False for any other file.
bool DecodeCaptureFile(const std::vector<uint8_t>& bytes, MonoPicture& picture);
std::vector<uint8_t> EncodePbm(const MonoPicture& picture);
bool DecodePbm(const std::vector<uint8_t>& bytes, MonoPicture& picture);
// The difference as an 8-bit bitmap file: black where the pictures differ (or where only one of
// them reaches), white elsewhere.
std::vector<uint8_t> DifferenceFile(const MonoPicture& reference, const MonoPicture& capture);

// The captures of a run are the .bmp files under its capture folder, at any depth; the
// reference of "Bitmaps_0/PRINT_ANALYSE.bmp" is "Bitmaps_0/PRINT_ANALYSE.pbm" under the reference
// folder of the scenario.
// Compares each capture with its reference; a missing or different one fails, naming the files
// it wrote (NAME.new.pbm and NAME.diff.bmp beside the capture). A reference no capture matched
// fails as well. Returns the number of failures.
int CompareWithReferences(const std::string& captureFolder, const std::string& referenceFolder, std::ostream& err);
// Replaces the scenario's references with its captures (the folder is made afresh).
// Returns the number of references written, or -1 when a capture cannot be read or written.
int WriteReferences(const std::string& captureFolder, const std::string& referenceFolder, std::ostream& err);
