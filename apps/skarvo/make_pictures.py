#!/usr/bin/env python3
"""Draws Skarvo's pictures into files/: the picture-button strip (three
buttons, each normal and pressed), the background, the logo and the wide
banner of the scan; and the desktop entry's icons (the logo's shield) into
icons/ beside files/, one file per size.

Windows and views include their right and bottom edges: the main window
(0,0 to 360,250) is 361 x 251 pixels, its button strip (0,0 to 360,35)
361 x 36, and the scan banner's window (0,0 to 1300,200) 1301 x 201. The
pictures are made to cover them whole: the buttons are 36 high and the last
one a pixel wider, the background (drawn at 0,35) 361 x 216, the banner
1301 x 201. The banner's texts are centred on the first 1024 pixels, which a
screen of that width shows.

Plain Python: pixels in a byte array, a small 5 x 7 letter font, PNG written
with zlib. The output is the same on every run, so the committed pictures can
be made again and compared:

    python3 apps/skarvo/make_pictures.py [FOLDER]

FOLDER defaults to files/ beside this script.
"""

import os
import struct
import sys
import zlib

# 5 x 7 letters, one string of five columns per row ('#' is ink).
FONT = {
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "C": [" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "],
    "D": ["#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "],
    "E": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"],
    "F": ["#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "],
    "G": [" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"],
    "H": ["#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
    "I": [" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "J": ["  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "L": ["#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "N": ["#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"],
    "O": [" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "P": ["#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "S": [" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "],
    "T": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "],
    "U": ["#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "],
    "V": ["#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "],
    "W": ["#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "],
    "X": ["#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"],
    "Y": ["#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "],
    "Z": ["#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"],
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "],
    "!": ["  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "],
    ":": ["     ", "  #  ", "  #  ", "     ", "  #  ", "  #  ", "     "],
    ".": ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
    "-": ["     ", "     ", "     ", "#####", "     ", "     ", "     "],
    " ": ["     "] * 7,
}

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


class Canvas:
    """Pixels of three bytes (red, green, blue), or four with an alpha byte
    when `colour` is None: a transparent canvas, painted opaque."""

    def __init__(self, width, height, colour=WHITE):
        self.width = width
        self.height = height
        self.channels = 3 if colour is not None else 4
        start = bytes(colour) if colour is not None else bytes(4)
        self.pixels = bytearray(start * (width * height))

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            n = self.channels
            i = n * (y * self.width + x)
            self.pixels[i:i + n] = bytes(colour) + (b"\xff" if n == 4 else b"")

    def fill(self, x1, y1, x2, y2, colour):
        """Fills x1..x2 by y1..y2, both edges included."""
        for y in range(max(y1, 0), min(y2, self.height - 1) + 1):
            for x in range(max(x1, 0), min(x2, self.width - 1) + 1):
                self.dot(x, y, colour)

    def gradient(self, x1, y1, x2, y2, top, bottom):
        rows = max(y2 - y1, 1)
        for y in range(y1, y2 + 1):
            t = (y - y1) / rows
            colour = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            self.fill(x1, y, x2, y, colour)

    def frame(self, x1, y1, x2, y2, light, dark):
        """A bevel: light top and left edges, dark bottom and right ones."""
        self.fill(x1, y1, x2, y1, light)
        self.fill(x1, y1, x1, y2, light)
        self.fill(x1, y2, x2, y2, dark)
        self.fill(x2, y1, x2, y2, dark)

    def disc(self, cx, cy, radius, colour):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    self.dot(x, y, colour)

    def ring(self, cx, cy, outer, inner, colour):
        for y in range(cy - outer, cy + outer + 1):
            for x in range(cx - outer, cx + outer + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if inner * inner <= d <= outer * outer:
                    self.dot(x, y, colour)

    def line(self, x1, y1, x2, y2, width, colour):
        steps = max(abs(x2 - x1), abs(y2 - y1), 1)
        for s in range(steps + 1):
            x = round(x1 + (x2 - x1) * s / steps)
            y = round(y1 + (y2 - y1) * s / steps)
            self.fill(x - width // 2, y - width // 2, x + width // 2, y + width // 2, colour)

    def text(self, x, y, words, scale, colour):
        """Letters of the font at (x, y) top left, each cell 6 x 8 times scale."""
        for ch in words:
            rows = FONT[ch]
            for r, row in enumerate(rows):
                for c, cell in enumerate(row):
                    if cell == "#":
                        self.fill(x + c * scale, y + r * scale,
                                  x + (c + 1) * scale - 1, y + (r + 1) * scale - 1, colour)
            x += 6 * scale

    @staticmethod
    def text_width(words, scale):
        return (6 * len(words) - 1) * scale

    def png(self):
        row = self.channels * self.width
        raw = b"".join(b"\0" + bytes(self.pixels[y * row:(y + 1) * row])
                       for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        kind = 2 if self.channels == 3 else 6  # truecolour, with alpha for 6
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, kind, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The picture buttons: an icon at the left and a word beside it. They lie at
# x 0, 120 and 240 in the strip; the last one reaches its right edge.
BUTTON_WIDTH, BUTTON_HEIGHT = 120, 36
LAST_BUTTON_WIDTH = 121

# The main window's area below the strip, and the banner's window.
BACKGROUND_WIDTH, BACKGROUND_HEIGHT = 361, 216
BANNER_WIDTH, BANNER_HEIGHT = 1301, 201
# What a screen 1024 pixels wide shows of the banner.
SCREEN_WIDTH = 1024


def icon_scan(c, dx, dy, colour):
    c.ring(15 + dx, 15 + dy, 8, 5, colour)
    c.line(21 + dx, 21 + dy, 26 + dx, 26 + dy, 3, colour)


def icon_update(c, dx, dy, colour):
    c.fill(13 + dx, 7 + dy, 17 + dx, 18 + dy, colour)
    for i in range(7):
        c.fill(9 + i + dx, 19 + i + dy, 21 - i + dx, 19 + i + dy, colour)
    c.fill(8 + dx, 27 + dy, 22 + dx, 28 + dy, colour)


def icon_about(c, dx, dy, colour):
    c.ring(15 + dx, 17 + dy, 10, 8, colour)
    c.fill(14 + dx, 11 + dy, 16 + dx, 12 + dy, colour)
    c.fill(14 + dx, 15 + dy, 16 + dx, 23 + dy, colour)


def button(word, icon, pressed, width=BUTTON_WIDTH):
    c = Canvas(width, BUTTON_HEIGHT)
    if pressed:
        c.gradient(0, 0, width - 1, BUTTON_HEIGHT - 1, (150, 170, 200), (190, 205, 225))
        c.frame(0, 0, width - 1, BUTTON_HEIGHT - 1, (90, 100, 120), (235, 240, 248))
        ink, shift = (20, 30, 60), 1
    else:
        c.gradient(0, 0, width - 1, BUTTON_HEIGHT - 1, (245, 248, 252), (200, 214, 232))
        c.frame(0, 0, width - 1, BUTTON_HEIGHT - 1, (255, 255, 255), (110, 125, 150))
        ink, shift = (30, 60, 120), 0
    icon(c, 4 + shift, 2 + shift, (200, 40, 40))
    c.text(38 + shift, 11 + shift, word, 2, ink)
    return c


def background():
    w, h = BACKGROUND_WIDTH, BACKGROUND_HEIGHT
    c = Canvas(w, h)
    c.gradient(0, 0, w - 1, h - 1, (255, 255, 255), (214, 228, 246))
    for x in range(-h, w, 24):  # faint diagonal stripes
        c.line(x, h - 1, x + h - 1, 0, 1, (232, 240, 250))
    return c


def shield(c, left, top, scale):
    """The shield of the logo, 53 x 76 pixels times scale, its top left
    corner at (left, top): a square top half and a pointed lower half."""
    cx = left + round(26 * scale)
    for row in range(round(76 * scale)):
        y = row / scale  # in the shield's own 76 rows
        half = 26 if y < 38 else max(0, round(26 * (76 - y) / 38))
        half = round(half * scale)
        c.fill(cx - half, top + row, cx + half, top + row, (30, 60, 120))
        inner = half - max(1, round(4 * scale))
        if inner > 0 and 4 <= y <= 72:
            stripe = (int(y) + 12) // 8 % 2
            c.fill(cx - inner, top + row, cx + inner, top + row,
                   (200, 40, 40) if stripe else (235, 90, 60))


def logo():
    c = Canvas(300, 100, (250, 252, 255))
    c.frame(0, 0, 299, 99, (255, 255, 255), (170, 185, 210))
    shield(c, 16, 12, 1)
    c.text(38, 40, "S", 2, WHITE)
    c.text(84, 22, "SKARVO", 6, (30, 60, 120))
    c.text(84, 72, "VIRUS PROTECTION 1.0", 1, (90, 100, 120))
    return c


def banner():
    w, h = BANNER_WIDTH, BANNER_HEIGHT
    c = Canvas(w, h, WHITE)
    for band in (0, h - 24):  # warning stripes along the top and the bottom
        c.fill(0, band, w - 1, band + 23, (250, 205, 40))
        for x in range(-24, w, 48):
            for i in range(24):
                c.fill(x + i, band + i, x + i + 23, band + i, BLACK)
    c.fill(0, 24, w - 1, h - 25, (190, 25, 25))
    title = "SKARVO SCAN COMPLETE"
    assert Canvas.text_width(title, 7) <= SCREEN_WIDTH
    c.text((SCREEN_WIDTH - Canvas.text_width(title, 7)) // 2, 40, title, 7, WHITE)
    line = "0 VIRUSES FOUND - NOTHING WAS CHANGED"
    assert Canvas.text_width(line, 4) <= SCREEN_WIDTH
    c.text((SCREEN_WIDTH - Canvas.text_width(line, 4)) // 2, 118, line, 4, (250, 205, 40))
    return c


def icon(size):
    """The application's icon: the shield on a transparent square."""
    c = Canvas(size, size, None)
    scale = size * 0.94 / 76
    shield(c, (size - round(53 * scale)) // 2, (size - round(76 * scale)) // 2, scale)
    letter = max(1, round(size / 24))
    c.text((size - Canvas.text_width("S", letter)) // 2, round(size * 0.32), "S", letter, WHITE)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "files")
    os.makedirs(folder, exist_ok=True)
    pictures = {
        "scan.PNG": button("SCAN", icon_scan, False),
        "scan2.PNG": button("SCAN", icon_scan, True),
        "update.PNG": button("UPDATE", icon_update, False),
        "update2.PNG": button("UPDATE", icon_update, True),
        "about.PNG": button("ABOUT", icon_about, False, LAST_BUTTON_WIDTH),
        "about2.PNG": button("ABOUT", icon_about, True, LAST_BUTTON_WIDTH),
        "bg.PNG": background(),
        "Logo.PNG": logo(),
        "ZAD.PNG": banner(),
    }
    for name, canvas in pictures.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(canvas.png())
    # The icons of the desktop entry, one per size, beside files/.
    icons = os.path.join(os.path.dirname(folder.rstrip("/")) or ".", "icons")
    os.makedirs(icons, exist_ok=True)
    for size in (48, 128):
        with open(os.path.join(icons, "%dx%d.png" % (size, size)), "wb") as f:
            f.write(icon(size).png())


if __name__ == "__main__":
    main()
