#!/usr/bin/env python3
"""Placeholder interface pictures: props and gift boxes, flags, portraits, map and chapter icons,
radar maps, weapon-type tabs, rank badges, two interface effects, the self-promotion defaults and
our other games' pictures.

Run by hand from anywhere; writes content/Resources/<path>.png for each row of the tables below
(each group's module holds its own table). Pass path prefixes to redraw only some. Standard
library only. The weapon pictures under WeaponUI come from tools/icon_renderer instead, but for
the zombie arms, which have no weapon model.
"""

import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache folder left beside the modules

import badges  # noqa: E402
import flags  # noqa: E402
import maps  # noqa: E402
import portraits  # noqa: E402
import promo  # noqa: E402
import props  # noqa: E402
from raster import Canvas  # noqa: E402

RESOURCES = Path(__file__).resolve().parents[2] / "content" / "Resources"

# group table: (width, height)
GROUPS = [
    (props.PROPS, (128, 128)),
    (portraits.PORTRAITS, (128, 128)),
    (maps.ICONS, (192, 128)),
    (maps.RADAR_MAPS, (256, 256)),
    (badges.TABS, (96, 96)),
    (badges.RANKS, (64, 64)),
    ({"Flag/" + code: draw for code, draw in flags.FLAGS.items()}, (96, 64)),
]


def rows():
    """Every picture as (path, width, height, drawing)."""
    for table, (width, height) in GROUPS:
        for path, draw in table.items():
            yield path, width, height, draw
    for sized in (badges.SIZED, promo.SIZED):
        for path, (width, height, draw) in sized.items():
            yield path, width, height, draw


def main():
    wanted = sys.argv[1:]
    for path, width, height, draw in rows():
        if wanted and not any(path.startswith(w) for w in wanted):
            continue
        canvas = Canvas(width, height)
        draw(canvas)
        target = RESOURCES / (path + ".png")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(canvas.png())
        print(path)


if __name__ == "__main__":
    main()
