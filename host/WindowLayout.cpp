/*
 * Fits a picture into a window in whole-number steps and maps window points back through the same
 * scale and offset.
 */
#include "host/WindowLayout.h"

#include <algorithm>

namespace {
// Rounds towards minus infinity, so that points left of or above the picture stay negative.
int FloorDivide(int value, int divisor) {
    // Division truncates towards zero, so -1 / 2 gives 0; the correction makes it -1.
    int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}
}  // namespace

PictureLayout FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    PictureLayout layout;
    if (pictureWidth <= 0 || pictureHeight <= 0) return layout;
    // A 240 x 320 picture in a 700 x 700 window gets scale 2, x 110, y 30.
    layout.scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
    layout.x = std::max(0, (windowWidth - pictureWidth * layout.scale) / 2);
    layout.y = std::max(0, (windowHeight - pictureHeight * layout.scale) / 2);
    return layout;
}

PegPoint WindowToPicture(const PictureLayout& layout, int windowX, int windowY) {
    int scale = std::max(1, layout.scale);
    return PegPoint(FloorDivide(windowX - layout.x, scale), FloorDivide(windowY - layout.y, scale));
}
