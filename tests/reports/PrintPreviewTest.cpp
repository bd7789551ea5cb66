/*
 * Runs a print preview on a headless screen and checks what it paints, which pointer events close
 * it and how it reports its deletion. The event source is called once per pump of the modal loop,
 * so the pump counter serves as the script of the first test.
 */
#include "reports/PrintPreview.h"

#include <gtest/gtest.h>

#include "ids/ProgramIds.h"
#include "tests/reports/TestReport.h"

namespace {
// A 40 x 30 page: black in its left half, undrawn (transparent) in its right half.
struct HalfDrawnPage {
    // Uses the current screen, so a kit must exist before the page is made and until it is
    // destroyed.
    HalfDrawnPage() : bitmap(PegThing::Screen()->CreateBitmap(40, 30, true)) {
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 20; ++x) bitmap->writable[y * 40 + x] = BLACK;
    }
    ~HalfDrawnPage() { PegThing::Screen()->DeleteBitmap(bitmap); }
    PegBitmapRecord* bitmap;
};
}  // namespace

TEST(PrintPreview, ShowsThePageOnWhiteAndClosesOnAClick) {
    HeadlessKit kit;
    HalfDrawnPage page;
    auto* preview = new PrintPreview(page.bitmap);
    EXPECT_EQ(WID_PRINT_PREVIEW, preview->Id());
    // Corners are inclusive: 0 to 39 is 40 pixels.
    EXPECT_EQ(PegRectangle(0, 0, 39, 29), preview->Rect());
    int pumps = 0;
    kit.host.SetEventSource([&](HeadlessHost& host) {
        if (++pumps == 1) {
            EXPECT_EQ(BLACK, kit.screen->Pixel(5, 5));
            EXPECT_EQ(WHITE, kit.screen->Pixel(30, 5));
            // A release that was not pressed on the page does nothing.
            host.Input().Pointer(PM_LEFT_UP, 10, 10, 0);
        } else if (pumps == 2) {
            EXPECT_NE(nullptr, kit.manager->FindWindowById(WID_PRINT_PREVIEW));
            host.Input().Pointer(PM_LEFT_DOWN, 10, 10, 0);
            host.Input().Pointer(PM_LEFT_UP, 10, 10, 0);
        } else {
            // Reached if the click did not close the preview; closing the host ends the loop.
            host.CloseWindow();
        }
    });
    EXPECT_EQ(BUTTON_VALID, preview->RunModal());
    EXPECT_EQ(2, pumps);
    EXPECT_EQ(nullptr, kit.manager->FindWindowById(WID_PRINT_PREVIEW));
}

TEST(PrintPreview, TellsItsWatcherWhenDeleted) {
    HeadlessKit kit;
    HalfDrawnPage page;
    bool alive = true;
    auto* preview = new PrintPreview(page.bitmap);
    // The flag must outlive the preview, which writes to it on deletion.
    preview->WatchLifetime(&alive);
    delete preview;
    EXPECT_FALSE(alive);
}
