"""Tile set 0: fruit and food. Each function draws one symbol in a 100x100 unit box."""
import math

from gfx import darken, lighten, rgb

BROWN = rgb("#7a4a2a")
LEAF = rgb("#5cbf3a")


def leaf(p, cx, cy, rx, ry, ang, c=LEAF):
    return {"m": p.ellipse(cx, cy, rx, ry, ang), "c": c, "bevel": 1.6}


def apple(p):
    body = p.circle(37, 57, 29) | p.circle(63, 57, 29) | p.ellipse(50, 70, 30, 22)
    body = body - p.ellipse(50, 27, 6, 5)
    return [
        {"m": p.curve([(49, 36), (50, 24), (54, 13)], 6), "c": BROWN, "bevel": 0},
        {"m": body, "c": rgb("#ec3b3b"), "gloss": True, "edge": 0},
        leaf(p, 66, 19, 13, 6.5, -28),
    ], {"main": rgb("#ec3b3b")}


def banana(p):
    cx, cy, R = 58, 14, 58
    outer, inner = [], []
    a0, a1 = 168, 58
    n = 40
    for i in range(n + 1):
        t = i / n
        a = math.radians(a0 + (a1 - a0) * t)
        w = 15 * math.sin(math.pi * t) ** 0.8 + 2.5
        outer.append((cx + (R + w) * math.cos(a), cy + (R + w) * math.sin(a)))
        inner.append((cx + (R - w * 0.9) * math.cos(a), cy + (R - w * 0.9) * math.sin(a)))
    body = p.poly(outer + inner[::-1])
    ridge = [(cx + (R + 3) * math.cos(math.radians(a0 + (a1 - a0) * t / 10)),
              cy + (R + 3) * math.sin(math.radians(a0 + (a1 - a0) * t / 10))) for t in range(2, 9)]
    tip0 = (cx + R * math.cos(math.radians(a0)), cy + R * math.sin(math.radians(a0)))
    tip1 = (cx + R * math.cos(math.radians(a1)), cy + R * math.sin(math.radians(a1)))
    return [
        {"m": body, "c": rgb("#ffd43b"), "gloss": False},
        {"m": p.curve(ridge, 3.0) & body, "c": rgb("#ffe88a"), "flat": True},
        {"m": p.line([tip1, (tip1[0] + 7, tip1[1] - 7)], 7), "c": rgb("#8a6a2a"), "bevel": 0},
        {"m": p.circle(tip0[0] + 1, tip0[1], 3.5), "c": rgb("#5a3a1a"), "flat": True},
    ], {}


def grapes(p):
    c = rgb("#9d4fd8")
    pos = [(29, 42), (50, 39), (71, 42), (39.5, 60), (60.5, 60), (50, 79)]
    parts = [{"m": p.curve([(50, 28), (51, 16), (56, 7)], 5), "c": BROWN, "bevel": 0},
             leaf(p, 65, 16, 12, 6, -20)]
    for i, (x, y) in enumerate(pos):
        parts.append({"m": p.circle(x, y, 13), "c": c, "gloss": True, "edge": 1.4 if i else 0,
                      "bevel": 1.8})
    return parts, {"main": c}


def cherries(p):
    c = rgb("#c81440")
    g = rgb("#4e9a2c")
    return [
        {"m": p.curve([(33, 56), (40, 34), (58, 14)], 4.5), "c": g, "bevel": 0},
        {"m": p.curve([(67, 54), (64, 34), (58, 14)], 4.5), "c": g, "bevel": 0},
        leaf(p, 70, 18, 12, 6, -15),
        {"m": p.circle(33, 69, 18), "c": c, "gloss": True},
        {"m": p.circle(67, 67, 18), "c": c, "gloss": True, "edge": 1.4},
    ], {"main": c}


def orange(p):
    c = rgb("#ff8a1c")
    parts = [
        {"m": p.circle(50, 57, 34), "c": c, "gloss": True},
    ]
    for (x, y) in [(38, 66), (46, 74), (60, 70), (66, 58), (56, 62), (36, 52)]:
        parts.append({"m": p.circle(x, y, 1.6), "c": darken(c, 0.12), "flat": True, "alpha": 0.7})
    parts += [
        {"m": p.circle(50, 25, 4), "c": rgb("#6b8e23"), "bevel": 0},
        leaf(p, 62, 21, 12, 6, -25),
    ]
    return parts, {"main": c}


def pear(p):
    c = rgb("#a6d63a")
    body = p.smooth([(50, 24), (59, 28), (63, 42), (75, 60), (72, 80), (50, 90), (28, 80), (25, 60),
                     (37, 42), (41, 28)])
    return [
        {"m": p.curve([(50, 27), (51, 18), (55, 9)], 5), "c": BROWN, "bevel": 0},
        {"m": body, "c": c, "gloss": True},
        leaf(p, 63, 16, 11, 5.5, -30, rgb("#3f9a2f")),
        {"m": p.circle(44, 74, 1.8) | p.circle(58, 68, 1.8) | p.circle(52, 80, 1.8),
         "c": darken(c, 0.35), "flat": True, "alpha": 0.6},
    ], {"main": rgb("#7cb82a")}


def watermelon(p):
    rind = p.pie(50, 32, 44, 0, 180)
    white = p.pie(50, 32, 38, 0, 180)
    flesh = p.pie(50, 32, 34, 0, 180)
    seeds = p.empty()
    for (x, y, a) in [(36, 44, 20), (50, 52, 0), (64, 44, -20), (43, 60, 10), (57, 60, -10),
                      (50, 39, 0)]:
        seeds = seeds | p.ellipse(x, y, 2.2, 3.6, a)
    return [
        {"m": rind, "c": rgb("#3aa845")},
        {"m": white, "c": rgb("#eaf7cf"), "flat": True},
        {"m": flesh, "c": rgb("#ff5470"), "gloss": False},
        {"m": seeds, "c": rgb("#3a2230"), "flat": True},
    ], {"main": rgb("#e0344f")}


def broccoli(p):
    g = rgb("#3c9f48")
    stalk = p.rpoly([(42, 54), (58, 54), (64, 88), (36, 88)], 4)
    parts = [{"m": stalk, "c": rgb("#a8d96c")}]
    for i, (x, y, r) in enumerate([(32, 44, 15), (68, 44, 15), (50, 30, 18), (41, 52, 13), (59, 52, 13)]):
        parts.append({"m": p.circle(x, y, r), "c": g, "edge": 1.2 if i else 0, "bevel": 2.0,
                      "gloss": i == 2})
    return parts, {"main": g}


def blueberries(p):
    c = rgb("#3d6fe0")
    parts = []
    for i, (x, y, r) in enumerate([(36, 60, 23), (64, 50, 22)]):
        parts.append({"m": p.circle(x, y, r), "c": c, "gloss": True, "edge": 1.4 if i else 0})
        parts.append({"m": p.star(x + 2, y - r * 0.45, 7, 3, 5, -90, 1), "c": rgb("#1f3b86"),
                      "flat": True})
    parts.append(leaf(p, 74, 24, 11, 5, -35))
    return parts, {"main": c}


def cupcake(p):
    wrap = p.rpoly([(25, 58), (75, 58), (66, 90), (34, 90)], 4)
    stripes = p.empty()
    for x in (38, 50, 62):
        stripes = stripes | p.line([(x, 60), (x + (x - 50) * 0.2, 88)], 3)
    frost = p.circle(31, 56, 13) | p.circle(69, 56, 13) | p.circle(50, 50, 19) | p.circle(50, 34, 14) \
        | p.rect(19, 52, 81, 66, 7)
    return [
        {"m": wrap, "c": rgb("#5cc3ee")},
        {"m": stripes & wrap, "c": rgb("#3a9fd0"), "flat": True},
        {"m": frost, "c": rgb("#ff8cc6"), "gloss": True, "edge": 1.2},
        {"m": p.curve([(51, 18), (54, 9), (60, 6)], 2.5), "c": BROWN, "bevel": 0},
        {"m": p.circle(50, 20, 7), "c": rgb("#e8233a"), "gloss": True},
    ], {"main": rgb("#ff6fb5")}


def donut(p):
    dough = p.circle(50, 54, 37) - p.circle(50, 54, 11)
    pts = []
    for i in range(72):
        a = 2 * math.pi * i / 72
        r = 30 + 3.2 * math.sin(7 * a) + 1.5 * math.sin(3 * a + 1)
        pts.append((50 + r * math.cos(a), 52 + r * math.sin(a)))
    glaze = p.smooth(pts, steps=3) - p.circle(50, 53, 15)
    parts = [
        {"m": dough, "c": rgb("#eab06a")},
        {"m": glaze, "c": rgb("#8b4a2b"), "gloss": True, "bevel": 2.0},
    ]
    cols = [rgb("#ffffff"), rgb("#ffe14a"), rgb("#5fd3ff"), rgb("#ff7ac0")]
    for i, (x, y, a) in enumerate([(34, 40, 30), (50, 30, -20), (66, 40, 60), (72, 58, 10), (62, 72, -40),
                                   (40, 72, 40), (28, 58, -60), (52, 76, 80)]):
        parts.append({"m": p.ellipse(x, y, 4.2, 1.7, a), "c": cols[i % 4], "flat": True})
    return parts, {"main": rgb("#8b4a2b")}


def icecream(p):
    cone = p.rpoly([(30, 52), (70, 52), (50, 95)], 3)
    hatch = p.empty()
    for k in range(-3, 4):
        hatch = hatch | p.line([(50 + k * 9 - 14, 50), (50 + k * 9 + 14, 96)], 2.2, False)
        hatch = hatch | p.line([(50 + k * 9 + 14, 50), (50 + k * 9 - 14, 96)], 2.2, False)
    scoop = p.circle(50, 38, 25) | p.smooth([(24, 46), (76, 46), (74, 58), (66, 55), (58, 60), (48, 55),
                                             (38, 60), (28, 56)])
    chips = p.empty()
    for (x, y, a) in [(40, 30, 20), (58, 26, -30), (62, 42, 50), (44, 46, -10), (52, 36, 80)]:
        chips = chips | p.ellipse(x, y, 3, 1.8, a)
    return [
        {"m": cone, "c": rgb("#e9b062")},
        {"m": hatch & cone, "c": rgb("#b9782e"), "flat": True, "alpha": 0.8},
        {"m": scoop, "c": rgb("#5fdac2"), "gloss": True, "edge": 1.2},
        {"m": chips, "c": rgb("#5a341c"), "flat": True},
    ], {"main": rgb("#3fbfa6")}


def candy(p):
    c = rgb("#e8349a")
    center = p.ellipse(50, 52, 27, 22)
    left = p.rpoly([(28, 52), (4, 30), (9, 52), (4, 74)], 3)
    right = p.rpoly([(72, 52), (96, 30), (91, 52), (96, 74)], 3)
    stripes = p.empty()
    for k in (-16, 0, 16):
        stripes = stripes | p.line([(50 + k - 11, 28), (50 + k + 11, 76)], 5, False)
    return [
        {"m": left, "c": lighten(c, 0.25)},
        {"m": right, "c": lighten(c, 0.25)},
        {"m": p.line([(17, 44), (17, 60)], 2.2) | p.line([(83, 44), (83, 60)], 2.2), "c": darken(c, 0.1),
         "flat": True, "alpha": 0.6},
        {"m": center, "c": c, "gloss": True, "edge": 1.2},
        {"m": stripes & center.shrink(p.L(2)), "c": rgb("#ffffff"), "flat": True, "alpha": 0.55},
    ], {"main": c}


def cheese(p):
    c = rgb("#ffc12e")
    front = p.rect(12, 48, 88, 82, 6)
    top = p.rpoly([(12, 50), (74, 24), (88, 50)], 4)
    holes = p.circle(30, 64, 6) | p.circle(52, 72, 4.5) | p.circle(68, 60, 7) | p.circle(60, 40, 4)
    return [
        {"m": top, "c": lighten(c, 0.25), "bevel": 1.6},
        {"m": front, "c": c, "edge": 1.0},
        {"m": holes, "c": rgb("#e0920e"), "bevel": 0},
        {"m": holes - holes.shift(0, p.L(1.5)), "c": rgb("#b9700a"), "flat": True, "alpha": 0.7},
    ], {"main": rgb("#f0a410")}


def egg(p):
    pts = []
    for i in range(60):
        a = 2 * math.pi * i / 60
        r = 37 + 4 * math.sin(3 * a + 0.5) + 2.5 * math.sin(5 * a)
        pts.append((50 + r * math.cos(a), 54 + r * 0.9 * math.sin(a)))
    white = p.smooth(pts, steps=3)
    return [
        {"m": white, "c": rgb("#ffffff"), "light": 0, "dark": 0.06},
        {"m": p.circle(47, 50, 15), "c": rgb("#ffb01f"), "gloss": True, "edge": 0},
    ], {"main": rgb("#c9a27a"), "outline": rgb("#9a7a5a")}


def carrot(p):
    c = rgb("#f6661f")
    body = p.rpoly([(60, 22), (80, 42), (26, 90), (20, 84)], 5)
    ridges = p.line([(50, 40), (58, 46)], 2.4) | p.line([(40, 56), (47, 62)], 2.4) \
        | p.line([(58, 56), (64, 60)], 2.4) | p.line([(32, 70), (37, 75)], 2.4)
    g = rgb("#4cae36")
    return [
        leaf(p, 76, 14, 12, 5, -70, g),
        leaf(p, 86, 22, 12, 5, -20, g),
        leaf(p, 82, 14, 12, 5, -45, lighten(g, 0.15)),
        {"m": body, "c": c, "gloss": True, "edge": 1.2},
        {"m": ridges & body, "c": darken(c, 0.25), "flat": True},
    ], {"main": c}


def avocado(p):
    skin = p.smooth([(50, 12), (64, 20), (70, 40), (82, 62), (76, 84), (50, 94), (24, 84), (18, 62),
                     (30, 40), (36, 20)])
    flesh = skin.shrink(p.L(5.5))
    return [
        {"m": skin, "c": rgb("#4d7d25")},
        {"m": flesh, "c": rgb("#d8ea8c"), "bevel": 0, "light": 0.2},
        {"m": p.circle(50, 66, 15), "c": rgb("#9a5d2e"), "gloss": True},
    ], {"main": rgb("#4d7d25")}


def popsicle(p):
    body = p.rect(28, 10, 72, 74, 21)
    body = body | p.rect(28, 40, 72, 74, 6)
    stripes = p.line([(28, 48), (72, 34)], 6, False) | p.line([(28, 64), (72, 50)], 6, False)
    return [
        {"m": p.rect(44, 66, 56, 94, 5), "c": rgb("#e3b576")},
        {"m": body, "c": rgb("#4fc0f5"), "gloss": True, "edge": 1.0},
        {"m": stripes & body, "c": rgb("#c7ecff"), "flat": True, "alpha": 0.8},
    ], {"main": rgb("#2aa2dd")}


def cookie(p):
    pts = []
    for i in range(40):
        a = 2 * math.pi * i / 40
        r = 36 + 1.8 * math.sin(5 * a) + 1.2 * math.sin(9 * a + 1)
        pts.append((50 + r * math.cos(a), 54 + r * math.sin(a)))
    body = p.smooth(pts, steps=4)
    chips = p.empty()
    for (x, y, r) in [(36, 40, 5), (58, 34, 4.5), (66, 56, 5.5), (44, 62, 5), (30, 60, 3.5), (56, 74, 4),
                      (50, 50, 3)]:
        chips = chips | p.regpoly(x, y, r, 5, 17 * x, 1.2)
    return [
        {"m": body, "c": rgb("#e2a553"), "gloss": True},
        {"m": chips, "c": rgb("#5b321a"), "bevel": 1.0},
    ], {"main": rgb("#c98a3a")}


def pizza(p):
    cheese = p.rpoly([(18, 22), (82, 22), (50, 92)], 4)
    crust = p.rect(13, 13, 87, 29, 8)
    pep = p.circle(38, 38, 7) | p.circle(60, 36, 6.5) | p.circle(50, 58, 6.5) | p.circle(47, 76, 4)
    return [
        {"m": cheese, "c": rgb("#ffd447")},
        {"m": crust, "c": rgb("#d98a35"), "edge": 1.0},
        {"m": pep, "c": rgb("#d9382c"), "gloss": True, "bevel": 1.4},
    ], {"main": rgb("#e9a52a")}


def burger(p):
    bun = rgb("#eaa23c")
    top = p.ellipse(50, 42, 33, 24) & p.rect(0, 0, 100, 46)
    top = top | p.rect(17, 34, 83, 48, 5)
    lettuce = p.smooth([(14, 52), (24, 48), (34, 54), (44, 48), (54, 54), (64, 48), (74, 54), (86, 50),
                        (84, 58), (16, 58)])
    seeds = p.empty()
    for (x, y, a) in [(38, 28, -20), (52, 24, 10), (64, 32, 30), (46, 36, 0), (30, 38, -40)]:
        seeds = seeds | p.ellipse(x, y, 2.6, 1.5, a)
    return [
        {"m": p.rect(20, 70, 80, 84, 7), "c": bun},
        {"m": p.rect(17, 58, 83, 72, 7), "c": rgb("#7b4325"), "edge": 1.0},
        {"m": lettuce, "c": rgb("#6ccb3c"), "bevel": 1.2},
        {"m": top, "c": bun, "gloss": True, "edge": 1.0},
        {"m": seeds, "c": rgb("#fff6e0"), "flat": True},
    ], {"main": rgb("#b86e20")}


def lollipop(p):
    c = rgb("#b48cff")
    disc = p.circle(50, 40, 29)
    spiral = []
    for i in range(160):
        t = i / 160
        a = 4 * math.pi * t * 1.6
        r = 3 + 24 * t
        spiral.append((50 + r * math.cos(a), 40 + r * math.sin(a)))
    return [
        {"m": p.rect(46, 62, 54, 96, 4), "c": rgb("#f4efe6"), "light": 0, "dark": 0.1},
        {"m": disc, "c": c, "edge": 1.0},
        {"m": p.line(spiral, 5.5) & disc, "c": rgb("#ffffff"), "flat": True, "alpha": 0.85},
    ], {"main": rgb("#8a5ee0")}


def mug(p):
    c = rgb("#178596")
    body = p.rect(20, 38, 68, 88, 9)
    handle = p.circle(72, 60, 14) - p.circle(72, 60, 7)
    steam = p.curve([(34, 30), (30, 22), (36, 15), (32, 7)], 4) | p.curve([(52, 30), (48, 22), (54, 15),
                                                                        (50, 7)], 4)
    heart = p.heart(44, 64, 11)
    return [
        {"m": steam, "c": rgb("#cfd8e0"), "bevel": 0, "no_outline": True, "flat": True, "alpha": 0.9},
        {"m": handle, "c": c},
        {"m": body, "c": c, "gloss": True, "edge": 0},
        {"m": p.rect(24, 40, 64, 46, 3), "c": rgb("#6b3a1c"), "flat": True},
        {"m": heart, "c": rgb("#ffffff"), "flat": True, "alpha": 0.9},
    ], {"main": c}


def sushi(p):
    rice = p.rect(14, 46, 86, 82, 14)
    fish = p.smooth([(10, 44), (30, 32), (60, 30), (90, 38), (88, 50), (60, 48), (30, 50), (12, 54)])
    stripes = p.empty()
    for x in (32, 48, 64, 78):
        stripes = stripes | p.curve([(x - 5, 33), (x, 41), (x - 2, 49)], 2.6)
    return [
        {"m": rice, "c": rgb("#fbf8f0"), "light": 0, "dark": 0.08},
        {"m": fish, "c": rgb("#ff8250"), "gloss": True, "edge": 1.0},
        {"m": stripes & fish, "c": rgb("#ffd9c4"), "flat": True},
        {"m": p.rect(42, 40, 58, 84, 2), "c": rgb("#22302a"), "bevel": 1.0},
    ], {"main": rgb("#e8643a")}


SET = [apple, banana, grapes, cherries, orange, pear, watermelon, broccoli, blueberries, cupcake, donut,
       icecream, candy, cheese, egg, carrot, avocado, popsicle, cookie, pizza, burger, lollipop, mug,
       sushi]
