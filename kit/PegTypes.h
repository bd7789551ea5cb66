#pragma once
// Plain records shared by the whole kit: points, rectangles and colours.

#include <algorithm>
#include <cstdint>

struct PegPoint {
    int16_t x = 0;
    int16_t y = 0;

    constexpr PegPoint() = default;
    constexpr PegPoint(int px, int py) : x(static_cast<int16_t>(px)), y(static_cast<int16_t>(py)) {}
    constexpr bool operator==(const PegPoint&) const = default;
};

// Absolute screen coordinates, edges inclusive: a rectangle with right < left is empty.
struct PegRectangle {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = -1;
    int16_t bottom = -1;

    constexpr PegRectangle() = default;
    constexpr PegRectangle(int l, int t, int r, int b)
        : left(static_cast<int16_t>(l)),
          top(static_cast<int16_t>(t)),
          right(static_cast<int16_t>(r)),
          bottom(static_cast<int16_t>(b)) {}
    constexpr bool operator==(const PegRectangle&) const = default;

    constexpr void Set(int l, int t, int r, int b) { *this = PegRectangle(l, t, r, b); }
    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }
    constexpr bool IsEmpty() const { return right < left || bottom < top; }
    constexpr bool Contains(PegPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr bool Contains(const PegRectangle& r) const {
        return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
    }
    constexpr bool Overlaps(const PegRectangle& r) const {
        return !IsEmpty() && !r.IsEmpty() && r.left <= right && r.right >= left && r.top <= bottom && r.bottom >= top;
    }
    // The common part; empty when they do not meet. These two are in nearly every drawing call,
    // and are always put in place of their calls, which the compiler would not do everywhere.
    [[gnu::always_inline]] constexpr PegRectangle Intersect(const PegRectangle& r) const {
        PegRectangle out(std::max(left, r.left), std::max(top, r.top), std::min(right, r.right),
                         std::min(bottom, r.bottom));
        return out.IsEmpty() ? PegRectangle() : out;
    }
    // The smallest rectangle holding both; an empty side is ignored.
    [[gnu::always_inline]] constexpr PegRectangle Union(const PegRectangle& r) const {
        if (IsEmpty()) return r;
        if (r.IsEmpty()) return *this;
        return PegRectangle(std::min(left, r.left), std::min(top, r.top), std::max(right, r.right),
                            std::max(bottom, r.bottom));
    }
    constexpr void Shift(int dx, int dy) { *this = PegRectangle(left + dx, top + dy, right + dx, bottom + dy); }
    constexpr PegRectangle Shifted(int dx, int dy) const {
        PegRectangle r = *this;
        r.Shift(dx, dy);
        return r;
    }
    constexpr PegRectangle Inflated(int d) const { return PegRectangle(left - d, top - d, right + d, bottom + d); }
};

// Palette indices of the screen: 0 black, 1 white.
enum PegPalette : uint8_t { BLACK = 0, WHITE = 1 };

// Colour flags.
enum : uint16_t {
    CF_NONE = 0x0000,
    CF_FILL = 0x0001,  // fill with the background colour
};

struct PegColorRecord {
    uint8_t foreground = BLACK;
    uint8_t background = WHITE;
    uint16_t flags = CF_NONE;

    constexpr PegColorRecord() = default;
    constexpr PegColorRecord(uint8_t fore, uint8_t back, uint16_t f = CF_NONE)
        : foreground(fore), background(back), flags(f) {}
};
