#include "kit/PegArrowBitmaps.h"

namespace {

// One byte a row, the four pixels in the high bits; a set bit is white.
constexpr uint8_t LeftArrowRows[7] = {0xE0, 0xC0, 0x80, 0x00, 0x80, 0xC0, 0xE0};
constexpr uint8_t RightArrowRows[7] = {0x70, 0x30, 0x10, 0x00, 0x10, 0x30, 0x70};

}  // namespace

const PegBitmapRecord PegLeftArrowBitmap{1, 0, 4, 7, LeftArrowRows};
const PegBitmapRecord PegRightArrowBitmap{1, 0, 4, 7, RightArrowRows};
