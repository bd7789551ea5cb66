/*
 * Checks how a 240x320 picture is placed in a window and how pointer positions in the window lead
 * back to picture pixels.
 */
#include "host/WindowLayout.h"

#include <gtest/gtest.h>

// For 1000x1000 the scale is the smaller of 1000 / 240 and 1000 / 320, so 3, and the margins are
// (1000 - 720) / 2 = 140 and (1000 - 960) / 2 = 20. A window smaller than the picture keeps scale
// 1 at the origin, with no negative offset.
TEST(WindowLayoutTest, LargestWholeScaleCentred) {
    struct Case {
        int windowWidth, windowHeight;
        int scale, x, y;
    } cases[] = {
        {240, 320, 1, 0, 0},   {479, 639, 1, 119, 159},  {480, 640, 2, 0, 0},
        {800, 640, 2, 160, 0}, {1000, 1000, 3, 140, 20}, {100, 100, 1, 0, 0},
    };
    for (const Case& c : cases) {
        PictureLayout l = FitPicture(c.windowWidth, c.windowHeight, 240, 320);
        EXPECT_EQ(l.scale, c.scale) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(l.x, c.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(l.y, c.y) << c.windowWidth << "x" << c.windowHeight;
    }
}

TEST(WindowLayoutTest, PointerMapsBackToScreenPixels) {
    PictureLayout l = FitPicture(800, 640, 240, 320);  // scale 2 at (160, 0)
    EXPECT_EQ(WindowToPicture(l, 160, 0), PegPoint(0, 0));
    EXPECT_EQ(WindowToPicture(l, 161, 1), PegPoint(0, 0));
    EXPECT_EQ(WindowToPicture(l, 639, 639), PegPoint(239, 319));
    // Left of the picture the result must round down: (159 - 160) / 2 cut towards zero would give
    // column 0, a point inside.
    EXPECT_EQ(WindowToPicture(l, 159, 5), PegPoint(-1, 2));
    EXPECT_EQ(WindowToPicture(FitPicture(240, 320, 240, 320), 17, 33), PegPoint(17, 33));
}
