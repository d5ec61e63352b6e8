"""Country flags of the opponent table, simplified to their stripes, crosses and main emblems."""

from raster import hex_colour as c

W, R, K = c("#ffffff"), c("#d52b1e"), c("#000000")
Y, G, B = c("#ffce00"), c("#009246"), c("#0039a6")
NAVY = c("#012169")


def stripes(k, colours, weights=None, across=False):
    weights = weights or [1] * len(colours)
    total, at = sum(weights), 0.0
    for colour, weight in zip(colours, weights):
        end = at + weight / total
        if across:
            k.rect(at, 0, end + 0.002, 1, colour)
        else:
            k.rect(0, at, 1, end + 0.002, colour)
        at = end


def nordic(k, field, cross, inner=None):
    k.rect(0, 0, 1, 1, field)
    k.rect(0.28, 0, 0.44, 1, cross)
    k.rect(0, 0.38, 1, 0.62, cross)
    if inner:
        k.rect(0.32, 0, 0.40, 1, inner)
        k.rect(0, 0.45, 1, 0.55, inner)


def crescent(k, cx, cy, r, colour, field, star=True):
    k.circle(cx, cy, r, colour)
    k.circle(cx + r * 0.18, cy, r * 0.8, field)
    if star:
        k.star(cx + r * 0.75, cy, r * 0.42, r * 0.17, colour)


def union(k, x0, y0, x1, y1):
    """The union flag fitted into a box."""
    k.rect(x0, y0, x1, y1, NAVY)
    h = y1 - y0
    k.polygon([(x0, y0), (x0 + 0.06 * (x1 - x0), y0), (x1, y1 - 0.1 * h), (x1, y1),
               (x1 - 0.06 * (x1 - x0), y1), (x0, y0 + 0.1 * h)], W)
    k.polygon([(x1, y0), (x1, y0 + 0.1 * h), (x0 + 0.06 * (x1 - x0), y1), (x0, y1),
               (x0, y1 - 0.1 * h), (x1 - 0.06 * (x1 - x0), y0)], W)
    k.line(x0, y0, x1, y1, 0.04 * h / 0.5, c("#c8102e"))
    k.line(x1, y0, x0, y1, 0.04 * h / 0.5, c("#c8102e"))
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    k.rect(mx - 0.1 * (x1 - x0), y0, mx + 0.1 * (x1 - x0), y1, W)
    k.rect(x0, my - 0.17 * h, x1, my + 0.17 * h, W)
    k.rect(mx - 0.06 * (x1 - x0), y0, mx + 0.06 * (x1 - x0), y1, c("#c8102e"))
    k.rect(x0, my - 0.1 * h, x1, my + 0.1 * h, c("#c8102e"))


def us(k):
    stripes(k, [c("#b22234"), W] * 6 + [c("#b22234")])
    k.rect(0, 0, 0.42, 7 / 13, c("#3c3b6e"))
    for row in range(5):
        for col in range(6):
            k.star(0.04 + col * 0.068 + (row % 2) * 0.03, 0.06 + row * 0.1, 0.035, 0.014, W)


def malaysia(k):
    stripes(k, [c("#cc0001"), W] * 7)
    k.rect(0, 0, 0.5, 8 / 14, c("#010066"))
    crescent(k, 0.2, 0.29, 0.2, Y, c("#010066"))


def greece(k):
    stripes(k, [c("#0d5eaf"), W] * 4 + [c("#0d5eaf")])
    k.rect(0, 0, 0.37, 5 / 9, c("#0d5eaf"))
    k.rect(0.145, 0, 0.225, 5 / 9, W)
    k.rect(0, 2 / 9, 0.37, 3 / 9, W)


def south_africa(k):
    stripes(k, [c("#de3831"), c("#002395")])
    k.polygon([(0, 0), (0.42, 0.5), (0, 1)], W)
    k.polygon([(0.12, 0), (0.5, 0.36), (1, 0.36), (1, 0.64), (0.5, 0.64), (0.12, 1), (0, 1),
               (0, 0)],
              W)
    k.polygon([(0.06, 0), (0.48, 0.42), (1, 0.42), (1, 0.58), (0.48, 0.58), (0.06, 1), (0, 1),
               (0, 0)], c("#007749"))
    k.polygon([(0, 0.12), (0.34, 0.5), (0, 0.88)], c("#ffb612"))
    k.polygon([(0, 0.2), (0.27, 0.5), (0, 0.8)], K)


def korea(k):
    k.rect(0, 0, 1, 1, W)
    k.ellipse(0.5, 0.5, 0.17, 0.25, c("#cd2e3a"), 180, 360)
    k.ellipse(0.5, 0.5, 0.17, 0.25, c("#0047a0"), 0, 180)
    for x, y in ((0.18, 0.2), (0.82, 0.2), (0.18, 0.8), (0.82, 0.8)):
        for i in range(3):
            k.rect(x - 0.07, y - 0.09 + i * 0.07, x + 0.07, y - 0.05 + i * 0.07, K)


def philippines(k):
    stripes(k, [c("#0038a8"), c("#ce1126")])
    k.polygon([(0, 0), (0.45, 0.5), (0, 1)], W)
    k.circle(0.15, 0.5, 0.1, c("#fcd116"))
    for x, y in ((0.05, 0.12), (0.05, 0.88), (0.36, 0.5)):
        k.star(x, y, 0.05, 0.02, c("#fcd116"))


def sri_lanka(k):
    k.rect(0, 0, 1, 1, c("#ffbe29"))
    k.rect(0.05, 0.08, 0.17, 0.92, c("#00534e"))
    k.rect(0.17, 0.08, 0.29, 0.92, c("#eb7400"))
    k.rect(0.33, 0.08, 0.95, 0.92, c("#8d153a"))
    k.ellipse(0.64, 0.5, 0.14, 0.25, c("#ffbe29"))


def kenya(k):
    stripes(k, [K, W, c("#bb0000"), W, c("#006600")], [6, 1, 6, 1, 6])
    k.ellipse(0.5, 0.5, 0.1, 0.36, c("#bb0000"))
    k.ellipse(0.5, 0.5, 0.05, 0.3, K)


def flag(*ops):
    def draw(k):
        for op in ops:
            op(k)
    return draw


def h(*colours, weights=None):
    return lambda k: stripes(k, [c(x) if isinstance(x, str) else x for x in colours], weights)


def v(*colours, weights=None):
    return lambda k: stripes(k, [c(x) if isinstance(x, str) else x for x in colours], weights,
                             True)


def disc(x, y, r, colour):
    return lambda k: k.circle(x, y, r, c(colour) if isinstance(colour, str) else colour)


def star(x, y, r, colour, inner=0.4):
    return lambda k: k.star(x, y, r, r * inner, c(colour) if isinstance(colour, str) else colour)


def field(colour):
    return lambda k: k.rect(0, 0, 1, 1, c(colour) if isinstance(colour, str) else colour)


def box(x0, y0, x1, y1, colour):
    return lambda k: k.rect(x0, y0, x1, y1, c(colour) if isinstance(colour, str) else colour)


def tri(colour, depth=0.45):
    return lambda k: k.polygon([(0, 0), (depth, 0.5), (0, 1)], c(colour))


# flag code (the table's Flags column): drawing
FLAGS = {
    "AR": flag(h("#74acdf", W, "#74acdf"), disc(0.5, 0.5, 0.11, "#f6b40e")),
    "AU": flag(field(NAVY), lambda k: union(k, 0, 0, 0.5, 0.5), star(0.25, 0.76, 0.13, W),
               star(0.75, 0.25, 0.06, W), star(0.85, 0.5, 0.06, W), star(0.75, 0.8, 0.06, W),
               star(0.64, 0.45, 0.06, W)),
    "AT": h("#ed2939", W, "#ed2939"),
    "BD": flag(field("#006a4e"), disc(0.45, 0.5, 0.3, "#f42a41")),
    "BE": v(K, "#fae042", "#ed2939"),
    "BR": flag(field("#009c3b"),
               lambda k: k.polygon([(0.08, 0.5), (0.5, 0.1), (0.92, 0.5), (0.5, 0.9)],
                                   c("#ffdf00")),
               disc(0.5, 0.5, 0.24, "#002776"), box(0.36, 0.47, 0.64, 0.52, W)),
    "CA": flag(v("#d80621", W, "#d80621", weights=[1, 2, 1]), star(0.5, 0.52, 0.3, "#d80621", 0.5)),
    "CL": flag(h(W, "#d52b1e"), box(0, 0, 1 / 3, 0.5, "#0039a6"), star(1 / 6, 0.25, 0.14, W)),
    "CN": flag(field("#de2910"), star(0.17, 0.27, 0.17, "#ffde00"),
               star(0.33, 0.1, 0.055, "#ffde00"),
               star(0.4, 0.2, 0.055, "#ffde00"), star(0.4, 0.35, 0.055, "#ffde00"),
               star(0.33, 0.45, 0.055, "#ffde00")),
    "CO": h("#fcd116", "#003893", "#ce1126", weights=[2, 1, 1]),
    "CZ": flag(h(W, "#d7141a"), tri("#11457e", 0.5)),
    "DK": lambda k: nordic(k, c("#c8102e"), W),
    "EG": flag(h("#ce1126", W, K), disc(0.5, 0.5, 0.1, "#c09300")),
    "FI": lambda k: nordic(k, W, c("#003580")),
    "FR": v("#0055a4", W, "#ef4135"),
    "DE": h(K, "#dd0000", "#ffce00"),
    "GR": greece,
    "HU": h("#ce2939", W, "#477050"),
    "IN": flag(h("#ff9933", W, "#138808"), lambda k: k.ring(0.5, 0.5, 0.13, 0.1, c("#000080")),
               disc(0.5, 0.5, 0.03, "#000080")),
    "ID": h("#ce1126", W),
    "IR": flag(h("#239f40", W, "#da0000"), disc(0.5, 0.5, 0.1, "#da0000")),
    "IQ": flag(h("#ce1126", W, K), box(0.3, 0.44, 0.7, 0.56, "#007a3d")),
    "IE": v("#169b62", W, "#ff883e"),
    "IL": flag(field(W), box(0, 0.1, 1, 0.22, "#0038b8"), box(0, 0.78, 1, 0.9, "#0038b8"),
               star(0.5, 0.5, 0.2, "#0038b8", 0.6)),
    "IT": v("#009246", W, "#ce2b37"),
    "JP": flag(field(W), disc(0.5, 0.5, 0.3, "#bc002d")),
    "KZ": flag(field("#00afca"), star(0.5, 0.45, 0.28, "#fec50c", 0.8),
               disc(0.5, 0.45, 0.18, "#fec50c"),
               box(0.05, 0.05, 0.1, 0.95, "#fec50c")),
    "KE": kenya,
    "MY": malaysia,
    "MX": flag(v("#006847", W, "#ce1126"), disc(0.5, 0.5, 0.14, "#8c5a2b")),
    "MA": flag(field("#c1272d"), star(0.5, 0.5, 0.25, "#006233", 0.38)),
    "NL": h("#ae1c28", W, "#21468b"),
    "NZ": flag(field(NAVY), lambda k: union(k, 0, 0, 0.5, 0.5), star(0.75, 0.2, 0.08, W),
               star(0.75, 0.2, 0.06, "#c8102e"), star(0.66, 0.45, 0.08, W),
               star(0.66, 0.45, 0.06, "#c8102e"), star(0.86, 0.4, 0.08, W),
               star(0.86, 0.4, 0.06, "#c8102e"), star(0.75, 0.78, 0.08, W),
               star(0.75, 0.78, 0.06, "#c8102e")),
    "NG": v("#008751", W, "#008751"),
    "NO": lambda k: nordic(k, c("#ba0c2f"), W, c("#00205b")),
    "PK": flag(field("#01411c"), box(0, 0, 0.25, 1, W),
               lambda k: crescent(k, 0.6, 0.5, 0.26, W, c("#01411c"))),
    "PE": v("#d91023", W, "#d91023"),
    "PH": philippines,
    "PL": h(W, "#dc143c"),
    "PT": flag(v("#006600", "#ff0000", weights=[2, 3]),
               lambda k: k.ring(0.4, 0.5, 0.22, 0.15, c("#ffe000")),
               box(0.36, 0.38, 0.44, 0.6, "#ff0000")),
    "RO": v("#002b7f", "#fcd116", "#ce1126"),
    "RU": h(W, "#0039a6", "#d52b1e"),
    "SA": flag(field("#006c35"), box(0.25, 0.3, 0.75, 0.48, W), box(0.22, 0.64, 0.78, 0.68, W),
               box(0.22, 0.6, 0.26, 0.72, W)),
    "SG": flag(h("#ef3340", W), lambda k: crescent(k, 0.2, 0.25, 0.17, W, c("#ef3340"), False),
               star(0.3, 0.14, 0.04, W), star(0.37, 0.24, 0.04, W), star(0.34, 0.35, 0.04, W),
               star(0.26, 0.35, 0.04, W), star(0.23, 0.24, 0.04, W)),
    "ZA": south_africa,
    "KR": korea,
    "ES": flag(h("#aa151b", "#f1bf00", "#aa151b", weights=[1, 2, 1]),
               box(0.22, 0.38, 0.32, 0.62, "#aa151b")),
    "LK": sri_lanka,
    "SE": lambda k: nordic(k, c("#006aa7"), c("#fecc00")),
    "CH": flag(field("#d52b1e"), box(0.43, 0.2, 0.57, 0.8, W), box(0.32, 0.4, 0.68, 0.6, W)),
    "TH": h("#a51931", W, "#2d2a4a", W, "#a51931", weights=[1, 1, 2, 1, 1]),
    "TN": flag(field("#e70013"), disc(0.5, 0.5, 0.3, W),
               lambda k: crescent(k, 0.47, 0.5, 0.21, c("#e70013"), W)),
    "TR": flag(field("#e30a17"), lambda k: crescent(k, 0.38, 0.5, 0.3, W, c("#e30a17"))),
    "UA": h("#0057b7", "#ffd700"),
    "AE": flag(h("#00732f", W, K), box(0, 0, 0.25, 1, "#ff0000")),
    "GB": lambda k: union(k, 0, 0, 1, 1),
    "US": us,
    "VE": flag(h("#ffcc00", "#00247d", "#cf142b"),
               *[star(0.5 + 0.2 * x, 0.5 + 0.12 * y - 0.02, 0.04, W)
                 for x, y in ((-0.9, 0.4), (-0.7, -0.2), (-0.4, -0.6), (-0.13, -0.8), (0.13, -0.8),
                              (0.4, -0.6), (0.7, -0.2), (0.9, 0.4))]),
    "VN": flag(field("#da251d"), star(0.5, 0.5, 0.3, "#ffff00")),
}
