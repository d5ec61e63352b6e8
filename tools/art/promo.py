"""Our other games as the self-promotion panels show them: an icon and a wide picture each, and
the two store badges of the centred panel, and the round countdown of the full-screen panel."""

from raster import hex_colour as c, shade

W, DARK = c("#ffffff"), c("#141a20")


def zombie_harbor_scene(k):
    k.rect(0, 0, 1, 1, c("#512e5f"))
    k.rect(0, 0.66, 1, 1, c("#1f3a4d"))
    for x, top in ((0.06, 0.36), (0.16, 0.28), (0.3, 0.44)):
        k.rect(x, top, x + 0.08, 0.66, c("#2b2f36"))
    k.rect(0.62, 0.5, 0.9, 0.62, c("#6e2c00"))
    k.polygon([(0.6, 0.62), (0.92, 0.62), (0.86, 0.7), (0.66, 0.7)], c("#4a235a"))
    for x in (0.4, 0.5):
        k.circle(x, 0.5, 0.05, c("#7da35a"))
        k.rect(x - 0.03, 0.54, x + 0.03, 0.66, c("#5b4a3a"))


def sky_drift_scene(k):
    k.rect(0, 0, 1, 1, c("#5dade2"))
    k.circle(0.82, 0.22, 0.1, c("#f9e79f"))
    k.polygon([(0, 0.7), (0.3, 0.5), (0.6, 0.72), (1, 0.55), (1, 1), (0, 1)], c("#a9cce3"))
    k.polygon([(0.1, 1), (0.45, 0.62), (0.55, 0.62), (0.9, 1)], c("#34495e"))
    k.line(0.5, 0.66, 0.5, 1.0, 0.02, c("#f4d03f"))
    k.rounded(0.38, 0.74, 0.62, 0.88, 0.04, c("#e74c3c"))
    k.rect(0.42, 0.7, 0.58, 0.76, c("#c0392b"))


def tank_arena_scene(k):
    k.rect(0, 0, 1, 1, c("#7e5109"))
    k.rect(0, 0, 1, 0.3, c("#d4ac0d"))
    for x, y in ((0.2, 0.62), (0.74, 0.5)):
        k.rounded(x - 0.14, y, x + 0.14, y + 0.14, 0.04, c("#1e8449"))
        k.rect(x - 0.06, y - 0.08, x + 0.06, y, c("#196f3d"))
        k.line(x, y - 0.04, x + 0.2, y - 0.1, 0.03, c("#145a32"))
    k.circle(0.52, 0.4, 0.06, c("#f39c12"))
    k.circle(0.52, 0.4, 0.03, c("#fdebd0"))


def sniper_ridge_scene(k):
    k.rect(0, 0, 1, 1, c("#f0b27a"))
    k.polygon([(0, 0.8), (0.25, 0.35), (0.45, 0.6), (0.7, 0.25), (1, 0.7), (1, 1), (0, 1)],
              c("#6e4b3a"))
    k.polygon([(0.62, 0.36), (0.7, 0.25), (0.78, 0.37)], W)
    k.ring(0.5, 0.55, 0.16, 0.14, DARK)
    k.line(0.5, 0.37, 0.5, 0.73, 0.01, DARK)
    k.line(0.41, 0.55, 0.59, 0.55, 0.01, DARK)
    k.circle(0.5, 0.55, 0.015, c("#e74c3c"))


SCENES = {
    "ZombieHarbor": (zombie_harbor_scene, "ZOMBIE HARBOR", c("#8e44ad")),
    "SkyDrift": (sky_drift_scene, "SKY DRIFT", c("#2e86c1")),
    "TankArena": (tank_arena_scene, "TANK ARENA", c("#b9770e")),
    "SniperRidge": (sniper_ridge_scene, "SNIPER RIDGE", c("#a04000")),
}


def icon(title, tile):
    """A rounded tile with the game's initials over its first word."""
    def draw(k):
        k.rounded(0, 0, 1, 1, 0.2, shade(tile, 0.6))
        k.rounded(0.04, 0.04, 0.96, 0.96, 0.18, tile)
        k.circle(0.5, 0.41, 0.26, shade(tile, 0.5))
        k.fit_text(title[0] + title.split()[-1][0], 0.5, 0.41, 0.34, 0.22, W)
        k.fit_text(title.split()[0], 0.5, 0.84, 0.8, 0.14, W, DARK)
    return draw


def picture(scene, title):
    def draw(k):
        scene(k)
        k.rect(0, 0, 1, 0.2, c("#000000", 120))
        k.fit_text(title, 0.5, 0.1, 0.8, 0.14, W, DARK)
        k.rounded(0.34, 0.82, 0.66, 0.95, 0.05, c("#27ae60"))
        k.fit_text("PLAY FREE", 0.5, 0.885, 0.28, 0.08, W)
    return draw


def badge(top, bottom, ink):
    def draw(k):
        k.rounded(0, 0, 1, 1, 0.18, DARK)
        k.rounded(0.02, 0.04, 0.98, 0.96, 0.16, c("#000000"))
        k.polygon([(0.08, 0.22), (0.24, 0.5), (0.08, 0.78)], ink)
        k.fit_text(top, 0.6, 0.32, 0.6, 0.22, W)
        k.fit_text(bottom, 0.6, 0.66, 0.66, 0.34, W)
    return draw


TRACK = (0.47, 0.35)  # outer and inner radius of the countdown's ring


def countdown_ground(k):
    """Under the countdown: a dark disc with a faint track where the ring fills."""
    k.circle(0.5, 0.5, 0.5, c("#000000", 150))
    k.ring(0.5, 0.5, *TRACK, c("#ffffff", 60), steps=128)


def countdown_ring(k):
    """The ring that fills as the countdown runs, white so the panel tints it."""
    k.ring(0.5, 0.5, *TRACK, W, steps=128)


# resource path: (width, height, drawing)
SIZED = {}
for name, (scene, title, tile) in SCENES.items():
    SIZED["SelfAds/Image/Icon" + name] = (128, 128, icon(title, tile))
    SIZED["SelfAds/Image/Image" + name] = (320, 180, picture(scene, title))
SIZED["SelfAds/Image/StoreBadgeA"] = (240, 72, badge("GET IT ON", "OUR STORE", c("#2ecc71")))
SIZED["SelfAds/Image/StoreBadgeB"] = (240, 72, badge("DOWNLOAD ON", "THE SHOP", c("#5dade2")))
SIZED["SelfAds/Image/CountDownGround"] = (128, 128, countdown_ground)
SIZED["SelfAds/Image/CountDownRing"] = (128, 128, countdown_ring)
