#include "kit/PegMultiLineChart.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "kit/PegControlTypes.h"
#include "tests/kit_controls/ControlFixture.h"

namespace {

class PegMultiLineChartTest : public ControlFixture {
protected:
    PegMultiLineChart* MakeChart(int32_t minY, int32_t maxY) {
        auto* chart = new PegMultiLineChart(PegRectangle(10, 10, 139, 59), 0, 128, minY, maxY, 10, 0, 5, FF_THIN);
        window_->AddChild(chart);
        Pump();
        return chart;
    }
    // The same with one black line of each style given, numbered from 1 in that order.
    PegMultiLineChart* MakeChart(int32_t minY, int32_t maxY, std::initializer_list<uint8_t> styles) {
        PegMultiLineChart* chart = MakeChart(minY, maxY);
        for (uint8_t style : styles) chart->AddLine(BLACK, style);
        return chart;
    }
    int BlackIn(const PegRectangle& r) const {
        int count = 0;
        for (int y = r.top; y <= r.bottom; ++y)
            for (int x = r.left; x <= r.right; ++x) count += Pixel(x, y) == BLACK;
        return count;
    }
};

TEST_F(PegMultiLineChartTest, LinesNumberFromOneAndResetKeepsThem) {
    PegMultiLineChart* chart = MakeChart(0, 128);
    EXPECT_EQ(chart->AddLine(BLACK, CHART_LINE_SOLID), 1);
    EXPECT_EQ(chart->AddLine(BLACK, CHART_LINE_DOTTED), 2);
    chart->AddPoint(1, 0, 0);
    chart->AddPoint(1, 128, 128, true);
    chart->AddPoint(7, 1, 1);
    EXPECT_EQ(chart->LineAt(1)->points.size(), 2u);
    chart->ResetLines();
    EXPECT_EQ(chart->LineCount(), 2);
    EXPECT_TRUE(chart->LineAt(1)->points.empty());
    EXPECT_EQ(chart->LineAt(3), nullptr);
}

TEST_F(PegMultiLineChartTest, ALineFromCornerToCornerCrossesThePlot) {
    PegMultiLineChart* chart = MakeChart(0, 128);
    const int line = chart->AddLine(BLACK, CHART_LINE_SOLID);
    chart->AddPoint(line, 0, 0);
    chart->AddPoint(line, 128, 128, true);
    Pump();
    const PegRectangle plot = chart->PlotArea();
    EXPECT_EQ(Pixel(plot.left, plot.bottom), BLACK);
    EXPECT_EQ(Pixel(plot.right, plot.top), BLACK);
    EXPECT_EQ(Pixel(plot.left, plot.top), WHITE);
}

TEST_F(PegMultiLineChartTest, AnEmptyValueRangeDrawsOnTheBottomEdge) {
    PegMultiLineChart* chart = MakeChart(50, 50);
    const int line = chart->AddLine(BLACK, CHART_LINE_SOLID);
    chart->AddPoint(line, 0, 50);
    chart->AddPoint(line, 128, 50, true);
    chart->ScrollToValue(64);
    Pump();
    const PegRectangle plot = chart->PlotArea();
    EXPECT_EQ(Pixel((plot.left + plot.right) / 2 + 5, plot.bottom), BLACK);
    EXPECT_EQ(BlackIn(PegRectangle(plot.left, plot.top, plot.right, plot.bottom - 1)), 0);
}

TEST_F(PegMultiLineChartTest, PointsOutOfRangeAreClippedToThePlot) {
    PegMultiLineChart* chart = MakeChart(0, 100);
    const int line = chart->AddLine(BLACK, CHART_LINE_SOLID);
    chart->AddPoint(line, 64, -1000);
    chart->AddPoint(line, 64, 100000, true);
    chart->AddPoint(line, 100000, 100000, true);
    Pump();
    const PegRectangle plot = chart->PlotArea();
    const PegRectangle& frame = chart->Rect();
    // The vertical part runs the plot's height; nothing spills past the frame into the window.
    EXPECT_EQ(BlackIn(PegRectangle(frame.left, frame.bottom + 1, frame.right, frame.bottom + 5)), 0);
    EXPECT_EQ(BlackIn(PegRectangle(frame.left, frame.top - 5, frame.right, frame.top - 1)), 0);
    EXPECT_GE(BlackIn(PegRectangle(plot.left + 1, plot.top, plot.right - 1, plot.bottom)), plot.Height());
}

TEST_F(PegMultiLineChartTest, PixelXPlacesValuesOnePixelApart) {
    PegMultiLineChart* chart = MakeChart(0, 100);
    chart->SetXRange(0, 400);
    chart->SetChartFlags(CHART_PIXEL_X);
    chart->RecalcLayout();
    EXPECT_EQ(chart->Map(8, 0).x, chart->PlotArea().left + 8);
}

// A zigzag between the two ends of the value range touches the plot's top and bottom rows only
// at its points, so those rows show exactly where the chart put each point: at Map's pixel,
// ties of a half rounded away from zero, for ranges forwards, backwards, negative and in pixels.
TEST_F(PegMultiLineChartTest, PointsInsideTheRangesLandWhereMapPutsThem) {
    struct Case {
        int32_t minX, maxX, minY, maxY, step;
        uint32_t flags;
    };
    const Case cases[] = {
        {0, 128, 0, 255, 5, 0},    // the distribution curves
        {0, 4, 0, 3, 1, 0},        // every x a tie of a half
        {128, 0, 0, 100, -7, 0},   // x backwards
        {-50, 50, -20, 20, 9, 0},  // negative values
        {0, 100, 100, 0, 3, 0},    // y backwards
        {0, 400, -700, 900, 4, CHART_PIXEL_X},
        {0, 100, -100000, 100000, 3, 0},  // a wide range, worked out point by point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "x " << c.minX << ".." << c.maxX << " y " << c.minY << ".." << c.maxY);
        PegMultiLineChart* chart = MakeChart(c.minY, c.maxY);
        chart->SetXRange(c.minX, c.maxX);
        chart->SetChartFlags(c.flags);
        chart->RecalcLayout();
        const int line = chart->AddLine(BLACK, CHART_LINE_SOLID);
        const PegRectangle plot = chart->PlotArea();
        std::set<int> top, bottom;
        int32_t hiX = std::max(c.minX, c.maxX);
        if (c.flags & CHART_PIXEL_X) hiX = std::min(hiX, c.minX + plot.Width() - 1);
        bool high = false;
        for (int32_t x = c.minX; x >= std::min(c.minX, c.maxX) && x <= hiX; x += c.step, high = !high) {
            const int32_t y = high ? c.maxY : c.minY;
            chart->AddPoint(line, x, y);
            const PegPoint at = chart->Map(x, y);
            (at.y == plot.top ? top : bottom).insert(at.x);
        }
        chart->Invalidate();
        Pump();
        std::set<int> blackTop, blackBottom;
        for (int x = plot.left; x <= plot.right; ++x) {
            if (Pixel(x, plot.top) == BLACK) blackTop.insert(x);
            if (Pixel(x, plot.bottom) == BLACK) blackBottom.insert(x);
        }
        EXPECT_EQ(blackTop, top);
        EXPECT_EQ(blackBottom, bottom);
        window_->DestroyThing(chart);
        Pump();
    }
}

// A refill with the same points leaves the chart alone; one that moves a mark repaints the mark's
// old and new columns only, and the screen then shows what a whole redraw shows.
TEST_F(PegMultiLineChartTest, ARefillRepaintsOnlyTheLinesThatChanged) {
    PegMultiLineChart* chart = MakeChart(0, 128);
    chart->AddLine(BLACK, CHART_LINE_SOLID);
    chart->AddLine(BLACK, CHART_LINE_DOTTED);
    auto fill = [&](int32_t mark) {
        chart->BeginRefill();
        for (int32_t x = 0; x <= 128; x += 8) chart->AddPoint(1, x, (x * 7) % 128);
        chart->AddPoint(2, mark, 0);
        chart->AddPoint(2, mark, 128);
        chart->EndRefill();
    };
    fill(40);
    Pump();
    fill(40);
    EXPECT_FALSE(screen_.HasInvalid());

    const PegPoint oldMark = chart->Map(40, 0);
    const PegPoint newMark = chart->Map(90, 0);
    fill(90);
    ASSERT_TRUE(screen_.HasInvalid());
    for (const PegRectangle& r : screen_.InvalidRects()) {
        SCOPED_TRACE(::testing::Message() << r.left << ".." << r.right);
        EXPECT_TRUE(r.left == r.right && (r.left == oldMark.x || r.left == newMark.x));
    }
    Pump();
    EXPECT_EQ(Pixel(newMark.x, chart->PlotArea().bottom), BLACK);
    const std::vector<uint8_t> partial(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
    chart->Invalidate();
    Pump();
    EXPECT_TRUE(std::equal(partial.begin(), partial.end(), screen_.FrameBuffer()));
}

// A curve whose old and new pixels overlap is marked within the chart as one rectangle around
// both, and the screen then shows what a whole redraw shows.
TEST_F(PegMultiLineChartTest, ACurveThatMovesIsMarkedOnceOverItsOldAndNewPixels) {
    PegMultiLineChart* chart = MakeChart(0, 128);
    chart->AddLine(BLACK, CHART_LINE_SOLID);
    auto fill = [&](int32_t peak) {
        chart->BeginRefill();
        for (int32_t x = 0; x <= 128; x += 4) chart->AddPoint(1, x, std::max(0, peak - std::abs(x - 64)));
        chart->EndRefill();
    };
    fill(100);
    Pump();
    fill(90);
    ASSERT_EQ(screen_.InvalidRects().size(), 1u);
    EXPECT_TRUE(chart->Rect().Contains(screen_.InvalidRects()[0]));
    Pump();
    const std::vector<uint8_t> partial(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
    chart->Invalidate();
    Pump();
    EXPECT_TRUE(std::equal(partial.begin(), partial.end(), screen_.FrameBuffer()));
}

// Lines set whole, within a refill or outside one: a line set to what it holds marks nothing, one
// that changes marks its own old and new pixels, and a line a refill leaves out is emptied. After
// each step the screen shows what a whole redraw shows.
TEST_F(PegMultiLineChartTest, LinesSetWholeMarkOnlyWhatChanged) {
    using Point = PegMultiLineChart::Point;
    PegMultiLineChart* chart = MakeChart(0, 128, {CHART_LINE_SOLID, CHART_LINE_DOTTED, CHART_LINE_SOLID});
    std::vector<Point> curve;
    for (int32_t x = 0; x <= 128; x += 8) curve.push_back(Point{x, (x * 5) % 100});
    auto column = [](int32_t x) { return std::vector<Point>{{x, 0}, {x, 128}}; };
    auto refill = [&](int32_t second, bool third) {
        chart->BeginRefill();
        chart->SetLinePoints(1, curve.data(), curve.size());
        const std::vector<Point> mark = column(second);
        chart->SetLinePoints(2, mark.data(), mark.size());
        if (third) {
            const std::vector<Point> other = column(120);
            chart->SetLinePoints(3, other.data(), other.size());
        }
        chart->EndRefill();
    };
    // Only columns of the given x values are marked.
    auto marksOnly = [&](std::set<int> xs) {
        EXPECT_TRUE(screen_.HasInvalid());
        for (const PegRectangle& r : screen_.InvalidRects()) {
            SCOPED_TRACE(::testing::Message() << r.left << ".." << r.right);
            EXPECT_TRUE(r.left == r.right && xs.count(r.left) == 1);
        }
    };
    auto showsWhatAWholeRedrawShows = [&] {
        Pump();
        const std::vector<uint8_t> partial(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
        chart->Invalidate();
        Pump();
        EXPECT_TRUE(std::equal(partial.begin(), partial.end(), screen_.FrameBuffer()));
    };
    refill(40, true);
    Pump();
    const uint32_t revision = chart->Revision();
    refill(40, true);
    EXPECT_FALSE(screen_.HasInvalid());
    EXPECT_EQ(chart->Revision(), revision);

    refill(90, true);
    marksOnly({chart->Map(40, 0).x, chart->Map(90, 0).x});
    showsWhatAWholeRedrawShows();

    refill(90, false);
    EXPECT_TRUE(chart->LineAt(3)->points.empty());
    marksOnly({chart->Map(120, 0).x});
    showsWhatAWholeRedrawShows();

    const std::vector<Point> same = column(90);
    chart->SetLinePoints(2, same.data(), same.size());
    EXPECT_FALSE(screen_.HasInvalid());
    const std::vector<Point> moved = column(20);
    chart->SetLinePoints(2, moved.data(), moved.size());
    marksOnly({chart->Map(90, 0).x, chart->Map(20, 0).x});
    showsWhatAWholeRedrawShows();

    // Points added after a line was set within a refill follow the ones set.
    chart->BeginRefill();
    chart->SetLinePoints(2, moved.data(), 1);
    chart->AddPoint(2, 20, 64);
    chart->EndRefill();
    ASSERT_EQ(chart->LineAt(2)->points.size(), 2u);
    EXPECT_EQ(chart->LineAt(2)->points[1].y, 64);
    EXPECT_TRUE(chart->LineAt(1)->points.empty());
    showsWhatAWholeRedrawShows();
}

// Points that change onto the pixels they had mark nothing; a curve that moves, and then marks that
// move, leave the screen as a chart drawn afresh with the same lines shows it.
TEST_F(PegMultiLineChartTest, ARefillShowsWhatAChartDrawnAfreshShows) {
    using Point = PegMultiLineChart::Point;
    const std::initializer_list<uint8_t> styles = {CHART_LINE_SOLID, CHART_LINE_DOTTED, CHART_LINE_DOTTED};
    PegMultiLineChart* chart = MakeChart(0, 10000, styles);
    // A curve whose every point keeps its pixel when it is lifted by 1.
    std::vector<Point> base;
    for (int32_t x = 0; x <= 128; x += 4) {
        int32_t y = 1000 * ((x / 4) % 9);
        while (!(chart->Map(x, y) == chart->Map(x, y + 1))) ++y;
        base.push_back(Point{x, y});
    }
    auto refill = [&](PegMultiLineChart* to, int32_t lift, int32_t mark) {
        std::vector<Point> curve = base;
        for (Point& p : curve) p.y += lift;
        to->BeginRefill();
        to->SetLinePoints(1, curve.data(), curve.size());
        const Point column[] = {{mark, 0}, {mark, 10000}};
        to->SetLinePoints(2, column, 2);
        const Point tick[] = {{100, 0}, {100, 2000}};
        to->SetLinePoints(3, tick, 2);
        to->EndRefill();
    };
    refill(chart, 0, 40);
    Pump();
    const uint32_t revision = chart->Revision();
    refill(chart, 1, 40);
    EXPECT_FALSE(screen_.HasInvalid());
    EXPECT_NE(chart->Revision(), revision);

    auto showsAFreshChart = [&](int32_t lift, int32_t mark) {
        Pump();
        const std::vector<uint8_t> partial(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
        window_->RemoveChild(chart);
        delete chart;
        chart = MakeChart(0, 10000, styles);
        refill(chart, lift, mark);
        Pump();
        EXPECT_TRUE(std::equal(partial.begin(), partial.end(), screen_.FrameBuffer()));
    };
    refill(chart, 700, 40);
    EXPECT_TRUE(screen_.HasInvalid());
    showsAFreshChart(700, 40);
    refill(chart, 700, 90);
    EXPECT_TRUE(screen_.HasInvalid());
    showsAFreshChart(700, 90);
}

// A chart painted again only within an area (the columns of marks that moved) leaves there what
// its whole drawing left: no line that reaches into the area is passed over, whether its x values
// rise or fall, and where a white line crosses black ones the later line still shows.
TEST_F(PegMultiLineChartTest, AnAreaPaintedAgainShowsWhatTheWholeChartShowsThere) {
    using Point = PegMultiLineChart::Point;
    PegMultiLineChart* chart = MakeChart(0, 128);
    const int rising = chart->AddLine(BLACK, CHART_LINE_SOLID);
    const int steep = chart->AddLine(BLACK, CHART_LINE_SOLID);
    const int falling = chart->AddLine(BLACK, CHART_LINE_SOLID);
    const int across = chart->AddLine(WHITE, CHART_LINE_SOLID);
    const int mark = chart->AddLine(BLACK, CHART_LINE_DOTTED);
    const int slant = chart->AddLine(BLACK, CHART_LINE_DOTTED);
    const int dark = chart->AddLine(BLACK, CHART_LINE_SOLID);
    std::vector<Point> curve, saw, back;
    for (int32_t x = 0; x <= 128; ++x) curve.push_back(Point{x, 10 + x / 2});
    for (int32_t x = 0; x <= 128; x += 3) saw.push_back(Point{x, 10 + (x % 8) * 14});
    for (int32_t x = 140; x >= -10; x -= 5) back.push_back(Point{x, 120 - x / 2});
    chart->SetLinePoints(rising, curve.data(), curve.size());
    chart->SetLinePoints(steep, saw.data(), saw.size());
    chart->SetLinePoints(falling, back.data(), back.size());
    const Point white[] = {{0, 40}, {128, 40}};
    chart->SetLinePoints(across, white, 2);
    const Point column[] = {{50, 0}, {50, 128}};
    chart->SetLinePoints(mark, column, 2);
    const Point diagonal[] = {{10, 120}, {110, 5}};
    chart->SetLinePoints(slant, diagonal, 2);
    const Point over[] = {{64, 0}, {64, 128}};
    chart->SetLinePoints(dark, over, 2);
    Pump();
    // The white line shows over the curve drawn before it, and the black line drawn after it
    // crosses it unbroken.
    const PegRectangle plot = chart->PlotArea();
    EXPECT_EQ(Pixel(chart->Map(60, 40).x, chart->Map(60, 40).y), WHITE);
    const int darkX = chart->Map(64, 0).x;
    EXPECT_EQ(BlackIn(PegRectangle(darkX, plot.top, darkX, plot.bottom)), plot.Height());
    const std::vector<uint8_t> whole(screen_.FrameBuffer(), screen_.FrameBuffer() + 240 * 320);
    const PegRectangle frame = chart->Rect();
    const PegPoint markAt = chart->Map(50, 0);
    const PegRectangle areas[] = {
        {markAt.x, frame.top, markAt.x, frame.bottom},                       // a mark's column
        {frame.left + 1, frame.top, frame.left + 1, frame.bottom},           // the plot's first column
        {frame.left, frame.top, frame.left + 2, frame.bottom},               // over the frame's side
        {frame.right - 3, frame.top + 10, frame.right + 5, frame.top + 12},  // out past its edge
        {markAt.x - 20, frame.top + 15, markAt.x + 20, frame.top + 30},      // a band in the middle
        {markAt.x + 7, frame.top + 1, markAt.x + 9, frame.bottom - 1},
    };
    std::vector<PegRectangle> columns(std::begin(areas), std::end(areas));
    // Every column of the plot alone, where the steep segments of the saw start and end.
    for (int x = plot.left; x <= plot.right; ++x) columns.push_back(PegRectangle(x, frame.top, x, frame.bottom));
    for (const PegRectangle& area : columns) {
        SCOPED_TRACE(::testing::Message() << area.left << "," << area.top << " " << area.right << "," << area.bottom);
        // What is on the screen is lost; only the area is painted again.
        screen_.Fill(BLACK);
        chart->Invalidate(area);
        Pump();
        const PegRectangle inside = area.Intersect(frame);
        int differ = 0;
        for (int y = inside.top; y <= inside.bottom; ++y)
            for (int x = inside.left; x <= inside.right; ++x) differ += Pixel(x, y) != whole[y * 240 + x];
        EXPECT_EQ(differ, 0);
        screen_.RestoreFrame(whole);
    }
}

TEST(PegMultiLineChartRevision, AChartMadeAfterAnotherNeverHasOneOfItsNumbers) {
    // A form notes a chart by its address and number: one made where a deleted one stood must
    // not look like it.
    auto* first = new PegMultiLineChart(PegRectangle(0, 0, 99, 59), 0, 100, 0, 100);
    first->AddLine(BLACK, 0);
    const uint32_t noted = first->Revision();
    delete first;
    PegMultiLineChart second(PegRectangle(0, 0, 99, 59), 0, 100, 0, 100);
    EXPECT_NE(second.Revision(), noted);
    second.AddLine(BLACK, 0);
    EXPECT_NE(second.Revision(), noted);
}

}  // namespace
