#!/usr/bin/env python3
"""Generates the font pages of the program from freely licensed bitmap fonts.

Run it through tools/make_fonts.sh, which installs the font packages when they are
missing. It reads every message catalogue texts/NN_<language>.txt of the tree, gathers
the characters they use, lays out the pages of the multilingual chain so that every one
of those characters has a glyph, and writes the C++ sources of resources/generated/.

Glyph sources (Debian packages, see resources/FONTS-LICENCE.txt):
- xfonts-base, misc-fixed 5x8 and 6x13: public domain.
- xfonts-wqy, WenQuanYi bitmap song 9pt (12 pixels) and 10pt (13 pixels):
  GPL-2 with the font embedding exception.
- unifont, GNU Unifont 16 pixels: GPL-2+.
"""

import argparse
import glob
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bitmapfonts  # noqa: E402

MISC = "/usr/share/fonts/X11/misc"

# The keyboard alphabets are the same texts in every language; they are needed even
# while a catalogue is still missing.
ALPHABETS = [
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ",
    "ÁÉÍÖÓÕÜÚŨ",
    "ÀÈÉÌÎÍÒÓÙÚ",
    "ABCDEFGHIJKLMNOPRSTUWYZĄĆĘŁŃÓŚŹŻ",
    "ABCDEFGHIJLMNOPQRSTUVXZ",
    "ÀÁÃÂÇÉÊÍKÒÓÔÕÚWY",
    "ĂÂÎŞŢ",
    "AÀBCDEÉFGHIÍJKLMNÑOÓPQRSTUÚŨVWXYZ",
]

# Page layout of the multilingual chain, in chain order: (first, last, wide).
# Wide pages hold the 12-pixel ideographs; the others the 8-pixel glyphs.
CHAIN_PAGES = [
    (0x8D7B, 0x9FB0, True),
    (0x7852, 0x8D7A, True),
    (0x6329, 0x7851, True),
    (0x4E00, 0x6328, True),
    (0x3300, 0x33FE, True),
    (0x0400, 0x0460, False),
    (0x0102, 0x017C, False),
    (0x00B5, 0x00FC, False),
    (0x0000, 0x007F, False),
]

# Hand-drawn corrections of the 8-pixel glyphs, 6 x 8 ("#" is ink), applied over the source
# font wherever an 8-pixel glyph is made. Row 6 is the base line that capitals stand on; row 7
# holds only the tails and marks below it.
NARROW8_CORRECTIONS = {
    # The source's full stop is a small cross: "11.2" read "11+2". A dot on the base line.
    ".": ["......", "......", "......", "......", "......", "..##..", "..##..", "......"],
    # "l" and "1" differed in one pixel; the flag letter now ends in a foot to the right.
    "l": ["......", ".##...", "..#...", "..#...", "..#...", "..#...", "...##.", "......"],
    # The source draws "Ё" exactly as "Е": the diaeresis over a capital of five rows, as "Ö".
    "Ё": [".#.#..", "......", "####..", "#.....", "###...", "#.....", "####..", "......"],
    # The source's "Ő" and "Ű" were lower-case letters of four or five rows among capitals.
    "Ő": ["..#.#.", ".#.#..", ".###..", "#...#.", "#...#.", "#...#.", ".###..", "......"],
    "Ű": ["..#.#.", ".#.#..", "#...#.", "#...#.", "#...#.", "#...#.", ".###..", "......"],
}

# Corrections of the bold 8-pixel glyphs, applied over the emboldened ones: widening the
# strokes filled the counter of "0" ("33●" for 330), and then "0", "O" and "D" must still differ.
BOLD8_CORRECTIONS = {
    # Widened, the dot became a dash: "19.4" read "19-4". A square dot of two by two.
    ".": ["......", "......", "......", "......", "......", "..##..", "..##..", "......"],
    "D": ["......", "####..", "##.##.", "##..##", "##..##", "##.##.", "####..", "......"],
    "0": ["......", ".###..", "##.##.", "##.##.", "##.##.", "##.##.", ".###..", "......"],
    "O": ["......", ".####.", "##..##", "##..##", "##..##", "##..##", ".####.", "......"],
}


# Marks that no source font holds, drawn by hand for each height of the fonts ("#" is ink): the
# include mark U+0010 that the include lists show in the row title of every included record. It
# stands on the base line as the capitals do.
DRAWN_MARKS = {
    0x10: {
        8: ["......", "....#.", "....#.", "...#..", "#..#..", ".#.#..", "..#...", "......"],
        13: ["......", "......", "......", ".....#", "....#.", "....#.", "...#..", "#..#..", "#.#...",
             ".##...", ".#....", "......", "......"],
        16: ["........", "........", "........", "........", ".......#", "......#.", "......#.", ".....#..",
             ".....#..", "#...#...", ".#..#...", ".#.#....", "..##....", "..#.....", "........", "........"],
    },
}


class DrawnMarks:
    """The hand-drawn marks, as a source of glyphs placed before the fonts."""

    def cell(self, code, height):
        rows = DRAWN_MARKS.get(code, {}).get(height)
        if rows is None:
            return None
        return len(rows[0]), [int(row.replace("#", "1").replace(".", "0"), 2) for row in rows]


def corrected(code, cell, corrections):
    """The cell with its hand-drawn correction, when the character has one."""
    fix = corrections.get(chr(code))
    if fix is None or cell is None:
        return cell
    width = cell[0]
    if len(fix) != len(cell[1]) or any(len(row) != width for row in fix):
        sys.exit(f"error: the correction of U+{code:04X} is not {width} x {len(cell[1])}")
    return width, [int(row.replace("#", "1").replace(".", "0"), 2) for row in fix]


WIDE_RANGES = [
    (0x1100, 0x115F), (0x2E80, 0x303E), (0x3040, 0xA4CF), (0xAC00, 0xD7A3),
    (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF00, 0xFF60), (0xFFE0, 0xFFE6),
]


def is_wide(code):
    return any(lo <= code <= hi for lo, hi in WIDE_RANGES)


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"r": "\r", "\\": "\\", "n": "\n", "t": "\t"}.get(n, "\\" + n))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def read_catalogues(texts_dir):
    """Every character the catalogues use, with the first place it appears."""
    used = {}
    files = sorted(glob.glob(os.path.join(texts_dir, "[0-9][0-9]_*.txt")))
    for path in files:
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip("\n").rstrip("\r")
                if not line or line.startswith("#"):
                    continue
                if "\t" not in line:
                    continue
                text = unescape(line.split("\t", 1)[1])
                for ch in text:
                    used.setdefault(ord(ch), f"{os.path.basename(path)}:{number}")
    return used, files


def wanted_characters(texts_dir):
    used, files = read_catalogues(texts_dir)
    for text in ALPHABETS:
        for ch in text:
            used.setdefault(ord(ch), "keyboard alphabets")
    for code in range(0x20, 0x7F):
        used.setdefault(code, "printable ASCII")
    wanted = {code: "a hand-drawn mark" for code in DRAWN_MARKS}
    for code, where in used.items():
        if code < 0x20 or code == 0x7F:
            continue  # Line breaks and controls are never drawn.
        if code > 0xFFFF or 0xD800 <= code <= 0xDFFF:
            sys.exit(f"error: U+{code:04X} ({where}) lies outside the 16-bit characters the texts use")
        wanted[code] = where
    return wanted, files


def layout_pages(wanted):
    """Assigns every character to a page, growing a page's range where needed."""
    pages = [{"first": f, "last": l, "wide": w, "codes": []} for f, l, w in CHAIN_PAGES]
    for code in sorted(wanted):
        wide = is_wide(code)
        page = next((p for p in pages if p["first"] <= code <= p["last"]), None)
        if page is None or page["wide"] != wide:
            if page is not None:
                sys.exit(f"error: U+{code:04X} ({wanted[code]}) falls in a page of the other height")
            same = [p for p in pages if p["wide"] == wide]
            page = min(same, key=lambda p: min(abs(code - p["first"]), abs(code - p["last"])))
            page["first"] = min(page["first"], code)
            page["last"] = max(page["last"], code)
            for other in pages:
                if other is not page and other["first"] <= page["last"] and page["first"] <= other["last"]:
                    sys.exit(f"error: growing a page for U+{code:04X} ({wanted[code]}) overlaps another page")
        page["codes"].append(code)
    return pages


class Source:
    """Glyphs of one font placed in cells of a page height, baseline at a given row."""

    def __init__(self, font, baseline, cell_width=None, x_offset=0, corrections=None):
        self.font = font
        self.baseline = baseline
        self.cell_width = cell_width
        self.x_offset = x_offset
        self.corrections = corrections or {}

    def cell(self, code, height):
        return corrected(code, self.source_cell(code, height), self.corrections)

    def source_cell(self, code, height):
        g = self.font.glyphs.get(code)
        if g is None:
            return None
        width = self.cell_width if self.cell_width else g.advance
        rows = [0] * height
        for gy in range(g.height):
            y = self.baseline - g.top + gy
            if not 0 <= y < height:
                continue
            for gx in range(g.width):
                x = g.left + gx + self.x_offset
                if g.pixel(gx, gy) and 0 <= x < width:
                    rows[y] |= 1 << (width - 1 - x)
        return width, rows


def glyph_for(code, sources, height, where):
    for source in sources:
        cell = source.cell(code, height)
        if cell is not None:
            return cell
    sys.exit(f"error: no glyph for U+{code:04X} ({where}) in the {height}-pixel fonts")


class Emitter:
    def __init__(self):
        self.parts = []
        self.count = 0

    def page(self, name, first, last, height, glyphs, next_name):
        """glyphs: code -> (width, rows). Emits offsets, rows and the page record."""
        offsets = [0]
        total = 0
        for code in range(first, last + 1):
            if code in glyphs:
                total += glyphs[code][0]
            offsets.append(total)
        if total > 0xFFFF:
            sys.exit(f"error: page {name} is {total} pixels wide, more than its offsets hold")
        bytes_per_row = max(1, (total + 7) // 8)
        rows = []
        for y in range(height):
            bits = 0
            for code in range(first, last + 1):
                if code in glyphs:
                    width, glyph_rows = glyphs[code]
                    bits = (bits << width) | glyph_rows[y]
            bits <<= bytes_per_row * 8 - total
            rows.extend(bits.to_bytes(bytes_per_row, "big"))
        self.count += 1
        tag = name if name.startswith("k") else f"k{name}"
        self.parts.append(f"// U+{first:04X} to U+{last:04X}, {len(glyphs)} glyphs, {height} pixels.\n")
        self.parts.append(f"const uint16_t {tag}Offsets[] = {{\n{numbers(offsets, 24)}}};\n")
        self.parts.append(f"const uint8_t {tag}Rows[] = {{\n{hexbytes(rows, 16)}}};\n")
        ink = [glyph_ink(glyphs.get(code)) for code in range(first, last + 1)]
        self.parts.append(f"const PegGlyphInk {tag}Ink[] = {{\n{ink_entries(ink, 16)}}};\n")
        # The rows of the narrow glyphs a byte each, and where each character's begin; a page of
        # wide glyphs alone has none.
        narrow = "nullptr, nullptr"
        if any(width <= 8 for width, _ in glyphs.values()):
            cells, starts = [], []
            for code in range(first, last + 1):
                width, glyph_rows = glyphs.get(code, (0, []))
                starts.append(len(cells) if 0 < width <= 8 else 0)
                if 0 < width <= 8:
                    cells.extend((row << (8 - width)) & 0xFF for row in glyph_rows)
            if len(cells) > 0xFFFF:
                sys.exit(f"error: the narrow glyphs of page {name} take more bytes than their starts hold")
            self.parts.append(f"const uint8_t {tag}NarrowRows[] = {{\n{hexbytes(cells, 16)}}};\n")
            self.parts.append(f"const uint16_t {tag}NarrowAt[] = {{\n{numbers(starts, 24)}}};\n")
            narrow = f"{tag}NarrowRows, {tag}NarrowAt"
        nxt = f"&{next_name}" if next_name else "nullptr"
        self.parts.append(
            f"const PegFontRecord {name} = {{1, {height}, 0, {height}, {bytes_per_row}, "
            f"0x{first:04X}, 0x{last:04X}, {tag}Offsets, {nxt}, {tag}Rows, {tag}Ink, {narrow}}};\n\n")

    def write(self, path, command, what):
        with open(path, "w", encoding="utf-8") as f:
            f.write(f"// Generated by {command}; do not edit.\n// {what}\n\n")
            f.write('#include "resources/Fonts.h"\n\n#include <cstdint>\n\n')
            f.write("".join(self.parts))


def glyph_ink(glyph):
    """The first row of the glyph (width, rows) that holds ink and the row after the last one;
    None for a glyph without ink and a character without a glyph."""
    inked = [y for y, row in enumerate(glyph[1]) if row] if glyph else []
    return (inked[0], inked[-1] + 1) if inked else None


def ink_entries(values, per_line):
    """The entries of an ink table; one without ink is left to zero initialisation."""
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ",".join(f"{{{v[0]},{v[1]}}}" if v else "{}" for v in values[i:i + per_line]) + ",\n")
    return "".join(lines)


def numbers(values, per_line):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ",".join(str(v) for v in values[i:i + per_line]) + ",\n")
    return "".join(lines)


def hexbytes(values, per_line):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(f"0x{v:02X}" for v in values[i:i + per_line]) + ",\n")
    return "".join(lines)


def chain_sources():
    fixed5x8 = bitmapfonts.read_pcf(f"{MISC}/5x8.pcf.gz")
    wqy12 = bitmapfonts.read_pcf(f"{MISC}/wenquanyi_9pt.pcf")
    fixed6x13 = bitmapfonts.read_pcf(f"{MISC}/6x13.pcf.gz")
    wqy13 = bitmapfonts.read_pcf(f"{MISC}/wenquanyi_10pt.pcf")
    unifont = bitmapfonts.read_hex("/usr/share/unifont/unifont.hex")
    marks = DrawnMarks()
    return {
        "narrow8": [marks, Source(fixed5x8, 7, cell_width=6, corrections=NARROW8_CORRECTIONS)],
        "wide12": [Source(wqy12, 11, cell_width=12)],
        "narrow13": [marks, Source(fixed6x13, 11, cell_width=6)],
        "wide13": [Source(wqy13, 12, cell_width=13)],
        "all16": [marks, Source(unifont, 14)],
        "fixed5x8": fixed5x8,
    }


def emit_chain(emitter, pages, wanted, prefix, public_name, height_of, sources_of, skip_empty=False):
    """Emits a chain of pages, last page first so that each next page is already defined;
    the first page of the chain carries the public name."""
    kept = [p for p in pages if p["codes"] or not skip_empty]
    names = [public_name] + [f"k{prefix}Page{p['first']:04X}" for p in kept[1:]]
    for i in reversed(range(len(kept))):
        page = kept[i]
        height = height_of(page)
        glyphs = {c: glyph_for(c, sources_of(page), height, wanted.get(c, "")) for c in page["codes"]}
        emitter.page(names[i], page["first"], page["last"], height, glyphs,
                     names[i + 1] if i + 1 < len(kept) else None)


def bold(code, cell):
    width, rows = cell
    return corrected(code, (width, [(r | (r >> 1)) & ((1 << width) - 1) for r in rows]), BOLD8_CORRECTIONS)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--texts", required=True, help="folder of the message catalogues")
    parser.add_argument("--out", required=True, help="folder of the generated sources")
    parser.add_argument("--command", default="tools/make_fonts.sh")
    args = parser.parse_args()

    wanted, files = wanted_characters(args.texts)
    pages = layout_pages(wanted)
    src = chain_sources()
    os.makedirs(args.out, exist_ok=True)
    catalogues = ", ".join(os.path.basename(f) for f in files) or "no catalogue"
    ideographs = sum(len(p["codes"]) for p in pages if p["wide"])

    # The multilingual chain.
    e = Emitter()
    emit_chain(e, pages, wanted, "Multilingual", "MultilingualFontChain",
                      lambda p: 12 if p["wide"] else 8,
                      lambda p: src["wide12"] if p["wide"] else src["narrow8"])
    e.write(os.path.join(args.out, "MultilingualFont.cpp"), args.command,
            f"The multilingual chain for {catalogues}: {ideographs} ideographs.")

    # The kit's 13-pixel and 16-pixel fonts, with the pages of the chain that hold glyphs.
    e = Emitter()
    emit_chain(e, pages, wanted, "Kit13", "KitFont13", lambda p: 13,
                      lambda p: src["wide13"] if p["wide"] else src["narrow13"], skip_empty=True)
    emit_chain(e, pages, wanted, "Kit16", "KitFont16", lambda p: 16,
                       lambda p: src["all16"], skip_empty=True)
    e.write(os.path.join(args.out, "KitFonts.cpp"), args.command,
            f"The kit's 13-pixel and 16-pixel fonts for {catalogues}.")

    # The bold 8-pixel font of characters 0 to 0xFF and the 8-pixel font of 0 to 0x7F.
    e = Emitter()
    narrow = src["narrow8"]
    marks = list(DRAWN_MARKS)
    latin1 = [c for c in marks + list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))]
    e.page("BoldFont8", 0, 0xFF, 8, {c: bold(c, glyph_for(c, narrow, 8, "bold")) for c in latin1},
           None)
    e.page("AsciiFont8", 0, 0x7F, 8,
           {c: glyph_for(c, narrow, 8, "ascii") for c in marks + list(range(0x20, 0x7F))}, None)
    e.write(os.path.join(args.out, "SmallFonts.cpp"), args.command,
            "The bold 8-pixel font and the 8-pixel ASCII font.")

    for p in pages:
        print(f"U+{p['first']:04X}..U+{p['last']:04X} {'12' if p['wide'] else ' 8'} px: {len(p['codes'])} glyphs")


if __name__ == "__main__":
    main()
