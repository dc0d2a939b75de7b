"""Tile set 3: nature, weather and things. Each function draws one symbol in a 100x100 unit box."""
import math

from gfx import darken, lighten, rgb, star_pts

WHITE = rgb("#ffffff")
INK = rgb("#2b2233")


def sun(p):
    c = rgb("#ffc928")
    rays = p.empty()
    for i in range(10):
        a = math.radians(i * 36 - 90)
        tip = (50 + 46 * math.cos(a), 52 + 46 * math.sin(a))
        l = (50 + 30 * math.cos(a - 0.22), 52 + 30 * math.sin(a - 0.22))
        r = (50 + 30 * math.cos(a + 0.22), 52 + 30 * math.sin(a + 0.22))
        rays = rays | p.rpoly([tip, r, l], 2.5)
    return [
        {"m": rays, "c": rgb("#ff9d1c"), "bevel": 1.4},
        {"m": p.circle(50, 52, 27), "c": c, "gloss": True, "edge": 1.2},
    ], {"main": rgb("#f08a00")}


def cloud(p):
    body = p.circle(32, 60, 17) | p.circle(50, 46, 22) | p.circle(70, 56, 18) | p.rect(16, 56, 86, 76, 10)
    return [
        {"m": body, "c": rgb("#d2e8ff"), "light": 0.75, "dark": 0.0, "gloss": False},
        {"m": (body - body.shift(0, p.L(-5))).blur(p.L(1)) & body, "c": rgb("#bcd6f2"), "flat": True, "alpha": 0.8},
    ], {"main": rgb("#5d88c0"), "outline": rgb("#5d88c0")}


def umbrella(p):
    c = rgb("#9650dc")
    canopy = p.ellipse(50, 48, 42, 34) & p.rect(0, 0, 100, 50)
    for x in (22, 50, 78):
        canopy = canopy - p.ellipse(x, 52, 14, 6)
    canopy = canopy | (p.ellipse(50, 48, 42, 34) & p.rect(0, 0, 100, 46))
    stripes = p.pie(50, 48, 42, -120, -100) | p.pie(50, 48, 42, -80, -60)
    handle = p.line([(50, 44), (50, 80)], 5, False) | p.arc(42, 80, 8, 0, 180, 5)
    return [
        {"m": handle, "c": rgb("#5a3e2e"), "bevel": 0},
        {"m": canopy, "c": c, "gloss": True},
        {"m": stripes & canopy, "c": lighten(c, 0.3), "flat": True, "alpha": 0.8},
        {"m": p.circle(50, 13, 3.5), "c": rgb("#5a3e2e"), "bevel": 0},
    ], {"main": c}


def bolt(p):
    c = rgb("#ffb21c")
    m = p.rpoly([(60, 6), (22, 56), (46, 56), (36, 94), (80, 40), (55, 40), (68, 6)], 2.5)
    return [{"m": m, "c": c, "gloss": True}], {"main": rgb("#e08000")}


def snowflake(p):
    c = rgb("#62d3f5")
    m = p.empty()
    for i in range(6):
        a = math.radians(i * 60 - 90)
        ca, sa = math.cos(a), math.sin(a)
        tip = (50 + 42 * ca, 52 + 42 * sa)
        m = m | p.line([(50, 52), tip], 7)
        for d, l in ((24, 12), (34, 8)):
            base = (50 + d * ca, 52 + d * sa)
            for s in (-1, 1):
                b = a + s * math.radians(50)
                m = m | p.line([base, (base[0] + l * math.cos(b), base[1] + l * math.sin(b))], 5.5)
    m = m | p.regpoly(50, 52, 11, 6, -90, 1)
    return [{"m": m, "c": c, "bevel": 1.6}], {"main": rgb("#2a9ccc")}


def rainbow(p):
    cols = ["#ff4a4a", "#ff9a1f", "#ffd93a", "#4cc35a", "#3d8cf0", "#8e5bd6"]
    parts = []
    for i, cc in enumerate(cols):
        r = 42 - i * 5.6
        parts.append({"m": p.arc(50, 70, r, 180, 360, 6.2, caps=False), "c": rgb(cc), "flat": True})
    band = p.empty()
    for i in range(6):
        band = band | p.arc(50, 70, 42 - i * 5.6, 180, 360, 6.2, caps=False)
    clouds = p.circle(14, 72, 10) | p.circle(24, 70, 11) | p.circle(19, 78, 9) | p.rect(6, 72, 34, 84, 6)
    clouds = clouds | p.circle(86, 72, 10) | p.circle(76, 70, 11) | p.circle(81, 78, 9) | p.rect(66, 72, 94, 84, 6)
    parts = [{"m": band, "c": rgb("#ffffff"), "flat": True}] + parts
    parts.append({"m": (band - band.shift(0, p.L(2.5))).blur(p.L(0.8)) & band, "c": WHITE, "flat": True,
                  "alpha": 0.45})
    parts.append({"m": clouds, "c": WHITE, "light": 0, "dark": 0.1, "edge": 1.2})
    return parts, {"main": rgb("#6a4aa0"), "outline": rgb("#5a4a80")}


def moon(p):
    c = rgb("#ffe58a")
    m = p.circle(46, 52, 36) - p.circle(64, 42, 30)
    return [
        {"m": m, "c": c, "gloss": False},
        {"m": (p.circle(30, 60, 5) | p.circle(40, 76, 3.5) | p.circle(24, 44, 3)) & m, "c": darken(c, 0.12),
         "flat": True},
        {"m": p.star(76, 68, 13, 5.5, 5, -90, 1.2), "c": rgb("#ffc928"), "bevel": 1.0},
    ], {"main": rgb("#d9a520")}


def maple(p):
    c = rgb("#f2542d")
    pts = [(50, 6), (58, 24), (68, 18), (66, 38), (84, 28), (80, 42), (94, 46), (78, 58), (82, 66),
           (60, 64), (54, 76), (50, 74), (46, 76), (40, 64), (18, 66), (22, 58), (6, 46), (20, 42), (16, 28),
           (34, 38), (32, 18), (42, 24)]
    leaf = p.rpoly(pts, 1.5)
    veins = p.line([(50, 72), (50, 18)], 2.2) | p.line([(50, 56), (76, 38)], 2) | p.line([(50, 56), (24, 38)], 2)
    return [
        {"m": p.line([(50, 70), (48, 94)], 4.5), "c": rgb("#9a3a1a"), "bevel": 0},
        {"m": leaf, "c": c, "gloss": True},
        {"m": veins & leaf, "c": darken(c, 0.22), "flat": True, "alpha": 0.8},
    ], {"main": c}


def pine(p):
    g = rgb("#21894a")
    tiers = [p.rpoly([(50, 6), (74, 36), (26, 36)], 3), p.rpoly([(50, 22), (80, 56), (20, 56)], 3),
             p.rpoly([(50, 40), (88, 78), (12, 78)], 3)]
    parts = [{"m": p.rect(43, 72, 57, 94, 3), "c": rgb("#8a5631")}]
    for i, t in enumerate(tiers[::-1]):
        parts.append({"m": t, "c": lighten(g, 0.08 * i), "edge": 1.0 if i else 0, "gloss": i == 2})
    parts.append({"m": p.circle(36, 66, 3) | p.circle(62, 48, 3) | p.circle(56, 70, 3) | p.circle(44, 30, 2.6),
                  "c": rgb("#ff5a5a"), "flat": True})
    return parts, {"main": g}


def flower(p):
    petals = p.empty()
    for i in range(5):
        a = math.radians(i * 72 - 90)
        petals = petals | p.circle(50 + 22 * math.cos(a), 50 + 22 * math.sin(a), 17)
    return [
        {"m": petals, "c": rgb("#ff7ab8"), "gloss": False},
        {"m": petals - petals.shrink(p.L(4)), "c": rgb("#ffb3d8"), "flat": True, "alpha": 0.5},
        {"m": p.circle(50, 50, 13), "c": rgb("#ffcf2e"), "gloss": True, "edge": 1.2},
        {"m": p.circle(46, 48, 1.8) | p.circle(54, 47, 1.8) | p.circle(50, 54, 1.8), "c": rgb("#d98a10"),
         "flat": True},
    ], {"main": rgb("#e0488e")}


def tulip(p):
    c = rgb("#ff3b4f")
    cup = p.smooth([(24, 22), (37, 34), (50, 16), (63, 34), (76, 22), (78, 48), (68, 62), (50, 66), (32, 62),
                    (22, 48)])
    g = rgb("#48b040")
    return [
        {"m": p.line([(50, 60), (50, 94)], 5), "c": g, "bevel": 0},
        {"m": p.ellipse(34, 80, 14, 6, -40), "c": g, "bevel": 1.2},
        {"m": p.ellipse(66, 82, 14, 6, 40), "c": g, "bevel": 1.2},
        {"m": cup, "c": c, "gloss": True, "edge": 1.0},
        {"m": p.curve([(50, 24), (47, 42), (50, 62)], 2.2) & cup, "c": darken(c, 0.2), "flat": True, "alpha": 0.7},
    ], {"main": c}


def cactus(p):
    g = rgb("#6cc64a")
    body = p.rect(38, 10, 62, 70, 12) | p.curve([(40, 52), (24, 52), (22, 34)], 11) | p.curve(
        [(60, 44), (76, 44), (78, 26)], 11)
    pot = p.rpoly([(24, 66), (76, 66), (70, 94), (30, 94)], 3)
    spines = p.empty()
    for (x, y) in [(46, 22), (54, 34), (46, 46), (54, 58), (24, 40), (76, 32)]:
        spines = spines | p.line([(x - 2, y - 2), (x + 2, y + 2)], 1.6) | p.line([(x + 2, y - 2), (x - 2, y + 2)], 1.6)
    return [
        {"m": body, "c": g, "gloss": True},
        {"m": spines, "c": rgb("#fff6d0"), "flat": True},
        {"m": pot, "c": rgb("#e57a43"), "edge": 1.2},
        {"m": p.rect(22, 64, 78, 74, 3), "c": rgb("#f08f58"), "edge": 0.8},
        {"m": p.circle(50, 8, 5), "c": rgb("#ff6fb0"), "bevel": 0.8},
    ], {"main": rgb("#3a8a2a")}


def mushroom(p):
    c = rgb("#ee3a3a")
    cap = p.ellipse(50, 50, 42, 34) & p.rect(0, 0, 100, 56)
    cap = cap | p.rect(8, 46, 92, 58, 6)
    dots = p.circle(30, 36, 6) | p.circle(54, 26, 7) | p.circle(72, 42, 5.5) | p.circle(46, 46, 4)
    return [
        {"m": p.rect(34, 54, 66, 90, 12), "c": rgb("#fbefd8"), "light": 0.1, "dark": 0.1},
        {"m": cap, "c": c, "gloss": False, "edge": 1.0},
        {"m": dots & cap, "c": WHITE, "flat": True},
        {"m": p.ellipse(42, 72, 3, 4) | p.ellipse(58, 72, 3, 4), "c": INK, "flat": True},
    ], {"main": c}


def key(p):
    c = rgb("#e0a13a")
    ring = p.circle(30, 36, 22) - p.circle(30, 36, 10)
    shaft = p.rpoly([(40, 46), (48, 38), (90, 80), (82, 88)], 2)
    teeth = p.rpoly([(70, 76), (78, 68), (86, 62), (80, 56), (72, 64), (64, 70)], 1.5)
    teeth = p.rpoly([(64, 62), (72, 70), (64, 78), (56, 70)], 1.5) | p.rpoly([(74, 72), (82, 80), (76, 86), (68, 78)], 1.5)
    return [
        {"m": ring | shaft | teeth, "c": c, "gloss": True},
        {"m": p.circle(30, 36, 12) - p.circle(30, 36, 10), "c": darken(c, 0.25), "flat": True},
    ], {"main": rgb("#b06a10")}


def anchor(p):
    c = rgb("#2f4d8a")
    m = p.circle(50, 16, 10) - p.circle(50, 16, 4.5)
    m = m | p.line([(50, 24), (50, 86)], 8, False)
    m = m | p.line([(32, 36), (68, 36)], 7)
    m = m | p.arc(50, 58, 32, 20, 160, 8, caps=False)
    m = m | p.rpoly([(14, 62), (20, 74), (24, 62)], 1) | p.rpoly([(86, 62), (80, 74), (76, 62)], 1)
    m = m | p.rpoly([(12, 56), (30, 64), (18, 72)], 1.5) | p.rpoly([(88, 56), (70, 64), (82, 72)], 1.5)
    return [{"m": m, "c": c, "gloss": False, "bevel": 1.8}], {"main": c}


def gift(p):
    box = p.rect(16, 44, 84, 90, 6)
    lid = p.rect(10, 32, 90, 48, 6)
    rib = rgb("#ffd43a")
    bow = p.ellipse(38, 24, 13, 8, 25) | p.ellipse(62, 24, 13, 8, -25)
    return [
        {"m": bow, "c": rib, "bevel": 1.2},
        {"m": box, "c": rgb("#e83a9a"), "gloss": False},
        {"m": lid, "c": rgb("#ff58b0"), "gloss": True, "edge": 1.0},
        {"m": (p.rect(43, 32, 57, 90) & (box | lid)), "c": rib, "bevel": 0, "light": 0.2},
        {"m": p.circle(50, 30, 6), "c": rib, "edge": 1.0, "bevel": 1.0},
    ], {"main": rgb("#c01e7a")}


def house(p):
    roof = p.rpoly([(50, 8), (92, 46), (8, 46)], 4)
    wall = p.rect(18, 40, 82, 90, 4)
    return [
        {"m": p.rect(64, 14, 76, 36, 2), "c": rgb("#b0503a")},
        {"m": wall, "c": rgb("#fff0d0"), "light": 0.1, "dark": 0.12},
        {"m": roof, "c": rgb("#3a78e0"), "gloss": True, "edge": 1.0},
        {"m": p.rect(42, 60, 58, 90, 7), "c": rgb("#c06a30"), "bevel": 1.2},
        {"m": p.rect(24, 54, 36, 66, 2.5) | p.rect(64, 54, 76, 66, 2.5), "c": rgb("#7fd0ff"), "bevel": 1.0},
        {"m": p.circle(54, 76, 1.8), "c": rgb("#ffd43a"), "flat": True},
    ], {"main": rgb("#7a4a2a")}


def rocket(p):
    body = p.smooth([(50, 4), (64, 22), (68, 48), (66, 74), (34, 74), (32, 48), (36, 22)])
    fins = p.rpoly([(34, 50), (18, 70), (18, 84), (36, 72)], 3) | p.rpoly([(66, 50), (82, 70), (82, 84), (64, 72)], 3)
    flame = p.smooth([(38, 74), (62, 74), (58, 86), (50, 98), (42, 86)])
    nose = body & p.rect(0, 0, 100, 20)
    return [
        {"m": flame, "c": rgb("#ffb020"), "bevel": 0},
        {"m": flame.shrink(p.L(4)), "c": rgb("#fff07a"), "flat": True},
        {"m": fins, "c": rgb("#ee3a3a")},
        {"m": body, "c": rgb("#f4f6fb"), "light": 0, "dark": 0.12, "edge": 1.0},
        {"m": nose, "c": rgb("#ee3a3a"), "flat": True},
        {"m": p.circle(50, 40, 10), "c": rgb("#3a5a9a"), "bevel": 0},
        {"m": p.circle(50, 40, 7), "c": rgb("#6fd0ff"), "gloss": True, "bevel": 1.0},
        {"m": p.rect(44, 64, 56, 74, 2), "c": rgb("#ee3a3a"), "flat": True},
    ], {"main": rgb("#5a6a90"), "outline": rgb("#4a5578")}


def crown(p):
    c = rgb("#ffc21f")
    m = p.rpoly([(10, 30), (30, 52), (50, 18), (70, 52), (90, 30), (82, 78), (18, 78)], 3)
    band = p.rect(16, 70, 84, 86, 4)
    return [
        {"m": m, "c": c, "gloss": True},
        {"m": p.circle(10, 28, 5.5) | p.circle(50, 15, 6) | p.circle(90, 28, 5.5), "c": c, "bevel": 1.0},
        {"m": band, "c": darken(c, 0.08), "edge": 1.0},
        {"m": p.circle(32, 78, 4.5) | p.circle(68, 78, 4.5), "c": rgb("#3a9cf0"), "bevel": 1.0},
        {"m": p.rpoly([(50, 71), (56, 78), (50, 85), (44, 78)], 1), "c": rgb("#ee3a5a"), "bevel": 1.0},
    ], {"main": rgb("#d98a00")}


def planet(p):
    c = rgb("#ff8a6a")
    ball = p.circle(50, 50, 28)
    ring_full = p.ellipse(50, 54, 46, 13, -15) - p.ellipse(50, 54, 36, 7.5, -15)
    front = ring_full - (p.rect(0, 0, 100, 52).shift(0, 0) & ball)
    back = ring_full & p.rect(0, 0, 100, 50)
    return [
        {"m": back, "c": rgb("#b8a4ff"), "bevel": 0},
        {"m": ball, "c": c, "gloss": True},
        {"m": (p.ellipse(40, 60, 14, 4, -15) | p.ellipse(58, 38, 10, 3, -15)) & ball, "c": darken(c, 0.12),
         "flat": True},
        {"m": front, "c": rgb("#b8a4ff"), "edge": 1.0, "bevel": 1.0},
    ], {"main": rgb("#d95a3a")}


def flame(p):
    outer = p.smooth([(50, 4), (62, 24), (76, 40), (80, 62), (70, 84), (50, 94), (30, 84), (20, 62), (26, 44),
                      (36, 50), (38, 30)])
    inner = p.smooth([(52, 40), (62, 56), (64, 72), (50, 86), (36, 74), (38, 58), (46, 62)])
    return [
        {"m": outer, "c": rgb("#ff7a1a"), "gloss": False},
        {"m": inner, "c": rgb("#ffd23a"), "bevel": 1.2},
        {"m": inner.shrink(p.L(6)), "c": rgb("#fff6b0"), "flat": True},
    ], {"main": rgb("#e0500a")}


def droplet(p):
    pts = [(50, 6)]
    for i in range(25):
        a = math.radians(-25 + 230 * i / 24)
        pts.append((50 + 31 * math.cos(a), 62 + 31 * math.sin(a)))
    m = p.smooth(pts, steps=4)
    return [
        {"m": m, "c": rgb("#2f8cf0"), "gloss": True},
        {"m": p.arc(50, 62, 20, 30, 110, 4) & m, "c": WHITE, "flat": True, "alpha": 0.6},
    ], {"main": rgb("#1a5cc0")}


def acorn(p):
    nut = p.ellipse(50, 62, 24, 28)
    cap = p.ellipse(50, 40, 32, 16) | p.rect(18, 36, 82, 48, 8)
    hatch = p.empty()
    for k in range(-4, 5):
        hatch = hatch | p.line([(50 + k * 8 - 8, 28), (50 + k * 8 + 8, 52)], 1.6, False)
    return [
        {"m": p.curve([(50, 28), (52, 16), (60, 10)], 5), "c": rgb("#6a3a1a"), "bevel": 0},
        {"m": nut, "c": rgb("#e0a060"), "gloss": True},
        {"m": cap, "c": rgb("#8a5430"), "edge": 1.2},
        {"m": hatch & cap, "c": rgb("#6a3a1a"), "flat": True, "alpha": 0.6},
    ], {"main": rgb("#7a4420")}


def note(p):
    c = rgb("#6a3fc0")
    m = p.ellipse(28, 76, 14, 10.5, -20) | p.ellipse(70, 68, 14, 10.5, -20)
    m = m | p.line([(39, 74), (39, 22)], 7, False) | p.line([(81, 66), (81, 14)], 7, False)
    m = m | p.rpoly([(36, 16), (84, 6), (84, 22), (36, 32)], 2)
    return [{"m": m, "c": c, "gloss": False, "bevel": 2.0}], {"main": c}


SET = [sun, cloud, umbrella, bolt, snowflake, rainbow, moon, maple, pine, flower, tulip, cactus, mushroom, key,
       anchor, gift, house, rocket, crown, planet, flame, droplet, acorn, note]
