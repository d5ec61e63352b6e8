#!/usr/bin/env python3
"""Placeholder sprites of the match's result screen: the trophy cup, the wheel's pointer, the
winner's glow and the wheel's face.

Run by hand from anywhere; writes content/Resources/UI/Settlement/<name>.png with the shapes and
the renderer of the HUD's sprites (hud_sprites.py).
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared modules

from hud_sprites import arc, box, disc, polygon, ring, write_sprites  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "UI" / "Settlement"
GOLD = (240, 190, 50, 255)
DARK_GOLD = (180, 120, 20, 255)

SPRITES = {
    "Cup": [
        (polygon([(0.22, 0.14), (0.78, 0.14), (0.7, 0.5), (0.3, 0.5)]), GOLD),
        (disc(0.5, 0.46, 0.2), GOLD),
        (arc(0.22, 0.3, 0.08, 0.13, 90, 270), DARK_GOLD),
        (arc(0.78, 0.3, 0.08, 0.13, 0, 90), DARK_GOLD),
        (arc(0.78, 0.3, 0.08, 0.13, 270, 360), DARK_GOLD),
        (box(0.45, 0.6, 0.55, 0.76), DARK_GOLD),
        (box(0.3, 0.76, 0.7, 0.88), GOLD),
    ],
    "Pointer": [
        (polygon([(0.5, 0.02), (0.62, 0.9), (0.38, 0.9)]), (250, 250, 250, 255)),
        (disc(0.5, 0.88, 0.1), (200, 50, 40, 255)),
    ],
    "Glow": [
        (disc(0.5, 0.5, 0.5), (255, 220, 120, 60)),
        (disc(0.5, 0.5, 0.36), (255, 230, 150, 110)),
        (disc(0.5, 0.5, 0.22), (255, 240, 190, 170)),
    ],
    "Wheel": [
        (arc(0.5, 1.0, 0.55, 0.98, 180, 360), (30, 40, 60, 230)),
        (ring(0.5, 1.0, 0.95, 0.99), GOLD),
    ],
}


def main():
    write_sprites(OUT, SPRITES)


if __name__ == "__main__":
    main()
