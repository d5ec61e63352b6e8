"""Weapon-type tabs (selected and not), the zombie arms' weapon pictures, result rank badges and
the self-promotion defaults."""

from raster import hex_colour as c, shade

W, DARK = c("#ffffff"), c("#1e2228")
GOLD, SILVER, BRONZE = c("#f5c542"), c("#c9d1d9"), c("#c9814a")


def pistol(k, ink):
    k.polygon([(0.18, 0.32), (0.82, 0.32), (0.82, 0.46), (0.5, 0.46), (0.46, 0.52),
               (0.42, 0.8), (0.24, 0.8), (0.3, 0.46), (0.18, 0.46)], ink)


def assault(k, ink):
    k.polygon([(0.06, 0.4), (0.26, 0.36), (0.3, 0.42), (0.72, 0.42), (0.72, 0.38), (0.94, 0.38),
               (0.94, 0.44), (0.72, 0.5), (0.6, 0.5), (0.56, 0.7), (0.48, 0.7), (0.5, 0.5),
               (0.36, 0.5), (0.34, 0.62), (0.26, 0.62), (0.26, 0.5), (0.06, 0.54)], ink)


def sniper(k, ink):
    k.polygon([(0.04, 0.5), (0.2, 0.44), (0.3, 0.48), (0.96, 0.48), (0.96, 0.52), (0.4, 0.54),
               (0.36, 0.64), (0.3, 0.64), (0.3, 0.56), (0.04, 0.6)], ink)
    k.rounded(0.32, 0.34, 0.56, 0.42, 0.03, ink)
    k.rect(0.4, 0.42, 0.44, 0.48, ink)


def rocket(k, ink):
    k.rect(0.08, 0.44, 0.7, 0.54, ink)
    k.ellipse(0.76, 0.49, 0.12, 0.1, ink)
    k.polygon([(0.86, 0.43), (0.98, 0.49), (0.86, 0.55)], ink)
    k.rect(0.3, 0.54, 0.36, 0.7, ink)
    k.rect(0.46, 0.54, 0.52, 0.66, ink)


def prop(k, ink):
    k.ellipse(0.5, 0.58, 0.2, 0.24, ink)
    k.rect(0.44, 0.24, 0.56, 0.36, ink)
    k.polygon([(0.56, 0.26), (0.72, 0.3), (0.7, 0.52), (0.64, 0.5), (0.66, 0.34), (0.56, 0.32)],
              ink)


def zombie(k, ink):
    # A clawed hand reaching up.
    k.rounded(0.34, 0.5, 0.66, 0.9, 0.06, ink)
    for x, top in ((0.36, 0.22), (0.45, 0.14), (0.54, 0.16), (0.63, 0.26)):
        k.polygon([(x - 0.035, 0.52), (x, top), (x + 0.035, 0.52)], ink)
    k.polygon([(0.34, 0.64), (0.18, 0.44), (0.26, 0.42), (0.38, 0.56)], ink)


def knife(k, ink):
    k.polygon([(0.1, 0.5), (0.56, 0.42), (0.6, 0.42), (0.6, 0.56), (0.56, 0.56)], ink)
    k.rect(0.6, 0.36, 0.64, 0.62, ink)
    k.rounded(0.64, 0.44, 0.92, 0.54, 0.03, ink)


TYPES = {"Pistol": pistol, "Assault": assault, "Sniper": sniper, "RPG": rocket, "Prop": prop,
         "Zombie": zombie, "Knife": knife}


def tab(draw, selected):
    def paint(k):
        if selected:
            k.rounded(0.02, 0.02, 0.98, 0.98, 0.16, shade(c("#f39c12"), 0.75))
            k.rounded(0.05, 0.05, 0.95, 0.93, 0.14, c("#f5b041"))
            draw(k, DARK)
        else:
            k.rounded(0.02, 0.02, 0.98, 0.98, 0.16, c("#2c3440"))
            k.rounded(0.05, 0.05, 0.95, 0.93, 0.14, c("#3c4654"))
            draw(k, c("#aab4c0"))
    return paint


def rank(number):
    def paint(k):
        if number <= 3:
            metal = (GOLD, SILVER, BRONZE)[number - 1]
            k.polygon([(0.3, 0.5), (0.44, 0.5), (0.38, 0.98), (0.26, 0.9)], c("#c0392b"))
            k.polygon([(0.7, 0.5), (0.56, 0.5), (0.62, 0.98), (0.74, 0.9)], c("#2e86c1"))
            k.circle(0.5, 0.44, 0.4, shade(metal, 0.7))
            k.circle(0.5, 0.44, 0.34, metal)
            k.text(str(number), 0.5, 0.44, 0.36, shade(metal, 0.45))
        else:
            k.polygon([(0.5, 0.04), (0.9, 0.27), (0.9, 0.73), (0.5, 0.96), (0.1, 0.73),
                       (0.1, 0.27)],
                      c("#34495e"))
            k.polygon([(0.5, 0.1), (0.84, 0.3), (0.84, 0.7), (0.5, 0.9), (0.16, 0.7), (0.16, 0.3)],
                      c("#5d6d7e"))
            k.fit_text(str(number), 0.5, 0.5, 0.56, 0.36, W)
    return paint


def crosshair(k, cx, cy, r, ink):
    k.ring(cx, cy, r, r * 0.8, ink)
    k.line(cx, cy - r * 1.3, cx, cy - r * 0.35, r * 0.18, ink)
    k.line(cx, cy + r * 0.35, cx, cy + r * 1.3, r * 0.18, ink)
    rx = r * k.height / k.width
    k.line(cx - rx * 1.3, cy, cx - rx * 0.35, cy, r * 0.18, ink)
    k.line(cx + rx * 0.35, cy, cx + rx * 1.3, cy, r * 0.18, ink)
    k.circle(cx, cy, r * 0.12, c("#e74c3c"))


def promo_icon(k):
    k.rounded(0, 0, 1, 1, 0.2, c("#c0392b"))
    k.rounded(0.04, 0.04, 0.96, 0.92, 0.18, c("#e74c3c"))
    crosshair(k, 0.5, 0.44, 0.26, W)
    k.fit_text("PLAY", 0.5, 0.84, 0.6, 0.12, W)


def promo_banner(k):
    k.rect(0, 0, 1, 1, c("#1b2631"))
    k.rect(0, 0.7, 1, 1, c("#4d5656"))
    for x, top in ((0.05, 0.3), (0.14, 0.15), (0.26, 0.4)):
        k.rect(x, top, x + 0.08, 0.7, c("#2c3e50"))
    crosshair(k, 0.2, 0.5, 0.22, c("#f1c40f"))
    k.fit_text("NEW GAME", 0.66, 0.36, 0.56, 0.2, W)
    k.rounded(0.46, 0.58, 0.86, 0.86, 0.1, c("#27ae60"))
    k.fit_text("PLAY NOW", 0.66, 0.72, 0.34, 0.14, W)


def promo_full(k):
    k.rect(0, 0, 1, 1, c("#212f3d"))
    k.rect(0, 0.62, 1, 1, c("#5d6d7e"))
    for x, top, w in ((0.04, 0.2, 0.1), (0.16, 0.34, 0.12), (0.72, 0.1, 0.1), (0.84, 0.3, 0.12)):
        k.rect(x, top, x + w, 0.62, c("#2c3e50"))
    crosshair(k, 0.5, 0.36, 0.2, c("#f1c40f"))
    k.fit_text("NEW GAME", 0.5, 0.72, 0.6, 0.12, W)
    k.rounded(0.32, 0.8, 0.68, 0.95, 0.06, c("#27ae60"))
    k.fit_text("PLAY NOW", 0.5, 0.875, 0.3, 0.08, W)


TABS = {}
for name, draw in TYPES.items():
    TABS["WeaponType/Select/" + name] = tab(draw, True)
    TABS["WeaponType/UnSelect/" + name] = tab(draw, False)

RANKS = {f"Settlement/{n}": rank(n) for n in range(1, 11)}

def shop_background(k):
    """Light rays from the middle, for the weapon shop's backdrop behind the model."""
    k.rect(0, 0, 1, 1, c("#1c2833"))
    for i in range(12):
        a0, a1 = i * 30, i * 30 + 12
        k.ellipse(0.5, 0.55, 1.2, 1.2, c("#2e4053"), a0, a1, 8)
    k.circle(0.5, 0.55, 0.3, c("#34495e", 160))


def zombie_arm(k):
    """A green clawed arm reaching right, with the light rim of the rendered weapon pictures."""
    skin, sleeve, claw = c("#7da35a"), c("#5b4a3a"), c("#efe6cf")
    strokes = [((0.05, 0.58, 0.2, 0.56), 0.3, sleeve), ((0.16, 0.56, 0.58, 0.5), 0.2, skin)]
    for y0, y1 in ((0.42, 0.3), (0.47, 0.42), (0.53, 0.56), (0.58, 0.7)):
        strokes.append(((0.6, y0, 0.82, y1), 0.07, skin))
        strokes.append(((0.82, y1, 0.9, y1 + (y1 - 0.5) * 0.3), 0.04, claw))
    strokes.append(((0.58, 0.42, 0.66, 0.22), 0.07, skin))
    for paint, grow in ((c("#ebebeb"), 0.05), (None, 0.0)):
        for (x0, y0, x1, y1), width, colour in strokes:
            k.line(x0, y0, x1, y1, width + grow, paint or colour)
        k.circle(0.6, 0.5, 0.14 + grow / 2, paint or skin)
    for x, y in ((0.3, 0.5), (0.42, 0.55), (0.5, 0.46)):
        k.circle(x, y, 0.035, shade(skin, 0.6))


def versus(k):
    k.polygon([(0.42, 0.0), (0.62, 0.0), (0.5, 0.45), (0.64, 0.45), (0.36, 1.0), (0.46, 0.55),
               (0.34, 0.55)], c("#f5b041"))
    k.fit_text("VS", 0.5, 0.5, 0.7, 0.56, W, c("#c0392b"))


# resource path: (width, height, drawing)
SIZED = {
    "Effect/SpriteBgPicture": (256, 256, shop_background),
    "Effect/VSPicture": (210, 120, versus),
    # The kill feed names the zombie's arms as weapons: "ZombieArm" for the player's, "ZombieArm0"
    # for an infection. They have no weapon model to render.
    "WeaponUI/ZombieArm": (256, 128, zombie_arm),
    "WeaponUI/ZombieArm0": (256, 128, zombie_arm),
    # The self-promotion pictures shown while a game's own pictures are missing.
    "SelfAds/Image/DefaultIcon": (128, 128, promo_icon),
    "SelfAds/Image/DefaultImage1": (320, 100, promo_banner),
    "SelfAds/Image/DefaultImage2": (320, 180, promo_full),
}
