#pragma once
// A chart of lines over an x range and a y range (y grows upwards). Each line has a colour and
// a style (0 solid, 1 dotted) and a list of points joined in order. Parts of lines outside the
// ranges are clipped; an empty range (minimum equal to maximum) draws everything on its edge.
// ScrollToValue draws one more line: a vertical cursor at x over the whole value range.

#include <vector>

#include "kit/PegFont.h"
#include "kit/PegThing.h"

class PegMultiLineChart : public PegThing {
public:
    struct Point {
        int32_t x;
        int32_t y;
    };
    struct Line {
        uint8_t color;
        uint8_t style;
        std::vector<Point> points;
    };

    // xSetting and ySetting: the spacing of grid ticks along each axis, 0 for none.
    PegMultiLineChart(const PegRectangle& rect, int32_t minX, int32_t maxX, int32_t minY, int32_t maxY,
                      int32_t xSetting = 0, int32_t ySetting = 0, uint16_t id = 0, uint32_t style = FF_THIN);

    // Final: the paint pass draws a chart alone on the strength of what this Draw paints.
    void Draw() final;
    // It fills its rectangle before its lines.
    bool PaintsWholeRectAlone() const override { return true; }
    // An area of it is drawn at the cost of its frame, its fill and the few lines that cross the
    // area: the thin columns of marks that moved are best drawn apart.
    long AreaCostInPixels() const override { return CHART_AREA_COST; }
    static constexpr long CHART_AREA_COST = 256;

    // Returns the new line's number, from 1.
    int AddLine(uint8_t color, uint8_t style);
    // A line number that does not exist is ignored.
    void AddPoint(int line, int32_t x, int32_t y, bool redraw = false);
    // The same for many points at once.
    void AddPoints(int line, const Point* points, size_t count, bool redraw = false);
    void ClearLine(int line, bool redraw = false);
    // Clears the points of every line; the lines stay.
    void ResetLines(bool redraw = true);
    // Removes every line.
    void RemoveLines(bool redraw = true);
    // Refilling every line: between BeginRefill and EndRefill each line starts empty and takes
    // the points added or set to it; EndRefill marks for repainting only the pixels of the lines
    // whose points differ from what they held, old and new, so a chart given the same data again
    // is left as it is on the screen.
    void BeginRefill();
    void EndRefill();
    // The points of one line, replacing what it holds. Within a refill the line is compared at
    // once; outside one, a line whose points change has its old and new pixels marked for
    // repainting. A line given the points it holds is left as it is.
    void SetLinePoints(int line, const Point* points, size_t count);
    // Lines from firstLine on, each set to the next perLine points, as SetLinePoints one line
    // after another sets them; the marks of a chart are set together, and the ones that did not
    // move are passed over at the cost of a comparison.
    void SetLinesPoints(int firstLine, const Point* points, size_t perLine, size_t lines);
    // Takes a new number (PegThing::NewRevision) with every change of the lines, their points
    // or the ranges, so that whoever filled the chart can tell whether it still holds what was
    // put in; a chart made in the place of another never starts at a number that one had.
    uint32_t Revision() const { return revision_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The line by number, or null.
    const Line* LineAt(int line) const;

    void ScrollToValue(int32_t x);
    bool HasCursor() const { return hasCursor_; }
    int32_t CursorValue() const { return cursor_; }

    void SetXRange(int32_t minX, int32_t maxX);
    void SetYRange(int32_t minY, int32_t maxY);
    int32_t MinX() const { return minX_; }
    int32_t MaxX() const { return maxX_; }
    int32_t MinY() const { return minY_; }
    int32_t MaxY() const { return maxY_; }
    void SetChartFlags(uint32_t flags) { flags_ = flags; }
    uint32_t ChartFlags() const { return flags_; }
    // Takes the flags and the ranges into the plot area.
    void RecalcLayout();
    const PegRectangle& PlotArea() const { return plot_; }
    void SetFont(const PegFontRecord* font) {
        font_ = font;
        Invalidate();
    }
    const PegFontRecord* Font() const { return font_; }

    // The pixel of a value pair (not clipped).
    PegPoint Map(double x, double y) const;

private:
    // The mapping of the ranges onto the plot in integers: a pixel is (base + value x scale)
    // divided by the divisor, rounded; exact is false where the ranges are too wide for it.
    struct Mapping {
        bool exact = false;
        int64_t xBase = 0, xScale = 0, xDivisor = 1;
        int64_t yBase = 0, yScale = 0, yDivisor = 1;
        // With narrow ranges, the pixel of every value from the low end of each range, worked
        // out once for the ranges and the plot rather than divided anew for every point.
        int32_t lowX = 0, lowY = 0;
        std::vector<int16_t> pixelX, pixelY;
    };
    // The mapping of the current ranges and plot, made again only when they change.
    const Mapping& CurrentMapping();
    Mapping MappingOfRanges() const;
    // Map of a point inside the value ranges, as Map gives it.
    PegPoint MapInside(const Mapping& mapping, const Point& p) const;
    // The pixels of the segment's ends after clipping to the value ranges; false when nothing
    // of it is left.
    bool ClipSegment(Point a, Point b, PegPoint& from, PegPoint& to) const;
    void DrawSegment(Point a, Point b, const PegColorRecord& color, uint8_t style);
    // Gathers the pixels of the line's segments.
    void GatherLine(const Line& line);
    // Segments are gathered and drawn together, clipped to the chart once.
    void AddSegment(PegPoint from, PegPoint to, uint8_t style);
    void FlushSegments(const PegColorRecord& color);

    // The pixels of every line, worked out again only for a line whose points changed, and for
    // every line when a range, the flags or the plot area changed since they were last.
    void UpdateGeometry();
    // Whether the pixels kept were worked out for the current ranges, flags and plot area.
    bool GeometryKeyCurrent() const;
    void TakeGeometryKey();
    // Works out the pixels of line i (from 0) into its geometry; false when they are the ones
    // it held.
    bool GatherInto(size_t i);
    // Before line i's points change: put aside for the refill under way, or forgotten.
    void LineChanging(size_t i);
    // The kept pixels of line i, or of every line, must be worked out again.
    void ForgetLine(size_t i);
    void ForgetGeometry();

    std::vector<Line> lines_;
    // How each line stands in the refill under way: not yet touched (it still holds its points
    // from before), given points by addition (those from before are kept aside), or set to the
    // same points or to others.
    enum RefillState : uint8_t { REFILL_UNTOUCHED, REFILL_APPENDED, REFILL_SAME, REFILL_CHANGED };
    // Puts the points of line i from before the refill aside, before points are added to it.
    void TakeForRefill(size_t i);
    // Puts the old and new pixels of changed line i in repaints_, or marks the whole chart where
    // the old ones are not known (then false).
    bool RepaintLine(size_t i);
    // Marks what RepaintLine put aside, all at once: the columns of the marks that moved are
    // mostly apart from all else marked.
    void MarkRepaints();
    std::vector<PegRectangle> repaints_;
    std::vector<uint8_t> refillState_;
    // The points of lines added to within the refill under way, as they were before it.
    std::vector<std::vector<Point>> keptPoints_;
    bool refilling_ = false;
    uint32_t revision_ = NewRevision();
    std::vector<PegPoint> solid_;  // End points of the solid segments gathered, in pairs.
    std::vector<PegPoint> dots_;   // Pixels of the dotted segments gathered.
    PegRectangle dotsBox_;         // The rectangle around them.
    // The pixels of every line, in the order of the lines: the ends of the solid segments in
    // pairs, and the dots. Lines of one colour one after another thus lie one after another,
    // and a drawing that takes them all clips them once.
    std::vector<PegPoint> lineSolid_;
    std::vector<PegPoint> lineDots_;
    // Where one line's pixels lie in those, with the rectangle around them.
    struct LineGeometry {
        size_t solidBegin = 0, solidEnd = 0;
        size_t dotsBegin = 0, dotsEnd = 0;
        PegRectangle box;
        // Whether the x of the solid segments' ends never falls from one end to the next (a
        // curve over rising values): the segments that cross a column are then found by halving.
        bool xRises = false;
        bool valid = false;
    };
    std::vector<LineGeometry> lineGeometry_;  // One for each line, in the same order.
    // Whether every line's geometry was valid when last looked at, and none was forgotten since.
    bool geometryKept_ = false;
    Mapping mapping_;
    bool mappingValid_ = false;
    PegRectangle mappingPlot_;
    int32_t mappingRange_[4] = {};
    uint32_t mappingFlags_ = 0;
    PegRectangle geometryPlot_;
    int32_t geometryRange_[4] = {};
    uint32_t geometryFlags_ = 0;
    PegRectangle plot_;
    int32_t minX_;
    int32_t maxX_;
    int32_t minY_;
    int32_t maxY_;
    int32_t xSetting_;
    int32_t ySetting_;
    uint32_t flags_ = 0;
    int32_t cursor_ = 0;
    bool hasCursor_ = false;
    const PegFontRecord* font_ = nullptr;
};
