#!/usr/bin/env python3
"""Draws Tessaline's large (32 x 32) and small (16 x 16) icons into icons/:
a contact card with a head and shoulders and a few lines of text.

Plain Python: RGBA pixels in a byte array, PNG written with zlib. The output
is the same on every run, so the committed icons can be made again and
compared:

    python3 apps/tessaline/make_icons.py [FOLDER]
"""

import os
import struct
import sys
import zlib

CLEAR = (0, 0, 0, 0)
CARD = (250, 236, 170, 255)
EDGE = (120, 90, 30, 255)
PERSON = (60, 110, 190, 255)
INK = (90, 80, 60, 255)


def icon(size):
    s = size / 32
    pixels = [[CLEAR] * size for _ in range(size)]

    def fill(x1, y1, x2, y2, colour):
        for y in range(int(y1 * s), int(y2 * s)):
            for x in range(int(x1 * s), int(x2 * s)):
                pixels[y][x] = colour

    def disc(cx, cy, r, colour):
        for y in range(size):
            for x in range(size):
                if (x + 0.5 - cx * s) ** 2 + (y + 0.5 - cy * s) ** 2 <= (r * s) ** 2:
                    pixels[y][x] = colour

    fill(1, 5, 31, 27, EDGE)
    fill(2, 6, 30, 26, CARD)
    disc(10, 12, 4, PERSON)
    for y in range(int(17 * s), int(24 * s)):
        half = (y / s - 15) * 0.9 + 2
        for x in range(int((10 - half) * s), int((10 + half) * s)):
            if 0 <= x < size:
                pixels[y][x] = PERSON
    for top in (10, 15, 20):
        fill(18, top, 28, top + 2, INK)
    return pixels


def png(pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    os.makedirs(folder, exist_ok=True)
    for size in (32, 16):
        with open(os.path.join(folder, f"{size}x{size}.png"), "wb") as f:
            f.write(png(icon(size)))


if __name__ == "__main__":
    main()
