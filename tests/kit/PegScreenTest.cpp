#include "kit/PegScreen.h"

#include <algorithm>
#include <vector>

#include "KitFixture.h"
#include "kit/PegTextThing.h"
#include "kit/PegWideText.h"

namespace {
// A two-page font: page 'A'..'B' (A 3 px wide, B no glyph) chained to 'A'..'C' (all 2 px wide).
const uint16_t firstOffsets[] = {0, 3, 3};
const uint8_t firstRows[] = {0xE0, 0xA0};  // A: a full top row, then two dots
const uint16_t secondOffsets[] = {0, 2, 4, 6};
const uint8_t secondRows[] = {0xFC, 0xFC};
const PegFontRecord secondPage = {1, 2, 0, 2, 1, 'A', 'C', secondOffsets, nullptr, secondRows};
const PegFontRecord tinyFont = {1, 2, 0, 2, 1, 'A', 'B', firstOffsets, &secondPage, firstRows};

const uint8_t checker[] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
const PegBitmapRecord checkerBitmap = {1, 0, 8, 8, checker};

int CountBlack(const PegScreen& s, const PegRectangle& r) {
    int n = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x) n += s.Pixel(x, y) == BLACK;
    return n;
}
}  // namespace

using PegScreenTest = KitFixture;

TEST_F(PegScreenTest, StartsWhiteWithTheScreenSize) {
    EXPECT_EQ(screen->Width(), 240);
    EXPECT_EQ(screen->Height(), 320);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 0);
}

TEST_F(PegScreenTest, RectanglesOutlineAndFill) {
    screen->DrawRectangle(nullptr, PegRectangle(10, 10, 19, 19), PegColorRecord(BLACK, WHITE), 1);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(10, 10, 19, 19)), 36);
    screen->DrawRectangle(nullptr, PegRectangle(30, 30, 39, 39), PegColorRecord(BLACK, BLACK, CF_FILL), 2);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(30, 30, 39, 39)), 100);
}

TEST_F(PegScreenTest, LinesOfWidthOneAndTwo) {
    screen->DrawLine(nullptr, 0, 5, 9, 5, PegColorRecord(BLACK, WHITE), 1);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 20, 20)), 10);
    screen->DrawLine(nullptr, 50, 0, 50, 9, PegColorRecord(BLACK, WHITE), 2);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(45, 0, 55, 20)), 20);
    screen->DrawLine(nullptr, 100, 100, 109, 109, PegColorRecord(BLACK, WHITE), 1);
    EXPECT_EQ(screen->Pixel(105, 105), BLACK);
}

TEST_F(PegScreenTest, DrawingIsClippedToTheThingAndItsParents) {
    PegThing parent(PegRectangle(0, 0, 49, 49));
    auto* child = new PegThing(PegRectangle(40, 40, 99, 99));
    parent.AddChild(child);
    screen->DrawRectangle(child, PegRectangle(0, 0, 239, 319), PegColorRecord(BLACK, BLACK, CF_FILL), 0);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 100);
}

TEST_F(PegScreenTest, TextTakesTheFirstPageCoveringEachCharacter) {
    EXPECT_EQ(screen->TextWidth(u"A", &tinyFont), 3);
    EXPECT_EQ(screen->TextWidth(u"B", &tinyFont), 0);  // covered by the first page, without a glyph
    EXPECT_EQ(screen->TextWidth(u"C", &tinyFont), 2);  // only the second page covers it
    EXPECT_EQ(screen->TextWidth(u"AZC", &tinyFont), 5);
    EXPECT_EQ(screen->TextWidth(u"ACCC", &tinyFont, 2), 5);
    screen->DrawText(nullptr, PegPoint(0, 0), u"AC", PegColorRecord(BLACK, WHITE), &tinyFont);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 2, 1)), 5);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(3, 0, 4, 1)), 4);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(5, 0, 20, 5)), 0);
}

// Pages placed so that a character's neighbours lie in other pages, before and after it in the
// chain: a text measures and draws as its characters one by one, whatever order they come in,
// and whatever the texts measured and drawn before it in the same pass found.
TEST_F(PegScreenTest, ATextFindsEveryCharacterInTheFirstPageCoveringIt) {
    const uint16_t lowOffsets[] = {0, 1, 2};
    const uint16_t middleOffsets[] = {0, 3, 6};
    uint16_t wideOffsets[27];
    for (int i = 0; i <= 26; ++i) wideOffsets[i] = static_cast<uint16_t>(5 * i);
    const uint8_t rows[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                              0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const PegFontRecord wide = {1, 1, 0, 1, 17, 'A', 'Z', wideOffsets, nullptr, rows};
    const PegFontRecord middle = {1, 1, 0, 1, 1, 'M', 'N', middleOffsets, &wide, rows};
    const PegFontRecord low = {1, 1, 0, 1, 1, 'x', 'y', lowOffsets, &middle, rows};
    for (bool inPass : {false, true}) {
        if (inPass) screen->BeginDraw(nullptr);
        for (const char16_t* text : {u"ABMZBN", u"ZMAx", u"NNLOyB", u"M", u"BxA?NZ", u"AM9MA"}) {
            int oneByOne = 0;
            for (const char16_t* c = text; *c; ++c) oneByOne += screen->TextWidth(c, &low, 1);
            EXPECT_EQ(screen->TextWidth(text, &low), oneByOne) << "text " << PegWideLength(text);
            // The chain's last page on its own, drawn between two texts of the whole chain.
            EXPECT_EQ(screen->TextWidth(u"M", &wide), 5);
            screen->Fill(WHITE);
            screen->DrawText(nullptr, PegPoint(0, 0), text, PegColorRecord(BLACK, WHITE), &low);
            EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 0)), oneByOne);
        }
        if (inPass) screen->EndDraw();
    }
    // A chain that changes between two passes is searched again in the second.
    PegFontRecord front = {1, 1, 0, 1, 1, 'x', 'y', lowOffsets, &wide, rows};
    screen->BeginDraw(nullptr);
    EXPECT_EQ(screen->TextWidth(u"MN", &front), 10);
    screen->EndDraw();
    front.next = &middle;
    screen->BeginDraw(nullptr);
    EXPECT_EQ(screen->TextWidth(u"MN", &front), 6);
    screen->EndDraw();
    // A page with widths but no glyphs draws nothing, and what follows keeps its place.
    const uint16_t blankOffsets[] = {0, 4};
    const PegFontRecord blank = {1, 1, 0, 1, 1, 'q', 'q', blankOffsets, &low, nullptr};
    screen->Fill(WHITE);
    screen->DrawText(nullptr, PegPoint(0, 0), u"qA", PegColorRecord(BLACK, WHITE), &blank);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 3, 0)), 0);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(4, 0, 8, 0)), 5);
}

// Text given a rectangle to keep to draws only inside it on the screen; in a bitmap, which
// takes no paint area, the rectangle limits nothing.
TEST_F(PegScreenTest, TextKeptToARectangleDrawsOnlyInsideIt) {
    screen->DrawText(nullptr, PegPoint(0, 0), u"AC", PegColorRecord(BLACK, WHITE), &tinyFont, -1,
                     PegRectangle(1, 0, 3, 0));
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 20, 5)), 3);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(1, 0, 3, 0)), 3);
    PegBitmapRecord* bitmap = screen->CreateBitmap(8, 2, false);
    ASSERT_NE(bitmap, nullptr);
    screen->BeginDrawToBitmap(nullptr, bitmap);
    screen->DrawText(nullptr, PegPoint(0, 0), u"AC", PegColorRecord(WHITE, BLACK), &tinyFont, -1,
                     PegRectangle(1, 0, 3, 0));
    screen->EndDrawToBitmap(bitmap);
    int white = 0;
    for (int i = 0; i < 16; ++i) white += bitmap->pixels[i] == WHITE;
    EXPECT_EQ(white, 9);
    screen->DeleteBitmap(bitmap);
}

// A thing that moves while it draws is clipped where it is at each drawing, not where it began.
TEST_F(PegScreenTest, AThingMovedWhileItDrawsIsClippedWhereItIsNow) {
    PegThing parent(PegRectangle(0, 0, 99, 99));
    auto* child = new PegThing(PegRectangle(10, 10, 19, 19));
    parent.AddChild(child);
    const PegColorRecord black(BLACK, BLACK, CF_FILL);
    screen->BeginDraw(child);
    screen->DrawRectangle(child, PegRectangle(0, 0, 239, 319), black, 0);
    child->ShiftBy(50, 0);
    screen->DrawRectangle(child, PegRectangle(0, 0, 239, 319), black, 0);
    child->SetRect(PegRectangle(95, 95, 120, 120));
    screen->DrawRectangle(child, PegRectangle(0, 0, 239, 319), black, 0);
    // A paint area set meanwhile narrows the clip, and lifted widens it again.
    screen->SetPaintArea(PegRectangle(96, 96, 96, 96));
    screen->DrawRectangle(child, PegRectangle(0, 0, 239, 319), PegColorRecord(WHITE, WHITE, CF_FILL), 0);
    screen->SetPaintArea(PegRectangle());
    screen->DrawRectangle(child, PegRectangle(95, 95, 95, 95), PegColorRecord(WHITE, WHITE, CF_FILL), 0);
    screen->EndDraw();
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 100 + 100 + 25 - 2);
    EXPECT_EQ(screen->Pixel(96, 96), WHITE);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(60, 10, 69, 19)), 100);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(95, 95, 99, 99)), 23);
}

TEST_F(PegScreenTest, NullFontOrTextDrawsNothing) {
    screen->DrawText(nullptr, PegPoint(0, 0), u"AC", PegColorRecord(BLACK, BLACK, CF_FILL), nullptr);
    screen->DrawText(nullptr, PegPoint(0, 0), nullptr, PegColorRecord(BLACK, BLACK, CF_FILL), &tinyFont);
    PegTextThing text(PegRectangle(0, 0, 50, 10), u"A");  // the default font slot is empty
    manager->AddChild(&text);
    manager->PaintInvalid();
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 0);
    manager->RemoveChild(&text);
}

TEST_F(PegScreenTest, TileBitmapRepeatsFromTheRectangleCorner) {
    screen->TileBitmap(nullptr, PegRectangle(1, 1, 16, 16), &checkerBitmap);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(1, 1, 16, 16)), 128);
    EXPECT_EQ(screen->Pixel(1, 1), WHITE);
    EXPECT_EQ(screen->Pixel(2, 1), BLACK);
    EXPECT_EQ(screen->Pixel(0, 0), WHITE);
}

// Every pixel of a tiling is the pattern's pixel at its distance from the rectangle's corner,
// for patterns eight pixels wide and not, wherever the part drawn starts and however wide it is.
TEST_F(PegScreenTest, ATiledPartHoldsThePatternFromTheRectangleCorner) {
    const uint8_t stripes[] = {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA};
    const uint8_t wide[] = {0xC3, 0x80, 0x3C, 0x00, 0xFF, 0x40};  // 11 pixels, two bytes a row
    const PegBitmapRecord eight = {1, 0, 8, 7, stripes};
    const PegBitmapRecord eleven = {1, 0, 11, 3, wide};
    const PegRectangle rect(3, 5, 200, 90);
    const PegRectangle parts[] = {PegRectangle(3, 5, 200, 90),    PegRectangle(10, 20, 17, 21),
                                  PegRectangle(4, 6, 30, 40),     PegRectangle(57, 9, 199, 12),
                                  PegRectangle(100, 50, 106, 52), PegRectangle(9, 30, 9, 60),
                                  PegRectangle(61, 7, 63, 30)};
    for (const PegBitmapRecord* bitmap : {&eight, &eleven}) {
        for (const PegRectangle& part : parts) {
            screen->Fill(BLACK);
            screen->TileBitmap(nullptr, rect, part, bitmap);
            const int bytesPerRow = (bitmap->width + 7) / 8;
            for (int y = part.top; y <= part.bottom; ++y) {
                for (int x = part.left; x <= part.right; ++x) {
                    const int bx = (x - rect.left) % bitmap->width;
                    const int by = (y - rect.top) % bitmap->height;
                    const bool white = bitmap->pixels[by * bytesPerRow + bx / 8] & (0x80 >> (bx % 8));
                    ASSERT_EQ(screen->Pixel(x, y), white ? WHITE : BLACK)
                        << "width " << bitmap->width << " at " << x << "," << y;
                }
            }
            EXPECT_EQ(screen->Pixel(part.left - 1, part.top), BLACK);
            EXPECT_EQ(screen->Pixel(part.right + 1, part.bottom), BLACK);
        }
    }
}

TEST_F(PegScreenTest, CreateBitmapTransparency) {
    EXPECT_EQ(screen->CreateBitmap(0, 10, true), nullptr);
    EXPECT_EQ(screen->CreateBitmap(10, 0, false), nullptr);
    PegBitmapRecord* clear = screen->CreateBitmap(4, 2, true);
    PegBitmapRecord* solid = screen->CreateBitmap(4, 2, false);
    ASSERT_TRUE(clear && solid);
    EXPECT_EQ(clear->transparent, 255);
    EXPECT_EQ(clear->pixels[7], 255);
    EXPECT_EQ(solid->transparent, 0);
    EXPECT_EQ(solid->pixels[7], 0);
    // A transparent bitmap leaves the screen as it is where it holds 255.
    clear->writable[0] = BLACK;
    screen->DrawBitmap(nullptr, PegPoint(10, 10), clear);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 1);
    screen->DeleteBitmap(clear);
    screen->DeleteBitmap(solid);
}

TEST_F(PegScreenTest, DrawingToABitmapIgnoresParentClipping) {
    PegThing page(PegRectangle(100, 100, 139, 139));
    auto* field = new PegThing(PegRectangle(130, 130, 179, 139));  // reaches beyond the page
    page.AddChild(field);
    PegBitmapRecord* bitmap = screen->CreateBitmap(80, 40, false);
    ASSERT_NE(bitmap, nullptr);
    std::fill(bitmap->writable, bitmap->writable + 80 * 40, WHITE);
    screen->BeginDrawToBitmap(&page, bitmap);
    screen->DrawRectangle(field, field->Rect(), PegColorRecord(BLACK, BLACK, CF_FILL), 0);
    screen->EndDrawToBitmap(bitmap);
    int black = 0;
    for (int i = 0; i < 80 * 40; ++i) black += bitmap->pixels[i] == BLACK;
    EXPECT_EQ(black, 50 * 10);
    EXPECT_EQ(bitmap->pixels[30 * 80 + 79], BLACK);
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 0);
    screen->DeleteBitmap(bitmap);
}

TEST_F(PegScreenTest, ResizeScreenRoundsToFourAndFallsBack) {
    struct Case {
        int w, h, expectW, expectH;
    } cases[] = {{240, 320, 240, 320}, {643, 902, 640, 900}, {2, 900, 240, 320}, {100000, 50, 240, 320}};
    for (const Case& c : cases) {
        screen->ResizeScreen(c.w, c.h);
        EXPECT_EQ(screen->Width(), c.expectW) << c.w;
        EXPECT_EQ(screen->Height(), c.expectH) << c.h;
    }
}

TEST_F(PegScreenTest, PaintPassDrawsWindowsBackToFront) {
    auto* back = new PegWindow(PegRectangle(0, 0, 99, 99), FF_NONE);
    back->SetRoleColor(PCI_NORMAL, BLACK);
    auto* front = new PegWindow(PegRectangle(50, 50, 149, 149), FF_NONE);
    manager->AddChild(back);
    manager->AddChild(front);
    manager->PaintInvalid();
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 100 * 100 - 50 * 50);
    EXPECT_FALSE(screen->HasInvalid());
}

TEST_F(PegScreenTest, InvalidAreasApartStayApartAndTheOnesThatMeetAreJoined) {
    screen->ClearInvalid();
    screen->Invalidate(PegRectangle(0, 0, 9, 9));
    screen->Invalidate(PegRectangle(200, 300, 209, 309));
    screen->Invalidate(PegRectangle(10, 0, 19, 9));  // Touches the first: kept apart.
    ASSERT_EQ(screen->InvalidRects().size(), 3u);
    EXPECT_EQ(screen->InvalidRects()[0], PegRectangle(0, 0, 9, 9));
    EXPECT_EQ(screen->InvalidRects()[2], PegRectangle(10, 0, 19, 9));
    screen->Invalidate(PegRectangle(5, 5, 6, 6));  // Inside the first.
    EXPECT_EQ(screen->InvalidRects().size(), 3u);
    screen->Invalidate(PegRectangle(9, 0, 10, 0));  // Meets both.
    ASSERT_EQ(screen->InvalidRects().size(), 2u);
    EXPECT_EQ(screen->InvalidRects()[0], PegRectangle(200, 300, 209, 309));
    EXPECT_EQ(screen->InvalidRects()[1], PegRectangle(0, 0, 19, 9));
    EXPECT_EQ(screen->InvalidArea(), PegRectangle(0, 0, 209, 309));
    // A rectangle that meets both joins all three.
    screen->Invalidate(PegRectangle(15, 5, 200, 300));
    ASSERT_EQ(screen->InvalidRects().size(), 1u);
    EXPECT_EQ(screen->InvalidRects()[0], PegRectangle(0, 0, 209, 309));
    // One that meets only the later one of two grows, once joined to it, into the earlier one.
    screen->ClearInvalid();
    screen->Invalidate(PegRectangle(0, 0, 9, 12));
    screen->Invalidate(PegRectangle(0, 20, 29, 29));
    screen->Invalidate(PegRectangle(80, 80, 89, 89));
    screen->Invalidate(PegRectangle(25, 12, 28, 20));
    ASSERT_EQ(screen->InvalidRects().size(), 2u);
    EXPECT_EQ(screen->InvalidRects()[0], PegRectangle(80, 80, 89, 89));
    EXPECT_EQ(screen->InvalidRects()[1], PegRectangle(0, 0, 29, 29));

    // Past the limit a new one joins the rectangle it grows least.
    screen->ClearInvalid();
    for (size_t i = 0; i < PegScreen::MAX_INVALID_RECTS; ++i) {
        int x = static_cast<int>(i % 8) * 30;
        int y = static_cast<int>(i / 8) * 20;
        screen->Invalidate(PegRectangle(x, y, x + 9, y + 9));
    }
    screen->Invalidate(PegRectangle(12, 2, 13, 3));
    EXPECT_EQ(screen->InvalidRects().size(), PegScreen::MAX_INVALID_RECTS);
    EXPECT_EQ(screen->InvalidRects().back(), PegRectangle(0, 0, 13, 9));
}

// Areas marked together are kept as one Invalidate after another keeps them: apart when they
// meet nothing, joined with each other, with a kept one or off the screen when they do, and
// joined into the nearest once there are too many.
TEST_F(PegScreenTest, AreasMarkedTogetherAreKeptAsWhenMarkedOneByOne) {
    PegThing marker(PegRectangle(0, 0, 9, 9), 0);
    const std::vector<PegRectangle> kept = {PegRectangle(0, 0, 9, 9), PegRectangle(100, 100, 120, 110)};
    const struct {
        const char* what;
        std::vector<PegRectangle> areas;
        size_t keptBefore;  // Rectangles marked first, apart from the two above.
    } cases[] = {
        {"columns apart", {{50, 20, 50, 60}, {70, 20, 70, 60}, {90, 20, 90, 60}, {30, 20, 30, 60}}, 0},
        {"two that meet", {{50, 20, 50, 60}, {50, 40, 52, 70}}, 0},
        {"one meets a kept one", {{50, 20, 50, 60}, {110, 90, 110, 105}}, 0},
        {"one inside a kept one", {{5, 5, 6, 6}, {200, 5, 200, 9}}, 0},
        {"one off the screen", {{50, 20, 50, 60}, {300, 400, 310, 410}, {-5, 200, 3, 210}}, 0},
        {"none", {}, 0},
        {"too many", {{50, 20, 50, 60}, {70, 20, 70, 60}, {90, 20, 90, 60}}, PegScreen::MAX_INVALID_RECTS - 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto markFirst = [&] {
            screen->ClearInvalid();
            for (const PegRectangle& r : kept) screen->Invalidate(r);
            for (size_t i = 0; i < c.keptBefore; ++i) {
                const int x = 130 + static_cast<int>(i % 10) * 10;
                const int y = 150 + static_cast<int>(i / 10) * 10;
                screen->Invalidate(PegRectangle(x, y, x + 4, y + 4), &marker);
            }
        };
        markFirst();
        for (const PegRectangle& r : c.areas) screen->Invalidate(r, &marker);
        const std::vector<PegRectangle> oneByOne = screen->InvalidRects();
        const std::vector<const PegThing*> markersOneByOne = screen->InvalidMarkers();
        const PegRectangle areaOneByOne = screen->InvalidArea();
        markFirst();
        screen->Invalidate(c.areas.data(), c.areas.size(), &marker);
        EXPECT_EQ(screen->InvalidRects(), oneByOne);
        EXPECT_EQ(screen->InvalidMarkers(), markersOneByOne);
        EXPECT_EQ(screen->InvalidArea(), areaOneByOne);
    }
}

// Two marked rectangles are joined exactly when they share a pixel, on every side and up to the
// screen's edges, whichever of them comes first.
TEST_F(PegScreenTest, MarkedRectanglesJoinExactlyWhenTheyShareAPixel) {
    const PegRectangle a(100, 150, 120, 170);
    const struct {
        PegRectangle other;
        bool meets;
    } cases[] = {
        {PegRectangle(120, 170, 130, 180), true},   // Shares the bottom-right corner pixel.
        {PegRectangle(121, 150, 130, 170), false},  // Touches the right side.
        {PegRectangle(90, 150, 100, 160), true},    // Shares the left column.
        {PegRectangle(90, 150, 99, 160), false},    // Touches the left side.
        {PegRectangle(100, 140, 100, 150), true},   // Shares the top-left pixel.
        {PegRectangle(100, 140, 120, 149), false},  // Touches the top.
        {PegRectangle(110, 171, 111, 200), false},  // Touches the bottom.
        {PegRectangle(0, 0, 239, 319), true},       // Holds it.
        {PegRectangle(105, 155, 106, 156), true},   // Lies in it.
        {PegRectangle(200, 300, 300, 400), false},  // Off the screen past the corner, cut to it.
        {PegRectangle(-50, -50, 99, 149), false},   // From off the screen to its top-left.
    };
    for (const auto& c : cases) {
        for (bool otherFirst : {false, true}) {
            screen->ClearInvalid();
            screen->Invalidate(otherFirst ? c.other : a);
            screen->Invalidate(otherFirst ? a : c.other);
            EXPECT_EQ(screen->InvalidRects().size(), c.meets ? 1u : 2u)
                << c.other.left << "," << c.other.top << "-" << c.other.right << "," << c.other.bottom;
        }
    }
    // At the screen's far corner.
    screen->ClearInvalid();
    screen->Invalidate(PegRectangle(230, 310, 239, 319));
    screen->Invalidate(PegRectangle(239, 319, 400, 400));
    EXPECT_EQ(screen->InvalidRects().size(), 1u);
    screen->Invalidate(PegRectangle(0, 0, 0, 0));
    screen->Invalidate(PegRectangle(-5, -5, 0, 0));
    EXPECT_EQ(screen->InvalidRects().size(), 2u);
}

TEST_F(PegScreenTest, PaintPassDrawsOnlyTheInvalidAreas) {
    auto* window = new PegWindow(PegRectangle(0, 0, 239, 319), FF_NONE);
    manager->AddChild(window);
    manager->PaintInvalid();
    window->SetRoleColor(PCI_NORMAL, BLACK);  // Marks the whole window.
    screen->ClearInvalid();
    screen->Invalidate(PegRectangle(0, 0, 9, 9));
    screen->Invalidate(PegRectangle(100, 100, 109, 109));
    manager->PaintInvalid();
    EXPECT_EQ(CountBlack(*screen, PegRectangle(0, 0, 239, 319)), 200);
    EXPECT_EQ(screen->Pixel(50, 50), WHITE);
}

// A bevel is the four edges and the fill that the table cells drew one by one before, for boxes
// of every shape (a single pixel, one row, backwards, insides of 1, 3, 16 and 35 pixels, each
// filled its own way) and clipped by the thing.
TEST_F(PegScreenTest, ABevelDrawsAsItsFourEdgesAndItsFill) {
    PegThing clipper(PegRectangle(20, 20, 60, 60));
    const PegRectangle boxes[] = {
        PegRectangle(30, 30, 40, 38), PegRectangle(35, 35, 35, 35), PegRectangle(30, 44, 50, 44),
        PegRectangle(12, 12, 25, 70), PegRectangle(50, 50, 44, 46), PegRectangle(50, 30, 70, 40),
        PegRectangle(30, 30, 31, 40), PegRectangle(40, 52, 45, 60), PegRectangle(30, 60, 40, 66),
        PegRectangle(45, 22, 47, 28), PegRectangle(48, 22, 52, 26), PegRectangle(22, 48, 39, 52),
        PegRectangle(22, 22, 58, 26),
    };
    for (const PegRectangle& box : boxes) {
        for (bool sunken : {true, false}) {
            const uint8_t topLeft = sunken ? BLACK : WHITE;
            const uint8_t bottomRight = sunken ? WHITE : BLACK;
            screen->TileBitmap(nullptr, PegRectangle(0, 0, 99, 99), &checkerBitmap);
            screen->DrawLine(&clipper, box.left, box.top, box.right, box.top, PegColorRecord(topLeft, topLeft), 1);
            screen->DrawLine(&clipper, box.left, box.top, box.left, box.bottom, PegColorRecord(topLeft, topLeft), 1);
            screen->DrawLine(&clipper, box.left, box.bottom, box.right, box.bottom,
                             PegColorRecord(bottomRight, bottomRight), 1);
            screen->DrawLine(&clipper, box.right, box.top, box.right, box.bottom,
                             PegColorRecord(bottomRight, bottomRight), 1);
            screen->DrawRectangle(&clipper, box.Inflated(-1), PegColorRecord(BLACK, BLACK, CF_FILL), 0);
            const std::vector<uint8_t> oneByOne(screen->FrameBuffer(), screen->FrameBuffer() + 240 * 100);
            screen->TileBitmap(nullptr, PegRectangle(0, 0, 99, 99), &checkerBitmap);
            screen->DrawBevel(&clipper, box, topLeft, bottomRight, BLACK);
            const std::vector<uint8_t> bevel(screen->FrameBuffer(), screen->FrameBuffer() + 240 * 100);
            EXPECT_EQ(bevel, oneByOne) << box.left << "," << box.top << " " << box.right << "," << box.bottom;
        }
    }
}

// An outline is rings of the foreground colour, each one pixel inside the last, until the width
// is reached or nothing is left; the fill takes what lies inside them. Drawn for boxes of every
// shape, outline widths and clipping by the thing, over a pattern that shows what is untouched.
TEST_F(PegScreenTest, ARectangleIsItsRingsAndItsFill) {
    PegThing clipper(PegRectangle(20, 20, 60, 60));
    const PegRectangle boxes[] = {
        PegRectangle(30, 30, 40, 38), PegRectangle(35, 35, 35, 35), PegRectangle(30, 44, 50, 45),
        PegRectangle(12, 12, 25, 70), PegRectangle(50, 30, 70, 40), PegRectangle(15, 50, 90, 58),
    };
    for (const PegRectangle& box : boxes) {
        for (int width : {0, 1, 2, 3, 5}) {
            for (uint32_t flags : {CF_NONE, CF_FILL}) {
                screen->TileBitmap(nullptr, PegRectangle(0, 0, 99, 99), &checkerBitmap);
                std::vector<uint8_t> expected(screen->FrameBuffer(), screen->FrameBuffer() + 240 * 100);
                for (int y = std::max<int>(box.top, 20); y <= std::min<int>(box.bottom, 60); ++y) {
                    for (int x = std::max<int>(box.left, 20); x <= std::min<int>(box.right, 60); ++x) {
                        bool ring = false;
                        for (int i = 0; i < width; ++i) {
                            const PegRectangle r = box.Inflated(-i);
                            if (r.IsEmpty()) break;
                            ring = ring || x == r.left || x == r.right || y == r.top || y == r.bottom;
                        }
                        const bool inside = box.Inflated(-width).Contains(PegPoint(x, y));
                        if (ring) expected[static_cast<size_t>(y * 240 + x)] = BLACK;
                        else if (inside && flags == CF_FILL) expected[static_cast<size_t>(y * 240 + x)] = WHITE;
                    }
                }
                screen->DrawRectangle(&clipper, box, PegColorRecord(BLACK, WHITE, flags), width);
                const std::vector<uint8_t> drawn(screen->FrameBuffer(), screen->FrameBuffer() + 240 * 100);
                EXPECT_EQ(drawn, expected) << box.left << "," << box.top << " " << box.right << "," << box.bottom
                                           << " width " << width << " flags " << flags;
            }
        }
    }
}

// One-bit bitmaps land pixel for pixel wherever they start and however they are clipped.
TEST_F(PegScreenTest, OneBitBitmapsLandPixelForPixelAtAnyOffset) {
    // 21 pixels wide: two whole bytes and five bits of a third.
    uint8_t rows[3 * 5];
    for (size_t i = 0; i < sizeof rows; ++i) rows[i] = static_cast<uint8_t>(0x5Bu * (i + 1));
    const PegBitmapRecord bitmap = {1, 0, 21, 5, rows};
    PegThing clipper(PegRectangle(0, 0, 239, 319));
    for (int x : {0, 3, 7, 8, 13, 225}) {
        screen->Fill(BLACK);
        screen->DrawBitmap(&clipper, PegPoint(x, 10), &bitmap);
        for (int by = 0; by < 5; ++by) {
            for (int bx = 0; bx < 21 && x + bx < 240; ++bx) {
                const bool white = rows[by * 3 + bx / 8] & (0x80 >> (bx % 8));
                ASSERT_EQ(screen->Pixel(x + bx, 10 + by), white ? WHITE : BLACK) << "at " << x << " bit " << bx;
            }
        }
        EXPECT_EQ(screen->Pixel(x == 0 ? 22 : x - 1, 10), BLACK);
    }
}

TEST_F(PegScreenTest, TextLandsPixelForPixelAtAnyOffsetAndClip) {
    // Glyphs of widths from 1 to 25 pixels at odd bit offsets, on two pages of the same height
    // but rows of different widths, so that each glyph's bits straddle bytes in its own way.
    const uint16_t wideOffsets[] = {0, 1, 6, 13, 21, 30, 43, 68};
    const uint16_t narrowOffsets[] = {0, 3, 9, 9};  // 'i' and 'j', and 'k' without a glyph
    constexpr int kHeight = 8, kWideBytes = 9, kNarrowBytes = 2;
    uint8_t wideRows[kHeight * kWideBytes], narrowRows[kHeight * kNarrowBytes];
    for (size_t i = 0; i < sizeof wideRows; ++i) wideRows[i] = static_cast<uint8_t>(0x6Du * (i + 3));
    for (size_t i = 0; i < sizeof narrowRows; ++i) narrowRows[i] = static_cast<uint8_t>(0xB5u * (i + 1));
    wideRows[2 * kWideBytes] = 0;  // a row without ink in its first glyphs
    // Blank rows of a glyph from one row up to another, its bits from one bit up to another.
    auto blank = [](uint8_t* rows, int bytesPerRow, int fromRow, int toRow, int fromBit, int toBit) {
        for (int row = fromRow; row < toRow; ++row)
            for (int bit = fromBit; bit < toBit; ++bit)
                rows[row * bytesPerRow + bit / 8] &= static_cast<uint8_t>(~(0x80 >> (bit % 8)));
    };
    blank(wideRows, kWideBytes, 0, 2, 1, 6);         // 'b': two blank rows on top,
    blank(wideRows, kWideBytes, 7, 8, 1, 6);         // and one at the bottom
    blank(wideRows, kWideBytes, 0, kHeight, 6, 13);  // 'c': no ink at all
    blank(wideRows, kWideBytes, 0, 3, 43, 68);       // 'g': three blank rows on top
    blank(narrowRows, kNarrowBytes, 5, 8, 3, 9);     // 'j': three blank rows at the bottom
    // The inked rows of every glyph, as the font tool works them out.
    auto inkOf = [](const uint8_t* rows, int bytesPerRow, const uint16_t* offsets, int glyphs) {
        std::vector<PegGlyphInk> ink(glyphs);
        for (int g = 0; g < glyphs; ++g)
            for (int row = 0; row < kHeight; ++row)
                for (int bit = offsets[g]; bit < offsets[g + 1]; ++bit)
                    if (rows[row * bytesPerRow + bit / 8] & (0x80 >> (bit % 8))) {
                        if (ink[g].end == 0) ink[g].top = static_cast<uint8_t>(row);
                        ink[g].end = static_cast<uint8_t>(row + 1);
                    }
        return ink;
    };
    const std::vector<PegGlyphInk> wideInk = inkOf(wideRows, kWideBytes, wideOffsets, 7);
    const std::vector<PegGlyphInk> narrowInk = inkOf(narrowRows, kNarrowBytes, narrowOffsets, 3);
    ASSERT_EQ(wideInk[1].top, 3);  // and row 2, blank in the first glyphs
    ASSERT_EQ(wideInk[1].end, 7);
    ASSERT_EQ(wideInk[2].end, 0);
    // The glyphs of at most eight pixels a byte a row, and where each glyph's rows begin, as the
    // font tool lays them out.
    struct NarrowGlyphs {
        std::vector<uint8_t> rows;
        std::vector<uint16_t> at;
    };
    auto narrowOf = [](const uint8_t* rows, int bytesPerRow, const uint16_t* offsets, int glyphs) {
        NarrowGlyphs narrow;
        for (int g = 0; g < glyphs; ++g) {
            const int w = offsets[g + 1] - offsets[g];
            narrow.at.push_back(w > 0 && w <= 8 ? static_cast<uint16_t>(narrow.rows.size()) : 0);
            if (w == 0 || w > 8) continue;
            for (int row = 0; row < kHeight; ++row) {
                uint8_t byte = 0;
                for (int bx = 0; bx < w; ++bx) {
                    const int bit = offsets[g] + bx;
                    if (rows[row * bytesPerRow + bit / 8] & (0x80 >> (bit % 8))) byte |= 0x80 >> bx;
                }
                narrow.rows.push_back(byte);
            }
        }
        return narrow;
    };
    const NarrowGlyphs wideNarrow = narrowOf(wideRows, kWideBytes, wideOffsets, 7);
    const NarrowGlyphs narrowNarrow = narrowOf(narrowRows, kNarrowBytes, narrowOffsets, 3);
    // The same font without the tables of inked rows and narrow glyphs, with the first, and with
    // both.
    const PegFontRecord narrow = {1, 8, 0, kHeight, kNarrowBytes, 'i', 'k', narrowOffsets, nullptr, narrowRows};
    const PegFontRecord wide = {1, 8, 0, kHeight, kWideBytes, 'a', 'g', wideOffsets, &narrow, wideRows};
    const PegFontRecord narrowInked = {
        1, 8, 0, kHeight, kNarrowBytes, 'i', 'k', narrowOffsets, nullptr, narrowRows, narrowInk.data()};
    const PegFontRecord wideInked = {
        1, 8, 0, kHeight, kWideBytes, 'a', 'g', wideOffsets, &narrowInked, wideRows, wideInk.data()};
    PegFontRecord narrowTabled = narrowInked;
    narrowTabled.narrowRows = narrowNarrow.rows.data();
    narrowTabled.narrowAt = narrowNarrow.at.data();
    PegFontRecord wideTabled = wideInked;
    wideTabled.next = &narrowTabled;
    wideTabled.narrowRows = wideNarrow.rows.data();
    wideTabled.narrowAt = wideNarrow.at.data();
    auto inked = [&](char16_t c, int bx, int by) {
        const PegFontRecord& page = c >= 'i' ? narrow : wide;
        const int bit = page.offsets[c - page.first] + bx;
        return (page.rows[by * page.bytesPerRow + bit / 8] & (0x80 >> (bit % 8))) != 0;
    };
    struct Case {
        int x, y;
        PegRectangle within;
    };
    const Case cases[] = {
        {0, 0, PegRectangle(0, 0, 239, 319)},     {3, 10, PegRectangle(0, 0, 239, 319)},
        {7, 20, PegRectangle(0, 22, 239, 23)},    {13, 30, PegRectangle(20, 0, 120, 319)},
        {100, 314, PegRectangle(0, 0, 239, 319)}, {200, 40, PegRectangle(0, 0, 239, 319)},
        {5, 50, PegRectangle(0, 51, 239, 55)},    {229, 313, PegRectangle(0, 0, 239, 319)},
    };
    // A text of 58 pixels, and one too wide to be put together in one word.
    // Black and white ink, which take their own steps, and any other index of the palette.
    struct Inks {
        uint8_t ink, ground;
    };
    const PegFontRecord* const fonts[] = {&wide, &wideInked, &wideTabled};
    for (const Inks& inks : {Inks{BLACK, WHITE}, Inks{WHITE, BLACK}, Inks{9, 200}})
        for (const PegFontRecord* font : fonts)
            for (const char16_t* text : {u"aibjcgdi", u"aibjgckdefagbfce"})
                for (const Case& c : cases) {
                    screen->Fill(inks.ground);
                    screen->DrawText(nullptr, PegPoint(c.x, c.y), text, PegColorRecord(inks.ink, inks.ground), font, -1,
                                     c.within);
                    std::vector<uint8_t> expected(240 * 320, inks.ground);
                    for (int i = 0, x = c.x; text[i]; ++i) {
                        const PegFontRecord& page = text[i] >= 'i' ? narrow : wide;
                        const int w = page.offsets[text[i] - page.first + 1] - page.offsets[text[i] - page.first];
                        for (int by = 0; by < kHeight; ++by)
                            for (int bx = 0; bx < w; ++bx) {
                                const int px = x + bx, py = c.y + by;
                                if (px < 240 && py < 320 && c.within.Contains(PegPoint(px, py)) &&
                                    inked(text[i], bx, by))
                                    expected[py * 240 + px] = inks.ink;
                            }
                        x += w;
                    }
                    for (int py = 0; py < 320; ++py)
                        for (int px = 0; px < 240; ++px)
                            ASSERT_EQ(screen->Pixel(px, py), expected[py * 240 + px])
                                << "text of " << static_cast<char>(text[1]) << " at " << c.x << "," << c.y << " in "
                                << int{inks.ink}
                                << (font == &wide        ? ""
                                    : font == &wideInked ? " with the inked rows"
                                                         : " with the tables");
                }
    // Whether a text has ink is the same with the tables as without them.
    const char16_t* const inkTexts[] = {u"c", u"cc", u"cb", u"ck", u"j"};
    for (size_t i = 0; i < std::size(inkTexts); ++i)
        EXPECT_EQ(screen->TextHasInk(inkTexts[i], &wideInked), screen->TextHasInk(inkTexts[i], &wide)) << "text " << i;
    EXPECT_FALSE(screen->TextHasInk(u"cc", &wideInked));
}
