#!/usr/bin/env python3
"""Placeholder pictures of the interface's particle effects: a white four-pointed spark with a
glowing core, tinted by each effect's colour.

Run by hand from anywhere; writes content/Resources/UI/Effect/<name>.png with the shapes and
the renderer of the HUD's sprites (hud_sprites.py).
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the shared modules

from hud_sprites import disc, polygon, write_sprites  # noqa: E402

OUT = Path(__file__).resolve().parents[2] / "content" / "Resources" / "UI" / "Effect"


def star(reach, waist):
    """Four long points on the axes, pinched to `waist` between them."""
    c = 0.5
    return polygon([(c, c - reach), (c + waist, c - waist), (c + reach, c), (c + waist, c + waist),
                    (c, c + reach), (c - waist, c + waist), (c - reach, c), (c - waist, c - waist)])


SPRITES = {
    "Spark": [
        (disc(0.5, 0.5, 0.34), (255, 255, 255, 40)),
        (disc(0.5, 0.5, 0.22), (255, 255, 255, 90)),
        (star(0.5, 0.07), (255, 255, 255, 255)),
        (disc(0.5, 0.5, 0.1), (255, 255, 255, 255)),
    ],
}


def main():
    write_sprites(OUT, SPRITES)


if __name__ == "__main__":
    main()
