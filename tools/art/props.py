"""Loot, consumable and gift box pictures: one drawing per kind, on a transparent 128 x 128 tile."""

from raster import hex_colour as c, shade, turned

GOLD, SILVER, BRONZE = c("#f5c542"), c("#c9d1d9"), c("#c9814a")
DARK = c("#262a30")
WHITE = c("#ffffff")


def grenade(k):
    body = c("#4d6b2f")
    k.rect(0.43, 0.16, 0.57, 0.3, c("#8a8f96"))
    k.polygon([(0.55, 0.18), (0.72, 0.2), (0.7, 0.52), (0.64, 0.5), (0.65, 0.26), (0.55, 0.25)],
              c("#a5abb3"))
    k.ring(0.38, 0.2, 0.08, 0.05, c("#c0c6cc"))
    k.ellipse(0.5, 0.6, 0.27, 0.32, shade(body, 0.7))
    k.ellipse(0.5, 0.6, 0.24, 0.29, body)
    for x in (0.4, 0.5, 0.6):
        k.rect(x - 0.008, 0.33, x + 0.008, 0.87, shade(body, 0.6))
    for y in (0.5, 0.7):
        k.rect(0.27, y - 0.008, 0.73, y + 0.008, shade(body, 0.6))
    k.ellipse(0.42, 0.46, 0.06, 0.08, c("#7d9a55"))


def blood_pack(k):
    red = c("#d63a3a")
    k.rounded(0.36, 0.14, 0.64, 0.3, 0.05, DARK)
    k.rounded(0.41, 0.18, 0.59, 0.3, 0.03, (0, 0, 0, 0))
    k.rounded(0.12, 0.26, 0.88, 0.86, 0.1, shade(red, 0.7))
    k.rounded(0.14, 0.28, 0.86, 0.82, 0.09, red)
    k.rect(0.44, 0.38, 0.56, 0.74, WHITE)
    k.rect(0.32, 0.5, 0.68, 0.62, WHITE)


def coins(k, spots, r=0.2):
    for x, y in spots:
        k.ellipse(x, y + 0.03, r, r * 0.45, shade(GOLD, 0.6))
        k.rect(x - r, y, x + r, y + 0.03, shade(GOLD, 0.6))
        k.ellipse(x, y, r, r * 0.45, GOLD)
        k.ellipse(x, y, r * 0.7, r * 0.3, shade(GOLD, 1.12))


def gold(k):
    coins(k, [(0.5, 0.8), (0.5, 0.72), (0.5, 0.64), (0.5, 0.56)], 0.26)
    k.circle(0.5, 0.36, 0.26, shade(GOLD, 0.65))
    k.circle(0.5, 0.36, 0.23, GOLD)
    k.text("$", 0.5, 0.36, 0.24, shade(GOLD, 0.55))


def large_gold(k):
    bar = [(0.2, 0.5), (0.8, 0.5), (0.9, 0.7), (0.1, 0.7)]
    k.polygon([(x, y + 0.04) for x, y in bar], shade(GOLD, 0.55))
    k.polygon(bar, GOLD)
    k.polygon([(0.28, 0.53), (0.72, 0.53), (0.78, 0.64), (0.22, 0.64)], shade(GOLD, 1.15))
    coins(k, [(0.25, 0.84), (0.5, 0.86), (0.75, 0.84), (0.38, 0.4), (0.62, 0.4), (0.5, 0.3)],
          0.16)
    k.star(0.82, 0.2, 0.1, 0.04, WHITE, 4, 0)


def rpg_bullet(k):
    olive, tail = c("#6b7a3a"), c("#3e4622")

    def part(points, colour):
        k.polygon(turned(points, 0.5, 0.5, -40), colour)

    # Drawn lying along x, then tilted up to the right.
    part([(0.02, 0.36), (0.16, 0.44), (0.16, 0.56), (0.02, 0.64)], tail)
    part([(0.1, 0.46), (0.5, 0.46), (0.5, 0.54), (0.1, 0.54)], olive)
    k.polygon(turned([(0.5 + 0.22 * x, 0.5 + 0.13 * y) for x, y in
                      [(0, -0.6), (0.5, -1), (1, -0.8), (1.3, 0), (1, 0.8), (0.5, 1), (0, 0.6)]],
                     0.5, 0.5, -40), c("#8f9c52"))
    part([(0.78, 0.42), (0.98, 0.5), (0.78, 0.58)], c("#c8c26a"))
    part([(0.56, 0.44), (0.7, 0.41), (0.7, 0.45), (0.56, 0.47)], c("#b3c170"))


def helmet(k):
    green = c("#56703a")
    k.ellipse(0.5, 0.62, 0.38, 0.4, shade(green, 0.7), 180, 360)
    k.ellipse(0.5, 0.62, 0.35, 0.37, green, 180, 360)
    k.rounded(0.08, 0.6, 0.92, 0.7, 0.04, shade(green, 0.6))
    k.ellipse(0.38, 0.42, 0.1, 0.07, c("#7a9653"))
    k.rect(0.2, 0.52, 0.8, 0.56, shade(green, 0.55))


def boots(k):
    brown = c("#7a5230")
    k.polygon([(0.3, 0.12), (0.58, 0.12), (0.6, 0.56), (0.86, 0.64), (0.9, 0.78), (0.22, 0.78),
               (0.26, 0.5)], brown)
    k.rect(0.2, 0.78, 0.92, 0.88, DARK)
    for y in (0.24, 0.34, 0.44):
        k.line(0.36, y, 0.54, y + 0.04, 0.025, c("#e6d3a3"))
    k.rect(0.28, 0.12, 0.6, 0.18, shade(brown, 0.7))


def fragments(k):
    purple = c("#9b59f0")
    k.polygon([(0.15, 0.3), (0.48, 0.18), (0.4, 0.56)], purple)
    k.polygon([(0.52, 0.22), (0.86, 0.36), (0.62, 0.6)], shade(purple, 1.25))
    k.polygon([(0.3, 0.62), (0.6, 0.66), (0.46, 0.9)], shade(purple, 0.8))
    k.star(0.78, 0.76, 0.12, 0.03, WHITE, 4, 0)
    k.star(0.2, 0.8, 0.07, 0.02, WHITE, 4, 0)


def remove_ads(k):
    red = c("#e03b3b")
    k.circle(0.5, 0.5, 0.42, red)
    k.circle(0.5, 0.5, 0.33, WHITE)
    k.text("AD", 0.5, 0.5, 0.26, DARK)
    k.line(0.24, 0.24, 0.76, 0.76, 0.09, red)


def ammo(k):
    brass, tip = c("#d9a441"), c("#b5652d")
    for x in (0.3, 0.5, 0.7):
        k.rect(x - 0.07, 0.42, x + 0.07, 0.84, brass)
        k.rect(x - 0.07, 0.42, x - 0.03, 0.84, shade(brass, 1.2))
        k.ellipse(x, 0.42, 0.07, 0.2, tip, 180, 360)
        k.rect(x - 0.08, 0.8, x + 0.08, 0.86, shade(brass, 0.7))


def box(k, metal, opened=False):
    ribbon = c("#d63a3a") if metal != GOLD else c("#c0392b")
    k.polygon([(0.14, 0.44), (0.86, 0.44), (0.82, 0.9), (0.18, 0.9)], shade(metal, 0.75))
    k.polygon([(0.18, 0.44), (0.82, 0.44), (0.79, 0.86), (0.21, 0.86)], metal)
    k.rect(0.44, 0.44, 0.56, 0.9, ribbon)
    if opened:
        # Light pours out under a lid flung back.
        k.polygon([(0.2, 0.44), (0.8, 0.44), (0.98, 0.02), (0.02, 0.02)], c("#fff6b0", 150))
        k.star(0.5, 0.26, 0.16, 0.05, WHITE, 4, 0)
        k.polygon([(0.08, 0.3), (0.36, 0.06), (0.44, 0.14), (0.18, 0.42)], shade(metal, 0.85))
        k.polygon([(0.17, 0.22), (0.25, 0.15), (0.33, 0.24), (0.25, 0.31)], ribbon)
    else:
        k.rounded(0.1, 0.3, 0.9, 0.46, 0.03, shade(metal, 0.85))
        k.rect(0.44, 0.3, 0.56, 0.46, ribbon)
        k.ellipse(0.38, 0.24, 0.12, 0.07, ribbon)
        k.ellipse(0.62, 0.24, 0.12, 0.07, ribbon)
        k.circle(0.5, 0.27, 0.05, shade(ribbon, 0.8))


# resource path: drawing
PROPS = {
    "Props/Grenade": grenade,
    "Props/BloodPack": blood_pack,
    "Props/Gold": gold,
    "Props/LargeGold": large_gold,
    "Props/RPGBullet": rpg_bullet,
    "Props/Helmet": helmet,
    "Props/Boots": boots,
    "Props/Fragments": fragments,
    "Props/RemoveAds": remove_ads,
    "Props/Ammo": ammo,
    "Props/GoldBox": lambda k: box(k, GOLD),
    "Props/SilverBox": lambda k: box(k, SILVER),
    "Props/IronBox": lambda k: box(k, BRONZE),
    "GiftBox/jinkai": lambda k: box(k, GOLD, True),
    "GiftBox/yinkai": lambda k: box(k, SILVER, True),
    "GiftBox/tongkai": lambda k: box(k, BRONZE, True),
}
