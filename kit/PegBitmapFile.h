#pragma once
// The screen as an 8-bit Windows bitmap file (256 palette entries, rows bottom-up, each row
// padded to a multiple of 4 bytes).

#include <cstdint>
#include <vector>

class PegScreen;

std::vector<uint8_t> BuildScreenBitmapFile(const PegScreen& screen);
// The same for any 8-bit pixel rows of that size.
std::vector<uint8_t> BuildBitmapFile(const uint8_t* pixels, int width, int height);
