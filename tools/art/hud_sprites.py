#!/usr/bin/env python3
"""Placeholder sprites of the in-match HUD: stick rings, round buttons with glyphs, bars.

Run by hand from anywhere; writes content/Resources/UI/Hud/<name>.png. Standard library only;
the PNG encoder is shared with the other art tables (raster.py). Shapes are drawn in tile units
(0..1, y down) with 4x4 supersampling so the edges read smoothly when scaled.
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared module

from raster import encode_png  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "UI" / "Hud"
SIZE = 128
WHITE = (255, 255, 255)


def disc(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda u, v: r0 * r0 <= (u - cx) ** 2 + (v - cy) ** 2 <= r1 * r1


def box(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def polygon(points):
    def inside(u, v):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > v) != (y1 > v) and u < x0 + (v - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside


def arc(cx, cy, r0, r1, start, end):
    def inside(u, v):
        d2 = (u - cx) ** 2 + (v - cy) ** 2
        if not r0 * r0 <= d2 <= r1 * r1:
            return False
        angle = math.degrees(math.atan2(v - cy, u - cx)) % 360
        return start <= angle <= end
    return inside


def button(colour, *glyph):
    """A filled disc with a light rim and a white glyph."""
    return [(ring(0.5, 0.5, 0.44, 0.49), WHITE + (230,)), (disc(0.5, 0.5, 0.45), colour + (200,))] + [
        (shape, WHITE + (255,)) for shape in glyph]


SPRITES = {
    "StickRing": [(ring(0.5, 0.5, 0.42, 0.49), WHITE + (200,)), (disc(0.5, 0.5, 0.42), (20, 24, 30, 90))],
    "StickKnob": [(disc(0.5, 0.5, 0.48), WHITE + (220,)), (disc(0.5, 0.5, 0.3), (90, 150, 220, 255))],
    "Fire": button((200, 50, 40), ring(0.5, 0.5, 0.2, 0.26), box(0.47, 0.16, 0.53, 0.84),
                   box(0.16, 0.47, 0.84, 0.53)),
    "Aim": button((40, 110, 190), ring(0.5, 0.5, 0.24, 0.3), disc(0.5, 0.5, 0.06)),
    "Reload": button((60, 60, 70), arc(0.5, 0.5, 0.2, 0.27, 40, 330),
                     polygon([(0.72, 0.28), (0.8, 0.46), (0.6, 0.44)])),
    "Jump": button((60, 60, 70), polygon([(0.5, 0.2), (0.78, 0.5), (0.6, 0.5), (0.6, 0.8),
                                          (0.4, 0.8), (0.4, 0.5), (0.22, 0.5)])),
    "Squat": button((60, 60, 70), polygon([(0.5, 0.8), (0.78, 0.5), (0.6, 0.5), (0.6, 0.2),
                                           (0.4, 0.2), (0.4, 0.5), (0.22, 0.5)])),
    "Stand": button((60, 60, 70), disc(0.5, 0.28, 0.09), box(0.42, 0.4, 0.58, 0.8)),
    "Grenade": button((70, 110, 60), disc(0.5, 0.56, 0.2), box(0.44, 0.24, 0.6, 0.36)),
    "Medkit": button((230, 230, 230), box(0.42, 0.24, 0.58, 0.76), box(0.24, 0.42, 0.76, 0.58)),
    "Pause": button((60, 60, 70), box(0.36, 0.3, 0.45, 0.7), box(0.55, 0.3, 0.64, 0.7)),
    "Pickup": button((220, 160, 40), polygon([(0.5, 0.78), (0.78, 0.48), (0.6, 0.48), (0.6, 0.22),
                                              (0.4, 0.22), (0.4, 0.48), (0.22, 0.48)])),
    "Shop": button((220, 160, 40), box(0.28, 0.4, 0.72, 0.74), arc(0.5, 0.4, 0.1, 0.16, 180, 360)),
    "Skill": button((120, 40, 160), polygon([(0.56, 0.18), (0.3, 0.56), (0.48, 0.56), (0.42, 0.84),
                                             (0.7, 0.44), (0.52, 0.44)])),
    "Hop": button((40, 140, 200), arc(0.5, 0.56, 0.22, 0.3, 180, 360), box(0.48, 0.56, 0.52, 0.8)),
    "Panel": [(box(0.0, 0.0, 1.0, 1.0), (16, 20, 28, 170))],
    "Bar": [(box(0.0, 0.0, 1.0, 1.0), WHITE + (255,))],
    "Slot": [(box(0.02, 0.02, 0.98, 0.98), (16, 20, 28, 170)), (box(0.0, 0.0, 1.0, 0.04), WHITE + (200,))],
    # Radar and world markers; white where the HUD tints them.
    "RadarBg": [(disc(0.5, 0.5, 0.5), (10, 30, 20, 150)), (ring(0.5, 0.5, 0.24, 0.25), (120, 220, 150, 90)),
                (box(0.495, 0.0, 0.505, 1.0), (120, 220, 150, 60)), (box(0.0, 0.495, 1.0, 0.505), (120, 220, 150, 60))],
    "Dot": [(disc(0.5, 0.5, 0.48), (0, 0, 0, 200)), (disc(0.5, 0.5, 0.36), WHITE + (255,))],
    "Arrow": [(polygon([(0.5, 0.06), (0.86, 0.9), (0.5, 0.7), (0.14, 0.9)]), WHITE + (255,))],
    "EnemyMark": [(polygon([(0.5, 0.95), (0.1, 0.2), (0.9, 0.2)]), (0, 0, 0, 160)),
                  (polygon([(0.5, 0.85), (0.2, 0.27), (0.8, 0.27)]), WHITE + (255,))],
    "HitArrow": [(polygon([(0.5, 0.0), (1.0, 0.7), (0.75, 1.0), (0.5, 0.55), (0.25, 1.0), (0.0, 0.7)]),
                  WHITE + (255,))],
    "GrenadeTip": [(disc(0.5, 0.5, 0.48), (200, 40, 30, 220)), (disc(0.5, 0.56, 0.2), WHITE + (255,)),
                   (box(0.44, 0.24, 0.6, 0.36), WHITE + (255,))],
    "SniperTip": [(disc(0.5, 0.5, 0.4), (0, 0, 0, 150)), (ring(0.5, 0.5, 0.16, 0.2), (255, 70, 50, 255)),
                  (box(0.48, 0.14, 0.52, 0.86), (255, 70, 50, 255)), (box(0.14, 0.48, 0.86, 0.52), (255, 70, 50, 255))],
    "PoisonRing": [(disc(0.5, 0.5, 0.5), (150, 60, 255, 40)), (ring(0.5, 0.5, 0.47, 0.5), (170, 80, 255, 255))],
}



def render(layers):
    rows = []
    samples = [(i + 0.5) / 4 for i in range(4)]
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in samples:
                for sx in samples:
                    u, v = (x + sx) / SIZE, (y + sy) / SIZE
                    colour = (0, 0, 0, 0)
                    for shape, fill in layers:
                        if shape(u, v):
                            colour = fill
                    alpha = colour[3] / 255
                    for c in range(3):
                        acc[c] += colour[c] * alpha
                    acc[3] += alpha
            alpha = acc[3] / 16
            rgb = [int(acc[c] / acc[3]) if acc[3] else 0 for c in range(3)]
            row.append(tuple(rgb) + (int(alpha * 255 + 0.5),))
        rows.append(row)
    return rows


def write_sprites(out, sprites):
    """Draws each named list of layers to out/NAME.png; later layers draw over earlier ones."""
    out.mkdir(parents=True, exist_ok=True)
    for name, layers in sprites.items():
        target = out / (name + ".png")
        target.write_bytes(encode_png(render(layers)))
        print(target.relative_to(out.parents[1]))


def main():
    # A button lists its disc after its rim.
    write_sprites(OUT, SPRITES)


if __name__ == "__main__":
    main()
