"""A small software canvas for the placeholder art: filled shapes, a block font and PNG output.

Shapes are placed in canvas units (0..1 across the width and down the height) and drawn at
SUPERSAMPLE times the final size, then averaged down, so edges come out smooth. Standard library
only.
"""

import math
import struct
import zlib

SUPERSAMPLE = 3

# 5 x 7 capitals, digits and a few signs, one string of five bits per row.
FONT = {
    "A": ["00100", "01010", "10001", "10001", "11111", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10011", "10101", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00110", "01000", "10000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "?": ["01110", "10001", "00001", "00110", "00100", "00000", "00100"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    "$": ["00100", "01111", "10100", "01110", "00101", "11110", "00100"],
    " ": ["00000"] * 7,
}


def hex_colour(text, alpha=255):
    """'#rrggbb' to an RGBA tuple."""
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def turned(points, cx, cy, degrees, aspect=1.0):
    """Points turned about (cx, cy); aspect is the canvas width over its height."""
    t = math.radians(degrees)
    out = []
    for x, y in points:
        dx, dy = (x - cx) * aspect, y - cy
        out.append((cx + (dx * math.cos(t) - dy * math.sin(t)) / aspect,
                    cy + dx * math.sin(t) + dy * math.cos(t)))
    return out


def shade(colour, factor):
    """Lighter above 1, darker below; alpha kept."""
    return tuple(max(0, min(255, int(c * factor))) for c in colour[:3]) + (colour[3],)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.sw, self.sh = width * SUPERSAMPLE, height * SUPERSAMPLE
        self.px = bytearray(self.sw * self.sh * 4)

    # -- filling -------------------------------------------------------------------------------

    def _span(self, y, x0, x1, colour):
        r, g, b, a = colour
        if a == 0:
            return
        x0, x1 = max(0, x0), min(self.sw, x1)
        if x1 <= x0:
            return
        row = y * self.sw * 4
        if a == 255:
            self.px[row + x0 * 4: row + x1 * 4] = bytes((r, g, b, 255)) * (x1 - x0)
            return
        for x in range(x0, x1):
            i = row + x * 4
            da = self.px[i + 3]
            out_a = a + da * (255 - a) // 255
            if out_a == 0:
                continue
            for c, s in enumerate((r, g, b)):
                self.px[i + c] = (s * a + self.px[i + c] * da * (255 - a) // 255) // out_a
            self.px[i + 3] = out_a

    def polygon(self, points, colour):
        """Even-odd fill of a closed outline given in canvas units."""
        pts = [(x * self.sw, y * self.sh) for x, y in points]
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(self.sh, int(math.ceil(max(ys))) + 1)):
            cy = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                if (y0 > cy) != (y1 > cy):
                    xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                self._span(y, int(round(a)), int(round(b)), colour)

    def rect(self, x0, y0, x1, y1, colour):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], colour)

    def ellipse(self, cx, cy, rx, ry, colour, start=0.0, end=360.0, steps=64):
        """A filled ellipse, or a pie slice between two angles (degrees, clockwise from +x)."""
        full = end - start >= 360.0
        pts = [] if full else [(cx, cy)]
        for i in range(steps + (0 if full else 1)):
            t = math.radians(start + (end - start) * i / steps)
            pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
        self.polygon(pts, colour)

    def circle(self, cx, cy, r, colour):
        """A circle of radius r in units of the canvas height, round on any canvas shape."""
        self.ellipse(cx, cy, r * self.height / self.width, r, colour)

    def ring(self, cx, cy, r_out, r_in, colour, steps=64):
        rx = self.height / self.width
        outer = [(cx + r_out * rx * math.cos(2 * math.pi * i / steps),
                  cy + r_out * math.sin(2 * math.pi * i / steps)) for i in range(steps)]
        inner = [(cx + r_in * rx * math.cos(2 * math.pi * i / steps),
                  cy + r_in * math.sin(2 * math.pi * i / steps)) for i in range(steps)]
        # One outline through both circles: the even-odd rule leaves the inside open.
        self.polygon(outer + [outer[0]] + inner[::-1] + [inner[-1]], colour)

    def rounded(self, x0, y0, x1, y1, radius, colour):
        """A rectangle with round corners; radius in units of the canvas height."""
        ry, rx = radius, radius * self.height / self.width
        pts = []
        for cx, cy, a in ((x1 - rx, y0 + ry, 270), (x1 - rx, y1 - ry, 0), (x0 + rx, y1 - ry, 90),
                          (x0 + rx, y0 + ry, 180)):
            for i in range(9):
                t = math.radians(a + 90 * i / 8)
                pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
        self.polygon(pts, colour)

    def star(self, cx, cy, r_out, r_in, colour, points=5, turn=-90.0):
        rx = self.height / self.width
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            t = math.radians(turn + 180.0 * i / points)
            pts.append((cx + r * rx * math.cos(t), cy + r * math.sin(t)))
        self.polygon(pts, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        """A thick straight stroke; width in units of the canvas height."""
        dx, dy = (x1 - x0) * self.width, (y1 - y0) * self.height
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        nx, ny = nx * self.height / self.width, ny
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)], colour)

    def text(self, label, cx, cy, height, colour, outline=None):
        """Block capitals centred on (cx, cy); height is the letters' height in canvas units."""
        cell = height / 7.0
        cw = cell * self.height / self.width
        left = cx - (len(label) * 6 - 1) * cw / 2
        top = cy - height / 2
        passes = [(outline, cell * 0.6)] if outline else []
        for paint, grow in passes + [(colour, 0.0)]:
            gx = grow * self.height / self.width
            for i, char in enumerate(label.upper()):
                for row, bits in enumerate(FONT[char]):
                    for col, bit in enumerate(bits):
                        if bit == "1":
                            x = left + (i * 6 + col) * cw
                            y = top + row * cell
                            self.rect(x - gx, y - grow, x + cw + gx, y + cell + grow, paint)

    def fit_text(self, label, cx, cy, width, height, colour, outline=None):
        """As large as fits in width x height (canvas units)."""
        by_width = width * self.width / self.height * 7.0 / max(1, len(label) * 6 - 1)
        self.text(label, cx, cy, min(height, by_width), colour, outline)

    # -- output --------------------------------------------------------------------------------

    def pixels(self):
        """Averaged down to the final size, rows of RGBA tuples."""
        s, n = SUPERSAMPLE, SUPERSAMPLE * SUPERSAMPLE
        rows = []
        for y in range(self.height):
            row = []
            for x in range(self.width):
                acc = [0, 0, 0, 0]
                for sy in range(s):
                    base = ((y * s + sy) * self.sw + x * s) * 4
                    for sx in range(s):
                        i = base + sx * 4
                        a = self.px[i + 3]
                        acc[0] += self.px[i] * a
                        acc[1] += self.px[i + 1] * a
                        acc[2] += self.px[i + 2] * a
                        acc[3] += a
                if acc[3] == 0:
                    row.append((0, 0, 0, 0))
                else:
                    row.append((acc[0] // acc[3], acc[1] // acc[3], acc[2] // acc[3], acc[3] // n))
            rows.append(row)
        return rows

    def png(self):
        return encode_png(self.pixels())


def encode_png(rows):
    """Rows of RGBA tuples as the bytes of a PNG file."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
