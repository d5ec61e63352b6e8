#!/usr/bin/env python3
"""Placeholder sprites of the menu pop-ups; writes content/Resources/UI/Menu/<name>.png.

Shares the shapes and the supersampled renderer of the HUD sprites (hud_sprites.py).
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared modules

from hud_sprites import polygon, render  # noqa: E402
from raster import encode_png  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "UI" / "Menu"


def star(r_out, r_in):
    points = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        angle = math.radians(-90 + 36 * i)
        points.append((0.5 + r * math.cos(angle), 0.53 + r * math.sin(angle)))
    return polygon(points)


SPRITES = {
    "Star": [(star(0.48, 0.2), (170, 110, 10, 255)), (star(0.42, 0.17), (255, 204, 40, 255))],
}


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, layers in SPRITES.items():
        target = OUT / (name + ".png")
        target.write_bytes(encode_png(render(layers)))
        print(target.relative_to(OUT.parents[1]))


if __name__ == "__main__":
    main()
