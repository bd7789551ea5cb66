#include "kit/PegScreen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "kit/PegHost.h"
#include "kit/PegKitRegistry.h"
#include "kit/PegThing.h"

PegScreen::PegScreen(int width, int height) {
    if (!ResizeBuffer(width, height)) ResizeBuffer(240, 320);
    RegisterKitScreen(this);
}

PegScreen::~PegScreen() { UnregisterKitScreen(this); }

bool PegScreen::ResizeBuffer(int width, int height) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return false;
    try {
        buffer_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), WHITE);
    } catch (const std::bad_alloc&) {
        return false;
    }
    width_ = width;
    height_ = height;
    surface_ = Surface{buffer_.data(), width_, height_, 0, 0, false};
    for (DrawScope& scope : drawScopes_) scope.known = false;
    ClearInvalid();
    return true;
}

uint8_t PegScreen::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return buffer_[static_cast<size_t>(y) * width_ + x];
}

void PegScreen::Fill(uint8_t color) { std::fill(buffer_.begin(), buffer_.end(), color); }

namespace {
// Whether the two rectangles share a pixel. Rectangles that only touch are kept apart: each may
// lie inside a thing that paints it alone (two texts one above the other); the paint pass joins
// the ones it draws together.
bool Meet(const PegRectangle& a, const PegRectangle& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
long AreaOf(const PegRectangle& r) { return r.IsEmpty() ? 0 : static_cast<long>(r.Width()) * r.Height(); }
}  // namespace

void PegScreen::Invalidate(const PegRectangle& area, const PegThing* by) {
    PegRectangle add = area.Intersect(PegRectangle(0, 0, width_ - 1, height_ - 1));
    if (add.IsEmpty()) return;
    // The rectangle around the ones kept: one that misses it (the next row of a form refreshed
    // from the top) meets none of them.
    const bool apart = !Meet(invalid_, add);
    invalid_ = invalid_.Union(add);
    // A thing marked again (a text and its font, a curve's old and new pixels) mostly lies in
    // the rectangle marked last; the rectangles kept never meet, so nothing else could join. The
    // area stays as it was, and so does the thing that may draw it.
    if (!apart && invalidRects_.back().Contains(add)) return;
    // Most new rectangles meet none kept: they are only compared. From the first one met, every
    // one met joins the new one in a pass that keeps the others in their order; a join can make
    // it meet one already passed, so passes go on until one joins none. A rectangle joined of
    // the marks of several things was marked by none of them.
    size_t first = apart ? invalidRects_.size() : 0;
    while (first < invalidRects_.size() && !Meet(invalidRects_[first], add)) ++first;
    for (bool joined = first < invalidRects_.size(); joined; first = 0) {
        joined = false;
        size_t kept = first;
        for (size_t i = first; i < invalidRects_.size(); ++i) {
            if (Meet(invalidRects_[i], add)) {
                add = add.Union(invalidRects_[i]);
                if (invalidBy_[i] != by) by = nullptr;
                joined = true;
            } else {
                invalidBy_[kept] = invalidBy_[i];
                invalidRects_[kept++] = invalidRects_[i];
            }
        }
        invalidRects_.resize(kept);
        invalidBy_.resize(kept);
    }
    if (invalidRects_.size() < MAX_INVALID_RECTS) {
        invalidRects_.push_back(add);
        invalidBy_.push_back(by);
        return;
    }
    // Too many apart: the new one joins the rectangle it grows least, and that may meet others.
    size_t best = 0;
    long bestGrowth = -1;
    for (size_t i = 0; i < invalidRects_.size(); ++i) {
        long growth = AreaOf(invalidRects_[i].Union(add)) - AreaOf(invalidRects_[i]);
        if (bestGrowth < 0 || growth < bestGrowth) {
            best = i;
            bestGrowth = growth;
        }
    }
    PegRectangle joined = invalidRects_[best].Union(add);
    const PegThing* joinedBy = invalidBy_[best] == by ? by : nullptr;
    invalidRects_.erase(invalidRects_.begin() + static_cast<std::ptrdiff_t>(best));
    invalidBy_.erase(invalidBy_.begin() + static_cast<std::ptrdiff_t>(best));
    Invalidate(joined, joinedBy);
}

void PegScreen::ForgetMarker(const PegThing* thing) {
    for (const PegThing*& by : invalidBy_) {
        if (by == thing) by = nullptr;
    }
}

void PegScreen::BeginDraw(PegThing* thing) {
    if (drawDepth_ == 0) pageNote_ = PageNote{};
    ++drawDepth_;
    drawScopes_.push_back(DrawScope{thing});
    if (thing && thing == drawingAlone_) {
        // Its parents hold the whole paint area: within it, the thing's rectangle clips alone.
        DrawScope& scope = drawScopes_.back();
        scope.rect = scope.chain = thing->Rect();
        scope.parent = thing->Parent();
        scope.known = true;
        // And its clip in the paint area, which ClipFor would otherwise work out at its first call.
        scope.area = paintArea_;
        scope.clip = paintArea_.IsEmpty() ? scope.chain : scope.chain.Intersect(paintArea_);
        scope.clipKnown = true;
    }
    if (textWatcher_) textWatcher_->ThingDrawing(thing);
}

bool PegScreen::AloneClip(const PegThing* thing, PegRectangle& clip) const {
    if (thing == nullptr || thing != drawingAlone_ || !drawnNamed_ || surface_.toBitmap || !surface_.pixels ||
        textWatcher_ || paintArea_.IsEmpty())
        return false;
    // As BeginDraw would work it out for the thing.
    clip = thing->Rect().Intersect(paintArea_);
    return true;
}

void PegScreen::EndDraw() {
    if (drawDepth_ > 0) {
        --drawDepth_;
        if (!drawScopes_.empty()) drawScopes_.pop_back();
    }
    if (drawDepth_ == 0) {
        drawnNamed_ = false;
        if (!drawn_.IsEmpty()) {
            PegRectangle area = drawn_;
            drawn_ = PegRectangle();
            Present(area);
        }
    }
}

void PegScreen::DrawingOnlyWithin(const PegRectangle& bounds) {
    if (drawDepth_ == 0) return;
    drawn_ = drawn_.Union(bounds.Intersect(PegRectangle(0, 0, width_ - 1, height_ - 1)));
    drawnNamed_ = true;
}

void PegScreen::Present(const PegRectangle&) {}

void PegScreen::RestoreFrame(const std::vector<uint8_t>& pixels) {
    if (pixels.size() == buffer_.size()) std::copy(pixels.begin(), pixels.end(), buffer_.begin());
}

void PegScreen::BeginDrawToBitmap(PegThing* thing, PegBitmapRecord* bitmap) {
    savedSurfaces_.push_back(surface_);
    if (!bitmap || !bitmap->writable || bitmap->bitsPerPixel != 8) {
        // Drawing into something that is not an off-screen bitmap goes nowhere.
        surface_ = Surface{nullptr, 0, 0, 0, 0, true};
        return;
    }
    PegPoint origin = thing ? PegPoint(thing->Rect().left, thing->Rect().top) : PegPoint();
    surface_ = Surface{bitmap->writable, bitmap->width, bitmap->height, origin.x, origin.y, true};
}

void PegScreen::EndDrawToBitmap(PegBitmapRecord*) {
    if (savedSurfaces_.empty()) return;
    surface_ = savedSurfaces_.back();
    savedSurfaces_.pop_back();
}

namespace {
// Whether the rectangles are the same, as one comparison.
inline bool SameRect(const PegRectangle& a, const PegRectangle& b) {
    static_assert(sizeof(PegRectangle) == sizeof(uint64_t));
    uint64_t x, y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}
}  // namespace

PegRectangle PegScreen::ChainClip(const PegThing* thing) const {
    PegRectangle clip(0, 0, width_ - 1, height_ - 1);
    for (const PegThing* t = thing; t && !clip.IsEmpty(); t = t->Parent()) {
        clip = clip.Intersect(t->Rect());
        // An open drop-down list is drawn whole, also where it hangs past its window.
        if (t->ExtendsOutsideParent()) break;
    }
    return clip;
}

const PegRectangle& PegScreen::ScopeChain(size_t index) const {
    DrawScope& scope = drawScopes_[index];
    const PegThing* thing = scope.thing;
    if (scope.known && SameRect(scope.rect, thing->Rect()) && scope.parent == thing->Parent()) return scope.chain;
    // A parent drawing just below keeps its own clip on the stack: the child's is that within
    // its rectangle, and no walk up the tree is needed.
    const PegThing* parent = thing->Parent();
    if (index > 0 && parent && drawScopes_[index - 1].thing == parent && !thing->ExtendsOutsideParent()) {
        const PegRectangle above = ScopeChain(index - 1);
        scope.chain = above.Intersect(thing->Rect());
    } else {
        scope.chain = ChainClip(thing);
    }
    scope.rect = thing->Rect();
    scope.parent = parent;
    scope.known = true;
    // The clip kept for the paint area was of the old chain.
    scope.area = PegRectangle();
    scope.clip = PegRectangle();
    scope.clipKnown = false;
    return scope.chain;
}

// Most calls come from the thing drawing now, with nothing changed since its last call (the
// paint pass set its clip as it began): the clip kept in its scope, taken without a call. A clip
// is kept only for a thing, so a kept one has a thing to compare.
[[gnu::always_inline]] inline PegRectangle PegScreen::ClipFor(PegThing* thing) const {
    if (!drawScopes_.empty()) {
        const DrawScope& scope = drawScopes_.back();
        if (scope.thing == thing && scope.clipKnown && !surface_.toBitmap && SameRect(scope.area, paintArea_) &&
            SameRect(scope.rect, thing->Rect()) && scope.parent == thing->Parent())
            return scope.clip;
    }
    return WorkOutClip(thing);
}

PegRectangle PegScreen::WorkOutClip(PegThing* thing) const {
    if (surface_.toBitmap) {
        return PegRectangle(surface_.originX, surface_.originY, surface_.originX + surface_.width - 1,
                            surface_.originY + surface_.height - 1);
    }
    if (thing && !drawScopes_.empty() && drawScopes_.back().thing == thing) {
        // The thing drawing now: its rectangles are walked once for all it draws, and again only
        // when it has moved or changed hands since; the clip is kept while the paint area stays.
        DrawScope& scope = drawScopes_.back();
        const PegRectangle& chain = ScopeChain(drawScopes_.size() - 1);
        scope.area = paintArea_;
        scope.clip = paintArea_.IsEmpty() ? chain : chain.Intersect(paintArea_);
        scope.clipKnown = true;
        return scope.clip;
    }
    const PegRectangle clip = ChainClip(thing);
    return paintArea_.IsEmpty() ? clip : clip.Intersect(paintArea_);
}

inline void PegScreen::Plot(const PegRectangle& clip, int x, int y, uint8_t color) {
    if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) return;
    *At(x, y) = color;
}

namespace {
// Sets n bytes from p: short runs (frame edges, glyph cells, table cells) with a few
// overlapping stores rather than a call.
inline void SetBytes(uint8_t* p, uint8_t color, size_t n) {
    if (n >= 64) {
        std::memset(p, color, n);
        return;
    }
    const uint64_t bytes = 0x0101010101010101ull * color;
    if (n >= 16) {
        const uint64_t sixteen[2] = {bytes, bytes};
        std::memcpy(p, sixteen, 16);
        if (n > 32) {
            std::memcpy(p + 16, sixteen, 16);
            std::memcpy(p + n - 32, sixteen, 16);
        }
        std::memcpy(p + n - 16, sixteen, 16);
    } else if (n >= 8) {
        std::memcpy(p, &bytes, 8);
        std::memcpy(p + n - 8, &bytes, 8);
    } else if (n >= 4) {
        const uint32_t four = static_cast<uint32_t>(bytes);
        std::memcpy(p, &four, 4);
        std::memcpy(p + n - 4, &four, 4);
    } else if (n > 0) {
        // One to three bytes, without a loop (which the compiler would make a call).
        p[0] = color;
        p[n / 2] = color;
        p[n - 1] = color;
    }
}
// Sets n bytes from p in each of rows rows, stride apart, as SetBytes sets one row, and hands
// each row to edge (a bevel sets its side pixels there): the stores for n are chosen once for
// the whole block rather than at every row.
template <class Edge>
inline void SetRowBlock(uint8_t* p, size_t stride, int rows, uint8_t color, size_t n, Edge edge) {
    const uint64_t bytes = 0x0101010101010101ull * color;
    const uint64_t sixteen[2] = {bytes, bytes};
    const uint32_t four = static_cast<uint32_t>(bytes);
    auto each = [&](auto store) {
        for (; rows > 0; --rows, p += stride) {
            store(p);
            edge(p);
        }
    };
    if (n >= 64) {
        each([&](uint8_t* q) { std::memset(q, color, n); });
    } else if (n > 32) {
        each([&](uint8_t* q) {
            std::memcpy(q, sixteen, 16);
            std::memcpy(q + 16, sixteen, 16);
            std::memcpy(q + n - 32, sixteen, 16);
            std::memcpy(q + n - 16, sixteen, 16);
        });
    } else if (n >= 16) {
        each([&](uint8_t* q) {
            std::memcpy(q, sixteen, 16);
            std::memcpy(q + n - 16, sixteen, 16);
        });
    } else if (n >= 8) {
        each([&](uint8_t* q) {
            std::memcpy(q, &bytes, 8);
            std::memcpy(q + n - 8, &bytes, 8);
        });
    } else if (n >= 4) {
        each([&](uint8_t* q) {
            std::memcpy(q, &four, 4);
            std::memcpy(q + n - 4, &four, 4);
        });
    } else if (n > 0) {
        each([&](uint8_t* q) {
            q[0] = color;
            q[n / 2] = color;
            q[n - 1] = color;
        });
    } else {
        each([](uint8_t*) {});
    }
}

// Copies n bytes from one row to another that does not overlap it, as SetBytes sets them.
inline void CopyBytes(uint8_t* to, const uint8_t* from, size_t n) {
    if (n >= 64) {
        std::memcpy(to, from, n);
        return;
    }
    auto move = [&](size_t at, auto word) {
        std::memcpy(&word, from + at, sizeof word);
        std::memcpy(to + at, &word, sizeof word);
    };
    struct Sixteen {
        uint64_t low, high;
    };
    if (n >= 16) {
        move(0, Sixteen{});
        if (n > 32) {
            move(16, Sixteen{});
            move(n - 32, Sixteen{});
        }
        move(n - 16, Sixteen{});
    } else if (n >= 8) {
        move(0, uint64_t{});
        move(n - 8, uint64_t{});
    } else if (n >= 4) {
        move(0, uint32_t{});
        move(n - 4, uint32_t{});
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}
}  // namespace

namespace {
// The eight bytes of a row of pixels, first pixel in the lowest address, as a mask: 0xFF where
// the bit of the glyph row (first pixel in the top bit) is set.
constexpr std::array<uint64_t, 256> MakeByteMasks() {
    std::array<uint64_t, 256> masks{};
    for (unsigned bits = 0; bits < 256; ++bits) {
        uint64_t mask = 0;
        for (unsigned i = 0; i < 8; ++i) {
            // The pixel at address offset i is byte i of a little-endian word.
            if (bits & (0x80u >> i))
                mask |= 0xFFull << (std::endian::native == std::endian::little ? 8 * i : 56 - 8 * i);
        }
        masks[bits] = mask;
    }
    return masks;
}
constexpr std::array<uint64_t, 256> ByteMasks = MakeByteMasks();
inline uint64_t ByteMaskOfBits(uint32_t bits) { return ByteMasks[bits & 0xFF]; }

// The same masks turned over: 0 where the bit is set. Black (index 0) ink is these alone.
constexpr std::array<uint64_t, 256> MakeByteClears() {
    std::array<uint64_t, 256> clears{};
    for (unsigned bits = 0; bits < 256; ++bits) clears[bits] = ~ByteMasks[bits];
    return clears;
}
constexpr std::array<uint64_t, 256> ByteClears = MakeByteClears();
// The masks in white (index 1) ink: 1 where the bit is set.
constexpr std::array<uint64_t, 256> MakeByteOnes() {
    std::array<uint64_t, 256> ones{};
    for (unsigned bits = 0; bits < 256; ++bits) ones[bits] = ByteMasks[bits] & 0x0101010101010101ull;
    return ones;
}
constexpr std::array<uint64_t, 256> ByteOnes = MakeByteOnes();

// The inks text is drawn in, nearly always black or white: those two take the masks as they
// stand, with fewer steps a row than any other.
enum class InkKind { Black, White, Other };

// Eight surface bytes from out take the ink where the bits of eight (first pixel in the top bit)
// are set, and keep what they held elsewhere. A blank row is not passed over: it writes back what
// it read, and nearly every row between a glyph's first and last inked ones has ink.
template <InkKind Kind>
inline void InkEight(uint8_t* out, uint32_t eight, uint64_t inkBytes) {
    uint64_t held;
    std::memcpy(&held, out, sizeof held);
    if constexpr (Kind == InkKind::Black) {
        held &= ByteClears[eight];
    } else if constexpr (Kind == InkKind::White) {
        held = (held & ByteClears[eight]) | ByteOnes[eight];
    } else {
        const uint64_t mask = ByteMaskOfBits(eight);
        held = (held & ~mask) | (inkBytes & mask);
    }
    std::memcpy(out, &held, sizeof held);
}

// The rows of a glyph part at most eight pixels wide, whose bits of a row lie in one or two bytes
// from the given shift: the eight surface bytes from the part's left edge take the ink through a
// byte mask, keeping what they held elsewhere.
template <InkKind Kind = InkKind::Other>
inline void InkNarrowRows(const uint8_t* from, size_t bytesPerRow, uint8_t* out, size_t stride, int rows, int shift,
                          int width, uint64_t inkBytes) {
    const uint32_t keep = (0xFF00u >> width) & 0xFFu;
    if (shift + width > 8) {
        const int down = 8 - shift;
        for (int n = rows; n > 0; --n, from += bytesPerRow, out += stride)
            InkEight<Kind>(out, ((static_cast<uint32_t>(from[0]) << 8 | from[1]) >> down) & keep, inkBytes);
    } else {
        for (int n = rows; n > 0; --n, from += bytesPerRow, out += stride)
            InkEight<Kind>(out, (static_cast<uint32_t>(from[0]) << shift) & keep, inkBytes);
    }
}

// The same from a glyph's own bytes, a byte a row, as a page's narrow rows hold them.
template <InkKind Kind>
inline void InkNarrowBytes(const uint8_t* from, uint8_t* out, size_t stride, int rows, uint64_t inkBytes) {
    for (const uint8_t* const end = from + rows; from != end; ++from, out += stride)
        InkEight<Kind>(out, *from, inkBytes);
}
}  // namespace

void PegScreen::FillSpan(const PegRectangle& clip, int x1, int x2, int y, uint8_t color) {
    if (y < clip.top || y > clip.bottom) return;
    x1 = std::max<int>(x1, clip.left);
    x2 = std::min<int>(x2, clip.right);
    if (x2 < x1) return;
    SetBytes(At(x1, y), color, static_cast<size_t>(x2 - x1 + 1));
}

// Put in the place of each call: a ground's few short rows (a prompt's) cost little more than
// the call and its setting up would.
[[gnu::always_inline]] inline void PegScreen::FillRect(const PegRectangle& clip, const PegRectangle& r, uint8_t color) {
    const int left = std::max(r.left, clip.left), right = std::min(r.right, clip.right);
    const int top = std::max(r.top, clip.top), bottom = std::min(r.bottom, clip.bottom);
    if (right < left || bottom < top) return;
    const size_t width = static_cast<size_t>(right - left + 1);
    const size_t stride = static_cast<size_t>(surface_.width);
    uint8_t* p = At(left, top);
    int rows = bottom - top + 1;
    if (width == 1) {
        // A frame's side: four rows a step.
        for (; rows >= 4; rows -= 4, p += 4 * stride) {
            p[0] = color;
            p[stride] = color;
            p[2 * stride] = color;
            p[3 * stride] = color;
        }
        for (; rows > 0; --rows, p += stride) *p = color;
        return;
    }
    // The stores a row takes are chosen once for the block.
    SetRowBlock(p, stride, rows, color, width, [](uint8_t*) {});
}

void PegScreen::DrawRectangle(PegThing* thing, const PegRectangle& rect, const PegColorRecord& color, int width) {
    PegRectangle clip = ClipFor(thing);
    if (!surface_.pixels || clip.IsEmpty() || rect.IsEmpty()) return;
    if (color.flags & CF_FILL) {
        // Inside the outline; a ground without one (as most are) is the rectangle as it stands.
        if (width <= 0) FillRect(clip, rect, color.background);
        else FillRect(clip, rect.Inflated(-width), color.background);
    }
    for (int i = 0; i < width; ++i) {
        PegRectangle r = rect.Inflated(-i);
        if (r.IsEmpty()) break;
        FillSpan(clip, r.left, r.right, r.top, color.foreground);
        FillSpan(clip, r.left, r.right, r.bottom, color.foreground);
        FillRect(clip, PegRectangle(r.left, r.top, r.left, r.bottom), color.foreground);
        FillRect(clip, PegRectangle(r.right, r.top, r.right, r.bottom), color.foreground);
    }
    Drew([&] { return rect.Intersect(clip); });
    if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
}

void PegScreen::LineIn(const PegRectangle& clip, int x1, int y1, int x2, int y2, uint8_t color) {
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    // A line that misses the clip (a curve painted again only where one of its marks moved)
    // has no pixel to plot.
    if (right < clip.left || left > clip.right || bottom < clip.top || top > clip.bottom) return;
    if (y1 == y2) {
        FillSpan(clip, left, right, y1, color);
        return;
    }
    if (x1 == x2) {
        FillRect(clip, PegRectangle(x1, top, x1, bottom), color);
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    // A line wholly inside the clip is plotted without testing each pixel.
    const bool inside = left >= clip.left && right <= clip.right && top >= clip.top && bottom <= clip.bottom;
    if (inside) {
        const std::ptrdiff_t stepY = sy * static_cast<std::ptrdiff_t>(surface_.width);
        uint8_t* p = At(x1, y1);
        for (;;) {
            *p = color;
            if (x1 == x2 && y1 == y2) break;
            int e2 = 2 * err;
            if (e2 > -dy) {
                err -= dy;
                x1 += sx;
                p += sx;
            }
            if (e2 < dx) {
                err += dx;
                y1 += sy;
                p += stepY;
            }
        }
        return;
    }
    // Each coordinate moves one way: once past the clip's far edge (as a curve's segment leaves
    // the column painted again), no pixel that follows falls inside it.
    const int lastX = sx > 0 ? clip.right : clip.left;
    const int lastY = sy > 0 ? clip.bottom : clip.top;
    for (;;) {
        Plot(clip, x1, y1, color);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            if (x1 == lastX) break;
            x1 += sx;
        }
        if (e2 < dx) {
            err += dx;
            if (y1 == lastY) break;
            y1 += sy;
        }
    }
}

void PegScreen::DrawLine(PegThing* thing, int x1, int y1, int x2, int y2, const PegColorRecord& color, int width) {
    PegRectangle clip = ClipFor(thing);
    if (!surface_.pixels || clip.IsEmpty()) return;
    LineIn(clip, x1, y1, x2, y2, color.foreground);
    // The second pixel of a wide line lies across the line's main direction.
    if (width >= 2) {
        if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
            LineIn(clip, x1, y1 + 1, x2, y2 + 1, color.foreground);
        } else {
            LineIn(clip, x1 + 1, y1, x2 + 1, y2, color.foreground);
        }
    }
    PegRectangle box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    Drew([&] { return box.Intersect(clip); });
    if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
}

void PegScreen::DrawBevel(PegThing* thing, const PegRectangle& rect, uint8_t topLeft, uint8_t bottomRight,
                          uint8_t fill) {
    PegRectangle clip = ClipFor(thing);
    if (!surface_.pixels || clip.IsEmpty()) return;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    if (r < l || b < t) {
        // Edges drawn between reversed corners, as DrawLine draws them; the inside is empty.
        auto edge = [&](int x1, int y1, int x2, int y2, uint8_t color) {
            LineIn(clip, x1, y1, x2, y2, color);
            PegRectangle box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
            Drew([&] { return box.Intersect(clip); });
        };
        edge(l, t, r, t, topLeft);
        edge(l, t, l, b, topLeft);
        edge(l, b, r, b, bottomRight);
        edge(r, t, r, b, bottomRight);
        if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
        return;
    }
    // Row by row, as the four edges (top, left, bottom, right) and then the inside leave them:
    // the bottom row in the bottom-right colour; the top row in the top-left colour but for its
    // last pixel; every row between them its first pixel top-left, its last bottom-right and
    // the fill in between.
    const int x0 = std::max<int>(l, clip.left), x1 = std::min<int>(r, clip.right);
    const int y0 = std::max<int>(t, clip.top), y1 = std::min<int>(b, clip.bottom);
    if (x0 <= x1 && y0 <= y1) {
        const size_t stride = static_cast<size_t>(surface_.width);
        const int innerLeft = std::max(l + 1, x0), innerRight = std::min(r - 1, x1);
        const size_t innerWidth = innerRight >= innerLeft ? static_cast<size_t>(innerRight - innerLeft + 1) : 0;
        uint8_t* row = At(x0, y0);
        int y = y0;
        if (y == t && y != b) {
            if (innerRight >= x0) SetBytes(row, topLeft, static_cast<size_t>(innerRight - x0 + 1));
            if (r == x1) row[r - x0] = bottomRight;
            ++y;
            row += stride;
        }
        const int lastInner = std::min(y1, b - 1);
        if (l == x0 && r == x1 && r > l) {
            // The usual case, the whole width inside the clip (and the sides apart).
            if (y <= lastInner) {
                const int rows = lastInner - y + 1;
                SetRowBlock(row + 1, stride, rows, fill, innerWidth, [&](uint8_t* inner) {
                    inner[-1] = topLeft;
                    inner[innerWidth] = bottomRight;
                });
                y += rows;
                row += static_cast<size_t>(rows) * stride;
            }
        } else {
            for (; y <= lastInner; ++y, row += stride) {
                if (innerWidth > 0) SetBytes(row + (innerLeft - x0), fill, innerWidth);
                if (l == x0) row[0] = topLeft;
                if (r == x1) row[r - x0] = bottomRight;
            }
        }
        if (y == b && y <= y1) SetBytes(row, bottomRight, static_cast<size_t>(x1 - x0 + 1));
    }
    // What the edges count as drawn (each one pixel wider and higher than its line) and the
    // inside together cover the rectangle one pixel wider and higher.
    Drew([&] { return PegRectangle(l, t, r + 1, b + 1).Intersect(clip); });
    if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
}

// A curve is many short segments: LineIn and the fills it takes are put in place (flatten).
[[gnu::flatten]] void PegScreen::DrawLines(PegThing* thing, const PegPoint* ends, size_t pairs,
                                           const PegColorRecord& color) {
    if (pairs == 0) return;
    PegRectangle clip = ClipFor(thing);
    if (!surface_.pixels || clip.IsEmpty()) return;
    // What was drawn: the rectangle around the lines that meet the clip (one pixel wider and
    // higher) within it. Lines that miss the clip, as most do when a chart is painted again only
    // in a narrow column, are passed over without a call.
    auto draw = [&](auto noted) {
        int left = INT16_MAX, top = INT16_MAX, right = INT16_MIN, bottom = INT16_MIN;
        for (size_t i = 0; i < pairs; ++i) {
            const PegPoint a = ends[2 * i];
            const PegPoint b = ends[2 * i + 1];
            const int lineLeft = std::min(a.x, b.x), lineRight = std::max(a.x, b.x);
            const int lineTop = std::min(a.y, b.y), lineBottom = std::max(a.y, b.y);
            if (lineRight < clip.left || lineLeft > clip.right || lineBottom < clip.top || lineTop > clip.bottom)
                continue;
            if constexpr (decltype(noted)::value) {
                left = std::min(left, lineLeft);
                top = std::min(top, lineTop);
                right = std::max(right, lineRight);
                bottom = std::max(bottom, lineBottom);
            }
            LineIn(clip, a.x, a.y, b.x, b.y, color.foreground);
        }
        if (left <= right) Drew([&] { return PegRectangle(left, top, right + 1, bottom + 1).Intersect(clip); });
    };
    if (drawnNamed_) draw(std::false_type{});
    else draw(std::true_type{});
    if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
}

void PegScreen::PutPixels(PegThing* thing, const PegPoint* points, size_t count, uint8_t color) {
    if (count == 0) return;
    PegRectangle clip = ClipFor(thing);
    if (!surface_.pixels || clip.IsEmpty()) return;
    // The pixels inside the clip are drawn, each found from the clip's corner: taken as unsigned,
    // a coordinate before the clip lies as far out as one past it, so one test a coordinate does.
    const unsigned spanX = static_cast<unsigned>(clip.right - clip.left);
    const unsigned spanY = static_cast<unsigned>(clip.bottom - clip.top);
    uint8_t* const corner = At(clip.left, clip.top);
    const size_t stride = static_cast<size_t>(surface_.width);
    for (size_t i = 0; i < count; ++i) {
        const unsigned dx = static_cast<unsigned>(points[i].x - clip.left);
        const unsigned dy = static_cast<unsigned>(points[i].y - clip.top);
        if (dx > spanX || dy > spanY) continue;
        corner[dy * stride + dx] = color;
    }
    // What was drawn, the rectangle around them, is looked for only when the paint pass did not
    // name it already.
    Drew([&] {
        int left = clip.right + 1, top = clip.bottom + 1, right = clip.left - 1, bottom = clip.top - 1;
        for (size_t i = 0; i < count; ++i) {
            const int x = points[i].x;
            const int y = points[i].y;
            if (x < clip.left || x > clip.right || y < clip.top || y > clip.bottom) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        return left <= right ? PegRectangle(left, top, right, bottom) : PegRectangle();
    });
}

void PegScreen::DrawBitmap(PegThing* thing, PegPoint where, const PegBitmapRecord* bitmap) {
    if (!bitmap || !bitmap->pixels || bitmap->width == 0 || bitmap->height == 0) return;
    PegRectangle clip = ClipFor(thing);
    if (!surface_.pixels) return;
    PegRectangle area =
        PegRectangle(where.x, where.y, where.x + bitmap->width - 1, where.y + bitmap->height - 1).Intersect(clip);
    if (area.IsEmpty()) return;
    for (int y = area.top; y <= area.bottom; ++y) {
        int by = y - where.y;
        uint8_t* out = At(area.left, y);
        if (bitmap->bitsPerPixel == 1) {
            const uint8_t* row = bitmap->pixels + static_cast<size_t>(by) * ((bitmap->width + 7) / 8);
            int x = area.left;
            auto one = [&](int bx) { return (row[bx >> 3] & (0x80 >> (bx & 7))) ? WHITE : BLACK; };
            for (; x <= area.right && ((x - where.x) & 7) != 0; ++x) out[x - area.left] = one(x - where.x);
            // Whole bitmap bytes: eight pixels a step (white is 1 and black 0, so the byte mask
            // of the bits, one bit of each byte kept, is the eight pixels).
            static_assert(WHITE == 1 && BLACK == 0);
            for (; x + 7 <= area.right; x += 8) {
                const uint64_t eight = ByteMaskOfBits(row[(x - where.x) >> 3]) & 0x0101010101010101ull;
                std::memcpy(out + (x - area.left), &eight, sizeof eight);
            }
            for (; x <= area.right; ++x) out[x - area.left] = one(x - where.x);
        } else {
            const uint8_t* row = bitmap->pixels + static_cast<size_t>(by) * bitmap->width;
            bool transparent = bitmap->transparent == 255;
            for (int x = area.left; x <= area.right; ++x) {
                uint8_t v = row[x - where.x];
                if (!transparent || v != 255) out[x - area.left] = v;
            }
        }
    }
    Drew([&] { return area; });
    if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
}

void PegScreen::TileBitmap(PegThing* thing, const PegRectangle& rect, const PegBitmapRecord* bitmap) {
    TileBitmap(thing, rect, rect, bitmap);
}

void PegScreen::TileBitmap(PegThing* thing, const PegRectangle& rect, const PegRectangle& part,
                           const PegBitmapRecord* bitmap) {
    if (!bitmap || !bitmap->pixels || bitmap->width == 0 || bitmap->height == 0) return;
    PegRectangle clip = ClipFor(thing);
    if (!surface_.pixels) return;
    PegRectangle area = rect.Intersect(clip).Intersect(part);
    if (area.IsEmpty()) return;
    const int w = bitmap->width;
    const int h = bitmap->height;
    const int span = area.Width();
    const bool transparent = bitmap->bitsPerPixel == 8 && bitmap->transparent == 255;
    if (bitmap->bitsPerPixel == 1 && w == 8 && h <= 16) {
        // A one-bit pattern eight pixels wide (the screens' background): each of its rows is one
        // word of eight pixels, turned to start where the area does, stored eight pixels at a
        // time; the last store ends at the area's right edge, turned to fit there. An area
        // narrower than the pattern (a gap between two children) takes the first bytes of the
        // turned word.
        static_assert(WHITE == 1 && BLACK == 0);
        static_assert(std::endian::native == std::endian::little);
        const int startX = (area.left - rect.left) % 8;
        const unsigned lastTurn = span >= 8 ? static_cast<unsigned>((span - 8 + startX) % 8) : 0u;
        uint64_t words[16];
        for (int by = 0; by < h; ++by) {
            // Pixel i of the word is bit i of the pattern byte, first pixel in its top bit.
            words[by] = ByteMaskOfBits(bitmap->pixels[by]) & 0x0101010101010101ull;
        }
        int by = (area.top - rect.top) % h;
        const size_t stride = static_cast<size_t>(surface_.width);
        uint8_t* out = At(area.left, area.top);
        auto store = [&](uint8_t* to, int patternRow) {
            const uint64_t word = std::rotr(words[patternRow], 8 * startX);
            if (span < 8) {
                const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&word);
                if (span >= 4) {
                    std::memcpy(to, bytes, 4);
                    std::memcpy(to + span - 4, bytes + span - 4, 4);
                } else {
                    to[0] = bytes[0];
                    to[span / 2] = bytes[span / 2];
                    to[span - 1] = bytes[span - 1];
                }
                return;
            }
            for (int i = 0; i + 8 <= span; i += 8) std::memcpy(to + i, &word, 8);
            const uint64_t last = std::rotr(words[patternRow], 8 * static_cast<int>(lastTurn));
            std::memcpy(to + span - 8, &last, 8);
        };
        const int areaRows = area.Height();
        if (areaRows <= h || span < 64) {
            for (int y = area.top; y <= area.bottom; ++y, out += stride) {
                store(out, by);
                if (++by == h) by = 0;
            }
        } else {
            // A tall, wide area: each pattern row is stored once across the span, then copied
            // to the screen rows it covers in whole-row copies.
            std::vector<uint8_t>& rows = tileRows_;
            rows.resize(static_cast<size_t>(h) * static_cast<size_t>(span));
            for (int row = 0; row < h; ++row) store(rows.data() + static_cast<size_t>(row) * span, row);
            for (int y = area.top; y <= area.bottom; ++y, out += stride) {
                std::memcpy(out, rows.data() + static_cast<size_t>(by) * span, static_cast<size_t>(span));
                if (++by == h) by = 0;
            }
        }
        Drew([&] { return area; });
        if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
        return;
    }
    // Each bitmap row is expanded once over the whole span, then copied to every screen row it
    // covers. One period of the row is expanded pixel by pixel, the rest copied from it in
    // doubling steps that stay whole periods long.
    std::vector<uint8_t>& rows = tileRows_;
    rows.resize(static_cast<size_t>(h) * static_cast<size_t>(span));
    const int startX = (area.left - rect.left) % w;
    const int period = std::min(w, span);
    for (int by = 0; by < h; ++by) {
        uint8_t* out = rows.data() + static_cast<size_t>(by) * span;
        for (int i = 0, bx = startX; i < period; ++i) {
            if (bitmap->bitsPerPixel == 1) {
                const uint8_t* row = bitmap->pixels + static_cast<size_t>(by) * ((w + 7) / 8);
                out[i] = (row[bx >> 3] & (0x80 >> (bx & 7))) ? WHITE : BLACK;
            } else {
                out[i] = bitmap->pixels[static_cast<size_t>(by) * w + bx];
            }
            if (++bx == w) bx = 0;
        }
        for (int filled = period; filled < span;) {
            const int n = std::min(filled, span - filled);
            std::memcpy(out + filled, out, static_cast<size_t>(n));
            filled += n;
        }
    }
    for (int y = area.top; y <= area.bottom; ++y) {
        const uint8_t* from = rows.data() + static_cast<size_t>((y - rect.top) % h) * span;
        uint8_t* out = At(area.left, y);
        if (!transparent) {
            CopyBytes(out, from, static_cast<size_t>(span));
            continue;
        }
        for (int i = 0; i < span; ++i) {
            if (from[i] != 255) out[i] = from[i];
        }
    }
    Drew([&] { return area; });
    if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
}

const PegFontRecord* PegScreen::PageFor(const PegFontRecord* font, char16_t character) {
    for (const PegFontRecord* page = font; page; page = page->next) {
        if (character >= page->first && character <= page->last) return page;
    }
    return nullptr;
}

const PegFontRecord* PegScreen::PageCursor::Search(char16_t c) {
    if (plain_) {
        plain_ = false;
        page_ = PageFor(chain_, c);
        low_ = high_ = c;
        return page_;
    }
    unsigned low = 0, high = 0xFFFF;
    const PegFontRecord* page = chain_;
    for (; page; page = page->next) {
        if (c >= page->first && c <= page->last) {
            low = std::max<unsigned>(low, page->first);
            high = std::min<unsigned>(high, page->last);
            break;
        }
        // A page passed by lies wholly below or wholly above the character.
        if (page->last < c) low = std::max<unsigned>(low, page->last + 1u);
        else high = std::min<unsigned>(high, page->first - 1u);
    }
    // Without a page the whole range is one no page covers.
    page_ = page;
    low_ = low;
    high_ = high;
    return page;
}

namespace {
// Whether the text (count < 0: up to its terminator) has at most one character to look up.
inline bool OneCharacter(const char16_t* text, int count) {
    return count == 0 || count == 1 || text[0] == 0 || text[1] == 0;
}

// Splits the text (count < 0: up to its terminator) into runs of characters that lie in one page
// of the chain, or in no page, and calls run(page, from, to) for each, to one past its last
// character: the page is looked for once a run rather than once a character.
template <class Run>
inline void ForEachPageRun(PegScreen::PageCursor& pages, const char16_t* text, int count, Run&& run) {
    const char16_t* p = text;
    const char16_t* const end = count < 0 ? nullptr : text + count;
    while (p != end && *p) {
        const PegFontRecord* page = pages.Find(*p);
        // Character 0, the terminator, is left out of the run's range.
        const unsigned low = std::max(pages.Low(), 1u), span = pages.High() - low;
        const char16_t* const from = p;
        do ++p;
        while (p != end && static_cast<unsigned>(*p) - low <= span);
        run(page, from, p);
    }
}

// The width of the glyph of a character of the page (which has offsets).
inline int WidthOn(const PegFontRecord& page, char16_t c) {
    const unsigned i = c - page.first;
    return page.offsets[i + 1] - page.offsets[i];
}

// Whether the glyph of a character of the page (with offsets and rows) sets a bit.
bool GlyphHasInk(const PegFontRecord& page, char16_t c) {
    const unsigned i = c - page.first;
    if (page.ink) return page.ink[i].top < page.ink[i].end;
    const int start = page.offsets[i];
    const int w = page.offsets[i + 1] - start;
    for (int row = 0; row < page.height; ++row) {
        const uint8_t* bits = page.rows + static_cast<size_t>(row) * page.bytesPerRow;
        // The glyph's bits of the row, a byte at a time.
        for (int bit = start; bit < start + w;) {
            const int first = bit & 7;
            const int n = std::min(8 - first, start + w - bit);
            const unsigned mask = (0xFFu >> first) & (0xFFu << (8 - first - n));
            if (bits[bit >> 3] & mask) return true;
            bit += n;
        }
    }
    return false;
}

// The surface glyphs are drawn to, the ink they are drawn in and the clip: the same for every
// run of a text.
struct GlyphTarget {
    uint8_t* pixels;
    size_t size;
    size_t stride;
    uint64_t inkBytes;  // the ink in every byte
    uint8_t ink;
    int originX, originY;
    int width, height;
    PegRectangle clip;
};

// The rows of a part of a glyph that the narrow path does not take: wider than eight pixels, or
// too near the end of the surface for eight bytes a row. The part is span pixels from bit
// firstBit of each of rows rows from glyphRows on, drawn from firstOut on.
[[gnu::noinline]] void InkGlyphPart(const GlyphTarget& target, const uint8_t* glyphRows, size_t bytesPerRow,
                                    int firstBit, int span, int rows, uint8_t* firstOut) {
    const size_t stride = target.stride;
    const size_t lastOffset = static_cast<size_t>(firstOut - target.pixels) + static_cast<size_t>(rows - 1) * stride;
    if (span <= 8 && lastOffset + 8 <= target.size) {
        InkNarrowRows(glyphRows + (firstBit >> 3), bytesPerRow, firstOut, stride, rows, firstBit & 7, span,
                      target.inkBytes);
        return;
    }
    // Up to 24 pixels at a time: the bytes that hold them (and no byte past the last one) in a
    // word, the first pixel in its top bit; only the set bits are visited. Where they lie in a
    // row is the same for every row of the glyph.
    for (int n = 0; n < span; n += 24) {
        const int bit = firstBit + n;
        const int chunk = std::min(24, span - n);
        const int bytes = (((bit & 7) + chunk - 1) >> 3) + 1;
        const int shift = bit & 7;
        const uint32_t keep = ~0u << (32 - chunk);
        const uint8_t* from = glyphRows + (bit >> 3);
        uint8_t* out = firstOut + n;
        for (int row = 0; row < rows; ++row, from += bytesPerRow, out += stride) {
            uint32_t word = static_cast<uint32_t>(from[0]) << 24;
            if (bytes > 1) word |= static_cast<uint32_t>(from[1]) << 16;
            if (bytes > 2) word |= static_cast<uint32_t>(from[2]) << 8;
            if (bytes > 3) word |= from[3];
            word = (word << shift) & keep;
            if (word == 0) continue;
            if (static_cast<size_t>(out - target.pixels) + 24 <= target.size) {
                // Eight pixels a step: the set bits become a byte mask, and the eight surface
                // bytes take the ink where it is set and keep what they held elsewhere (bytes
                // past the part are written back unchanged).
                for (int k = 0; word != 0; k += 8, word <<= 8) {
                    const uint64_t mask = ByteMaskOfBits(word >> 24);
                    if (mask == 0) continue;
                    uint64_t held;
                    std::memcpy(&held, out + k, sizeof held);
                    held = (held & ~mask) | (target.inkBytes & mask);
                    std::memcpy(out + k, &held, sizeof held);
                }
                continue;
            }
            do {
                const int at = __builtin_clz(word);
                out[at] = target.ink;
                word &= ~(0x80000000u >> at);
            } while (word != 0);
        }
    }
}

// Draws the glyphs of a run of characters of the page, from p on while they lie within span of
// low, up to end (null: none), the page's top row at surface row top; x moves past each glyph.
// Returns where the run ends. A function of its own, so that the glyph loop keeps its values in
// registers.
template <InkKind Kind>
[[gnu::noinline]] const char16_t* InkRun(const GlyphTarget& target, const PegFontRecord& page, int top,
                                         const char16_t* p, const char16_t* end, unsigned low, unsigned span, int& x) {
    auto inRun = [&] { return p != end && static_cast<unsigned>(*p) - low <= span; };
    const PegRectangle& clip = target.clip;
    // The rows of the page that the clip keeps, from clipTop up to clipEnd.
    const int clipTop = std::max(0, clip.top - top);
    const int clipEnd = std::min<int>(page.height, clip.bottom - top + 1);
    int at = x;
    if (!page.rows || clipTop >= clipEnd) {
        // Nothing to draw, but the next glyph stands where TextWidth puts it.
        do {
            at += WidthOn(page, *p);
            ++p;
        } while (inRun());
        x = at;
        return p;
    }
    const uint16_t* const offsets = page.offsets;
    const unsigned first = page.first;
    const uint8_t* const rows = page.rows;
    const size_t bytesPerRow = page.bytesPerRow;
    const size_t stride = target.stride;
    // The eight bytes a narrow glyph's row writes from its left edge reach past the clip's right
    // edge into the next surface row, which the last row of the surface does not have: there a
    // narrow glyph must end eight pixels from the surface's right edge.
    const int narrowRight = top + clipEnd - target.originY < target.height
                                ? clip.right
                                : std::min<int>(clip.right, target.originX + target.width - 8);
    // The surface offset of the page's top row, less originX: a pixel's column is added.
    const ptrdiff_t topOffset = static_cast<ptrdiff_t>(top - target.originY) * static_cast<ptrdiff_t>(stride) -
                                static_cast<ptrdiff_t>(target.originX);
    // Glyph by glyph. Whole: the page has its tables of inked rows and narrow glyphs, the clip
    // holds all its rows, and the run starts inside the clip's left edge, as nearly every text
    // does; then a glyph's rows are its inked ones as they stand, a narrow glyph is drawn from its
    // own bytes, and only its right edge is compared with the clip's.
    auto glyphs = [&](auto whole) {
        constexpr bool Whole = decltype(whole)::value;
        // Each glyph's inked rows: entry index & inkMask of the page's table, or every row of
        // the page for every glyph.
        const PegGlyphInk everyRow{0, page.height};
        const PegGlyphInk* const inks = page.ink ? page.ink : &everyRow;
        const unsigned inkMask = page.ink ? ~0u : 0u;
        do {
            const unsigned index = *p - first;
            ++p;
            const int start = offsets[index];
            const int w = offsets[index + 1] - start;
            const int left = at;
            at += w;
            int firstRow, endRow;
            if constexpr (Whole) {
                firstRow = inks[index].top;
                endRow = inks[index].end;
            } else {
                const PegGlyphInk inked = inks[index & inkMask];
                firstRow = std::max<int>(clipTop, inked.top);
                endRow = std::min<int>(clipEnd, inked.end);
            }
            if (firstRow >= endRow) continue;
            uint8_t* const rowStart =
                target.pixels + (topOffset + static_cast<ptrdiff_t>(firstRow) * static_cast<ptrdiff_t>(stride));
            if constexpr (Whole) {
                if (static_cast<unsigned>(w - 1) < 8u && left + w - 1 <= narrowRight) {
                    // A glyph of at most eight pixels (nearly every Latin glyph) wholly inside
                    // the clip across, from its own bytes.
                    InkNarrowBytes<Kind>(page.narrowRows + page.narrowAt[index] + firstRow, rowStart + left, stride,
                                         endRow - firstRow, target.inkBytes);
                    continue;
                }
            }
            const uint8_t* const glyphRows = rows + static_cast<size_t>(firstRow) * bytesPerRow;
            // A character without a glyph (no width) is drawn by neither path.
            if (static_cast<unsigned>(w - 1) < 8u && left >= clip.left && left + w - 1 <= narrowRight) {
                // The same from the page's rows.
                InkNarrowRows<Kind>(glyphRows + (start >> 3), bytesPerRow, rowStart + left, stride, endRow - firstRow,
                                    start & 7, w, target.inkBytes);
                continue;
            }
            const int from = std::max(left, static_cast<int>(clip.left));
            const int to = std::min(left + w - 1, static_cast<int>(clip.right));
            if (from <= to)
                InkGlyphPart(target, glyphRows, bytesPerRow, start + (from - left), to - from + 1, endRow - firstRow,
                             rowStart + from);
        } while (inRun());
    };
    if (page.ink && page.narrowRows && clipTop == 0 && clipEnd == page.height && at >= clip.left) {
        if (page.height == 8) {
            // Eight rows, as the fonts of most texts have: the narrow glyphs are drawn all their
            // rows in one go (a blank row writes back what it read), up to the first other one.
            uint8_t* const pageTop = target.pixels + topOffset;
            const uint64_t ink = target.inkBytes;
            for (;;) {
                const unsigned index = *p - first;
                const int w = offsets[index + 1] - offsets[index];
                const int left = at;
                if (static_cast<unsigned>(w - 1) >= 8u || left + w - 1 > narrowRight) break;
                ++p;
                at += w;
                const uint8_t* const from = page.narrowRows + page.narrowAt[index];
                uint8_t* const out = pageTop + left;
                InkEight<Kind>(out, from[0], ink);
                InkEight<Kind>(out + stride, from[1], ink);
                InkEight<Kind>(out + 2 * stride, from[2], ink);
                InkEight<Kind>(out + 3 * stride, from[3], ink);
                InkEight<Kind>(out + 4 * stride, from[4], ink);
                InkEight<Kind>(out + 5 * stride, from[5], ink);
                InkEight<Kind>(out + 6 * stride, from[6], ink);
                InkEight<Kind>(out + 7 * stride, from[7], ink);
                if (!inRun()) {
                    x = at;
                    return p;
                }
            }
        }
        glyphs(std::true_type{});
    } else {
        glyphs(std::false_type{});
    }
    x = at;
    return p;
}
}  // namespace

int PegScreen::GlyphWidth(const PegFontRecord* font, char16_t character) {
    const PegFontRecord* page = PageFor(font, character);
    if (!page || !page->offsets) return 0;
    return WidthOn(*page, character);
}

int PegScreen::TextWidth(const char16_t* text, const PegFontRecord* font, int count) const {
    if (!text || !font) return 0;
    int width = 0;
    PageCursor pages = CursorFor(font, OneCharacter(text, count));
    ForEachPageRun(pages, text, count, [&](const PegFontRecord* page, const char16_t* from, const char16_t* to) {
        if (!page || !page->offsets) return;
        for (; from != to; ++from) width += WidthOn(*page, *from);
    });
    Note(font, pages);
    return width;
}

bool PegScreen::TextHasInk(const char16_t* text, const PegFontRecord* font, int count) const {
    if (!text || !font) return false;
    bool ink = false;
    PageCursor pages = CursorFor(font, OneCharacter(text, count));
    ForEachPageRun(pages, text, count, [&](const PegFontRecord* page, const char16_t* from, const char16_t* to) {
        // A character without a glyph is not drawn, but it is not known to be blank either.
        if (ink || !page || !page->offsets || !page->rows) {
            ink = true;
            return;
        }
        for (; from != to && !ink; ++from) ink = WidthOn(*page, *from) <= 0 || GlyphHasInk(*page, *from);
    });
    Note(font, pages);
    return ink;
}

int PegScreen::TextHeight(const PegFontRecord* font) const { return font ? font->height : 0; }

// Only DrawTextIn draws glyphs: put in its place, the call's setting up is not paid twice.
[[gnu::always_inline]] inline int PegScreen::DrawGlyphs(const PegRectangle& clip, int x, int y, const char16_t* text,
                                                        int count, const PegColorRecord& color,
                                                        const PegFontRecord* font) {
    // The surface in a record of the call's own: the glyph stores could alias the members,
    // which would otherwise be read again after every one.
    const size_t stride = static_cast<size_t>(surface_.width);
    const GlyphTarget target{.pixels = surface_.pixels,
                             .size = stride * static_cast<size_t>(surface_.height),
                             .stride = stride,
                             .inkBytes = 0x0101010101010101ull * color.foreground,
                             .ink = color.foreground,
                             .originX = surface_.originX,
                             .originY = surface_.originY,
                             .width = surface_.width,
                             .height = surface_.height,
                             .clip = clip};
    const InkKind inkKind = color.foreground == BLACK   ? InkKind::Black
                            : color.foreground == WHITE ? InkKind::White
                                                        : InkKind::Other;
    if (color.flags & CF_FILL) {
        // The cells of the drawn glyphs lie side by side: one fill for all of them, before any
        // glyph (a cell never reaches into its neighbour's).
        int cells = 0;
        PageCursor pages = CursorFor(font, OneCharacter(text, count));
        ForEachPageRun(pages, text, count, [&](const PegFontRecord* page, const char16_t* from, const char16_t* to) {
            if (!page || !page->offsets || !page->rows) return;
            for (; from != to; ++from) cells += std::max(0, WidthOn(*page, *from));
        });
        if (cells > 0) FillRect(clip, PegRectangle(x, y, x + cells - 1, y + font->height - 1), color.background);
    }
    // Run by run of characters that lie in one page (the page looked for once a run), glyph by
    // glyph; a run's end is found as its glyphs are drawn, in the one pass over the text that
    // ForEachPageRun would make two of. The width drawn is how far the glyphs moved x, as
    // TextWidth counts it: every glyph of a page with offsets.
    const int startX = x;
    PageCursor pages = CursorFor(font, OneCharacter(text, count));
    const char16_t* p = text;
    const char16_t* const end = count < 0 ? nullptr : text + count;
    while (p != end && *p) {
        const PegFontRecord* page = pages.Find(*p);
        // The terminator ends the text, not the run: the run's range leaves character 0 out,
        // and the range alone stops at it.
        const unsigned low = std::max(pages.Low(), 1u), span = pages.High() - low;
        auto inRun = [&](const char16_t* at) { return at != end && static_cast<unsigned>(*at) - low <= span; };
        if (!page || !page->offsets) {
            do ++p;
            while (inRun(p));
            continue;
        }
        // Pages of other heights in the chain sit on the first page's baseline.
        const int top = y + std::max(0, font->ascent - page->ascent);
        if (inkKind == InkKind::Black) p = InkRun<InkKind::Black>(target, *page, top, p, end, low, span, x);
        else if (inkKind == InkKind::White) p = InkRun<InkKind::White>(target, *page, top, p, end, low, span, x);
        else p = InkRun<InkKind::Other>(target, *page, top, p, end, low, span, x);
    }
    Note(font, pages);
    return x - startX;
}

void PegScreen::DrawText(PegThing* thing, PegPoint where, const char16_t* text, const PegColorRecord& color,
                         const PegFontRecord* font, int count) {
    DrawTextIn(thing, where, text, color, font, count, nullptr);
}

void PegScreen::DrawText(PegThing* thing, PegPoint where, const char16_t* text, const PegColorRecord& color,
                         const PegFontRecord* font, int count, const PegRectangle& within) {
    DrawTextIn(thing, where, text, color, font, count, &within);
}

void PegScreen::FillWithin(const PegRectangle& clip, const PegRectangle& rect, uint8_t color) {
    if (surface_.pixels && !clip.IsEmpty()) FillRect(clip, rect, color);
}

int PegScreen::DrawTextWithin(const PegRectangle& clip, PegPoint where, const char16_t* text,
                              const PegColorRecord& color, const PegFontRecord* font, int count) {
    if (!text || !font || clip.IsEmpty()) return 0;
    return DrawGlyphs(clip, where.x, where.y, text, count, color, font);
}

void PegScreen::DrawTextIn(PegThing* thing, PegPoint where, const char16_t* text, const PegColorRecord& color,
                           const PegFontRecord* font, int count, const PegRectangle* within) {
    if (!text || !font) return;
    PegColorRecord ink = color;
    if (textWatcher_) ink.foreground = textWatcher_->TextDrawn(thing, where, text, count, color, font);
    PegRectangle clip = ClipFor(thing);
    if (within && !surface_.toBitmap) clip = clip.Intersect(*within);
    if (!surface_.pixels || clip.IsEmpty()) return;
    int width = DrawGlyphs(clip, where.x, where.y, text, count, ink, font);
    Drew([&] {
        return PegRectangle(where.x, where.y, where.x + width - 1, where.y + font->height - 1).Intersect(clip);
    });
    if (!surface_.toBitmap && drawDepth_ == 0) EndDraw();
}

PegBitmapRecord* PegScreen::CreateBitmap(int width, int height, bool transparent) {
    if (width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return nullptr;
    size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    uint8_t* pixels = new (std::nothrow) uint8_t[size];
    if (!pixels) return nullptr;
    PegBitmapRecord* bitmap = new (std::nothrow) PegBitmapRecord{};
    if (!bitmap) {
        delete[] pixels;
        return nullptr;
    }
    uint8_t start = transparent ? 255 : 0;
    std::memset(pixels, start, size);
    bitmap->bitsPerPixel = 8;
    bitmap->transparent = start;
    bitmap->width = static_cast<uint16_t>(width);
    bitmap->height = static_cast<uint16_t>(height);
    bitmap->pixels = pixels;
    bitmap->writable = pixels;
    return bitmap;
}

void PegScreen::DeleteBitmap(PegBitmapRecord* bitmap) {
    // Only bitmaps made here own their pixels; the constant ones of the resources are left alone.
    if (!bitmap || !bitmap->writable) return;
    delete[] bitmap->writable;
    delete bitmap;
}

PegWinScreen::PegWinScreen(PegHost* host, const PegRectangle& rect)
    : PegScreen(rect.Width(), rect.Height()), host_(host) {}

void PegWinScreen::ResizeScreen(int width, int height) {
    width -= width % 4;
    height -= height % 4;
    if (!ResizeBuffer(width, height)) ResizeBuffer(240, 320);
    offset_ = PegPoint();
    if (host_) {
        PegPoint client = host_->ClientSize();
        offset_ = PegPoint(std::max(0, (client.x - Width()) / 2), std::max(0, (client.y - Height()) / 2));
    }
    Invalidate(PegRectangle(0, 0, Width() - 1, Height() - 1));
}

void PegWinScreen::Present(const PegRectangle& area) {
    if (host_) host_->Present(*this, area);
}
