#!/usr/bin/env python3
"""Placeholder sprites: a flat rounded tile, a dark silhouette and a short label.

Run by hand from anywhere; writes content/Resources/<path>.png for each entry of SPRITES, named
after the resource path the game loads. Standard library only; the block font and the PNG
encoder are shared with the other art tables (raster.py).
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared module

from raster import FONT, encode_png  # noqa: E402

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "Resources"

# Silhouettes as polygons in tile units (0..1, y down).
SHAPES = {
    "star": [(0.5, 0.12), (0.6, 0.38), (0.88, 0.38), (0.66, 0.54), (0.74, 0.8),
             (0.5, 0.64), (0.26, 0.8), (0.34, 0.54), (0.12, 0.38), (0.4, 0.38)],
}

# resource path: (width, height, tile colour, silhouette, label)
SPRITES = {
    "UI/TestSprite": (64, 64, (46, 134, 222), "star", "TEST"),
}


def inside(polygon, x, y):
    hit = False
    for (x0, y0), (x1, y1) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            hit = not hit
    return hit


def tile(width, height, colour, shape, label):
    transparent = (0, 0, 0, 0)
    pixels = [[transparent] * width for _ in range(height)]
    radius = min(width, height) // 6
    polygon = SHAPES[shape]
    for y in range(height):
        for x in range(width):
            # Rounded corners: outside the corner circles stays transparent.
            cx = min(max(x, radius), width - 1 - radius)
            cy = min(max(y, radius), height - 1 - radius)
            if (x - cx) ** 2 + (y - cy) ** 2 > radius * radius:
                continue
            u, v = (x + 0.5) / width, (y + 0.5) / height
            pixels[y][x] = (30, 30, 36, 255) if inside(polygon, u, v) else colour + (255,)
    scale = max(1, width // 40)
    text_width = (len(label) * 6 - 1) * scale
    left = (width - text_width) // 2
    top = height - 8 * scale - max(1, height // 16)
    for i, char in enumerate(label):
        for row, bits in enumerate(FONT[char]):
            for col, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        px = left + (i * 6 + col) * scale + dx
                        py = top + row * scale + dy
                        if 0 <= px < width and 0 <= py < height:
                            pixels[py][px] = (255, 255, 255, 255)
    return pixels


def main():
    for path, (width, height, colour, shape, label) in SPRITES.items():
        target = RESOURCES / (path + ".png")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(encode_png(tile(width, height, colour, shape, label)))
        print(target.relative_to(RESOURCES))


if __name__ == "__main__":
    main()
