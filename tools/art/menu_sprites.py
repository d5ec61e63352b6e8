#!/usr/bin/env python3
"""Placeholder sprites of the menu pages: coins, tab icons, badges, buttons and the home
page's scrolling backdrop.

Run by hand from anywhere; writes content/Resources/UI/Menu/<name>.png. Standard library only;
the shapes and the supersampled rasteriser are the HUD sprites' own.
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared modules

from hud_sprites import arc, box, disc, polygon, ring, write_sprites  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "UI" / "Menu"
WHITE = (255, 255, 255)
GOLD = (246, 190, 40)
DARK = (16, 20, 28)


def rounded(x0, y0, x1, y1, r):
    """A rectangle with corners rounded by r (tile units)."""
    def inside(u, v):
        if not (x0 <= u <= x1 and y0 <= v <= y1):
            return False
        cx = min(max(u, x0 + r), x1 - r)
        cy = min(max(v, y0 + r), y1 - r)
        return (u - cx) ** 2 + (v - cy) ** 2 <= r * r
    return inside


def star(cx, cy, r_out, r_in, points=5):
    corners = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / points - math.pi / 2
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def gear(cx, cy, r_out, r_in, teeth=8):
    def inside(u, v):
        d = math.hypot(u - cx, v - cy)
        a = math.atan2(v - cy, u - cx) % (2 * math.pi / teeth)
        tooth = a < math.pi / teeth
        return d <= (r_out if tooth else r_in) and d >= r_in * 0.45
    return inside


def backdrop(u, v):
    """Diagonal stripes; the texture offset scrolls them."""
    return int((u + v) * 8) % 2 == 0


SPRITES = {
    "Coin": [(disc(0.5, 0.5, 0.46), (200, 140, 20, 255)), (disc(0.5, 0.5, 0.38), GOLD + (255,)),
             (box(0.44, 0.28, 0.56, 0.72), (200, 140, 20, 255))],
    "Plus": [(disc(0.5, 0.5, 0.46), (60, 170, 70, 255)), (box(0.44, 0.24, 0.56, 0.76), WHITE + (255,)),
             (box(0.24, 0.44, 0.76, 0.56), WHITE + (255,))],
    "Setting": [(gear(0.5, 0.5, 0.46, 0.36), WHITE + (235,))],
    "Home": [(polygon([(0.5, 0.14), (0.88, 0.5), (0.76, 0.5), (0.76, 0.86), (0.24, 0.86),
                       (0.24, 0.5), (0.12, 0.5)]), WHITE + (240,)),
             (box(0.42, 0.6, 0.58, 0.86), (0, 0, 0, 0))],
    "Lottery": [(rounded(0.16, 0.2, 0.84, 0.82, 0.08), WHITE + (240,)),
                (box(0.26, 0.34, 0.42, 0.68), (0, 0, 0, 0)), (box(0.58, 0.34, 0.74, 0.68), (0, 0, 0, 0)),
                (star(0.34, 0.51, 0.07, 0.03), WHITE + (240,)), (star(0.66, 0.51, 0.07, 0.03), WHITE + (240,))],
    "Weapon": [(polygon([(0.1, 0.42), (0.86, 0.42), (0.9, 0.5), (0.56, 0.5), (0.5, 0.62),
                         (0.36, 0.62), (0.34, 0.78), (0.22, 0.78), (0.24, 0.5), (0.1, 0.5)]),
                WHITE + (240,))],
    "Store": [(box(0.2, 0.38, 0.8, 0.84), WHITE + (240,)), (arc(0.5, 0.38, 0.12, 0.18, 180, 360), WHITE + (240,))],
    "Gift": [(box(0.18, 0.4, 0.82, 0.84), WHITE + (240,)), (box(0.14, 0.3, 0.86, 0.42), WHITE + (240,)),
             (box(0.46, 0.3, 0.54, 0.84), (0, 0, 0, 0))],
    "Dot": [(disc(0.5, 0.5, 0.46), (230, 40, 40, 255)), (ring(0.5, 0.5, 0.4, 0.47), WHITE + (255,))],
    "Daily": [(rounded(0.16, 0.22, 0.84, 0.86, 0.08), WHITE + (240,)), (box(0.16, 0.22, 0.84, 0.38), (230, 70, 60, 255)),
              (box(0.3, 0.12, 0.38, 0.3), WHITE + (255,)), (box(0.62, 0.12, 0.7, 0.3), WHITE + (255,))],
    "Rate": [(star(0.5, 0.52, 0.42, 0.18), GOLD + (255,))],
    "Share": [(disc(0.26, 0.5, 0.12), WHITE + (240,)), (disc(0.72, 0.26, 0.12), WHITE + (240,)),
              (disc(0.72, 0.74, 0.12), WHITE + (240,)),
              (polygon([(0.26, 0.46), (0.72, 0.22), (0.72, 0.3), (0.26, 0.54)]), WHITE + (240,)),
              (polygon([(0.26, 0.46), (0.72, 0.7), (0.72, 0.78), (0.26, 0.54)]), WHITE + (240,))],
    "Fragment": [(polygon([(0.5, 0.1), (0.86, 0.5), (0.5, 0.9), (0.14, 0.5)]), (120, 200, 255, 255)),
                 (polygon([(0.5, 0.24), (0.7, 0.5), (0.5, 0.76), (0.3, 0.5)]), (200, 240, 255, 255))],
    "Card": [(rounded(0.0, 0.0, 1.0, 1.0, 0.12), DARK + (190,)), (rounded(0.02, 0.02, 0.98, 0.98, 0.11), (36, 44, 60, 200))],
    "ModeCard": [(rounded(0.0, 0.0, 1.0, 1.0, 0.1), (230, 150, 30, 255)),
                 (rounded(0.03, 0.03, 0.97, 0.97, 0.09), (250, 180, 50, 255))],
    "Selected": [(rounded(0.0, 0.0, 1.0, 1.0, 0.12), (255, 220, 80, 255)),
                 (rounded(0.05, 0.05, 0.95, 0.95, 0.1), (0, 0, 0, 0))],
    "Tab": [(rounded(0.0, 0.0, 1.0, 1.0, 0.14), (255, 210, 60, 255))],
    "Backdrop": [(box(0.0, 0.0, 1.0, 1.0), (22, 34, 52, 255)), (backdrop, (28, 44, 66, 255))],
    "Star": [(star(0.5, 0.53, 0.48, 0.2), (170, 110, 10, 255)),
             (star(0.5, 0.53, 0.42, 0.17), (255, 204, 40, 255))],
}


def main():
    write_sprites(OUT, SPRITES)


if __name__ == "__main__":
    main()
