#pragma once
// The system's 1-bit images (bit 1 white). Generated data: resources/generated/Images.cpp,
// made by tools/make_fonts.sh.

#include "kit/PegFont.h"

// 240 x 320: the power-up splash of the login screen and the contrast screen.
extern const PegBitmapRecord SplashImage;

// 240 x 320: the login screen after the splash, white with a small picture in the lower middle.
extern const PegBitmapRecord LoginBackground;

// 8 x 8, rows 0xAA and 0x55 alternating: behind the navigation bar and the login form.
extern const PegBitmapRecord CheckerPattern;

// 8 x 8, rows 0x77, 0xFF, 0xDD, 0xFF twice: behind the screens, forms and tables.
extern const PegBitmapRecord BackgroundPattern;
