"""Tile set 1: friendly animal faces. Each function draws one symbol in a 100x100 unit box."""
import math

from gfx import darken, lighten, rgb

INK = rgb("#2b2233")
PINK = rgb("#ff8fa8")
WHITE = rgb("#ffffff")


def eyes(p, x1, x2, y, r=4.2, c=INK):
    m = p.ellipse(x1, y, r * 0.85, r) | p.ellipse(x2, y, r * 0.85, r)
    hi = p.circle(x1 + r * 0.3, y - r * 0.4, r * 0.35) | p.circle(x2 + r * 0.3, y - r * 0.4, r * 0.35)
    return [{"m": m, "c": c, "flat": True}, {"m": hi, "c": WHITE, "flat": True}]


def blush(p, x1, x2, y, r=5, c=PINK):
    return [{"m": p.ellipse(x1, y, r, r * 0.6) | p.ellipse(x2, y, r, r * 0.6), "c": c, "flat": True,
             "alpha": 0.55}]


def smile(p, cx, cy, w=6, t=2.4, c=INK):
    return [{"m": p.arc(cx, cy - w * 0.5, w, 30, 150, t), "c": c, "flat": True}]


def cat_mouth(p, cx, cy, c=INK):
    m = p.arc(cx - 4, cy, 4, 10, 170, 2.2) | p.arc(cx + 4, cy, 4, 10, 170, 2.2)
    return [{"m": m, "c": c, "flat": True}]


def cat(p):
    c = rgb("#ffa33a")
    head = p.ellipse(50, 58, 35, 29)
    ears = p.rpoly([(17, 46), (22, 12), (46, 32)], 4) | p.rpoly([(83, 46), (78, 12), (54, 32)], 4)
    inner = p.rpoly([(24, 36), (26, 20), (38, 30)], 2) | p.rpoly([(76, 36), (74, 20), (62, 30)], 2)
    stripes = p.line([(50, 30), (50, 40)], 3.5) | p.line([(42, 31), (43, 38)], 3) | p.line([(58, 31), (57, 38)], 3)
    whisk = p.empty()
    for s in (-1, 1):
        whisk = whisk | p.line([(50 + s * 22, 64), (50 + s * 33, 61)], 1.8) | p.line(
            [(50 + s * 22, 69), (50 + s * 33, 70)], 1.8)
    return [
        {"m": ears, "c": c},
        {"m": inner, "c": PINK, "flat": True},
        {"m": head, "c": c, "gloss": True},
        {"m": stripes & head, "c": darken(c, 0.22), "flat": True},
        {"m": p.ellipse(50, 67, 13, 8), "c": rgb("#fff1dc"), "flat": True},
        *eyes(p, 37, 63, 55, 4.6),
        {"m": p.rpoly([(46, 61), (54, 61), (50, 65.5)], 1), "c": rgb("#ff6f8e"), "flat": True},
        *cat_mouth(p, 50, 66),
        {"m": whisk, "c": darken(c, 0.45), "flat": True, "alpha": 0.8},
    ], {"main": c}


def dog(p):
    c = rgb("#e9c08a")
    e = rgb("#8a5631")
    head = p.ellipse(50, 54, 30, 30)
    ear_l = p.ellipse(21, 52, 11, 22, 18)
    ear_r = p.ellipse(79, 52, 11, 22, -18)
    return [
        {"m": head, "c": c, "gloss": True},
        {"m": p.ellipse(62, 42, 10, 9), "c": e, "flat": True, "alpha": 0.55},
        {"m": ear_l, "c": e, "edge": 1.2},
        {"m": ear_r, "c": e, "edge": 1.2},
        {"m": p.ellipse(50, 68, 15, 11), "c": rgb("#fff5e6"), "flat": True},
        *eyes(p, 39, 61, 50, 4.4),
        {"m": p.ellipse(50, 62, 6.5, 4.8), "c": INK, "flat": True},
        {"m": p.circle(48, 60.5, 1.5), "c": WHITE, "flat": True},
        {"m": p.rect(46, 70, 54, 80, 4), "c": rgb("#ff6f8e"), "flat": True},
        {"m": p.arc(45, 67, 5, 20, 160, 2.2) | p.arc(55, 67, 5, 20, 160, 2.2), "c": INK, "flat": True},
    ], {"main": rgb("#b98450")}


def bear(p):
    c = rgb("#a5683a")
    head = p.circle(50, 57, 31)
    ears = p.circle(25, 31, 12) | p.circle(75, 31, 12)
    inner = p.circle(25, 31, 6.5) | p.circle(75, 31, 6.5)
    return [
        {"m": ears, "c": c},
        {"m": inner, "c": rgb("#e8b98a"), "flat": True},
        {"m": head, "c": c, "gloss": True, "edge": 1.0},
        {"m": p.ellipse(50, 68, 14, 11), "c": rgb("#f0cda4"), "flat": True},
        *eyes(p, 38, 62, 53, 4.3),
        {"m": p.ellipse(50, 63, 6, 4.3), "c": INK, "flat": True},
        *smile(p, 50, 71, 5),
    ], {"main": c}


def panda(p):
    head = p.ellipse(50, 57, 33, 30)
    ears = p.circle(23, 31, 12) | p.circle(77, 31, 12)
    patches = p.ellipse(37, 54, 8, 11, 35) | p.ellipse(63, 54, 8, 11, -35)
    return [
        {"m": ears, "c": rgb("#2f2c38")},
        {"m": head, "c": WHITE, "light": 0, "dark": 0.07, "gloss": False, "edge": 1.0},
        {"m": patches, "c": rgb("#2f2c38"), "flat": True},
        {"m": p.circle(38.5, 52.5, 2.8) | p.circle(61.5, 52.5, 2.8), "c": WHITE, "flat": True},
        {"m": p.ellipse(50, 65, 5.5, 4), "c": rgb("#2f2c38"), "flat": True},
        *smile(p, 50, 72, 5),
        *blush(p, 28, 72, 66, 5),
    ], {"main": rgb("#3a3646"), "outline": rgb("#2f2c38")}


def pig(p):
    c = rgb("#ff9fbd")
    head = p.ellipse(50, 57, 34, 30)
    ears = p.rpoly([(18, 38), (20, 14), (42, 30)], 4) | p.rpoly([(82, 38), (80, 14), (58, 30)], 4)
    return [
        {"m": ears, "c": darken(c, 0.08)},
        {"m": head, "c": c, "gloss": True, "edge": 1.0},
        {"m": p.ellipse(50, 64, 14, 10), "c": rgb("#ff7ea6"), "bevel": 1.2, "edge": 0.8},
        {"m": p.ellipse(45, 64, 2.6, 3.6) | p.ellipse(55, 64, 2.6, 3.6), "c": rgb("#b8406a"), "flat": True},
        *eyes(p, 35, 65, 49, 4.2),
        *blush(p, 27, 73, 62, 5, rgb("#ff6f96")),
    ], {"main": rgb("#e86f98")}


def frog(p):
    c = rgb("#4cc05a")
    head = p.ellipse(50, 62, 38, 26)
    bumps = p.circle(30, 38, 14) | p.circle(70, 38, 14)
    return [
        {"m": bumps | head, "c": c, "gloss": True},
        {"m": p.circle(30, 37, 9.5) | p.circle(70, 37, 9.5), "c": WHITE, "flat": True},
        *eyes(p, 31, 69, 38, 5.2),
        {"m": p.arc(50, 56, 17, 25, 155, 3.0), "c": darken(c, 0.55), "flat": True},
        *blush(p, 24, 76, 64, 6, rgb("#ff7fa0")),
        {"m": p.circle(45, 56, 1.5) | p.circle(55, 56, 1.5), "c": darken(c, 0.5), "flat": True},
    ], {"main": c}


def rabbit(p):
    ears = p.ellipse(37, 28, 9, 24, -10) | p.ellipse(63, 28, 9, 24, 10)
    inner = p.ellipse(37, 29, 4.2, 17, -10) | p.ellipse(63, 29, 4.2, 17, 10)
    head = p.ellipse(50, 66, 30, 25)
    return [
        {"m": ears, "c": WHITE, "light": 0, "dark": 0.08},
        {"m": inner, "c": PINK, "flat": True},
        {"m": head, "c": WHITE, "light": 0, "dark": 0.08, "edge": 1.0},
        *eyes(p, 39, 61, 62, 4.2),
        {"m": p.rpoly([(46, 69), (54, 69), (50, 73)], 1), "c": rgb("#ff6f8e"), "flat": True},
        *cat_mouth(p, 50, 73),
        *blush(p, 30, 70, 72, 5),
    ], {"main": rgb("#9a8bb0"), "outline": rgb("#7d6f94")}


def fox(p):
    c = rgb("#e8572a")
    ears = p.rpoly([(14, 44), (20, 8), (46, 30)], 4) | p.rpoly([(86, 44), (80, 8), (54, 30)], 4)
    inner = p.rpoly([(22, 34), (24, 18), (36, 28)], 2) | p.rpoly([(78, 34), (76, 18), (64, 28)], 2)
    head = p.smooth([(12, 42), (30, 30), (50, 28), (70, 30), (88, 42), (74, 66), (56, 84), (50, 86),
                     (44, 84), (26, 66)])
    cheeks = p.smooth([(12, 44), (28, 50), (44, 64), (50, 70), (56, 64), (72, 50), (88, 44), (74, 68),
                       (56, 86), (44, 86), (26, 68)])
    return [
        {"m": ears, "c": c},
        {"m": inner, "c": rgb("#3b2430"), "flat": True, "alpha": 0.8},
        {"m": head, "c": c, "gloss": True, "edge": 1.0},
        {"m": cheeks & head, "c": rgb("#fff3e6"), "flat": True},
        *eyes(p, 36, 64, 50, 4.3),
        {"m": p.ellipse(50, 80, 5.5, 4), "c": INK, "flat": True},
    ], {"main": c}


def mouse(p):
    c = rgb("#a9b1c4")
    ears = p.circle(23, 36, 18) | p.circle(77, 36, 18)
    inner = p.circle(23, 36, 11) | p.circle(77, 36, 11)
    head = p.ellipse(50, 62, 27, 25)
    whisk = p.empty()
    for s in (-1, 1):
        whisk = whisk | p.line([(50 + s * 10, 70), (50 + s * 26, 66)], 1.8) | p.line(
            [(50 + s * 10, 73), (50 + s * 26, 75)], 1.8)
    return [
        {"m": ears, "c": c},
        {"m": inner, "c": PINK, "flat": True},
        {"m": head, "c": c, "gloss": True, "edge": 1.0},
        *eyes(p, 40, 60, 58, 4.0),
        {"m": p.circle(50, 70, 4.2), "c": rgb("#ff6f8e"), "flat": True},
        {"m": whisk, "c": darken(c, 0.5), "flat": True},
    ], {"main": rgb("#7d86a0")}


def chick(p):
    c = rgb("#ffd83f")
    body = p.circle(50, 58, 32)
    tuft = p.ellipse(46, 24, 5, 9, -20) | p.ellipse(54, 24, 5, 9, 20)
    wings = p.ellipse(20, 64, 8, 12, 25) | p.ellipse(80, 64, 8, 12, -25)
    return [
        {"m": tuft, "c": c, "bevel": 1.0},
        {"m": wings, "c": darken(c, 0.06)},
        {"m": body, "c": c, "gloss": True, "edge": 1.0},
        *eyes(p, 39, 61, 52, 4.4),
        {"m": p.rpoly([(43, 60), (57, 60), (50, 70)], 2), "c": rgb("#ff8a1c"), "bevel": 1.0},
        *blush(p, 30, 70, 62, 5),
    ], {"main": rgb("#e8a91a")}


def penguin(p):
    c = rgb("#2f4478")
    body = p.ellipse(50, 56, 31, 36)
    face = p.ellipse(40, 50, 13, 15) | p.ellipse(60, 50, 13, 15) | p.ellipse(50, 68, 20, 20)
    return [
        {"m": p.ellipse(38, 91, 8, 4) | p.ellipse(62, 91, 8, 4), "c": rgb("#ff9a1f"), "bevel": 0.8},
        {"m": body, "c": c, "gloss": True},
        {"m": face & body.shrink(4), "c": WHITE, "flat": True},
        *eyes(p, 41, 59, 48, 4.0),
        {"m": p.rpoly([(44, 56), (56, 56), (50, 63)], 1.5), "c": rgb("#ff9a1f"), "bevel": 0.8},
        *blush(p, 33, 67, 60, 4),
    ], {"main": c}


def owl(p):
    c = rgb("#8e5bd6")
    body = p.ellipse(50, 58, 32, 33)
    tufts = p.rpoly([(20, 36), (22, 12), (40, 28)], 3) | p.rpoly([(80, 36), (78, 12), (60, 28)], 3)
    belly = p.ellipse(50, 72, 18, 16)
    marks = p.empty()
    for (x, y) in [(44, 68), (56, 68), (50, 76)]:
        marks = marks | p.arc(x, y - 3, 4, 30, 150, 2)
    return [
        {"m": tufts, "c": c},
        {"m": body, "c": c, "edge": 1.0},
        {"m": belly, "c": rgb("#d9c3ff"), "flat": True},
        {"m": marks, "c": rgb("#9e7ad8"), "flat": True},
        {"m": p.circle(37, 46, 12) | p.circle(63, 46, 12), "c": WHITE, "bevel": 1.2},
        {"m": p.circle(37, 46, 12) - p.circle(37, 46, 10) | p.circle(63, 46, 12) - p.circle(63, 46, 10),
         "c": rgb("#ffc53d"), "flat": True},
        *eyes(p, 38, 62, 46, 5.4),
        {"m": p.rpoly([(45, 55), (55, 55), (50, 64)], 1.5), "c": rgb("#ff9a1f"), "bevel": 0.8},
    ], {"main": c}


def ladybug(p):
    c = rgb("#ec3030")
    body = p.circle(50, 60, 31)
    head = p.ellipse(50, 32, 17, 13)
    spots = p.circle(36, 50, 6) | p.circle(64, 50, 6) | p.circle(32, 70, 5.5) | p.circle(68, 70, 5.5) \
        | p.circle(50, 80, 4.5)
    ant = p.curve([(44, 24), (40, 14), (32, 10)], 2.5) | p.curve([(56, 24), (60, 14), (68, 10)], 2.5)
    return [
        {"m": ant, "c": INK, "bevel": 0},
        {"m": p.circle(32, 10, 4) | p.circle(68, 10, 4), "c": INK, "bevel": 0},
        {"m": head, "c": rgb("#2e2a36")},
        {"m": body, "c": c, "gloss": True, "edge": 1.0},
        {"m": p.line([(50, 31), (50, 91)], 3, False) & body, "c": INK, "flat": True},
        {"m": spots & body, "c": INK, "flat": True},
        {"m": p.circle(44, 30, 3) | p.circle(56, 30, 3), "c": WHITE, "flat": True},
    ], {"main": c}


def bee(p):
    c = rgb("#ffc21a")
    body = p.ellipse(48, 62, 32, 25)
    stripes = p.rect(40, 30, 49, 92) | p.rect(58, 30, 67, 92)
    wings = p.ellipse(38, 30, 11, 16, -25) | p.ellipse(60, 28, 11, 16, 25)
    return [
        {"m": wings, "c": rgb("#d8f1ff"), "bevel": 1.0},
        {"m": p.rpoly([(78, 58), (92, 62), (78, 68)], 1.5), "c": INK, "bevel": 0},
        {"m": body, "c": c, "gloss": True, "edge": 1.0},
        {"m": stripes & body, "c": rgb("#2e2733"), "flat": True},
        *eyes(p, 22, 32, 58, 3.6),
        *smile(p, 27, 68, 4, 2),
        {"m": p.ellipse(20, 66, 3.5, 2.2), "c": PINK, "flat": True, "alpha": 0.6},
    ], {"main": rgb("#d4960a")}


def fish(p):
    c = rgb("#32c2ea")
    body = p.ellipse(44, 54, 32, 24)
    tail = p.rpoly([(70, 54), (92, 34), (88, 54), (92, 74)], 3)
    fin = p.rpoly([(34, 34), (52, 22), (58, 34)], 3)
    stripes = p.arc(50, 54, 18, -60, 60, 3.5) | p.arc(40, 54, 18, -60, 60, 3.5)
    return [
        {"m": fin, "c": rgb("#ffb13b")},
        {"m": tail, "c": rgb("#ffb13b")},
        {"m": body, "c": c, "gloss": True, "edge": 1.0},
        {"m": stripes & body, "c": lighten(c, 0.45), "flat": True},
        {"m": p.circle(28, 50, 7.5), "c": WHITE, "flat": True},
        {"m": p.circle(29, 50, 4.5), "c": INK, "flat": True},
        {"m": p.circle(30.5, 48.5, 1.5), "c": WHITE, "flat": True},
        {"m": p.arc(22, 60, 4, 20, 140, 2), "c": INK, "flat": True},
    ], {"main": rgb("#1a96c4")}


def octopus(p):
    c = rgb("#e3479f")
    head = p.ellipse(50, 40, 29, 27)
    legs = p.empty()
    for i, x in enumerate([22, 36, 50, 64, 78]):
        s = (x - 50) / 28.0
        legs = legs | p.curve([(50 + s * 20, 56), (x + s * 4, 72), (x + s * 8 - 4, 84), (x + s * 10 + 3, 90)], 9)
    spots = p.circle(40, 26, 3.5) | p.circle(60, 24, 2.5) | p.circle(52, 18, 2)
    return [
        {"m": legs | head, "c": c, "gloss": False},
        {"m": spots, "c": lighten(c, 0.4), "flat": True},
        *eyes(p, 40, 60, 44, 4.6),
        *smile(p, 50, 54, 5),
        *blush(p, 31, 69, 52, 4.5, rgb("#ffb3d6")),
        {"m": p.ellipse(38, 24, 6, 3.5, -25), "c": WHITE, "flat": True, "alpha": 0.5},
    ], {"main": c}


def lion(p):
    mane_c = rgb("#d9672a")
    pts = []
    for i in range(72):
        a = 2 * math.pi * i / 72
        r = 38 + 4 * math.cos(9 * a)
        pts.append((50 + r * math.cos(a), 54 + r * 0.95 * math.sin(a)))
    mane = p.smooth(pts, steps=3)
    face = p.circle(50, 56, 23)
    return [
        {"m": mane, "c": mane_c},
        {"m": p.circle(32, 36, 7) | p.circle(68, 36, 7), "c": rgb("#ffc75a"), "edge": 1.0},
        {"m": face, "c": rgb("#ffc75a"), "gloss": True, "edge": 1.2},
        {"m": p.ellipse(50, 64, 11, 8), "c": rgb("#fff0cc"), "flat": True},
        *eyes(p, 41, 59, 52, 3.8),
        {"m": p.rpoly([(45, 59), (55, 59), (50, 64)], 1.2), "c": rgb("#8a4020"), "flat": True},
        *cat_mouth(p, 50, 65),
    ], {"main": rgb("#c0561c")}


def turtle(p):
    c = rgb("#26a595")
    g = rgb("#9ed36a")
    shell = p.ellipse(46, 60, 34, 30) & p.rect(0, 0, 100, 68)
    shell = shell | p.rect(12, 58, 80, 70, 6)
    hexes = p.regpoly(46, 48, 9, 6, 0, 1.5) | p.regpoly(30, 58, 7, 6, 0, 1.5) | p.regpoly(62, 58, 7, 6, 0, 1.5)
    return [
        {"m": p.ellipse(26, 74, 8, 7) | p.ellipse(64, 74, 8, 7), "c": g},
        {"m": p.rpoly([(10, 66), (2, 70), (12, 71)], 1), "c": g, "bevel": 0},
        {"m": p.circle(82, 52, 12), "c": g, "gloss": True},
        {"m": shell, "c": c, "gloss": True, "edge": 1.0},
        {"m": hexes, "c": lighten(c, 0.35), "flat": True},
        {"m": p.rect(12, 64, 80, 70, 3), "c": rgb("#f2e48a"), "flat": True},
        *eyes(p, 84, 84, 49, 3.0),
        {"m": p.arc(84, 56, 3.5, 30, 150, 1.8), "c": INK, "flat": True},
    ], {"main": c}


def whale(p):
    c = rgb("#3f7be0")
    body = p.smooth([(12, 56), (20, 38), (40, 32), (62, 40), (74, 50), (84, 40), (94, 30), (92, 50),
                     (84, 66), (70, 74), (44, 80), (22, 74)])
    belly = p.ellipse(40, 80, 30, 12)
    spout = p.curve([(40, 30), (40, 18)], 3.5) | p.curve([(40, 18), (32, 10)], 3) | p.curve([(40, 18), (48, 10)], 3)
    return [
        {"m": spout, "c": rgb("#8fdcff"), "bevel": 0},
        {"m": body, "c": c, "gloss": True},
        {"m": belly & body, "c": rgb("#bfe3ff"), "flat": True},
        *eyes(p, 30, 30, 52, 4.0),
        *blush(p, 40, 40, 60, 4.5),
        *smile(p, 24, 64, 5),
    ], {"main": c}


def elephant(p):
    c = rgb("#8fa2dc")
    ears = p.ellipse(22, 48, 18, 23, -10) | p.ellipse(78, 48, 18, 23, 10)
    inner = p.ellipse(22, 49, 11, 15, -10) | p.ellipse(78, 49, 11, 15, 10)
    head = p.ellipse(50, 46, 24, 24)
    trunk = p.curve([(50, 56), (50, 72), (56, 84), (64, 84)], 11)
    return [
        {"m": ears, "c": c},
        {"m": inner, "c": rgb("#f3b8cf"), "flat": True},
        {"m": head | trunk, "c": c, "gloss": True, "edge": 1.0},
        {"m": p.arc(50, 76, 4, 200, 340, 1.8) | p.arc(52, 70, 4, 200, 340, 1.8), "c": darken(c, 0.3), "flat": True},
        *eyes(p, 40, 60, 44, 3.8),
        *blush(p, 34, 66, 54, 4),
    ], {"main": rgb("#5e73b8")}


def sheep(p):
    wool = p.empty()
    for i in range(10):
        a = 2 * math.pi * i / 10
        wool = wool | p.circle(50 + 28 * math.cos(a), 52 + 26 * math.sin(a), 13)
    wool = wool | p.circle(50, 52, 28)
    face = p.ellipse(50, 58, 15, 18)
    return [
        {"m": wool, "c": rgb("#fbf6ea"), "light": 0, "dark": 0.1},
        {"m": p.ellipse(30, 50, 9, 4.5, 20) | p.ellipse(70, 50, 9, 4.5, -20), "c": rgb("#5a4752"), "flat": False,
         "bevel": 0.8},
        {"m": face, "c": rgb("#5a4752"), "gloss": False, "bevel": 1.0},
        {"m": p.circle(44, 54, 4) | p.circle(56, 54, 4), "c": WHITE, "flat": True},
        {"m": p.circle(44.5, 54.5, 2.2) | p.circle(56.5, 54.5, 2.2), "c": INK, "flat": True},
        {"m": p.ellipse(50, 68, 4, 2.6), "c": rgb("#ff9fb8"), "flat": True},
        {"m": p.circle(44, 36, 7) | p.circle(52, 33, 7) | p.circle(58, 38, 6), "c": WHITE, "flat": True},
    ], {"main": rgb("#8c7a70"), "outline": rgb("#6d5b63")}


def caterpillar(p):
    c = rgb("#9bd62e")
    segs = [(16, 70, 11), (30, 66, 12), (45, 62, 12.5)]
    parts = [{"m": p.curve([(66, 32), (62, 18), (56, 12)], 2.6), "c": INK, "bevel": 0},
             {"m": p.curve([(74, 32), (78, 18), (84, 12)], 2.6), "c": INK, "bevel": 0},
             {"m": p.circle(56, 12, 3.5) | p.circle(84, 12, 3.5), "c": rgb("#ff7a3a"), "bevel": 0}]
    for i, (x, y, r) in enumerate(segs):
        parts.append({"m": p.circle(x, y, r), "c": c if i % 2 else lighten(c, 0.12), "edge": 1.0 if i else 0})
        parts.append({"m": p.circle(x, y + r + 1, 3), "c": rgb("#5a8a1a"), "flat": True})
    parts.append({"m": p.circle(70, 50, 19), "c": c, "gloss": True, "edge": 1.2})
    parts += eyes(p, 64, 77, 47, 3.8)
    parts += smile(p, 70, 58, 5)
    parts += blush(p, 58, 82, 56, 3.5)
    return parts, {"main": rgb("#6aa818")}


def snail(p):
    body_c = rgb("#ffd97a")
    shell_c = rgb("#ff7a62")
    body = p.smooth([(10, 84), (40, 80), (70, 80), (76, 62), (78, 46), (88, 44), (92, 56), (88, 72), (84, 86),
                     (40, 90), (12, 90)])
    shell = p.circle(44, 54, 27)
    spiral = []
    for i in range(100):
        t = i / 100
        a = 2.2 * 2 * math.pi * t
        r = 20 * (1 - t) + 2
        spiral.append((45 + r * math.cos(a + 2), 55 + r * math.sin(a + 2)))
    return [
        {"m": p.curve([(80, 46), (78, 32)], 2.5) | p.curve([(88, 46), (92, 32)], 2.5), "c": body_c, "bevel": 0},
        {"m": p.circle(78, 31, 3.8) | p.circle(92, 31, 3.8), "c": INK, "bevel": 0},
        {"m": body, "c": body_c},
        {"m": shell, "c": shell_c, "gloss": True, "edge": 1.2},
        {"m": p.line(spiral, 3.2) & shell, "c": darken(shell_c, 0.3), "flat": True},
        {"m": p.circle(85, 56, 2.8), "c": INK, "flat": True},
        {"m": p.arc(86, 63, 3, 30, 150, 1.8), "c": INK, "flat": True},
    ], {"main": rgb("#d9534a")}


def bat(p):
    c = rgb("#4a4658")
    wing_c = rgb("#9a7fd6")
    wl = p.smooth([(44, 44), (30, 30), (12, 28), (4, 46), (12, 50), (18, 62), (28, 58), (36, 66), (44, 58)])
    wr = p.smooth([(56, 44), (70, 30), (88, 28), (96, 46), (88, 50), (82, 62), (72, 58), (64, 66), (56, 58)])
    body = p.ellipse(50, 52, 17, 21)
    ears = p.rpoly([(36, 40), (36, 18), (48, 34)], 2) | p.rpoly([(64, 40), (64, 18), (52, 34)], 2)
    return [
        {"m": wl | wr, "c": wing_c},
        {"m": (wl | wr).shrink(p.L(4)), "c": darken(wing_c, 0.15), "flat": True, "alpha": 0.7},
        {"m": ears, "c": c},
        {"m": body, "c": c, "gloss": True, "edge": 1.2},
        {"m": p.circle(44, 48, 4.5) | p.circle(56, 48, 4.5), "c": rgb("#ffd84a"), "flat": True},
        {"m": p.circle(44.5, 48.5, 2.2) | p.circle(56.5, 48.5, 2.2), "c": INK, "flat": True},
        {"m": p.rpoly([(44, 58), (47, 58), (45.5, 63)], 0.5) | p.rpoly([(53, 58), (56, 58), (54.5, 63)], 0.5),
         "c": WHITE, "flat": True},
        {"m": p.arc(50, 55, 6, 30, 150, 1.8), "c": rgb("#e8e0ff"), "flat": True},
    ], {"main": rgb("#3a3548")}


SET = [cat, dog, bear, panda, pig, frog, rabbit, fox, mouse, chick, penguin, owl, ladybug, bee, fish,
       octopus, lion, turtle, whale, elephant, sheep, caterpillar, snail, bat]
