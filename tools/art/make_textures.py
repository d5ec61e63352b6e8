#!/usr/bin/env python3
"""Surface textures for the levels: grounds, walls, crates and glass, each tiling seamlessly.

Run by hand from anywhere; writes content/Resources/Textures/<Name>.png. Standard library only
(PNG through zlib). The pictures are seeded, so a run reproduces the committed files.
Materials in content/Resources/Maps/ (written by tools/maps/make_maps.py) tile them by metres.
"""

import math
import random
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "Textures"
SIZE = 128


def png(path, size, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


class Noise:
    """Value noise that wraps at the texture's edge, summed over octaves."""

    def __init__(self, seed, cells):
        rng = random.Random(seed)
        self.cells = cells
        self.grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(self, u, v):
        n = self.cells
        x, y = u * n, v * n
        x0, y0 = int(math.floor(x)) % n, int(math.floor(y)) % n
        fx, fy = x - math.floor(x), y - math.floor(y)
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        g = self.grid
        a = g[y0][x0] + (g[y0][(x0 + 1) % n] - g[y0][x0]) * fx
        b = g[(y0 + 1) % n][x0] + (g[(y0 + 1) % n][(x0 + 1) % n] - g[(y0 + 1) % n][x0]) * fx
        return a + (b - a) * fy


def fractal(seed, base=4, octaves=4):
    layers = [Noise(seed + i, base << i) for i in range(octaves)]

    def at(u, v):
        total, weight, amp = 0.0, 0.0, 1.0
        for layer in layers:
            total += layer.at(u, v) * amp
            weight += amp
            amp *= 0.5
        return total / weight

    return at


def clamp(v):
    return max(0, min(255, int(round(v))))


def shade(colour, k):
    return tuple(c * k for c in colour)


def picture(fn, alpha=lambda u, v: 255):
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            u, v = x / SIZE, y / SIZE
            r, g, b = fn(u, v)
            pixels += [clamp(r), clamp(g), clamp(b), clamp(alpha(u, v))]
    return pixels


def sand():
    n = fractal(11, 4, 5)
    def fn(u, v):
        ripple = 0.09 * math.sin((v * 6 + n(u, v) * 1.5) * 2 * math.pi)
        grain = random.random() * 0.1
        return shade((214, 186, 136), 0.74 + 0.4 * n(u, v) + ripple + grain)
    return fn


def snow():
    n = fractal(12, 4, 5)
    def fn(u, v):
        k = 0.8 + 0.16 * n(u, v) + random.random() * 0.03
        return shade((222, 230, 242), k)
    return fn


def concrete():
    n = fractal(13, 8, 4)
    def fn(u, v):
        joint = 0.72 if (u % 0.5 < 0.012 or v % 0.5 < 0.012) else 1.0
        stain = 0.86 + 0.22 * n(u, v) + random.random() * 0.07
        return shade((150, 150, 146), stain * joint)
    return fn


def grass():
    n = fractal(14, 4, 5)
    def fn(u, v):
        blade = random.random()
        k = 0.7 + 0.35 * n(u, v) + 0.2 * blade
        return (78 * k, 122 * k + 20 * blade, 52 * k)
    return fn


def asphalt():
    n = fractal(15, 8, 4)
    def fn(u, v):
        speck = 1.35 if random.random() < 0.05 else 1.0
        k = (0.8 + 0.3 * n(u, v)) * speck
        return shade((72, 72, 76), k)
    return fn


def brick():
    n = fractal(16, 8, 3)
    rng = random.Random(6)
    tints = [0.8 + 0.35 * rng.random() for _ in range(64)]
    rows = 8
    def fn(u, v):
        row = int(v * rows)
        shift = 0.125 if row % 2 else 0.0
        col = int(((u + shift) % 1.0) * 4)
        fu = ((u + shift) * 4) % 1.0
        fv = (v * rows) % 1.0
        if fu < 0.05 or fv < 0.1:
            return shade((178, 170, 156), 0.8 + 0.2 * n(u, v))
        k = tints[(row * 4 + col) % 64] * (0.88 + 0.2 * n(u, v)) + random.random() * 0.06
        return shade((156, 74, 52), k)
    return fn


def plaster():
    n = fractal(17, 4, 5)
    m = fractal(27, 16, 2)
    def fn(u, v):
        k = 0.8 + 0.2 * n(u, v) + 0.08 * m(u, v) + random.random() * 0.04
        return shade((226, 212, 186), k)
    return fn


def metal():
    n = fractal(18, 8, 3)
    def fn(u, v):
        fu, fv = (u * 2) % 1.0, (v * 2) % 1.0
        seam = 0.6 if fu < 0.02 or fv < 0.02 else 1.0
        rivet = 1.3 if (abs(fu - 0.06) < 0.018 or abs(fu - 0.94) < 0.018) and \
            (abs(fv - 0.06) < 0.018 or abs(fv - 0.94) < 0.018) else 1.0
        brushed = 0.04 * math.sin(v * 400)
        k = (0.78 + 0.22 * n(u, v) + brushed) * seam * rivet
        return shade((150, 158, 166), k)
    return fn


def container_ribs():
    n = fractal(19, 8, 3)
    def fn(u, v):
        rib = 0.75 + 0.25 * math.cos(u * 16 * 2 * math.pi)
        rust = 0.9 + 0.15 * n(u, v) + random.random() * 0.04
        k = rib * rust * (0.55 if v % 1.0 > 0.97 else 1.0)
        return shade((200, 200, 200), k)
    return fn


def wood():
    n = fractal(20, 4, 4)
    def fn(u, v):
        frame = u < 0.08 or u > 0.92 or v < 0.08 or v > 0.92
        plank = int(v * 5)
        grain = 0.08 * math.sin((u * 18 + n(u, v) * 6 + plank * 1.7) * math.pi)
        gap = 0.55 if (v * 5) % 1.0 < 0.05 and not frame else 1.0
        k = (0.82 + 0.2 * n(u, v) + grain) * gap * (0.78 if frame else 1.0)
        return shade((168, 122, 74), k)
    return fn


def glass():
    n = fractal(21, 4, 3)
    def fn(u, v):
        frame = u < 0.04 or u > 0.96 or v < 0.04 or v > 0.96
        if frame:
            return (70, 76, 84)
        streak = 0.12 * max(0.0, math.sin((u + v) * 3 * math.pi)) ** 8
        k = 0.85 + 0.15 * n(u, v) + streak
        return shade((150, 190, 210), k)

    def alpha(u, v):
        frame = u < 0.04 or u > 0.96 or v < 0.04 or v > 0.96
        return 255 if frame else 150
    return fn, alpha


TEXTURES = {
    "Sand": sand, "Snow": snow, "Concrete": concrete, "Grass": grass, "Asphalt": asphalt,
    "Brick": brick, "Plaster": plaster, "Metal": metal, "ContainerRibs": container_ribs,
    "Wood": wood, "Glass": glass,
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, make in TEXTURES.items():
        random.seed(name)
        made = make()
        pixels = picture(*made) if isinstance(made, tuple) else picture(made)
        png(OUT / f"{name}.png", SIZE, pixels)
    print(f"wrote {len(TEXTURES)} textures to {OUT}")


if __name__ == "__main__":
    main()
