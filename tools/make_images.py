#!/usr/bin/env python3
"""Generates the system's 1-bit images: the start-up image, the login background and the
two 8 x 8 tiling patterns, as C++ data in resources/generated/Images.cpp.

Run it through tools/make_fonts.sh. The lettering is misc-fixed 8x13B of Debian's
xfonts-base (public domain), enlarged; the pictures are drawn here.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bitmapfonts  # noqa: E402

WIDTH, HEIGHT = 240, 320


class Canvas:
    """Pixels 1 for white and 0 for black, as the bitmap records hold them."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[1] * width for _ in range(height)]

    def set(self, x, y, value=0):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = value

    def fill_rect(self, x0, y0, x1, y1, value=0):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, value)

    def frame(self, x0, y0, x1, y1, thickness=1, value=0):
        for t in range(thickness):
            for x in range(x0 + t, x1 - t + 1):
                self.set(x, y0 + t, value)
                self.set(x, y1 - t, value)
            for y in range(y0 + t, y1 - t + 1):
                self.set(x0 + t, y, value)
                self.set(x1 - t, y, value)

    def drop(self, cx, cy, r, value=0):
        """A drop: a disc of radius r whose top narrows to a point 2r above its centre."""
        tip = cy - 2 * r
        for y in range(tip, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                dx, dy = x - cx, y - cy
                inside = dx * dx + dy * dy <= r * r
                if y < cy and not inside:
                    # The sides of the point run from the tip to the disc's widest row.
                    half = r * (y - tip) / (cy - tip)
                    inside = abs(dx) <= half * 0.92 and y >= tip
                if inside:
                    self.set(x, y, value)

    def disc(self, cx, cy, r, value=0):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, value)

    def text(self, font, text, x, y, scale=1, value=0):
        """Draws text with its top at y; returns the pen position after it."""
        for ch in text:
            g = font.glyphs[ord(ch)]
            top = y + (font.ascent - g.top) * scale
            for gy in range(g.height):
                for gx in range(g.width):
                    if g.pixel(gx, gy):
                        px = x + (g.left + gx) * scale
                        self.fill_rect(px, top + gy * scale, px + scale - 1, top + gy * scale + scale - 1, value)
            x += g.advance * scale
        return x

    def text_width(self, font, text, scale=1):
        return sum(font.glyphs[ord(c)].advance for c in text) * scale

    def bytes(self):
        out = []
        for row in self.px:
            for i in range(0, self.width, 8):
                b = 0
                for bit in range(8):
                    x = i + bit
                    b = (b << 1) | (row[x] if x < self.width else 1)
                out.append(b)
        return out


def instrument(c, x0, y0, scale):
    """The analyser seen from the front: a cabinet, its screen and the sample probe."""
    s = scale
    c.frame(x0, y0, x0 + 40 * s, y0 + 26 * s, thickness=max(1, s))
    c.fill_rect(x0 + 4 * s, y0 + 4 * s, x0 + 16 * s, y0 + 20 * s)          # screen
    c.fill_rect(x0 + 6 * s, y0 + 6 * s, x0 + 14 * s, y0 + 18 * s, value=1)
    for i in range(3):                                                        # lines on the screen
        c.fill_rect(x0 + 7 * s, y0 + (8 + 3 * i) * s, x0 + 13 * s, y0 + (8 + 3 * i) * s + s - 1)
    c.fill_rect(x0 + 22 * s, y0 + 5 * s, x0 + 36 * s, y0 + 7 * s)            # door
    c.fill_rect(x0 + 28 * s, y0 + 10 * s, x0 + 30 * s, y0 + 20 * s)          # probe
    c.drop(x0 + 29 * s, y0 + 23 * s, max(1, s), value=0)


def splash(font):
    c = Canvas(WIDTH, HEIGHT)
    c.frame(4, 4, WIDTH - 5, HEIGHT - 5, thickness=2)
    c.frame(9, 9, WIDTH - 10, HEIGHT - 10)
    c.drop(120, 112, 30)
    c.drop(110, 116, 8, value=1)      # the highlight
    c.drop(110, 116, 4, value=0)
    name = "KORVEX 18"
    w = c.text_width(font, name, 3)
    c.text(font, name, (WIDTH - w) // 2, 168, scale=3)
    c.fill_rect(30, 218, WIDTH - 31, 219)
    instrument(c, 120 - 40, 236, 2)
    return c


def login_background(font):
    c = Canvas(WIDTH, HEIGHT)
    instrument(c, 120 - 20, 268, 1)
    c.drop(90, 286, 6)
    name = "KORVEX 18"
    c.text(font, name, (WIDTH - c.text_width(font, name)) // 2, 300)
    return c


def pattern(rows):
    c = Canvas(8, 8)
    for y, bits in enumerate(rows):
        for x in range(8):
            c.px[y][x] = (bits >> (7 - x)) & 1
    return c


def emit(f, name, canvas, what):
    data = canvas.bytes()
    f.write(f"// {what}\n")
    f.write(f"const uint8_t k{name}Pixels[] = {{\n")
    for i in range(0, len(data), 16):
        f.write("    " + ", ".join(f"0x{b:02X}" for b in data[i:i + 16]) + ",\n")
    f.write("};\n")
    f.write(f"const PegBitmapRecord {name} = {{1, 0, {canvas.width}, {canvas.height}, k{name}Pixels}};\n\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder of the generated sources")
    parser.add_argument("--command", default="tools/make_fonts.sh")
    args = parser.parse_args()
    font = bitmapfonts.read_pcf("/usr/share/fonts/X11/misc/8x13B.pcf.gz")
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "Images.cpp"), "w", encoding="utf-8") as f:
        f.write(f"// Generated by {args.command}; do not edit.\n// The system's 1-bit images.\n\n")
        f.write('#include "resources/Images.h"\n\n#include <cstdint>\n\n')
        emit(f, "SplashImage", splash(font), "The start-up image.")
        emit(f, "LoginBackground", login_background(font), "The login background.")
        emit(f, "CheckerPattern", pattern([0xAA, 0x55] * 4), "Behind the navigation bar and the login form.")
        emit(f, "BackgroundPattern", pattern([0x77, 0xFF, 0xDD, 0xFF] * 2),
             "The common background of the screens, forms and tables.")


if __name__ == "__main__":
    main()
