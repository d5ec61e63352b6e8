"""The eleven player portraits: a soldier's head, and the same soldier down to the chest."""

from raster import hex_colour as c, shade

SKIN = [c("#f1c27d"), c("#e0ac69"), c("#c68642"), c("#8d5524"), c("#ffdbac")]
EYES, MOUTH = c("#2b2b2b"), c("#8a3b2e")

# background, skin, headgear, headgear colour, uniform, extra
AVATARS = [
    ("#3b6ea5", 0, "helmet", "#56703a", "#4f6b34", None),
    ("#a5433b", 2, "beret", "#b0302a", "#3e4a2f", "beard"),
    ("#4a8c5c", 1, "cap", "#2d4f8a", "#2d3e5a", None),
    ("#6c5b9e", 3, "balaclava", "#222222", "#222428", None),
    ("#c28a2e", 4, "hair", "#5a3a1e", "#6b5a3a", None),
    ("#2f7f8f", 1, "bandana", "#c0392b", "#556b2f", "beard"),
    ("#8f4f2f", 0, "long", "#2a1a10", "#3a4a5a", None),
    ("#3f5f3f", 2, "helmet", "#7a6a4a", "#7a6a4a", "goggles"),
    ("#9e3b6e", 4, "cap", "#222222", "#222222", "glasses"),
    ("#3a3f8f", 3, "hair", "#111111", "#8a2a2a", "beard"),
    ("#5f6f7f", 1, "beret", "#2a4a8a", "#2a3a4a", "goggles"),
]


def head(k, skin, gear, gear_colour, extra, cx, cy, s):
    """A face of height about s * 0.6 around (cx, cy)."""
    gear_colour = c(gear_colour)
    if gear == "long":
        k.ellipse(cx, cy + 0.05 * s, 0.27 * s, 0.36 * s, gear_colour)
    k.ellipse(cx - 0.24 * s, cy + 0.02 * s, 0.05 * s, 0.08 * s, shade(skin, 0.9))
    k.ellipse(cx + 0.24 * s, cy + 0.02 * s, 0.05 * s, 0.08 * s, shade(skin, 0.9))
    k.ellipse(cx, cy, 0.23 * s, 0.3 * s, skin)
    if gear == "balaclava":
        k.ellipse(cx, cy, 0.25 * s, 0.32 * s, gear_colour)
        k.rounded(cx - 0.17 * s, cy - 0.08 * s, cx + 0.17 * s, cy + 0.04 * s, 0.05 * s, skin)
    if extra == "beard":
        k.ellipse(cx, cy + 0.14 * s, 0.2 * s, 0.16 * s, shade(c("#3a2a1a"), 1.0), 0, 180)
    k.ellipse(cx - 0.09 * s, cy - 0.02 * s, 0.03 * s, 0.035 * s, EYES)
    k.ellipse(cx + 0.09 * s, cy - 0.02 * s, 0.03 * s, 0.035 * s, EYES)
    if gear != "balaclava":
        k.rect(cx - 0.07 * s, cy + 0.13 * s, cx + 0.07 * s, cy + 0.16 * s, MOUTH)
    if extra == "glasses":
        k.rounded(cx - 0.17 * s, cy - 0.07 * s, cx - 0.01 * s, cy + 0.03 * s, 0.03 * s, EYES)
        k.rounded(cx + 0.01 * s, cy - 0.07 * s, cx + 0.17 * s, cy + 0.03 * s, 0.03 * s, EYES)
    g = gear_colour
    if gear == "helmet":
        k.ellipse(cx, cy - 0.1 * s, 0.29 * s, 0.27 * s, g, 180, 360)
        k.rect(cx - 0.31 * s, cy - 0.12 * s, cx + 0.31 * s, cy - 0.07 * s, shade(g, 0.7))
    elif gear == "beret":
        k.ellipse(cx + 0.04 * s, cy - 0.2 * s, 0.3 * s, 0.13 * s, g)
        k.rect(cx - 0.23 * s, cy - 0.2 * s, cx + 0.23 * s, cy - 0.15 * s, shade(g, 0.7))
    elif gear == "cap":
        k.ellipse(cx, cy - 0.14 * s, 0.24 * s, 0.2 * s, g, 180, 360)
        k.rounded(cx - 0.05 * s, cy - 0.17 * s, cx + 0.36 * s, cy - 0.11 * s, 0.02 * s,
                  shade(g, 0.8))
    elif gear in ("hair", "long"):
        k.ellipse(cx, cy - 0.15 * s, 0.24 * s, 0.17 * s, g, 180, 360)
        k.rect(cx - 0.24 * s, cy - 0.16 * s, cx + 0.24 * s, cy - 0.1 * s, g)
    elif gear == "bandana":
        k.ellipse(cx, cy - 0.14 * s, 0.24 * s, 0.18 * s, g, 180, 360)
        k.polygon([(cx + 0.2 * s, cy - 0.16 * s), (cx + 0.36 * s, cy - 0.02 * s),
                   (cx + 0.3 * s, cy - 0.22 * s)], g)
    if extra == "goggles":
        k.rect(cx - 0.27 * s, cy - 0.16 * s, cx + 0.27 * s, cy - 0.12 * s, c("#222222"))
        k.rounded(cx - 0.18 * s, cy - 0.2 * s, cx - 0.02 * s, cy - 0.08 * s, 0.03 * s, c("#e0a030"))
        k.rounded(cx + 0.02 * s, cy - 0.2 * s, cx + 0.18 * s, cy - 0.08 * s, 0.03 * s, c("#e0a030"))


def portrait(row, upper):
    background, skin, gear, gear_colour, uniform, extra = row

    def draw(k):
        k.rounded(0, 0, 1, 1, 0.12, c(background))
        k.circle(0.5, 0.45, 0.42, shade(c(background), 1.2))
        if upper:
            body = c(uniform)
            k.ellipse(0.5, 1.05, 0.46, 0.42, body)
            k.polygon([(0.42, 0.66), (0.58, 0.66), (0.5, 0.8)], shade(body, 0.7))
            k.rect(0.2, 0.86, 0.34, 0.9, shade(body, 1.3))
            head(k, SKIN[skin], gear, gear_colour, extra, 0.5, 0.42, 0.8)
        else:
            head(k, SKIN[skin], gear, gear_colour, extra, 0.5, 0.55, 1.2)
    return draw


PORTRAITS = {}
for number, row in enumerate(AVATARS, 1):
    PORTRAITS[f"Portrait/Head/Avatar{number:02d}"] = portrait(row, False)
    PORTRAITS[f"Portrait/UpperPart/Avatar{number:02d}"] = portrait(row, True)
