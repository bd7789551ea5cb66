#pragma once
// The kit's two small arrows, 4 x 7 pixels, black on white: the picture of the buttons that
// move a cursor left or right.

#include "kit/PegFont.h"

extern const PegBitmapRecord PegLeftArrowBitmap;
extern const PegBitmapRecord PegRightArrowBitmap;
