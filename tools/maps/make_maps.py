#!/usr/bin/env python3
"""Builds the map scenes (content/Scenes/<Name>.json) from the layouts in layouts/.

Run from anywhere: python3 tools/maps/make_maps.py
The output is committed; edit a layout and run the script again. New maps are appended to
content/Scenes/build.json (existing entries are kept as they are).

A layout is a few header lines and a grid of cells (one character per cell, rows run north to
south, columns west to east):

    name Cargoship           the scene name
    cell 4                   cell size in metres
    sky 0.55 0.70 0.86       background colour
    sun 50 -30 1.0 0.96 0.88 1.1   light pitch, yaw, colour, intensity
    mode zombie              optional: a zombie map, whose path points are also its spawns
                             (no camp spawns, no laid weapons)
    mode pve                 optional: a PVE level map: path points are the bots' and the
                             player's spawns, 'a' cells the bots' move targets, and the scene
                             carries the difficulty tiers (no camp spawns, no laid weapons)
    mode chapter             optional: a mountain-snipe map: the player's vantage points on
                             the mesa, the bots' points on the floor far below
    mesa 8                   with mode chapter: the mesa's height in metres
    mode royale              optional: a battle-royale map, whose path points are the landing
                             points; no camp spawns, no laid weapons, and a "PlanePoint" group of
                             flight starts, one over the middle of each edge heading across
    grid
    ####...
    upper                    optional: a second grid of the same size, the upper storey
    ....##w##...

Cells:
    #  wall (4 m)             H  crate stack (2.4 m)      C  low wall (1.2 m, full cell)
    c  cover block in the middle of a floor cell (1.2 m, walk round it)
    .  floor                  p  floor with a path point
    R  red spawn              B  blue spawn
    D  door in a wall line (a trigger the player opens; bots walk through); two side by side
       make a double door
    ^  raised deck (1.2 m)    q  raised deck with a path point
    >  ramp rising to the east, <  ramp rising to the west: a run of them climbs to the upper
       floor, which must lie just past its top end, open sky above it
    a  floor with an avoid point (PVE)
    M  mesa (chapter)         v  mesa with a vantage point for the player (chapter)
    e  floor with an enemy point (chapter)
Each deck region gets jump links to the floor next to it (at most two).

Upper-storey cells (the "upper" grid; anything else is open sky):
    F  upper floor (3 m up, the ground-floor walls standing 1 m above it)
    P  upper floor with a path point
    #  upper wall (on a ground-floor wall or door, up to 6 m)
    w  an opening: only a lintel over the ground-floor wall's top, a gap to shoot through
Each upper floor region must be reached by a ramp, and no upper floor lies beside a ramp (the
mesh would join them sideways where they are nearly level); the slab is on the world layer, so
loot and landings find it as they find the ground.

Annihilation lays guns on the map: every spawn's nearest path point carries one (the group
"WeaponPoint", each child named after the weapon laid there), so each laid weapon is the nearest
one to at least one spawn; the build checks that it is.

PVE scenes carry the bots' difficulty tiers (a LevelDifficultyManager), read off the "EnemyHP"
column of content/Datas/LevelData.txt: each run of levels whose hit points rise by the same step
is one tier, so the tiers give every level of the table exactly its column's hit points.

Every surface gets a material by its kind (ground, wall, crate, low wall, deck, cover) from the
map's row of LOOKS; the materials (content/Resources/Maps/*.mat) tile the textures that
tools/art/make_textures.py makes, by metres, so every wall keeps the same texel size. A
RenderSettings object gives each map its sky gradient, fog and exposure.
"""

import json
import math
import os
import sys
from collections import deque

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENES = os.path.join(ROOT, "content", "Scenes")
POOL_TEMPLATE = os.path.join(ROOT, "content", "Resources", "Pool", "OrbObjectPool.json")
LEVEL_DATA = os.path.join(ROOT, "content", "Datas", "LevelData.txt")
MATERIALS = os.path.join(ROOT, "content", "Resources", "Maps")

WORLD = 31
DOOR_LAYER = 2  # off the world layer: shots and sight checks pass the open doorway
WALL_HEIGHT = 4.0
CRATE_HEIGHT = 2.4
LOW_HEIGHT = 1.2
DECK_HEIGHT = 1.2
COVER_SIZE = 1.6
FLOOR_THICKNESS = 1.0
POINT_LIFT = 0.0

BLOCKING = {"#": WALL_HEIGHT, "H": CRATE_HEIGHT, "C": LOW_HEIGHT}
FLOOR = set(".pRBcDae")
DECK = set("^q")
MESA = set("Mv")
RAMP = {">": 1, "<": -1}  # the way each ramp rises along x
# The upper storey: its floor lies under the ground-floor walls' tops, which stand up round it
# as the sills of its openings; its own walls stand on them.
UPPER_FLOOR = 3.0
SLAB_THICKNESS = 0.4
UPPER_TOP = 6.0
LINTEL = 5.2  # an opening runs from the sill to here: a standing body shows in it
RAMP_THICKNESS = 0.3
# Gentle: on a steeper ramp the floor at its top is nearer a walker's middle than the ramp under
# its feet, and a path asked for from there leads back up.
MAX_RAMP_SLOPE = 20.0
UPPER_SLAB = set("FP")
UPPER_WALLS = set("#w")
MIN_SPAWNS = 5
MIN_PATH_POINTS = 20
MIN_AVOID_POINTS = 6
MIN_ENEMY_POINTS = 6
# A bot's hit points before any tier adds to them.
BASE_HP = 100
# The battle-royale plane: its height over the ground and the furthest along its flight it may
# pass a landing point (60 s at 10 m/s).
PLANE_HEIGHT = 120.0
FLIGHT_REACH = 600.0
# Weapons of the weapon table, laid in turn at the weapon points.
LAID_WEAPONS = ["AKMS", "M4A1", "MP5", "SCAR", "M40A5", "UMP", "P90", "AUG"]


# material name: (texture, metres per repeat, colour). Colours tint the texture's own colours.
MATERIALS_TABLE = {
    "Sand": ("Sand", 4.0, [1.0, 1.0, 1.0]),
    "DarkSand": ("Sand", 4.0, [0.8, 0.78, 0.82]),
    "Snow": ("Snow", 4.0, [1.0, 1.0, 1.0]),
    "Concrete": ("Concrete", 4.0, [0.82, 0.82, 0.8]),
    "Grass": ("Grass", 3.0, [1.0, 1.0, 1.0]),
    "Asphalt": ("Asphalt", 3.0, [1.0, 1.0, 1.0]),
    "Brick": ("Brick", 2.0, [1.0, 1.0, 1.0]),
    "Plaster": ("Plaster", 3.0, [1.0, 1.0, 1.0]),
    "SandPlaster": ("Plaster", 3.0, [0.96, 0.86, 0.68]),
    "Metal": ("Metal", 2.0, [1.0, 1.0, 1.0]),
    "BlueMetal": ("Metal", 2.0, [0.72, 0.84, 1.0]),
    "OliveMetal": ("Metal", 2.0, [0.62, 0.66, 0.46]),
    "ContainerRed": ("ContainerRibs", 2.4, [0.78, 0.28, 0.2]),
    "ContainerBlue": ("ContainerRibs", 2.4, [0.24, 0.42, 0.7]),
    "ContainerGreen": ("ContainerRibs", 2.4, [0.3, 0.55, 0.34]),
    "Wood": ("Wood", 1.2, [1.0, 1.0, 1.0]),
    "DarkWood": ("Wood", 1.2, [0.7, 0.62, 0.55]),
    "Glass": ("Glass", 2.0, [1.0, 1.0, 1.0, 0.55]),
}
# Plain colours, no picture: small parts like these share one draw.
PLAIN_MATERIALS = {"WindowFrame": [0.36, 0.36, 0.38, 1.0]}

# Windows on the buildings: every third wall cell inside the outer wall that faces open floor
# gets a framed pane on that face. Drawn only, with no collider, so shots, sight lines and paths
# are the walls' as before. Container yards have none.
WINDOW_SILL = 1.5
WINDOW_SIZE = (1.6, 1.3)
FRAME_MARGIN = 0.12
PANE_PROUD = 0.04  # metres in front of the wall

# Per map: materials by surface kind (walls cycle through their list; "upper" is the upper floors'
# and ramps', the deck's where a map names none), then fog density,
# exposure and, where the sun is weak, a dimmer ambient so the sun still shapes the faces. The map's sky colour (its layout's "sky") sets the horizon; the zenith is deeper.
LOOKS = {
    "Cargoship": {"ground": "Concrete", "wall": ["ContainerRed", "ContainerBlue", "ContainerGreen"],
                  "crate": "Wood", "low": "Metal", "deck": "BlueMetal", "cover": "Wood",
                  "fog": 0.008, "exposure": 1.0, "windows": False},
    "Townlet": {"ground": "Grass", "wall": ["Brick", "Plaster"], "crate": "Wood",
                "low": "Concrete", "deck": "Wood", "cover": "Concrete",
                "fog": 0.006, "exposure": 1.0},
    "Corridor": {"ground": "Concrete", "wall": ["Metal", "Plaster"], "crate": "Wood",
                 "low": "Concrete", "deck": "BlueMetal", "cover": "DarkWood",
                 "fog": 0.01, "exposure": 1.1},
    "Desert": {"ground": "Sand", "wall": ["SandPlaster"], "crate": "Wood", "low": "Brick",
               "deck": "Concrete", "cover": "Concrete", "fog": 0.007, "exposure": 0.85},
    "Iceworld": {"ground": "Snow", "wall": ["BlueMetal", "Metal"], "crate": "DarkWood",
                 "low": "Concrete", "deck": "Metal", "cover": "DarkWood",
                 "fog": 0.012, "exposure": 0.9},
    "CitySquare": {"ground": "Asphalt", "wall": ["Brick", "Plaster"], "crate": "Wood",
                   "low": "Concrete", "deck": "Concrete", "cover": "Wood",
                   "fog": 0.006, "exposure": 1.0},
    "MiddleEastDay": {"ground": "Sand", "wall": ["SandPlaster", "Plaster"], "crate": "Wood",
                      "low": "Brick", "deck": "Concrete", "cover": "DarkWood",
                      "fog": 0.005, "exposure": 0.85},
    "DustNight": {"ground": "DarkSand", "wall": ["SandPlaster", "Brick"], "crate": "DarkWood",
                  "low": "Concrete", "deck": "Concrete", "cover": "Wood",
                  "fog": 0.012, "exposure": 1.6, "ambient": 0.42},
    "TacticsAlley": {"ground": "Asphalt", "wall": ["Brick", "Concrete"], "crate": "Wood",
                     "low": "Metal", "deck": "Metal", "cover": "DarkWood",
                     "fog": 0.008, "exposure": 1.05},
    "Arena": {"ground": "DarkSand", "wall": ["Brick", "SandPlaster"], "crate": "DarkWood",
              "low": "Concrete", "deck": "Concrete", "cover": "Wood",
              "fog": 0.009, "exposure": 1.0},
    "WalledTrap": {"ground": "Concrete", "wall": ["Plaster", "Brick"], "crate": "Wood",
                   "low": "Concrete", "deck": "Metal", "cover": "DarkWood",
                   "fog": 0.014, "exposure": 1.1, "ambient": 0.5},
    "Industry": {"ground": "Asphalt", "wall": ["OliveMetal", "Metal"], "crate": "Wood",
                 "low": "Metal", "deck": "BlueMetal", "cover": "DarkWood",
                 "fog": 0.008, "exposure": 1.0},
    "CityCenter": {"ground": "Asphalt", "wall": ["Brick", "Plaster", "Concrete"],
                   "crate": "Wood", "low": "Concrete", "deck": "Concrete", "cover": "Wood",
                   "upper": "Concrete", "fog": 0.004, "exposure": 1.0},
    "CityPark": {"ground": "Grass", "wall": ["Brick", "Plaster"], "crate": "DarkWood",
                 "low": "Concrete", "deck": "Wood", "cover": "Wood",
                 "upper": "Wood", "fog": 0.003, "exposure": 1.0},
    "Bridge": {"ground": "Concrete", "wall": ["Brick", "Metal"], "crate": "Wood",
               "low": "Metal", "deck": "Asphalt", "cover": "DarkWood",
               "upper": "Concrete", "fog": 0.003, "exposure": 1.0},
    "OilStorage": {"ground": "DarkSand", "wall": ["OliveMetal", "Metal"], "crate": "BlueMetal",
                   "low": "Metal", "deck": "Metal", "cover": "Wood",
                   "upper": "Metal", "fog": 0.003, "exposure": 0.95},
    "SnowBase": {"ground": "Snow", "wall": ["Concrete", "OliveMetal"], "crate": "DarkWood",
                 "low": "OliveMetal", "deck": "Metal", "cover": "Concrete",
                 "fog": 0.01, "exposure": 0.9},
    "AisleWay": {"ground": "Concrete", "wall": ["Plaster", "Metal"], "crate": "Wood",
                 "low": "Concrete", "deck": "BlueMetal", "cover": "DarkWood",
                 "fog": 0.01, "exposure": 1.1},
    "Dustdesert": {"ground": "Sand", "wall": ["SandPlaster", "Brick"], "crate": "Wood",
                   "low": "Brick", "deck": "Concrete", "cover": "Wood",
                   "fog": 0.006, "exposure": 0.85},
    "Factory": {"ground": "Asphalt", "wall": ["OliveMetal", "Brick"], "crate": "Wood",
                "low": "Metal", "deck": "Metal", "cover": "DarkWood",
                "fog": 0.009, "exposure": 1.0},
    "India": {"ground": "DarkSand", "wall": ["SandPlaster", "Plaster"], "crate": "DarkWood",
              "low": "Brick", "deck": "Concrete", "cover": "Wood",
              "fog": 0.006, "exposure": 0.9},
    "SnowWorld": {"ground": "Snow", "wall": ["BlueMetal", "Concrete"], "crate": "DarkWood",
                  "low": "Concrete", "deck": "Metal", "cover": "DarkWood",
                  "fog": 0.012, "exposure": 0.9},
    "StoreHouse": {"ground": "Concrete", "wall": ["ContainerBlue", "ContainerRed"],
                   "crate": "Wood", "low": "Metal", "deck": "BlueMetal", "cover": "Wood",
                   "fog": 0.01, "exposure": 1.0, "windows": False},
    "SnowMountain": {"ground": "Snow", "wall": ["Concrete"], "crate": "DarkWood",
                     "low": "Concrete", "deck": "Metal", "cover": "DarkWood", "mesa": "Concrete",
                     "fog": 0.004, "exposure": 0.9},
    "Transfer": {"ground": "Grass", "wall": ["Concrete"], "crate": "Wood", "low": "Concrete",
                 "deck": "Metal", "cover": "Wood", "mesa": "Concrete",
                 "fog": 0.004, "exposure": 1.0, "windows": False},
}


class LayoutError(Exception):
    pass


def read_layout(path):
    header, grid, upper, in_grid = {}, [], [], False
    rows = grid
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if in_grid:
                if line.strip() == "upper":
                    rows = upper
                elif line.strip():
                    rows.append(line)
                continue
            if not line.strip() or line.startswith(";"):
                continue
            if line.strip() == "grid":
                in_grid = True
                continue
            key, _, value = line.partition(" ")
            header[key] = value.split()
    for key in ("name", "cell", "sky", "sun"):
        if key not in header:
            raise LayoutError(f"{path}: missing '{key}'")
    widths = {len(row) for row in grid + upper}
    if len(widths) != 1:
        raise LayoutError(f"{path}: rows differ in width {sorted(widths)}")
    if upper and len(upper) != len(grid):
        raise LayoutError(f"{path}: the upper grid has {len(upper)} rows, the ground {len(grid)}")
    header["upper"] = upper
    return header, grid


class Map:
    def __init__(self, header, grid, source):
        self.source = source
        self.name = header["name"][0]
        self.cell = float(header["cell"][0])
        self.sky = [float(v) for v in header["sky"]]
        sun = [float(v) for v in header["sun"]]
        self.sun_rotation = [sun[0], sun[1], 0]
        self.sun_color = sun[2:5]
        self.sun_intensity = sun[5]
        self.mode = header.get("mode", ["team"])[0]
        self.zombie = self.mode == "zombie"
        # Zombie, battle-royale, PVE and chapter maps have no camps and lay no weapons.
        self.camps = self.mode == "team"
        self.royale = self.mode == "royale"
        self.mesa_height = float(header.get("mesa", ["8"])[0])
        self.grid = grid
        self.upper = header.get("upper") or ["." * len(grid[0])] * len(grid)
        self.rows = len(grid)
        self.cols = len(grid[0])
        self.width = self.cols * self.cell
        self.depth = self.rows * self.cell

    def at(self, r, c):
        if 0 <= r < self.rows and 0 <= c < self.cols:
            return self.grid[r][c]
        return "#"

    # Cell centre in world space: the map is centred on the origin, row 0 at the north (+z).
    def centre(self, r, c):
        x = (c + 0.5) * self.cell - self.width / 2
        z = self.depth / 2 - (r + 0.5) * self.cell
        return x, z

    def up(self, r, c):
        if 0 <= r < self.rows and 0 <= c < self.cols:
            return self.upper[r][c]
        return "."

    def cells(self, chars):
        return [(r, c) for r in range(self.rows) for c in range(self.cols)
                if self.grid[r][c] in chars]

    def upper_cells(self, chars):
        return [(r, c) for r in range(self.rows) for c in range(self.cols)
                if self.upper[r][c] in chars]


def merge_rects(m, chars, grid=None):
    """Greedy rectangles over the cells whose character is in `chars`."""
    grid = m.grid if grid is None else grid
    used = [[False] * m.cols for _ in range(m.rows)]
    rects = []
    for r in range(m.rows):
        for c in range(m.cols):
            if used[r][c] or grid[r][c] not in chars:
                continue
            w = 1
            while c + w < m.cols and not used[r][c + w] and grid[r][c + w] in chars:
                w += 1
            h = 1
            while r + h < m.rows and all(
                    not used[r + h][c + i] and grid[r + h][c + i] in chars for i in range(w)):
                h += 1
            for dr in range(h):
                for dc in range(w):
                    used[r + dr][c + dc] = True
            rects.append((r, c, w, h))
    return rects


def mesh(material):
    return {"type": "MeshRenderer", "mesh": "Cube", "material": f"Maps/{material}"}


def box(name, m, rect, bottom, height, material, layer=WORLD):
    r, c, w, h = rect
    x0, z0 = m.centre(r, c)
    x1, z1 = m.centre(r + h - 1, c + w - 1)
    return {
        "name": name,
        "layer": layer,
        "transform": {"position": rnd([(x0 + x1) / 2, bottom + height / 2, (z0 + z1) / 2]),
                      "scale": rnd([w * m.cell, height, h * m.cell])},
        "components": [{"type": "BoxCollider"}, mesh(material)],
    }


def windows(m):
    """Framed glass panes on the faces of wall cells that look onto floor."""
    parts = []
    width, height = WINDOW_SIZE
    y = WINDOW_SILL + height / 2
    if not LOOKS[m.name].get("windows", True):
        return parts
    for r, c in m.cells("#"):
        outer = r in (0, m.rows - 1) or c in (0, m.cols - 1)
        if outer or (r + c) % 3:
            continue
        x, z = m.centre(r, c)
        for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            if m.at(r + dr, c + dc) not in FLOOR:
                continue
            # Rows run north to south: a step down the rows is a step towards -z.
            nx, nz = dc, -dr
            face = m.cell / 2
            along_x = nz != 0
            for name, proud, grow, material, depth in (
                    ("Frame", PANE_PROUD / 2, FRAME_MARGIN, "WindowFrame", PANE_PROUD),
                    ("Pane", PANE_PROUD, 0.0, "Glass", 0.02)):
                size_x = width + 2 * grow if along_x else depth
                size_z = depth if along_x else width + 2 * grow
                i = len(parts)
                parts.append({
                    "name": f"Window{name}{i}", "layer": WORLD,
                    "transform": {"position": rnd([x + nx * (face + proud), y,
                                                   z + nz * (face + proud)]),
                                  "scale": rnd([size_x, height + 2 * grow, size_z])},
                    "components": [mesh(material)]})
    return parts


def rnd(values):
    return [round(v, 3) + 0.0 for v in values]


def yaw_towards_centre(x, z):
    return round(math.degrees(math.atan2(-x, -z)), 1) + 0.0


def point(name, x, y, z, yaw=0.0):
    return {"name": name, "transform": {"position": rnd([x, y, z]), "rotation": [0, yaw, 0]}}


def walkable_regions(m):
    """Labels floor and deck regions (4-connected cells of the same level)."""
    label = {}
    regions = []
    for start in m.cells(FLOOR | DECK):
        if start in label:
            continue
        deck = m.at(*start) in DECK
        queue, members = deque([start]), []
        label[start] = len(regions)
        while queue:
            r, c = queue.popleft()
            members.append((r, c))
            for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                n = (r + dr, c + dc)
                ch = m.at(*n)
                if n in label or (ch in DECK) != deck or (ch not in FLOOR and ch not in DECK):
                    continue
                label[n] = len(regions)
                queue.append(n)
        regions.append((deck, members))
    return label, regions


def deck_links(m, label, regions):
    """Up to two jump links per deck region: deck edge cell -> the floor cell beside it."""
    links = []
    for index, (deck, members) in enumerate(regions):
        if not deck:
            continue
        candidates = []
        for r, c in members:
            for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                n = (r + dr, c + dc)
                if m.at(*n) in FLOOR and m.at(*n) != "D":
                    candidates.append(((r, c), n, (dr, dc)))
        if not candidates:
            raise LayoutError(f"{m.source}: deck at {members[0]} has no floor beside it")
        picks = [candidates[0]]
        if len(candidates) > 1:
            picks.append(candidates[-1])
        for deck_cell, floor_cell, direction in picks:
            links.append((index, deck_cell, floor_cell, direction))
    return links


def check_connected(m, label, regions, links):
    graph = {i: set() for i in range(len(regions))}
    for index, _, floor_cell, _ in links:
        other = label[floor_cell]
        graph[index].add(other)
        graph[other].add(index)
    seen, queue = {0}, deque([0])
    while queue:
        for n in graph[queue.popleft()]:
            if n not in seen:
                seen.add(n)
                queue.append(n)
    if len(seen) != len(regions):
        cut = [regions[i][1][0] for i in range(len(regions)) if i not in seen]
        raise LayoutError(f"{m.source}: walkable cells cut off from the rest at {cut}")


def check_layout(m):
    for r in range(m.rows):
        for c in range(m.cols):
            ch = m.grid[r][c]
            edge = r in (0, m.rows - 1) or c in (0, m.cols - 1)
            if edge and ch != "#":
                raise LayoutError(f"{m.source}: the border must be wall, '{ch}' at {r},{c}")
            if ch not in FLOOR | DECK | MESA and ch not in BLOCKING and ch not in RAMP:
                raise LayoutError(f"{m.source}: unknown cell '{ch}' at {r},{c}")
    own = {"pve": "a", "chapter": "Mve"}.get(m.mode, "")
    for ch in "aMve":
        if ch not in own and m.cells(ch):
            raise LayoutError(f"{m.source}: '{ch}' cells belong to another kind of map")
    for ch, least in (("R", MIN_SPAWNS), ("B", MIN_SPAWNS)):
        if not m.camps and m.cells(ch):
            raise LayoutError(f"{m.source}: a {m.mode} map has no camp spawns, found '{ch}'")
        if m.camps and len(m.cells(ch)) < least:
            raise LayoutError(f"{m.source}: fewer than {least} '{ch}' cells")
    needs = {"chapter": (("v", 1, "vantage"), ("e", MIN_ENEMY_POINTS, "enemy")),
             "pve": (("pq", MIN_PATH_POINTS, "path"), ("a", MIN_AVOID_POINTS, "avoid"))}
    for chars, least, what in needs.get(m.mode, (("pq", MIN_PATH_POINTS, "path"),)):
        if len(m.cells(chars)) < least:
            raise LayoutError(f"{m.source}: {len(m.cells(chars))} {what} points, need {least}")
    for r, c in m.cells("D"):
        across = m.at(r, c - 1) in "#D" and m.at(r, c + 1) in "#D"
        along = m.at(r - 1, c) in "#D" and m.at(r + 1, c) in "#D"
        if not (across or along):
            raise LayoutError(f"{m.source}: door at {r},{c} is not in a wall line")


def ramp_runs(m):
    """Each run of ramp cells along a row: (row, first column, last column, rise)."""
    runs = []
    for r in range(m.rows):
        c = 0
        while c < m.cols:
            ch = m.grid[r][c]
            if ch not in RAMP:
                c += 1
                continue
            end = c
            while m.at(r, end + 1) == ch:
                end += 1
            runs.append((r, c, end, RAMP[ch]))
            c = end + 1
    return runs


def check_upper(m):
    """The upper storey stands on the ground floor's walls, and every part of its floor is
    reached by a ramp with open sky over it."""
    for r in range(m.rows):
        for c in range(m.cols):
            ch, below = m.up(r, c), m.at(r, c)
            if ch not in UPPER_SLAB | UPPER_WALLS | {"."}:
                raise LayoutError(f"{m.source}: unknown upper cell '{ch}' at {r},{c}")
            if ch in UPPER_WALLS and below not in "#D":
                raise LayoutError(f"{m.source}: upper wall at {r},{c} stands on '{below}'")
            if ch in UPPER_SLAB and (below == "#" or below in RAMP):
                raise LayoutError(f"{m.source}: upper floor at {r},{c} lies on '{below}'")
    tops = set()
    for r, first, last, rise in ramp_runs(m):
        top, bottom = (last, first) if rise > 0 else (first, last)
        slope = math.degrees(math.atan2(UPPER_FLOOR, (last - first + 1) * m.cell))
        if slope > MAX_RAMP_SLOPE:
            raise LayoutError(f"{m.source}: ramp at {r},{first} climbs {slope:.0f} degrees")
        if m.up(r, top + rise) not in UPPER_SLAB:
            raise LayoutError(f"{m.source}: ramp at {r},{first} leads to no upper floor")
        if m.at(r, bottom - rise) not in FLOOR or m.at(r, bottom - rise) == "D":
            raise LayoutError(f"{m.source}: ramp at {r},{first} starts at no floor")
        if any(m.up(r, c) != "." for c in range(first, last + 1)):
            raise LayoutError(f"{m.source}: ramp at {r},{first} runs under the upper storey")
        if any(m.up(r + side, c) in UPPER_SLAB for side in (-1, 1)
               for c in range(first, last + 1)):
            raise LayoutError(f"{m.source}: ramp at {r},{first} has upper floor beside it")
        tops.add((r, top + rise))
    seen = set()
    for start in m.upper_cells(UPPER_SLAB):
        if start in seen:
            continue
        region, queue = [], deque([start])
        seen.add(start)
        while queue:
            r, c = queue.popleft()
            region.append((r, c))
            for n in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if n not in seen and m.up(*n) in UPPER_SLAB:
                    seen.add(n)
                    queue.append(n)
        if not tops.intersection(region):
            raise LayoutError(f"{m.source}: upper floor at {start} has no ramp up to it")


def ramp(m, index, run, material):
    """A slab from the floor at the run's low end to the upper floor's edge at its top end."""
    r, first, last, rise = run
    length = (last - first + 1) * m.cell
    angle = math.atan2(UPPER_FLOOR, length)
    x = (m.centre(r, first)[0] + m.centre(r, last)[0]) / 2
    z = m.centre(r, first)[1]
    # The top face runs through both ends; the slab hangs below it.
    half = RAMP_THICKNESS / 2
    return {
        "name": f"Ramp{index}", "layer": WORLD,
        "transform": {"position": rnd([x + rise * math.sin(angle) * half,
                                       UPPER_FLOOR / 2 - math.cos(angle) * half, z]),
                      "rotation": rnd([0, 0, rise * math.degrees(angle)]),
                      "scale": rnd([math.hypot(length, UPPER_FLOOR), RAMP_THICKNESS, m.cell])},
        "components": [{"type": "BoxCollider"}, mesh(material)],
    }


def wall_material_at(m, wall_rects, look, r, c):
    """The material of the ground-floor wall under a cell, or beside it over a door."""
    for dr, dc in ((0, 0), (0, -1), (0, 1), (-1, 0), (1, 0)):
        for i, (rr, cc, w, h) in enumerate(wall_rects):
            if rr <= r + dr < rr + h and cc <= c + dc < cc + w:
                return look["wall"][i % len(look["wall"])]
    return look["wall"][0]


def upper_storey(m, look):
    """Upper floors, their walls with openings, and the ramps up to them."""
    if not m.upper_cells(UPPER_SLAB | UPPER_WALLS):
        return []
    floor = look.get("upper", look["deck"])
    parts = [box(f"UpperFloor{i}", m, rect, UPPER_FLOOR - SLAB_THICKNESS, SLAB_THICKNESS, floor)
             for i, rect in enumerate(merge_rects(m, UPPER_SLAB, m.upper))]
    walls = merge_rects(m, "#")
    for i, rect in enumerate(merge_rects(m, "#", m.upper)):
        material = wall_material_at(m, walls, look, rect[0], rect[1])
        parts.append(box(f"UpperWall{i}", m, rect, WALL_HEIGHT, UPPER_TOP - WALL_HEIGHT,
                         material))
    for i, rect in enumerate(merge_rects(m, "w", m.upper)):
        material = wall_material_at(m, walls, look, rect[0], rect[1])
        parts.append(box(f"Lintel{i}", m, rect, LINTEL, UPPER_TOP - LINTEL, material))
    parts += [ramp(m, i, run, floor) for i, run in enumerate(ramp_runs(m))]
    return parts


def sq_distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b))


def nearest(points, to):
    """Index of the point nearest `to`, the first of equal ones."""
    best = 0
    for i, p in enumerate(points):
        if sq_distance(p, to) < sq_distance(points[best], to):
            best = i
    return best


def weapon_positions(spawns, path):
    """The path points that are some spawn's nearest, in path order."""
    chosen = {nearest(path, s) for s in spawns}
    return [path[i] for i in sorted(chosen)]


def check_weapon_points(source, spawns, weapons):
    if not weapons:
        raise LayoutError(f"{source}: no weapon points")
    claimed = {nearest(weapons, s) for s in spawns}
    for i, w in enumerate(weapons):
        if i not in claimed:
            raise LayoutError(f"{source}: weapon point at {w} is no spawn point's nearest")


def door(m, index, r, c):
    x, z = m.centre(r, c)
    # A door between walls (or its other leaf) to its west and east spans x; otherwise z.
    spans_x = m.at(r, c - 1) in "#D" and m.at(r, c + 1) in "#D"
    yaw = 0 if spans_x else 90
    return {
        "name": f"Door{index}",
        "layer": DOOR_LAYER,
        "transform": {"position": rnd([x, 0, z]), "rotation": [0, yaw, 0]},
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "center": [0, 1.5, 0],
             "size": rnd([m.cell, 3, 2.5])},
            {"type": "Animator", "enabled": False},
            {"type": "InteractionItem", "doorType": "Iron" if index % 2 else "Wooden"},
        ],
        "children": [
            {"name": "Tips", "transform": {"position": [0, 2.2, 0.3], "scale": [0.8, 0.4, 1]},
             "components": [{"type": "MeshRenderer", "mesh": "Quad"}]},
        ],
    }


def link_object(m, index, deck_cell, floor_cell, direction):
    dr, dc = direction
    # Ends either side of the deck's edge, on the deck top and on the floor.
    reach = 0.9
    x, z = m.centre(*deck_cell)
    edge_x = x + dc * m.cell / 2
    edge_z = z - dr * m.cell / 2
    step_x, step_z = dc * reach, -dr * reach
    mid = [edge_x, 0, edge_z]
    return {
        "name": f"Jump{index}",
        "transform": {"position": rnd(mid)},
        "components": [{"type": "OffMeshLink", "startTransform": f"@Jump{index}/Start",
                        "endTransform": f"@Jump{index}/End", "biDirectional": True}],
        "children": [
            point("Start", -step_x, DECK_HEIGHT, -step_z),
            point("End", step_x, 0, step_z),
        ],
    }


def plane_points(m, landing):
    """A flight start over the middle of each edge, heading across; every flight must pass every
    landing point before the plane is gone."""
    starts = []
    half_x, half_z = m.width / 2, m.depth / 2
    for i, (x, z) in enumerate(((-half_x, 0.0), (half_x, 0.0), (0.0, half_z), (0.0, -half_z))):
        yaw = yaw_towards_centre(x, z)
        forward = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
        for p in landing:
            along = (p[0] - x) * forward[0] + (p[2] - z) * forward[1]
            if along > FLIGHT_REACH:
                raise LayoutError(f"{m.source}: flight {i} passes the landing point at {p} "
                                  f"{along:.0f} m out, past {FLIGHT_REACH:.0f} m")
        starts.append(point(f"Plane{i}", x, PLANE_HEIGHT, z, yaw))
    return {"name": "PlanePoint", "children": starts}


def pool_object():
    with open(POOL_TEMPLATE, encoding="utf-8") as f:
        return json.load(f)


# Metres of view that receive shadows: most of a map seen from above.
SHADOW_DISTANCE = 55


def mix(a, b, t):
    return [round(x + (y - x) * t, 3) for x, y in zip(a, b)]


def render_settings(m, look):
    horizon = mix(m.sky, [1.0, 1.0, 1.0], 0.12)
    zenith = mix(m.sky, [0.12, 0.26, 0.6] if sum(m.sky) > 0.9 else [0.0, 0.0, 0.04], 0.4)
    ground = MATERIALS_TABLE[look["ground"]][2]
    return {"name": "RenderSettings", "components": [{
        "type": "RenderSettings", "skyColor": zenith, "horizonColor": horizon,
        "groundColor": mix(ground, [0.5, 0.45, 0.4], 0.5), "fogDensity": look["fog"],
        "exposure": look["exposure"], "ambientIntensity": look.get("ambient", 0.6),
        "shadowDistance": SHADOW_DISTANCE}]}


def build(m):
    check_layout(m)
    check_upper(m)
    look = LOOKS[m.name]
    label, regions = walkable_regions(m)
    links = deck_links(m, label, regions)
    check_connected(m, label, regions, links)

    objects = [
        {"name": "Sky", "transform": {"position": [0, 30, 0]},
         "components": [{"type": "Camera", "depth": -100, "cullingMask": 0,
                         "backgroundColor": m.sky}]},
        {"name": "Sun", "transform": {"rotation": m.sun_rotation},
         "components": [{"type": "Light", "lightType": "Directional", "color": m.sun_color,
                         "intensity": m.sun_intensity}]},
        {"name": "Ground", "layer": WORLD,
         "transform": {"position": [0, -FLOOR_THICKNESS / 2, 0],
                       "scale": rnd([m.width, FLOOR_THICKNESS, m.depth])},
         "components": [{"type": "BoxCollider"}, mesh(look["ground"])]},
    ]
    geometry = []
    for ch, height in BLOCKING.items():
        kind = {"#": "Wall", "H": "Crates", "C": "LowWall"}[ch]
        for i, rect in enumerate(merge_rects(m, ch)):
            if ch == "#":
                material = look["wall"][i % len(look["wall"])]
            else:
                material = look["crate" if ch == "H" else "low"]
            geometry.append(box(f"{kind}{i}", m, rect, 0, height, material))
    for i, rect in enumerate(merge_rects(m, DECK)):
        geometry.append(box(f"Deck{i}", m, rect, 0, DECK_HEIGHT, look["deck"]))
    for i, rect in enumerate(merge_rects(m, MESA)):
        geometry.append(box(f"Mesa{i}", m, rect, 0, m.mesa_height, look["mesa"]))
    geometry += upper_storey(m, look)
    for i, (r, c) in enumerate(m.cells("c")):
        x, z = m.centre(r, c)
        geometry.append({
            "name": f"Cover{i}", "layer": WORLD,
            "transform": {"position": rnd([x, LOW_HEIGHT / 2, z]),
                          "scale": [COVER_SIZE, LOW_HEIGHT, COVER_SIZE]},
            "components": [{"type": "BoxCollider"}, mesh(look["cover"])],
        })
    # The windows come last in the level, after everything the match finds by order.
    objects.append({"name": "Level", "children": geometry + windows(m)})
    objects += [link_object(m, i, *link[1:]) for i, link in enumerate(links)]
    objects += [door(m, i, r, c) for i, (r, c) in enumerate(m.cells("D"))]

    def spawn_group(name, ch):
        children = []
        for i, (r, c) in enumerate(m.cells(ch)):
            x, z = m.centre(r, c)
            children.append(point(f"{name}_{i}", x, POINT_LIFT, z, yaw_towards_centre(x, z)))
        return {"name": name, "children": children}

    if m.camps:
        objects.append(spawn_group("PVPPoint01", "R"))
        objects.append(spawn_group("PVPPoint02", "B"))
    if m.mode == "chapter":
        objects += chapter_points(m)
    path = []
    for i, (r, c) in enumerate(m.cells("pq")):
        x, z = m.centre(r, c)
        y = DECK_HEIGHT if m.at(r, c) == "q" else 0
        # Free-for-all and zombie matches spawn at the path points: they face the middle too.
        path.append(point(f"Point{i}", x, y + POINT_LIFT, z, yaw_towards_centre(x, z)))
    for r, c in m.upper_cells("P"):
        x, z = m.centre(r, c)
        path.append(point(f"Point{len(path)}", x, UPPER_FLOOR + POINT_LIFT, z,
                          yaw_towards_centre(x, z)))
    if path:
        objects.append({"name": "PathPoint", "children": path})
    if m.mode == "pve":
        objects.append(point_group(m, "AvoidPoint", "a", 0))
    if m.royale:
        objects.append(plane_points(m, [p["transform"]["position"] for p in path]))
    if m.camps:
        spawns = [child["transform"]["position"] for group in objects[-3:-1]
                  for child in group["children"]]
        laid = weapon_positions(spawns, [p["transform"]["position"] for p in path])
        check_weapon_points(m.source, spawns, laid)
        objects.append({"name": "WeaponPoint", "children": [
            point(LAID_WEAPONS[i % len(LAID_WEAPONS)], *at) for i, at in enumerate(laid)]})
    # The pools and points exist before the level manager wakes and builds the match.
    objects.append(pool_object())
    if m.mode == "pve":
        # Before the level manager wakes: the match reads the tiers when it builds.
        objects.append({"name": "LevelDifficultyManager", "components": [
            {"type": "LevelDifficultyManager", "levelLvList": level_tiers()}]})
    objects.append({"name": "InitGame", "components": [{"type": "InitGame"}]})
    objects.append({"name": "LevelManager", "components": [{"type": "LevelManager"}]})
    # Last, so the objects the match builds on keep their order.
    objects.append(render_settings(m, look))
    return {"objects": objects}


def point_group(m, name, chars, y, yaw_to=None):
    children = []
    for i, (r, c) in enumerate(m.cells(chars)):
        x, z = m.centre(r, c)
        tx, tz = yaw_to if yaw_to else (0.0, 0.0)
        children.append(point(f"{name}_{i}", x, y, z, yaw_towards_centre(x - tx, z - tz)))
    return {"name": name, "children": children}


# Vantage points stand this far from the mesa's edge: the field below is in sight both ways.
EDGE_MARGIN = 0.6


def chapter_points(m):
    """The vantage points at the mesa's edge facing the enemy points' middle, and the enemy
    points."""
    enemies = [m.centre(r, c) for r, c in m.cells("e")]
    middle = (sum(x for x, _ in enemies) / len(enemies), sum(z for _, z in enemies) / len(enemies))
    group = point_group(m, "PlayerPoint", "v", m.mesa_height, middle)
    shift = m.cell / 2 - EDGE_MARGIN
    for child in group["children"]:
        x, y, z = child["transform"]["position"]
        # Out along the axis that faces the field most.
        if abs(middle[0] - x) >= abs(middle[1] - z):
            x += shift if middle[0] > x else -shift
        else:
            z += shift if middle[1] > z else -shift
        child["transform"]["position"] = rnd([x, y, z])
    return [group, point_group(m, "EnemyPoint", "e", 0)]


def level_hit_points():
    """The "EnemyHP" column of the level table, level 1 first."""
    hps = []
    with open(LEVEL_DATA, encoding="utf-8") as f:
        for line in f:
            if line.startswith("EnemyHP="):
                hps.append(int(line.strip().split("=", 1)[1]))
    return hps


def level_tiers(hps=None):
    """Tiers that give each level its hit points: one per run of equal steps."""
    hps = level_hit_points() if hps is None else hps
    tiers = []
    before = BASE_HP  # the hit points at the end of the tiers so far
    i = 0
    while i < len(hps):
        j = i + 1
        step = hps[j] - hps[j - 1] if j < len(hps) else 0
        while j < len(hps) and hps[j] - hps[j - 1] == step:
            j += 1
        up = step if j - i > 1 else 0
        tiers.append({"lvUpHp": hps[i] - before, "lvNum": j - i, "upHp": up})
        before = hps[j - 1]
        i = j
    return tiers


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_materials():
    os.makedirs(MATERIALS, exist_ok=True)
    for name, (texture, metres, colour) in MATERIALS_TABLE.items():
        rgba = colour + [1.0] if len(colour) == 3 else colour
        with open(os.path.join(MATERIALS, name + ".mat"), "w", encoding="utf-8") as f:
            json.dump({"color": rgba, "texture": f"Textures/{texture}", "worldTiling": metres}, f)
            f.write("\n")


def main():
    write_materials()
    for name, colour in PLAIN_MATERIALS.items():
        with open(os.path.join(MATERIALS, name + ".mat"), "w", encoding="utf-8") as f:
            json.dump({"color": colour}, f)
            f.write("\n")
    layouts = sorted(os.listdir(os.path.join(HERE, "layouts")))
    names = []
    try:
        for file in layouts:
            if not file.endswith(".map"):
                continue
            header, grid = read_layout(os.path.join(HERE, "layouts", file))
            m = Map(header, grid, file)
            write_json(os.path.join(SCENES, m.name + ".json"), build(m))
            names.append(m.name)
    except LayoutError as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    build_path = os.path.join(SCENES, "build.json")
    with open(build_path, encoding="utf-8") as f:
        build_list = json.load(f)
    for name in names:
        if name not in build_list["scenes"]:
            build_list["scenes"].append(name)
    with open(build_path, "w", encoding="utf-8") as f:
        f.write('{\n  "scenes": [' + ", ".join(f'"{n}"' for n in build_list["scenes"]) + "]\n}\n")
    print(f"wrote {len(names)} scenes: {' '.join(names)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
