#include "kit/PegMultiLineChart.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "kit/PegControlTypes.h"
#include "kit/PegScreen.h"

PegMultiLineChart::PegMultiLineChart(const PegRectangle& rect, int32_t minX, int32_t maxX, int32_t minY, int32_t maxY,
                                     int32_t xSetting, int32_t ySetting, uint16_t id, uint32_t style)
    : PegThing(rect, id, style),
      minX_(minX),
      maxX_(maxX),
      minY_(minY),
      maxY_(maxY),
      xSetting_(xSetting),
      ySetting_(ySetting) {
    SetType(TYPE_MULTI_LINE_CHART);
    RecalcLayout();
}

void PegMultiLineChart::RecalcLayout() {
    ComputeClientRect();
    plot_ = ClientRect().Inflated(-1);
    if (plot_.IsEmpty()) plot_ = ClientRect();
    Invalidate();
}

int PegMultiLineChart::AddLine(uint8_t color, uint8_t style) {
    revision_ = NewRevision();
    lines_.push_back(Line{color, style, {}});
    // It starts without pixels, after those of the lines before it.
    LineGeometry geometry;
    geometry.solidBegin = geometry.solidEnd = lineSolid_.size();
    geometry.dotsBegin = geometry.dotsEnd = lineDots_.size();
    lineGeometry_.push_back(geometry);
    geometryKept_ = false;
    return static_cast<int>(lines_.size());
}

const PegMultiLineChart::Line* PegMultiLineChart::LineAt(int line) const {
    if (line < 1 || line > LineCount()) return nullptr;
    return &lines_[static_cast<size_t>(line - 1)];
}

void PegMultiLineChart::AddPoint(int line, int32_t x, int32_t y, bool redraw) {
    if (line < 1 || line > LineCount()) return;
    revision_ = NewRevision();
    const size_t i = static_cast<size_t>(line - 1);
    LineChanging(i);
    lines_[i].points.push_back(Point{x, y});
    if (redraw) Invalidate();
}

void PegMultiLineChart::AddPoints(int line, const Point* points, size_t count, bool redraw) {
    if (line < 1 || line > LineCount() || points == nullptr) return;
    revision_ = NewRevision();
    const size_t i = static_cast<size_t>(line - 1);
    LineChanging(i);
    std::vector<Point>& to = lines_[i].points;
    to.insert(to.end(), points, points + count);
    if (redraw) Invalidate();
}

void PegMultiLineChart::ClearLine(int line, bool redraw) {
    if (line < 1 || line > LineCount()) return;
    revision_ = NewRevision();
    const size_t i = static_cast<size_t>(line - 1);
    LineChanging(i);
    lines_[i].points.clear();
    if (redraw) Invalidate();
}

void PegMultiLineChart::ResetLines(bool redraw) {
    revision_ = NewRevision();
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (refilling_) TakeForRefill(i);
        lines_[i].points.clear();
    }
    if (!refilling_) ForgetGeometry();
    if (redraw) Invalidate();
}

void PegMultiLineChart::RemoveLines(bool redraw) {
    revision_ = NewRevision();
    lines_.clear();
    lineGeometry_.clear();
    lineSolid_.clear();
    lineDots_.clear();
    if (redraw) Invalidate();
}

namespace {
// Points and pixels are whole numbers with nothing between them, so equal bytes are equal items.
// The one or two items of a mark are compared in place, not through a call.
template <class Item>
bool SameItems(const Item* held, size_t heldCount, const Item* items, size_t count) {
    static_assert(std::has_unique_object_representations_v<Item>, "compared as bytes");
    if (heldCount != count) return false;
    if (count <= 2) {
        for (size_t i = 0; i < count; ++i)
            if (std::memcmp(&held[i], &items[i], sizeof(Item)) != 0) return false;
        return true;
    }
    return std::memcmp(held, items, count * sizeof(Item)) == 0;
}
template <class Item>
bool SameItems(const std::vector<Item>& held, const Item* items, size_t count) {
    return SameItems(held.data(), held.size(), items, count);
}
// Puts items in the place of all[begin, end), moving what follows along; returns by how much.
std::ptrdiff_t ReplaceRange(std::vector<PegPoint>& all, size_t begin, size_t end, const std::vector<PegPoint>& items) {
    const size_t held = end - begin;
    if (items.size() > held)
        all.insert(all.begin() + static_cast<std::ptrdiff_t>(end), items.size() - held, PegPoint());
    else if (items.size() < held)
        all.erase(all.begin() + static_cast<std::ptrdiff_t>(begin + items.size()),
                  all.begin() + static_cast<std::ptrdiff_t>(end));
    std::copy(items.begin(), items.end(), all.begin() + static_cast<std::ptrdiff_t>(begin));
    return static_cast<std::ptrdiff_t>(items.size()) - static_cast<std::ptrdiff_t>(held);
}
}  // namespace

void PegMultiLineChart::SetLinePoints(int line, const Point* points, size_t count) {
    if (line < 1 || line > LineCount() || (points == nullptr && count > 0)) return;
    const size_t i = static_cast<size_t>(line - 1);
    std::vector<Point>& now = lines_[i].points;
    const bool same = SameItems(now, points, count);
    if (refilling_ && i < refillState_.size()) {
        uint8_t& state = refillState_[i];
        // A line not yet touched holds what it held before the refill: it is compared here.
        if (state == REFILL_UNTOUCHED || state == REFILL_SAME) state = same ? REFILL_SAME : REFILL_CHANGED;
        if (!same) {
            revision_ = NewRevision();
            now.assign(points, points + count);
        }
        return;
    }
    if (same) return;
    revision_ = NewRevision();
    now.assign(points, points + count);
    // A line added within the refill is drawn with the whole chart when the refill ends.
    if (refilling_) return;
    repaints_.clear();
    if (RepaintLine(i)) MarkRepaints();
}

void PegMultiLineChart::SetLinesPoints(int firstLine, const Point* points, size_t perLine, size_t lines) {
    if (points == nullptr && perLine > 0) return;
    // Within a refill, a line given what it holds is only noted as such; the bounds of the lines
    // are looked at once for all of them.
    const bool noted = refilling_ && firstLine >= 1 && refillState_.size() == lines_.size();
    const size_t first = noted ? static_cast<size_t>(firstLine - 1) : 0;
    const size_t known = noted && first < lines_.size() ? std::min(lines, lines_.size() - first) : 0;
    for (size_t k = 0; k < lines; ++k, points += perLine) {
        if (k < known) {
            uint8_t& state = refillState_[first + k];
            if ((state == REFILL_UNTOUCHED || state == REFILL_SAME) &&
                SameItems(lines_[first + k].points, points, perLine)) {
                state = REFILL_SAME;
                continue;
            }
        }
        SetLinePoints(firstLine + static_cast<int>(k), points, perLine);
    }
}

void PegMultiLineChart::TakeForRefill(size_t i) {
    if (i >= refillState_.size()) return;
    uint8_t& state = refillState_[i];
    if (state == REFILL_UNTOUCHED) {
        // Swapped, not copied: the vector kept from the last refill takes the new points.
        keptPoints_[i].swap(lines_[i].points);
        lines_[i].points.clear();
        state = REFILL_APPENDED;
    } else if (state == REFILL_SAME) {
        // The points set are the ones it held, and more are put after them.
        keptPoints_[i] = lines_[i].points;
        state = REFILL_APPENDED;
    }
}

void PegMultiLineChart::BeginRefill() {
    keptPoints_.resize(lines_.size());
    refillState_.assign(lines_.size(), REFILL_UNTOUCHED);
    refilling_ = true;
}

void PegMultiLineChart::EndRefill() {
    if (!refilling_) return;
    refilling_ = false;
    // A refill starts every line empty: the lines it did not fill are cleared.
    for (size_t i = 0; i < lines_.size() && i < refillState_.size(); ++i) {
        if (refillState_[i] == REFILL_UNTOUCHED && !lines_[i].points.empty()) TakeForRefill(i);
    }
    // Without the pixels of what is on the screen, the whole chart is drawn again.
    if (keptPoints_.size() != lines_.size() || refillState_.size() != lines_.size() ||
        lineGeometry_.size() != lines_.size() || !GeometryKeyCurrent()) {
        revision_ = NewRevision();
        ForgetGeometry();
        Invalidate();
        return;
    }
    repaints_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) {
        const uint8_t state = refillState_[i];
        if (state == REFILL_UNTOUCHED || state == REFILL_SAME) continue;
        if (state == REFILL_APPENDED) {
            const std::vector<Point>& kept = keptPoints_[i];
            if (SameItems(lines_[i].points, kept.data(), kept.size())) continue;
        }
        revision_ = NewRevision();
        // The whole chart is marked then, over what was put aside.
        if (!RepaintLine(i)) return;
    }
    MarkRepaints();
}

bool PegMultiLineChart::RepaintLine(size_t i) {
    if (lineGeometry_.size() != lines_.size() || i >= lineGeometry_.size() || !lineGeometry_[i].valid ||
        !GeometryKeyCurrent()) {
        ForgetGeometry();
        Invalidate();
        return false;
    }
    LineGeometry& geometry = lineGeometry_[i];
    const PegRectangle old = geometry.box;
    // Points that changed onto the same pixels leave the screen as it is.
    if (!GatherInto(i)) return true;
    // The line's old pixels and its new ones; the rest of the chart stays as it is.
    repaints_.push_back(old);
    repaints_.push_back(geometry.box);
    return true;
}

void PegMultiLineChart::MarkRepaints() {
    if (!repaints_.empty()) Invalidate(repaints_.data(), repaints_.size());
    repaints_.clear();
}

void PegMultiLineChart::LineChanging(size_t i) {
    // Within a refill the lines are compared with what they held when it ends.
    if (refilling_) TakeForRefill(i);
    else ForgetLine(i);
}

void PegMultiLineChart::ForgetLine(size_t i) {
    if (i < lineGeometry_.size()) lineGeometry_[i].valid = false;
    geometryKept_ = false;
}

void PegMultiLineChart::ForgetGeometry() {
    for (LineGeometry& geometry : lineGeometry_) geometry.valid = false;
    geometryKept_ = false;
}

void PegMultiLineChart::ScrollToValue(int32_t x) {
    cursor_ = x;
    hasCursor_ = true;
    Invalidate();
}

void PegMultiLineChart::SetXRange(int32_t minX, int32_t maxX) {
    revision_ = NewRevision();
    minX_ = minX;
    maxX_ = maxX;
    Invalidate();
}

void PegMultiLineChart::SetYRange(int32_t minY, int32_t maxY) {
    revision_ = NewRevision();
    minY_ = minY;
    maxY_ = maxY;
    Invalidate();
}

PegPoint PegMultiLineChart::Map(double x, double y) const {
    const double spanX = static_cast<double>(maxX_) - minX_;
    const double spanY = static_cast<double>(maxY_) - minY_;
    double px = plot_.left;
    if (flags_ & CHART_PIXEL_X) px = plot_.left + (x - minX_);
    else if (spanX != 0) px = plot_.left + (x - minX_) * (plot_.Width() - 1) / spanX;
    // An empty value range puts every point on the bottom edge rather than dividing by zero.
    double py = plot_.bottom;
    if (spanY != 0) py = plot_.bottom - (y - minY_) * (plot_.Height() - 1) / spanY;
    px = std::clamp(px, -30000.0, 30000.0);
    py = std::clamp(py, -30000.0, 30000.0);
    return PegPoint(static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)));
}

namespace {
// num / den (den > 0) rounded half away from zero, as std::lround rounds the quotient.
int64_t RoundedQuotient(int64_t num, int64_t den) {
    return num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
}
// Ranges up to this size are mapped in integers: the exact quotient of a point inside them then
// rounds as the floating-point one does, which never lands on the other side of a half.
constexpr int64_t EXACT_LIMIT = int64_t{1} << 24;
}  // namespace

PegMultiLineChart::Mapping PegMultiLineChart::MappingOfRanges() const {
    Mapping m;
    const int64_t spanX = static_cast<int64_t>(maxX_) - minX_;
    const int64_t spanY = static_cast<int64_t>(maxY_) - minY_;
    m.exact = spanX <= EXACT_LIMIT && spanX >= -EXACT_LIMIT && spanY <= EXACT_LIMIT && spanY >= -EXACT_LIMIT;
    // px = (left * spanX + (x - minX) * (width - 1)) / spanX, py likewise from the bottom, each
    // as base + value * scale over a positive divisor.
    m.xBase = plot_.left;
    m.xScale = 0;
    m.xDivisor = 1;
    if (flags_ & CHART_PIXEL_X) {
        m.xBase = plot_.left - static_cast<int64_t>(minX_);
        m.xScale = 1;
    } else if (spanX != 0) {
        m.xBase = plot_.left * spanX - static_cast<int64_t>(minX_) * (plot_.Width() - 1);
        m.xScale = plot_.Width() - 1;
        m.xDivisor = spanX;
    }
    m.yBase = plot_.bottom;
    m.yScale = 0;
    m.yDivisor = 1;
    if (spanY != 0) {
        m.yBase = plot_.bottom * spanY + static_cast<int64_t>(minY_) * (plot_.Height() - 1);
        m.yScale = -(plot_.Height() - 1);
        m.yDivisor = spanY;
    }
    if (m.xDivisor < 0) {
        m.xBase = -m.xBase;
        m.xScale = -m.xScale;
        m.xDivisor = -m.xDivisor;
    }
    if (m.yDivisor < 0) {
        m.yBase = -m.yBase;
        m.yScale = -m.yScale;
        m.yDivisor = -m.yDivisor;
    }
    return m;
}

const PegMultiLineChart::Mapping& PegMultiLineChart::CurrentMapping() {
    const int32_t range[4] = {minX_, maxX_, minY_, maxY_};
    if (mappingValid_ && mappingPlot_ == plot_ && mappingFlags_ == flags_ &&
        std::equal(range, range + 4, mappingRange_))
        return mapping_;
    Mapping m = MappingOfRanges();
    m.lowX = std::min(minX_, maxX_);
    m.lowY = std::min(minY_, maxY_);
    const int64_t spanX = static_cast<int64_t>(std::max(minX_, maxX_)) - m.lowX;
    const int64_t spanY = static_cast<int64_t>(std::max(minY_, maxY_)) - m.lowY;
    constexpr int64_t TABLE_LIMIT = 4096;
    if (m.exact && spanX <= TABLE_LIMIT && spanY <= TABLE_LIMIT) {
        m.pixelX.resize(static_cast<size_t>(spanX) + 1);
        m.pixelY.resize(static_cast<size_t>(spanY) + 1);
        for (int64_t i = 0; i <= spanX; ++i) {
            const int64_t px = RoundedQuotient(m.xBase + (m.lowX + i) * m.xScale, m.xDivisor);
            m.pixelX[static_cast<size_t>(i)] = static_cast<int16_t>(std::clamp<int64_t>(px, -30000, 30000));
        }
        for (int64_t i = 0; i <= spanY; ++i) {
            const int64_t py = RoundedQuotient(m.yBase + (m.lowY + i) * m.yScale, m.yDivisor);
            m.pixelY[static_cast<size_t>(i)] = static_cast<int16_t>(std::clamp<int64_t>(py, -30000, 30000));
        }
    }
    mapping_ = std::move(m);
    mappingValid_ = true;
    mappingPlot_ = plot_;
    mappingFlags_ = flags_;
    std::copy(range, range + 4, mappingRange_);
    return mapping_;
}

PegPoint PegMultiLineChart::MapInside(const Mapping& m, const Point& p) const {
    if (!m.exact) return Map(p.x, p.y);
    if (!m.pixelX.empty()) {
        return PegPoint(m.pixelX[static_cast<size_t>(static_cast<int64_t>(p.x) - m.lowX)],
                        m.pixelY[static_cast<size_t>(static_cast<int64_t>(p.y) - m.lowY)]);
    }
    const int64_t px = RoundedQuotient(m.xBase + p.x * m.xScale, m.xDivisor);
    const int64_t py = RoundedQuotient(m.yBase + p.y * m.yScale, m.yDivisor);
    return PegPoint(static_cast<int>(std::clamp<int64_t>(px, -30000, 30000)),
                    static_cast<int>(std::clamp<int64_t>(py, -30000, 30000)));
}

bool PegMultiLineChart::ClipSegment(Point a, Point b, PegPoint& from, PegPoint& to) const {
    // Liang-Barsky clipping against the value ranges, so that points out of range never draw
    // outside the plot (and an x value in pixels stops at the plot's right edge).
    const double loX = std::min(minX_, maxX_);
    double hiX = std::max(minX_, maxX_);
    if (flags_ & CHART_PIXEL_X) hiX = std::min<double>(hiX, static_cast<double>(minX_) + plot_.Width() - 1);
    const double loY = std::min(minY_, maxY_);
    const double hiY = std::max(minY_, maxY_);
    double x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
    double t0 = 0.0, t1 = 1.0;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - loX, hiX - x0, y0 - loY, hiY - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    from = Map(x0 + t0 * dx, y0 + t0 * dy);
    to = Map(x0 + t1 * dx, y0 + t1 * dy);
    return true;
}

namespace {
// Whether b lies between a and c, ends included.
bool Between(int a, int b, int c) { return (a <= b && b <= c) || (a >= b && b >= c); }
}  // namespace

void PegMultiLineChart::AddSegment(PegPoint from, PegPoint to, uint8_t style) {
    if (style == CHART_LINE_SOLID) {
        // A segment that goes on from the last one is often drawn with it: a point already drawn
        // (a segment of no length), a row or a column that goes on, or the last segment was
        // only its start. Every segment draws both its ends, so the pixels stay the same.
        if (!solid_.empty()) {
            PegPoint& lastFrom = solid_[solid_.size() - 2];
            PegPoint& lastTo = solid_.back();
            if (from == lastTo) {
                if (to == from) return;
                if (lastFrom == lastTo) {
                    lastTo = to;
                    return;
                }
                const bool row = lastFrom.y == lastTo.y && to.y == from.y && Between(lastFrom.x, lastTo.x, to.x);
                const bool column = lastFrom.x == lastTo.x && to.x == from.x && Between(lastFrom.y, lastTo.y, to.y);
                if (row || column) {
                    lastTo = to;
                    return;
                }
            }
        }
        solid_.push_back(from);
        solid_.push_back(to);
        return;
    }
    // Dotted: every other pixel along the longer axis, made room for at once.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const size_t count = static_cast<size_t>(steps / 2 + 1);
    const size_t at = dots_.size();
    dots_.resize(at + count);
    PegPoint* dot = dots_.data() + at;
    if (from.x == to.x || from.y == to.y) {
        // Along an axis each step is one pixel: no division needed.
        const int sx = to.x > from.x ? 1 : (to.x < from.x ? -1 : 0);
        const int sy = to.y > from.y ? 1 : (to.y < from.y ? -1 : 0);
        for (int i = 0; i <= steps; i += 2) *dot++ = PegPoint(from.x + sx * i, from.y + sy * i);
    } else {
        for (int i = 0; i <= steps; i += 2) {
            *dot++ = PegPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
        }
    }
    // Each coordinate moves one way from the first dot to the last: the rectangle around those
    // two holds them all.
    const PegPoint last = dot[-1];
    dotsBox_ = dotsBox_.Union(PegRectangle(std::min(from.x, last.x), std::min(from.y, last.y), std::max(from.x, last.x),
                                           std::max(from.y, last.y)));
}

void PegMultiLineChart::DrawSegment(Point a, Point b, const PegColorRecord& color, uint8_t style) {
    PegPoint from, to;
    if (!ClipSegment(a, b, from, to)) return;
    solid_.clear();
    dots_.clear();
    AddSegment(from, to, style);
    FlushSegments(color);
}

void PegMultiLineChart::FlushSegments(const PegColorRecord& color) {
    PegScreen* screen = Screen();
    screen->DrawLines(this, solid_.data(), solid_.size() / 2, color);
    screen->PutPixels(this, dots_.data(), dots_.size(), color.foreground);
    solid_.clear();
    dots_.clear();
}

bool PegMultiLineChart::GeometryKeyCurrent() const {
    const int32_t range[4] = {minX_, maxX_, minY_, maxY_};
    return geometryPlot_ == plot_ && geometryFlags_ == flags_ && std::equal(range, range + 4, geometryRange_);
}

void PegMultiLineChart::TakeGeometryKey() {
    geometryPlot_ = plot_;
    geometryFlags_ = flags_;
    const int32_t range[4] = {minX_, maxX_, minY_, maxY_};
    std::copy(range, range + 4, geometryRange_);
}

bool PegMultiLineChart::GatherInto(size_t i) {
    LineGeometry& geometry = lineGeometry_[i];
    // Gathered apart and compared with what the line had: pixels as they were are kept.
    solid_.clear();
    dots_.clear();
    dotsBox_ = PegRectangle();
    GatherLine(lines_[i]);
    const bool known = geometry.valid;
    geometry.valid = true;
    const bool solidSame = known && SameItems(lineSolid_.data() + geometry.solidBegin,
                                              geometry.solidEnd - geometry.solidBegin, solid_.data(), solid_.size());
    const bool dotsSame = known && SameItems(lineDots_.data() + geometry.dotsBegin,
                                             geometry.dotsEnd - geometry.dotsBegin, dots_.data(), dots_.size());
    if (solidSame && dotsSame) {
        solid_.clear();
        dots_.clear();
        return false;
    }
    // In the place of what the line held; a mark that moved keeps its count of pixels, and the
    // lines after it stay where they are.
    const std::ptrdiff_t solidMoved =
        solidSame ? 0 : ReplaceRange(lineSolid_, geometry.solidBegin, geometry.solidEnd, solid_);
    const std::ptrdiff_t dotsMoved =
        dotsSame ? 0 : ReplaceRange(lineDots_, geometry.dotsBegin, geometry.dotsEnd, dots_);
    auto move = [](size_t& at, std::ptrdiff_t by) { at = static_cast<size_t>(static_cast<std::ptrdiff_t>(at) + by); };
    move(geometry.solidEnd, solidMoved);
    move(geometry.dotsEnd, dotsMoved);
    if (solidMoved != 0 || dotsMoved != 0) {
        for (size_t j = i + 1; j < lineGeometry_.size(); ++j) {
            move(lineGeometry_[j].solidBegin, solidMoved);
            move(lineGeometry_[j].solidEnd, solidMoved);
            move(lineGeometry_[j].dotsBegin, dotsMoved);
            move(lineGeometry_[j].dotsEnd, dotsMoved);
        }
    }
    // Every pixel of a solid segment lies within the rectangle around its two ends.
    int left = INT16_MAX, top = INT16_MAX, right = INT16_MIN, bottom = INT16_MIN;
    for (const PegPoint& p : solid_) {
        left = std::min<int>(left, p.x);
        top = std::min<int>(top, p.y);
        right = std::max<int>(right, p.x);
        bottom = std::max<int>(bottom, p.y);
    }
    const PegRectangle solidBox = left <= right ? PegRectangle(left, top, right, bottom) : PegRectangle();
    geometry.box = solidBox.Union(dotsBox_);
    geometry.xRises =
        std::is_sorted(solid_.begin(), solid_.end(), [](const PegPoint& a, const PegPoint& b) { return a.x < b.x; });
    solid_.clear();
    dots_.clear();
    return true;
}

void PegMultiLineChart::UpdateGeometry() {
    // Most drawings find every line's pixels kept, as the last drawing left them.
    if (geometryKept_ && lineGeometry_.size() == lines_.size() && GeometryKeyCurrent()) return;
    if (lineGeometry_.size() != lines_.size()) {
        lineGeometry_.assign(lines_.size(), LineGeometry{});
        lineSolid_.clear();
        lineDots_.clear();
        ForgetGeometry();
    }
    if (!GeometryKeyCurrent()) {
        ForgetGeometry();
        TakeGeometryKey();
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (!lineGeometry_[i].valid) GatherInto(i);
    }
    geometryKept_ = true;
}

void PegMultiLineChart::GatherLine(const Line& line) {
    const std::vector<Point>& points = line.points;
    if (points.size() == 1) {
        PegPoint from, to;
        if (ClipSegment(points[0], points[0], from, to)) AddSegment(from, to, CHART_LINE_SOLID);
    }
    // A segment with both ends inside the value ranges is not cut by the clipping, so its ends
    // are the points themselves, each mapped once.
    const int64_t loX = std::min(minX_, maxX_);
    int64_t hiX = std::max(minX_, maxX_);
    if (flags_ & CHART_PIXEL_X) hiX = std::min<int64_t>(hiX, static_cast<int64_t>(minX_) + plot_.Width() - 1);
    const int32_t loY = std::min(minY_, maxY_);
    const int32_t hiY = std::max(minY_, maxY_);
    auto inside = [&](const Point& p) { return p.x >= loX && p.x <= hiX && p.y >= loY && p.y <= hiY; };
    const Mapping& mapping = CurrentMapping();
    bool previousInside = !points.empty() && inside(points[0]);
    PegPoint previous = previousInside ? MapInside(mapping, points[0]) : PegPoint();
    for (size_t i = 1; i < points.size(); ++i) {
        const bool nowInside = inside(points[i]);
        const PegPoint now = nowInside ? MapInside(mapping, points[i]) : PegPoint();
        if (previousInside && nowInside) {
            AddSegment(previous, now, line.style);
        } else {
            PegPoint from, to;
            if (ClipSegment(points[i - 1], points[i], from, to)) AddSegment(from, to, line.style);
        }
        previousInside = nowInside;
        previous = now;
    }
}

void PegMultiLineChart::Draw() {
    PegScreen* screen = Screen();
    if (screen == nullptr) return;
    screen->BeginDraw(this);
    const uint8_t fill = RoleColor(PCI_NORMAL);
    const uint8_t ink = RoleColor(PCI_NTEXT);
    // Nothing is drawn outside the paint area (a bitmap takes none): a chart painted again only
    // in the columns of the marks that moved has no side of its frame to draw there, passes over
    // the lines that miss them, and over the segments of a curve that miss them. What is left of
    // lines of one colour one after another is drawn together, and the lines keep their order
    // where the colour changes: where lines of different colours cross, the later one shows.
    PegRectangle area = rect_;
    if (!screen->DrawingToBitmap() && !screen->PaintArea().IsEmpty()) area = area.Intersect(screen->PaintArea());
    const int frame = rect_.Inflated(-FrameWidth()).Contains(area) ? 0 : FrameWidth();
    screen->DrawRectangle(this, rect_, PegColorRecord(ink, fill, CF_FILL), frame);
    UpdateGeometry();
    // The run gathered: solid ends and dots of one colour, each a stretch of what the lines hold.
    size_t solidFrom = 0, solidTo = 0, dotsFrom = 0, dotsTo = 0;
    uint8_t color = lines_.empty() ? 0 : lines_[0].color;
    auto flush = [&] {
        if (solidTo > solidFrom)
            screen->DrawLines(this, lineSolid_.data() + solidFrom, (solidTo - solidFrom) / 2,
                              PegColorRecord(color, fill));
        if (dotsTo > dotsFrom) screen->PutPixels(this, lineDots_.data() + dotsFrom, dotsTo - dotsFrom, color);
    };
    if (!area.IsEmpty()) {
        // Each line's geometry beside the line, which gives its colour.
        const Line* of = lines_.data();
        for (const LineGeometry& line : lineGeometry_) {
            const uint8_t lineColor = (of++)->color;
            // Across the columns first: most lines of a chart are marks one column wide. A line
            // without pixels may pass the test, and then adds nothing.
            const PegRectangle& box = line.box;
            if (box.right < area.left || box.left > area.right || box.bottom < area.top || box.top > area.bottom)
                continue;
            size_t first = line.solidBegin / 2, last = line.solidEnd / 2;
            if (line.xRises && (area.left > box.left || area.right < box.right)) {
                // The segments wholly left of the area come first, found by halving; from there
                // the few that reach into a narrow area are counted, up to the first wholly right.
                const PegPoint* ends = lineSolid_.data();
                size_t high = last;
                while (first < high) {
                    const size_t middle = first + (high - first) / 2;
                    if (ends[2 * middle + 1].x >= area.left) high = middle;
                    else first = middle + 1;
                }
                high = last;
                for (last = first; last < high && ends[2 * last].x <= area.right;) ++last;
            }
            // A line of another colour, or one whose pixels do not follow on from the run (a line
            // passed over, or a curve cut short), draws the run first.
            if (lineColor != color || 2 * first != solidTo || line.dotsBegin != dotsTo) {
                flush();
                color = lineColor;
                solidFrom = 2 * first;
                dotsFrom = line.dotsBegin;
            }
            solidTo = 2 * last;
            dotsTo = line.dotsEnd;
        }
    }
    flush();
    if (hasCursor_)
        DrawSegment(Point{cursor_, minY_}, Point{cursor_, maxY_}, PegColorRecord(ink, fill), CHART_LINE_SOLID);
    DrawChildren();
    screen->EndDraw();
}
