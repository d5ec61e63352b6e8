"""Map and chapter icons (a small landscape with the map's landmark and its name) and the
battle-royale radar maps (the map seen from above)."""

import random

from raster import hex_colour as c, shade

W, DARK = c("#ffffff"), c("#1e2228")


def building(k, x, w, top, colour, ground=0.78, windows=True):
    k.rect(x, top, x + w, ground, colour)
    if not windows:
        return
    lit = shade(colour, 1.6)
    y = top + 0.04
    while y < ground - 0.06:
        wx = x + 0.012
        while wx < x + w - 0.03:
            k.rect(wx, y, wx + 0.018, y + 0.035, lit)
            wx += 0.035
        y += 0.07


def dome(k, x, y, r, colour):
    k.ellipse(x, y, r, r * 1.2, colour, 180, 360)


def tree(k, x, ground, h, colour="#2e7d32"):
    k.rect(x - 0.01, ground - h * 0.4, x + 0.01, ground, c("#6d4c2f"))
    k.ellipse(x, ground - h * 0.6, h * 0.25, h * 0.4, c(colour))


def mountain(k, x0, x1, peak, ground, colour, snow=None):
    mid = (x0 + x1) / 2
    k.polygon([(x0, ground), (mid, peak), (x1, ground)], colour)
    if snow:
        s = 0.3
        k.polygon([(mid - (mid - x0) * s, peak + (ground - peak) * s), (mid, peak),
                   (mid + (x1 - mid) * s, peak + (ground - peak) * s)], snow)


def scene(sky, ground, motif, ground_top=0.74):
    def draw(k):
        k.rect(0, 0, 1, 0.5, c(sky))
        k.rect(0, 0.5, 1, ground_top, shade(c(sky), 1.15))
        k.rect(0, ground_top, 1, 1, c(ground))
        motif(k)
    return draw


def cargoship(k):
    k.rect(0, 0.7, 1, 1, c("#2b6ca3"))
    k.polygon([(0.08, 0.56), (0.92, 0.56), (0.82, 0.76), (0.16, 0.76)], c("#7f2a2a"))
    for i, col in enumerate(("#d35400", "#2980b9", "#27ae60", "#c0392b", "#f1c40f")):
        k.rect(0.2 + i * 0.11, 0.44, 0.3 + i * 0.11, 0.56, c(col))
    k.rect(0.76, 0.3, 0.86, 0.56, c("#ecf0f1"))


def townlet(k):
    for x, col in ((0.08, "#c0392b"), (0.38, "#8e44ad"), (0.66, "#d35400")):
        k.rect(x, 0.5, x + 0.24, 0.78, c("#e8d8b0"))
        k.polygon([(x - 0.03, 0.5), (x + 0.12, 0.32), (x + 0.27, 0.5)], c(col))
        k.rect(x + 0.09, 0.62, x + 0.15, 0.78, c("#6d4c2f"))


def corridor(k):
    k.polygon([(0, 0), (0.35, 0.3), (0.35, 0.74), (0, 1)], c("#7f8c8d"))
    k.polygon([(1, 0), (0.65, 0.3), (0.65, 0.74), (1, 1)], c("#95a5a6"))
    k.rect(0.35, 0.3, 0.65, 0.74, c("#34495e"))
    k.rect(0.44, 0.45, 0.56, 0.74, c("#f1c40f", 180))


def desert(k):
    k.circle(0.78, 0.22, 0.12, c("#fff2a8"))
    k.ellipse(0.3, 0.82, 0.45, 0.16, c("#e0b26a"))
    k.ellipse(0.8, 0.86, 0.4, 0.14, c("#d39e50"))
    k.rect(0.18, 0.5, 0.22, 0.7, c("#2e7d32"))
    k.rect(0.14, 0.56, 0.26, 0.59, c("#2e7d32"))


def iceworld(k):
    for x, h in ((0.05, 0.35), (0.3, 0.2), (0.6, 0.3), (0.8, 0.4)):
        k.polygon([(x, 0.78), (x + 0.08, h), (x + 0.16, 0.78)], c("#aee3f5"))
        k.polygon([(x + 0.08, h), (x + 0.16, 0.78), (x + 0.11, 0.78)], c("#7cc8e6"))


def city_square(k):
    for x, w, top, col in ((0.02, 0.16, 0.3, "#5d6d7e"), (0.2, 0.14, 0.45, "#7f8c8d"),
                           (0.66, 0.14, 0.4, "#566573"), (0.82, 0.16, 0.25, "#6c7a89")):
        building(k, x, w, top, c(col))
    k.rect(0.46, 0.5, 0.54, 0.78, c("#bdc3c7"))
    k.circle(0.5, 0.45, 0.07, c("#d5dbdb"))


def middle_east(k):
    for x, w, top in ((0.05, 0.25, 0.5), (0.35, 0.3, 0.45), (0.7, 0.25, 0.55)):
        building(k, x, w, top, c("#d9b382"), windows=False)
    dome(k, 0.5, 0.45, 0.1, c("#2e86c1"))
    k.rect(0.8, 0.25, 0.84, 0.55, c("#c8a06a"))
    dome(k, 0.82, 0.25, 0.03, c("#2e86c1"))


def dust_night(k):
    k.circle(0.8, 0.2, 0.08, c("#f4f1de"))
    k.circle(0.83, 0.18, 0.07, c("#1b2838"))
    for x, y in ((0.1, 0.58), (0.24, 0.58), (0.17, 0.42), (0.6, 0.62)):
        k.rect(x, y, x + 0.14, y + 0.16, c("#8b6b3e"))
        k.line(x, y, x + 0.14, y + 0.16, 0.015, c("#5e4524"))


def tactics_alley(k):
    k.rect(0, 0.1, 0.3, 0.78, c("#8d6e63"))
    k.rect(0.7, 0.1, 1, 0.78, c("#a1887f"))
    for y in (0.2, 0.4, 0.6):
        k.rect(0.05, y, 0.12, y + 0.08, c("#263238"))
        k.rect(0.85, y, 0.92, y + 0.08, c("#263238"))
    k.rect(0.44, 0.6, 0.56, 0.78, c("#2e7d32"))


def snow_base(k):
    mountain(k, -0.1, 0.6, 0.2, 0.74, c("#90a4ae"), W)
    mountain(k, 0.4, 1.1, 0.28, 0.74, c("#78909c"), W)
    k.rect(0.3, 0.58, 0.7, 0.78, c("#546e7a"))
    k.ellipse(0.5, 0.58, 0.2, 0.08, W, 180, 360)
    k.rect(0.46, 0.66, 0.54, 0.78, DARK)


def city_center(k):
    for x, w, top, col in ((0.04, 0.14, 0.35, "#34495e"), (0.2, 0.12, 0.15, "#2c3e50"),
                           (0.34, 0.16, 0.4, "#5d6d7e"), (0.52, 0.12, 0.1, "#273746"),
                           (0.66, 0.14, 0.3, "#34495e"), (0.82, 0.14, 0.45, "#4d5656")):
        building(k, x, w, top, c(col))


def city_park(k):
    for x in (0.1, 0.3, 0.55, 0.8):
        tree(k, x, 0.78, 0.42)
    k.ellipse(0.45, 0.88, 0.2, 0.06, c("#4fa3d9"))
    k.rect(0.6, 0.7, 0.72, 0.73, c("#8d6e63"))


def bridge(k):
    k.rect(0, 0.72, 1, 1, c("#2e86c1"))
    k.rect(0, 0.5, 1, 0.56, c("#7f8c8d"))
    for x in (0.2, 0.5, 0.8):
        k.ellipse(x, 0.8, 0.12, 0.22, c("#2e86c1"), 180, 360)
        k.rect(x - 0.02, 0.2, x + 0.02, 0.56, c("#922b21"))
    for x0, x1 in ((0.2, 0.5), (0.5, 0.8)):
        k.line(x0, 0.2, (x0 + x1) / 2, 0.5, 0.012, c("#922b21"))
        k.line(x1, 0.2, (x0 + x1) / 2, 0.5, 0.012, c("#922b21"))
    k.rect(0, 0.56, 1, 0.72, c("#5d6d7e"))
    k.rect(0, 0.72, 1, 0.76, c("#2e86c1"))


def oil_storage(k):
    for x, r in ((0.2, 0.16), (0.5, 0.2), (0.8, 0.14)):
        k.rect(x - r * 0.66, 0.78 - r * 1.6, x + r * 0.66, 0.78, c("#d5d8dc"))
        k.ellipse(x, 0.78 - r * 1.6, r * 0.66, 0.04, c("#aab7b8"))
        k.rect(x - r * 0.66, 0.6, x + r * 0.66, 0.64, c("#c0392b"))
    k.rect(0.62, 0.1, 0.66, 0.5, c("#7f8c8d"))


def random_map(k):
    k.circle(0.5, 0.42, 0.3, c("#8e44ad"))
    k.text("?", 0.5, 0.42, 0.32, W)


def arena(k):
    k.ellipse(0.5, 0.7, 0.46, 0.2, c("#a0522d"))
    k.ellipse(0.5, 0.7, 0.34, 0.13, c("#deb887"))
    for x in (0.08, 0.22, 0.36, 0.5, 0.64, 0.78, 0.92):
        k.rect(x - 0.025, 0.4, x + 0.025, 0.56, c("#cd853f"))
    k.rect(0.04, 0.36, 0.96, 0.41, c("#cd853f"))


def walled_trap(k):
    k.rect(0.05, 0.4, 0.95, 0.78, c("#616a6b"))
    for x in range(6):
        k.rect(0.05 + x * 0.16, 0.32, 0.13 + x * 0.16, 0.4, c("#616a6b"))
    k.rect(0.4, 0.55, 0.6, 0.78, DARK)
    for x in (0.43, 0.5, 0.57):
        k.rect(x - 0.008, 0.55, x + 0.008, 0.78, c("#95a5a6"))


def industry(k):
    k.rect(0.05, 0.5, 0.7, 0.78, c("#7b5e57"))
    for x in (0.05, 0.27, 0.49):
        k.polygon([(x, 0.5), (x + 0.22, 0.36), (x + 0.22, 0.5)], c("#8d6e63"))
    k.rect(0.76, 0.2, 0.86, 0.78, c("#5d4037"))
    k.ellipse(0.86, 0.14, 0.1, 0.06, c("#bdbdbd", 200))
    k.ellipse(0.95, 0.08, 0.07, 0.05, c("#bdbdbd", 150))


def snow_mountain(k):
    mountain(k, -0.2, 0.6, 0.12, 0.8, c("#7f8c8d"), W)
    mountain(k, 0.3, 1.2, 0.2, 0.8, c("#95a5a6"), W)
    k.rect(0, 0.78, 1, 1, W)


def transfer(k):
    k.rect(0, 0.82, 1, 0.86, c("#5d4037"))
    for x in range(12):
        k.rect(x * 0.09, 0.86, x * 0.09 + 0.04, 0.9, c("#795548"))
    k.rounded(0.08, 0.5, 0.6, 0.82, 0.04, c("#c0392b"))
    k.rounded(0.62, 0.56, 0.95, 0.82, 0.04, c("#7f8c8d"))
    for x in (0.14, 0.28, 0.42):
        k.rect(x, 0.56, x + 0.1, 0.66, c("#d6eaf8"))


# map or chapter name: (sky, ground, landmark)
CHAPTERS = {
    "Cargoship": ("#87ceeb", "#2b6ca3", cargoship),
    "Townlet": ("#9fd3f0", "#7cb342", townlet),
    "Corridor": ("#566573", "#424949", corridor),
    "Desert": ("#f5cba7", "#e0b26a", desert),
    "Iceworld": ("#d6eaf8", "#eaf6fb", iceworld),
    "CitySquare": ("#aed6f1", "#95a5a6", city_square),
    "MiddleEastDay": ("#f9e79f", "#e5c185", middle_east),
    "DustNight": ("#1b2838", "#6e5a3a", dust_night),
    "TacticsAlley": ("#aab7b8", "#6d6d6d", tactics_alley),
    "SnowBase": ("#cfd8dc", "#f4f6f7", snow_base),
    "CityCenter": ("#85c1e9", "#626567", city_center),
    "CityPark": ("#a9dfbf", "#58d68d", city_park),
    "Bridge": ("#aed6f1", "#2e86c1", bridge),
    "OilStorage": ("#f0b27a", "#a6acaf", oil_storage),
    "Random": ("#4a235a", "#5b2c6f", random_map),
    "Arena": ("#f8c471", "#c39b77", arena),
    "WalledTrap": ("#34495e", "#4d5656", walled_trap),
    "Industry": ("#d7bde2", "#7b7d7d", industry),
    "SnowMountain": ("#a9cce3", "#ffffff", snow_mountain),
    "Transfer": ("#f5b041", "#a04000", transfer),
}


def chapter_icon(name, sky, ground, motif):
    landscape = scene(sky, ground, motif)

    def draw(k):
        landscape(k)
        k.rect(0, 0.8, 1, 1, c("#000000", 150))
        k.fit_text(name, 0.5, 0.9, 0.92, 0.12, W)
    return draw


ICONS = {"ChapterIcon/" + name: chapter_icon(name, *row) for name, row in CHAPTERS.items()}


# battle-royale map name: (ground, seed, features)
RADAR = {
    "CityCenter": ("#6b7b5a", 1, ("grid", "dense")),
    "CityPark": ("#5e8f48", 2, ("park",)),
    "Bridge": ("#7a8a5a", 3, ("river",)),
    "OilStorage": ("#9a8a6a", 4, ("tanks",)),
}


def radar_map(ground, seed, features):
    def draw(k):
        rng = random.Random(seed)
        k.rect(0, 0, 1, 1, c(ground))
        road = c("#3d3d3d")
        if "river" in features:
            k.polygon([(0, 0.4), (0.3, 0.45), (0.6, 0.38), (1, 0.44), (1, 0.58), (0.6, 0.52),
                       (0.3, 0.59), (0, 0.54)], c("#2e86c1"))
            k.rect(0.42, 0.3, 0.5, 0.7, c("#9e9e9e"))
        if "park" in features:
            k.ellipse(0.6, 0.35, 0.16, 0.1, c("#4fa3d9"))
            for _ in range(60):
                k.circle(rng.random(), rng.random(), 0.02 + rng.random() * 0.02, c("#2e7d32"))
            k.line(0.05, 0.9, 0.95, 0.1, 0.03, c("#c8b68a"))
        if "tanks" in features:
            for _ in range(14):
                x, y = 0.15 + rng.random() * 0.7, 0.15 + rng.random() * 0.7
                r = 0.04 + rng.random() * 0.04
                k.circle(x, y, r, c("#d5d8dc"))
                k.circle(x, y, r * 0.5, c("#aab7b8"))
        step = 0.2 if "dense" in features else 0.33
        x = step / 2
        while x < 1:
            k.rect(x - 0.012, 0, x + 0.012, 1, road)
            k.rect(0, x - 0.012, 1, x + 0.012, road)
            x += step
        if "grid" in features:
            for _ in range(40):
                bx, by = rng.random() * 0.9, rng.random() * 0.9
                k.rect(bx, by, bx + 0.03 + rng.random() * 0.05, by + 0.03 + rng.random() * 0.05,
                       c("#8d8d8d"))
        else:
            for _ in range(16):
                bx, by = rng.random() * 0.9, rng.random() * 0.9
                k.rect(bx, by, bx + 0.04, by + 0.04, c("#8d6e63"))
    return draw


RADAR_MAPS = {"RadarMap/" + name: radar_map(*row) for name, row in RADAR.items()}
