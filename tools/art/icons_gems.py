"""Tile set 2: faceted gems, one distinct outline and colour each, in a 100x100 unit box."""
import math

from gfx import SS, darken, lighten, rgb, star_pts

LIGHT = (-0.45, -0.89)  # light comes from the upper left


def _centroid(pts):
    return (sum(x for x, _ in pts) / len(pts), sum(y for _, y in pts) / len(pts))


def gem(p, pts, c, k=0.5, center=None, lift=3.0):
    """Facets between the outline and an inner table; each facet lit by its outward direction."""
    c = rgb(c) if isinstance(c, str) else c
    cx, cy = center or _centroid(pts)
    table = [(cx + (x - cx) * k, cy - lift + (y - cy) * k) for x, y in pts]
    outer = p.poly(pts)
    parts = [{"m": outer, "c": darken(c, 0.1), "flat": True}]
    n = len(pts)
    for i in range(n):
        a, b = pts[i], pts[(i + 1) % n]
        ta, tb = table[i], table[(i + 1) % n]
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        ln = math.hypot(mx, my) or 1.0
        lit = (mx * LIGHT[0] + my * LIGHT[1]) / ln
        shade = lighten(c, 0.42 * lit) if lit > 0 else darken(c, -0.32 * lit)
        parts.append({"m": p.poly([a, b, tb, ta]), "c": shade, "flat": True})
    tm = p.poly(table)
    parts.append({"m": tm, "c": lighten(c, 0.22), "bevel": 0, "light": 0.18, "dark": 0.05})
    edges = p.empty()
    for i in range(n):
        edges = edges | p.line([pts[i], table[i]], 1.1, False)
    parts.append({"m": edges & outer, "c": lighten(c, 0.6), "flat": True, "alpha": 0.35})
    parts.append({"m": (outer - outer.shrink(p.L(1.8))), "c": lighten(c, 0.5), "flat": True, "alpha": 0.35})
    tb = tm.bbox()
    sx = (tb[0] + (tb[2] - tb[0]) * 0.28) / (p.s * SS) - p.ox / p.s
    sy = (tb[1] + (tb[3] - tb[1]) * 0.3) / (p.s * SS) - p.oy / p.s
    parts.append({"m": p.star(sx, sy, 7, 1.6, 4, -90), "c": rgb("#ffffff"), "flat": True, "alpha": 0.95})
    return parts, {"main": darken(c, 0.05)}


def ring(cx, cy, rx, ry, n, rot=-90):
    return [(cx + rx * math.cos(math.radians(rot + 360 * i / n)),
             cy + ry * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]


def heart_pts(cx, cy, s, n=30):
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * s / 17, cy - y * s / 17 - s * 0.1))
    return pts


def lobes(cx, cy, n, r_in, r_out, samples=60, rot=-90, sharp=1.0):
    pts = []
    for i in range(samples):
        a = 2 * math.pi * i / samples
        w = abs(math.cos(n * (a - math.radians(rot)) / 2)) ** sharp
        r = r_in + (r_out - r_in) * w
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart(p):
    return gem(p, heart_pts(50, 56, 42), "#ee3344", center=(50, 52))


def rhombus(p):
    return gem(p, [(50, 8), (84, 52), (50, 96), (16, 52)], "#45bdf7")


def square(p):
    return gem(p, [(16, 18), (84, 18), (84, 86), (16, 86)], "#2ebf5e")


def triangle(p):
    return gem(p, [(50, 10), (92, 86), (8, 86)], "#ff8a1f", k=0.45, center=(50, 62), lift=2)


def circle(p):
    return gem(p, ring(50, 52, 40, 40, 12, -75), "#9b4fe0")


def star5(p):
    return gem(p, star_pts(50, 55, 46, 21, 5, -90), "#f5b800", k=0.45, center=(50, 55))


def hexagon(p):
    return gem(p, ring(50, 52, 41, 41, 6, -90), "#17b3a3")


def pentagon(p):
    return gem(p, ring(50, 55, 42, 42, 5, -90), "#ff6fb3")


def drop(p):
    pts = [(50, 6)]
    for i in range(21):
        a = math.radians(-20 + 220 * i / 20)
        pts.append((50 + 31 * math.cos(a), 63 + 31 * math.sin(a)))
    return gem(p, pts, "#2e66e6", center=(50, 62))


def octagon(p):
    return gem(p, ring(50, 52, 42, 42, 8, -67.5), "#a0d72a")


def star4(p):
    return gem(p, star_pts(50, 52, 46, 15, 4, -90), "#dfe6f2", k=0.45)


def plus(p):
    a, b = 14, 86
    u, v = 37, 63
    pts = [(u, a), (v, a), (v, u + 1), (b, u + 1), (b, v + 1), (v, v + 1), (v, b + 2), (u, b + 2), (u, v + 1),
           (a, v + 1), (a, u + 1), (u, u + 1)]
    return gem(p, pts, "#a8173f", k=0.55, center=(50, 51))


def oval(p):
    return gem(p, ring(50, 54, 43, 29, 14, -90), "#3b45b8")


def cut(p):
    pts = [(28, 18), (72, 18), (92, 40), (50, 92), (8, 40)]
    c = rgb("#3fd8f2")
    parts, kw = gem(p, pts, c, k=0.55, center=(50, 40), lift=0)
    parts.insert(-1, {"m": p.line([(8, 40), (92, 40)], 1.4, False), "c": lighten(c, 0.6), "flat": True, "alpha": 0.5})
    return parts, kw


def bowtie(p):
    return gem(p, [(8, 18), (50, 40), (92, 18), (92, 86), (50, 64), (8, 86)], "#e02fb0", k=0.5, center=(50, 52),
               lift=1)


def star6(p):
    return gem(p, star_pts(50, 52, 45, 25, 6, -90), "#ff6a55", k=0.5)


def flower(p):
    return gem(p, lobes(50, 52, 5, 22, 44, 60, -90, 0.8), "#c3a0ff", k=0.5)


def trefoil(p):
    return gem(p, lobes(50, 54, 3, 18, 42, 60, -90, 0.6), "#b06a34", k=0.5)


def tri_down(p):
    return gem(p, [(8, 16), (92, 16), (50, 92)], "#454252", k=0.45, center=(50, 40), lift=3)


def slant(p):
    return gem(p, [(32, 18), (94, 18), (68, 86), (6, 86)], "#138a5e", k=0.5, center=(50, 52))


def semicircle(p):
    pts = [(50 + 42 * math.cos(math.radians(a)), 30 + 52 * math.sin(math.radians(a))) for a in range(0, 181, 15)]
    return gem(p, pts, "#ffa877", center=(50, 48), k=0.5)


def lens(p):
    pts = [(50 + 34 * math.sin(math.pi * i / 11), 6 + 92 * i / 11) for i in range(12)]
    pts += [(50 - 34 * math.sin(math.pi * i / 11), 6 + 92 * i / 11) for i in range(10, 0, -1)]
    return gem(p, pts, "#f0a020", center=(50, 52))


def burst(p):
    return gem(p, star_pts(50, 52, 46, 33, 8, -90), "#fff055", k=0.55)


def emerald(p):
    a, b, c, d = 22, 78, 8, 96
    e = 12
    pts = [(a + e, c), (b - e, c), (b, c + e), (b, d - e), (b - e, d), (a + e, d), (a, d - e), (a, c + e)]
    return gem(p, pts, "#6fe0b0", k=0.55, center=(50, 52))


SET = [heart, rhombus, square, triangle, circle, star5, hexagon, pentagon, drop, octagon, star4, plus,
       oval, cut, bowtie, star6, flower, trefoil, tri_down, slant, semicircle, lens, burst, emerald]
