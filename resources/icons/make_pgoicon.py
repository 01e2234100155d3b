#!/usr/bin/env python3
"""Draws the application icon: the block letters PGO on an isometric base,
written as a single 128 x 128, 24-bit ICO image with an all-zero mask."""
import struct
import sys

SIZE = 128
NAVY = (14, 20, 48)
BASE_TOP = (28, 52, 120)
BASE_SIDE = (16, 30, 80)
BLUE = (40, 120, 230)
BLUE_SIDE = (20, 60, 140)
ORANGE = (245, 140, 30)
YELLOW = (250, 210, 40)
ORANGE_SIDE = (150, 80, 10)

# 5 x 7 glyphs, one string per row, '#' is ink.
GLYPHS = {
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}


def blank():
    return [[NAVY for _ in range(SIZE)] for _ in range(SIZE)]


def put(img, x, y, colour):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = colour


def fill_rect(img, x0, y0, w, h, colour):
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            put(img, x, y, colour)


def draw_base(img):
    # An isometric slab: a rhombus top and a darker front face.
    cx, top, half_w, half_h, depth = 64, 86, 58, 14, 8
    for y in range(top - half_h, top + half_h + 1):
        span = half_w * (1 - abs(y - top) / half_h)
        for x in range(int(cx - span), int(cx + span) + 1):
            put(img, x, y, BASE_TOP)
    for d in range(1, depth + 1):
        for x in range(cx - half_w, cx + half_w + 1):
            edge = top + half_h * (1 - abs(x - cx) / half_w)
            put(img, x, int(edge) + d, BASE_SIDE)


def draw_glyph(img, glyph, x0, y0, cell, face, side, face2=None):
    rows = GLYPHS[glyph]
    # Extrusion first, so the face lies on top of it.
    for depth in range(4, 0, -1):
        for r, row in enumerate(rows):
            for c, ch in enumerate(row):
                if ch == "#":
                    fill_rect(img, x0 + c * cell + depth, y0 + r * cell + depth, cell, cell, side)
    for r, row in enumerate(rows):
        for c, ch in enumerate(row):
            if ch == "#":
                colour = face2 if face2 and r >= 4 else face
                fill_rect(img, x0 + c * cell, y0 + r * cell, cell, cell, colour)


def draw_dashes(img):
    for x, y, colour in [(10, 12, ORANGE), (100, 18, YELLOW), (20, 110, BLUE),
                         (108, 104, ORANGE), (60, 8, BLUE), (6, 60, YELLOW)]:
        fill_rect(img, x, y, 8, 2, colour)


def render():
    img = blank()
    draw_dashes(img)
    draw_base(img)
    cell = 7
    draw_glyph(img, "P", 4, 30, cell, BLUE, BLUE_SIDE)
    draw_glyph(img, "G", 45, 30, cell, ORANGE, ORANGE_SIDE, YELLOW)
    draw_glyph(img, "O", 86, 30, cell, BLUE, BLUE_SIDE)
    return img


def ico_bytes(img):
    row_bytes = SIZE * 3
    pixels = bytearray()
    for y in range(SIZE - 1, -1, -1):  # bottom row first
        for r, g, b in img[y]:
            pixels += bytes((b, g, r))
    assert len(pixels) == SIZE * row_bytes
    mask = bytes(SIZE * (SIZE // 8))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    image = header + bytes(pixels) + mask
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 22)
    return struct.pack("<HHH", 0, 1, 1) + entry + image


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: make_pgoicon.py OUTPUT.ico\n")
        return 2
    data = ico_bytes(render())
    with open(sys.argv[1], "wb") as out:
        out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
