#pragma once
// Where the kit's picture sits in a host window of any size: scaled by the largest whole factor
// that fits (at least 1) and centred.

#include "kit/PegTypes.h"

struct PictureLayout {
    int scale = 1;
    int x = 0;  // top-left corner of the picture in the window
    int y = 0;
};

PictureLayout FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// A window point mapped back to the picture's pixels (outside points stay outside).
PegPoint WindowToPicture(const PictureLayout& layout, int windowX, int windowY);
