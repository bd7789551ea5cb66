"""Readers for the bitmap font files the glyph generator takes its glyphs from.

Two formats: the X11 PCF files (plain or gzip-compressed) of Debian's xfonts-base and
xfonts-wqy, and the .hex files of Debian's unifont. A font is returned as a BitmapFont:
per character a Glyph with its bounding box and its rows as integers, most significant
bit the leftmost pixel.
"""

import gzip
import struct
from dataclasses import dataclass, field


@dataclass
class Glyph:
    width: int        # bounding box width in pixels
    height: int       # bounding box height in pixels
    left: int         # x of the box's left column relative to the pen position
    top: int          # rows of the box above the baseline (ascent of the box)
    advance: int      # pen advance
    rows: list        # height integers of width bits each, leftmost pixel in the top bit

    def pixel(self, x, y):
        """The pixel at box column x and box row y."""
        if 0 <= x < self.width and 0 <= y < self.height:
            return (self.rows[y] >> (self.width - 1 - x)) & 1
        return 0


@dataclass
class BitmapFont:
    name: str
    ascent: int
    descent: int
    glyphs: dict = field(default_factory=dict)  # code point -> Glyph


# PCF table types and format bits.
PCF_PROPERTIES = 1 << 0
PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8
PCF_COMPRESSED_METRICS = 0x100
PCF_BYTE_MASK = 1 << 2
PCF_BIT_MASK = 1 << 3


def _read_pcf_bytes(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    if data[:4] != b"\x01fcp":
        raise ValueError(f"{path}: not a PCF font")
    return data


def read_pcf(path):
    data = _read_pcf_bytes(path)
    (count,) = struct.unpack_from("<I", data, 4)
    tables = {}
    for i in range(count):
        ttype, fmt, size, offset = struct.unpack_from("<IIII", data, 8 + 16 * i)
        tables[ttype] = (fmt, size, offset)

    def header(ttype):
        fmt_, _, offset_ = tables[ttype]
        (fmt_in,) = struct.unpack_from("<I", data, offset_)
        endian = ">" if fmt_in & PCF_BYTE_MASK else "<"
        return fmt_in, endian, offset_ + 4

    # Metrics.
    fmt, e, pos = header(PCF_METRICS)
    metrics = []
    if fmt & PCF_COMPRESSED_METRICS:
        (n,) = struct.unpack_from(e + "H", data, pos)
        pos += 2
        for _ in range(n):
            lsb, rsb, wid, asc, desc = struct.unpack_from("5B", data, pos)
            pos += 5
            metrics.append((lsb - 0x80, rsb - 0x80, wid - 0x80, asc - 0x80, desc - 0x80))
    else:
        (n,) = struct.unpack_from(e + "I", data, pos)
        pos += 4
        for _ in range(n):
            lsb, rsb, wid, asc, desc, _attr = struct.unpack_from(e + "5hH", data, pos)
            pos += 12
            metrics.append((lsb, rsb, wid, asc, desc))

    # Bitmaps.
    fmt, e, pos = header(PCF_BITMAPS)
    (n,) = struct.unpack_from(e + "I", data, pos)
    pos += 4
    offsets = struct.unpack_from(e + f"{n}I", data, pos)
    pos += 4 * n
    sizes = struct.unpack_from(e + "4I", data, pos)
    pos += 16
    pad = 1 << (fmt & 3)
    msb_first = bool(fmt & PCF_BIT_MASK)
    bitmap_data = data[pos:pos + sizes[fmt & 3]]

    # Encodings.
    fmt, e, pos = header(PCF_BDF_ENCODINGS)
    min2, max2, min1, max1, _default = struct.unpack_from(e + "5H", data, pos)
    pos += 10
    cols = max2 - min2 + 1
    nidx = cols * (max1 - min1 + 1)
    indices = struct.unpack_from(e + f"{nidx}H", data, pos)

    # Font ascent and descent.
    acc = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in tables else PCF_ACCELERATORS
    fmt, e, pos = header(acc)
    font_ascent, font_descent = struct.unpack_from(e + "ii", data, pos + 8)

    font = BitmapFont(path, font_ascent, font_descent)
    for i, gi in enumerate(indices):
        if gi == 0xFFFF:
            continue
        code = ((i // cols) + min1) << 8 | ((i % cols) + min2)
        lsb, rsb, adv, asc, desc = metrics[gi]
        w, h = rsb - lsb, asc + desc
        stride = ((max(w, 1) + 7) // 8 + pad - 1) // pad * pad
        base = offsets[gi]
        rows = []
        for y in range(h):
            row_bytes = bitmap_data[base + y * stride: base + y * stride + stride]
            if not msb_first:
                row_bytes = bytes(int(f"{b:08b}"[::-1], 2) for b in row_bytes)
            value = int.from_bytes(row_bytes, "big") >> (stride * 8 - w) if w else 0
            rows.append(value)
        font.glyphs[code] = Glyph(w, h, lsb, asc, adv, rows)
    return font


def read_hex(path, ascent=14, descent=2):
    """A unifont .hex file: lines CODE:HEX, 16 rows of 8 or 16 pixels."""
    font = BitmapFont(path, ascent, descent)
    with open(path, encoding="ascii") as f:
        for line in f:
            line = line.strip()
            if not line or ":" not in line:
                continue
            code_text, bits = line.split(":", 1)
            code = int(code_text, 16)
            width = len(bits) * 4 // 16
            step = width // 4
            rows = [int(bits[i * step:(i + 1) * step], 16) for i in range(16)]
            font.glyphs[code] = Glyph(width, 16, 0, ascent, width, rows)
    return font
