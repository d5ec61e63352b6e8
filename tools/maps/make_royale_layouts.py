#!/usr/bin/env python3
"""Writes the layouts of the four battle-royale maps (layouts/14_CityCenter.map and on).

Run from anywhere: python3 tools/maps/make_royale_layouts.py, then make_maps.py for the scenes.
The maps are too large to draw by hand, so they are laid out here from a seeded plan: the map is
cut into square blocks divided by streets; a block holds a building (walls, double doors, a
landing point inside, some crates, sometimes a raised floor, often an upper storey reached by a
ramp, with openings in its walls and landing points of its own) or open ground with cover and a
landing point. Each map's style sets how built-up it is and what its open ground holds. The
output is committed; change a style or a seed and run both scripts again.
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUTS = os.path.join(HERE, "layouts")
CELL = 2.5

# Share of the buildings large enough for a ramp that get an upper storey.
STOREYS = 0.7
RAMP_CELLS = 4
# Every third cell of an upper wall is an opening.
OPENING_EVERY = 3

# file, name, metres across, block size in cells, share of blocks built on, open-ground style,
# sky, sun, seed.
MAPS = [
    ("14_CityCenter.map", "CityCenter", 245, 16, 0.7, "street",
     "0.58 0.68 0.82", "50 -35 1.0 0.95 0.86 1.1", 11),
    ("15_CityPark.map", "CityPark", 425, 24, 0.3, "park",
     "0.55 0.72 0.9", "55 20 1.0 0.97 0.9 1.1", 12),
    ("16_Bridge.map", "Bridge", 465, 24, 0.4, "bank",
     "0.6 0.7 0.8", "45 -60 1.0 0.93 0.84 1.0", 13),
    ("17_OilStorage.map", "OilStorage", 460, 24, 0.45, "tanks",
     "0.66 0.64 0.58", "40 70 1.0 0.9 0.78 1.0", 14),
]


class Plan:
    def __init__(self, cells, rng, storeys):
        self.n = cells
        self.rng = rng
        # Upper storeys draw from their own stream, so the ground plan stays as it was.
        self.storeys = storeys
        self.grid = [["." for _ in range(cells)] for _ in range(cells)]
        self.upper = [["." for _ in range(cells)] for _ in range(cells)]
        for i in range(cells):
            for edge in (0, cells - 1):
                self.grid[edge][i] = "#"
                self.grid[i][edge] = "#"

    def put(self, r, c, ch):
        if 0 < r < self.n - 1 and 0 < c < self.n - 1:
            self.grid[r][c] = ch

    def fill(self, r0, c0, h, w, ch):
        for r in range(r0, r0 + h):
            for c in range(c0, c0 + w):
                self.put(r, c, ch)

    def text(self):
        return "\n".join("".join(row) for row in self.grid)

    def upper_text(self):
        return "\n".join("".join(row) for row in self.upper)


def building(plan, r0, c0, h, w):
    """Walls round a floor, a double door on two sides, a landing point inside."""
    rng = plan.rng
    plan.fill(r0, c0, h, 1, "#")
    plan.fill(r0, c0 + w - 1, h, 1, "#")
    plan.fill(r0, c0, 1, w, "#")
    plan.fill(r0 + h - 1, c0, 1, w, "#")
    inner_h, inner_w = h - 2, w - 2
    # A raised floor in one corner of the larger buildings, its landing point on top.
    if inner_h >= 7 and inner_w >= 7 and rng.random() < 0.5:
        plan.fill(r0 + 1, c0 + 1, 3, 3, "^")
        plan.put(r0 + 2, c0 + 2, "q")
        plan.put(r0 + h // 2, c0 + w - 3, "p")
    else:
        plan.put(r0 + h // 2, c0 + w // 2, "p")
    # A second room's worth of floor gets a second point.
    if inner_w >= 10:
        plan.put(r0 + 2, c0 + w - 3, "p")
    # Crates along one inner wall.
    if inner_w >= 6:
        plan.put(r0 + h - 2, c0 + 2, "H")
        plan.put(r0 + h - 2, c0 + 3, "H")
    # Doors last, each opening onto the floor inside, not onto the raised floor or the crates.
    for side in rng.sample(["n", "s", "w", "e"], 2):
        for _ in range(20):
            if side in ("n", "s"):
                r = r0 if side == "n" else r0 + h - 1
                inside = r + 1 if side == "n" else r - 1
                c = c0 + rng.randint(2, w - 4)
                leaves, inner = [(r, c), (r, c + 1)], [(inside, c), (inside, c + 1)]
            else:
                c = c0 if side == "w" else c0 + w - 1
                inside = c + 1 if side == "w" else c - 1
                r = r0 + rng.randint(2, h - 4)
                leaves, inner = [(r, c), (r + 1, c)], [(r, inside), (r + 1, inside)]
            if all(plan.grid[ir][ic] in ".p" for ir, ic in inner):
                for lr, lc in leaves:
                    plan.put(lr, lc, "D")
                break
    if inner_h >= 5 and inner_w >= RAMP_CELLS + 2 and plan.storeys.random() < STOREYS:
        upper_storey(plan, r0, c0, h, w)


def ramp_place(plan, r0, c0, h, w):
    """A free run along the north or south inner wall: the ramp and the floor at its foot clear
    of doors, crates and points."""
    for row in (r0 + 1, r0 + h - 2):
        for rise in (1, -1):
            foot = c0 + 1 if rise > 0 else c0 + w - 2
            cols = [foot + rise * i for i in range(RAMP_CELLS + 1)]
            if all(plan.grid[row][c] == "." for c in cols):
                return row, cols[1:], rise
    return None


def upper_storey(plan, r0, c0, h, w):
    """An upper floor over the whole building but the stairwell (the ramp and the row beside
    it), walls with openings round it and landing points upstairs, away from the walls and the
    stairwell so loot lies on the floor."""
    # The corner deck would sit under the slab: the upper floor takes its place.
    deck = [(r, c, plan.grid[r][c]) for r in range(r0 + 1, r0 + h - 1)
            for c in range(c0 + 1, c0 + w - 1) if plan.grid[r][c] in "^q"]
    for r, c, _ in deck:
        plan.grid[r][c] = "."
    place = ramp_place(plan, r0, c0, h, w)
    if place is None:
        for r, c, ch in deck:
            plan.grid[r][c] = ch
        return
    row, cols, rise = place
    beside = row + 1 if row == r0 + 1 else row - 1
    for c in cols:
        plan.grid[row][c] = ">" if rise > 0 else "<"
    for r in range(r0, r0 + h):
        for c in range(c0, c0 + w):
            edge = r in (r0, r0 + h - 1) or c in (c0, c0 + w - 1)
            if not edge:
                plan.upper[r][c] = "." if (r in (row, beside) and c in cols) else "F"
                continue
            along = c - c0 if r in (r0, r0 + h - 1) else r - r0
            corner = r in (r0, r0 + h - 1) and c in (c0, c0 + w - 1)
            plan.upper[r][c] = "w" if not corner and along % OPENING_EVERY == 2 else "#"
    point_row = r0 + h - 3 if row == r0 + 1 else r0 + 2
    point_cols = [c0 + 3, c0 + w - 4] if w - 2 >= 10 else [c0 + 3]
    for c in point_cols:
        plan.upper[point_row][c] = "P"


def open_block(plan, r0, c0, size, style):
    rng = plan.rng
    centre_r, centre_c = r0 + size // 2, c0 + size // 2
    for _ in range(size // 2 if style == "park" else size // 3):
        r = r0 + rng.randint(1, size - 2)
        c = c0 + rng.randint(1, size - 2)
        if abs(r - centre_r) + abs(c - centre_c) < 3:
            continue
        if style == "park" and rng.random() < 0.6:
            plan.put(r, c, "H")  # trees
        elif style == "tanks" and rng.random() < 0.3:
            plan.fill(r, c, 3, 3, "H")  # a storage tank
        elif rng.random() < 0.4:
            length = rng.randint(2, 4)
            if rng.random() < 0.5:
                plan.fill(r, c, 1, length, "C")
            else:
                plan.fill(r, c, length, 1, "C")
        else:
            plan.put(r, c, "c")
    plan.put(centre_r, centre_c, "p")
    # Two more landing points towards opposite corners, so loot lies close to wherever one lands.
    quarter = size // 4
    for dr, dc in ((-quarter, -quarter), (quarter, quarter)):
        if plan.grid[centre_r + dr][centre_c + dc] == ".":
            plan.put(centre_r + dr, centre_c + dc, "p")


def bridge(plan):
    """A raised causeway across the middle from west to east, railed on both sides."""
    mid = plan.n // 2
    plan.fill(mid - 2, 6, 5, plan.n - 12, ".")
    plan.fill(mid - 1, 8, 3, plan.n - 16, "^")
    plan.fill(mid - 2, 10, 1, plan.n - 20, "C")
    plan.fill(mid + 2, 10, 1, plan.n - 20, "C")
    plan.put(mid, plan.n // 3, "q")
    plan.put(mid, 2 * plan.n // 3, "q")


def layout(name, metres, block, built, style, seed):
    cells = int(round(metres / CELL))
    if abs(cells * CELL - metres) > 1e-6:
        raise ValueError(f"{name}: {metres} m is not a whole number of {CELL} m cells")
    plan = Plan(cells, random.Random(seed), random.Random(seed * 7919))
    rng = plan.rng
    street = 3
    count = (cells - 2 - street) // block
    # The blocks are centred, the streets round them.
    margin = (cells - count * block) // 2
    mid = cells // 2
    size = block - street
    blocks = [(margin + br * block + street // 2, margin + bc * block + street // 2)
              for br in range(count) for bc in range(count)]
    # The bridge's blocks stay open; a fixed share of the rest is built on.
    buildable = [b for b in blocks
                 if style != "bank" or not (b[0] <= mid + 3 and b[0] + size >= mid - 3)]
    built_on = set(rng.sample(buildable, round(built * len(blocks))))
    for r0, c0 in blocks:
        if (r0, c0) in built_on:
            h = rng.randint(size * 2 // 3, size)
            w = rng.randint(size * 2 // 3, size)
            building(plan, r0 + (size - h) // 2, c0 + (size - w) // 2, h, w)
        else:
            open_block(plan, r0, c0, size, style)
    if style == "bank":
        bridge(plan)
    # The circle closes on the middle: a landing point there, on the ground or the bridge.
    if plan.grid[mid][mid] in ".^":
        plan.put(mid, mid, "p" if plan.grid[mid][mid] == "." else "q")
    return plan


def main():
    for file, name, metres, block, built, style, sky, sun, seed in MAPS:
        plan = layout(name, metres, block, built, style, seed)
        with open(os.path.join(LAYOUTS, file), "w", encoding="utf-8") as f:
            f.write(f"; Battle royale, {metres} m across: made by make_royale_layouts.py\n")
            f.write(f"name {name}\nmode royale\ncell {CELL}\nsky {sky}\nsun {sun}\ngrid\n")
            f.write(plan.text() + "\n")
            f.write("upper\n" + plan.upper_text() + "\n")
    print(f"wrote {len(MAPS)} layouts")


if __name__ == "__main__":
    main()
