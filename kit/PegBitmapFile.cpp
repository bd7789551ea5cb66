/*
 * Builds an uncompressed 8-bit BMP in memory: 54 bytes of headers, 256 four-byte palette entries,
 * then the pixel rows. The buffer starts zeroed, so header fields not written here, compression
 * among them, are 0.
 */
#include "kit/PegBitmapFile.h"

#include <algorithm>

#include "kit/PegScreen.h"

namespace {
// Stores the low byte first, as BMP requires, whatever the host's byte order; the caller provides
// the room.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}
}  // namespace

std::vector<uint8_t> BuildBitmapFile(const uint8_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0) return {};
    // BMP rows fill whole groups of four bytes: width 241 gives 244, while 240 stays 240.
    const uint32_t stride = (static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t rows = stride * static_cast<uint32_t>(height);
    const uint32_t header = 54 + 4 * 256;
    std::vector<uint8_t> out(header + rows, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, header + rows);
    Put32(out, 10, header);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<uint32_t>(width));
    Put32(out, 22, static_cast<uint32_t>(height));
    Put16(out, 26, 1);
    Put16(out, 28, 8);
    Put32(out, 34, rows);
    Put32(out, 46, 256);
    Put32(out, 50, 256);
    // Palette entry 1 is white; entry 0 and the unused entries stay black.
    out[54 + 4] = 255;
    out[54 + 5] = 255;
    out[54 + 6] = 255;
    for (int y = 0; y < height; ++y) {
        // A positive height means bottom row first, so y = 0 copies the last source row; padding
        // bytes stay zero.
        const uint8_t* row = pixels + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        std::copy(row, row + width, out.begin() + header + static_cast<size_t>(y) * stride);
    }
    return out;
}

std::vector<uint8_t> BuildScreenBitmapFile(const PegScreen& screen) {
    return BuildBitmapFile(screen.FrameBuffer(), screen.Width(), screen.Height());
}
