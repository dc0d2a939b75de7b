"""Interface symbols in a 100x100 unit box.

g_* return one mask: flat white glyphs laid on coloured buttons.
c_* return (parts, kwargs) for gfx.sticker: stand-alone coloured icons.
"""
import math

from gfx import darken, lighten, rgb, star_pts

WHITE = rgb("#ffffff")
INK = rgb("#2b2233")
GOLD = rgb("#ffc928")


# ---- white glyphs --------------------------------------------------------------------------

def g_back(p):
    return p.line([(34, 50), (82, 50)], 15) | p.rpoly([(12, 50), (46, 20), (46, 80)], 5)


def g_next(p):
    return p.line([(18, 50), (66, 50)], 15) | p.rpoly([(88, 50), (54, 20), (54, 80)], 5)


def g_pause(p):
    return p.rect(24, 18, 42, 82, 6) | p.rect(58, 18, 76, 82, 6)


def g_play(p):
    return p.rpoly([(28, 14), (86, 50), (28, 86)], 8)


def g_close(p):
    return p.line([(24, 24), (76, 76)], 17) | p.line([(76, 24), (24, 76)], 17)


def g_plus(p):
    return p.line([(50, 16), (50, 84)], 18) | p.line([(16, 50), (84, 50)], 18)


def g_check(p):
    return p.line([(16, 52), (40, 76), (84, 28)], 16)


def g_settings(p):
    m = p.circle(50, 50, 30)
    for i in range(8):
        a = math.radians(i * 45)
        ca, sa = math.cos(a), math.sin(a)
        pts = []
        for (r, t) in ((26, -9.5), (44, -7.5), (44, 7.5), (26, 9.5)):
            pts.append((50 + r * ca - t * sa, 50 + r * sa + t * ca))
        m = m | p.rpoly(pts, 2.5)
    return m - p.circle(50, 50, 12)


def g_home(p):
    roof = p.rpoly([(50, 10), (92, 48), (8, 48)], 5)
    body = p.rect(20, 40, 80, 88, 5)
    return (roof | body | p.rect(66, 16, 78, 40, 2)) - p.rect(41, 60, 59, 89, 5)


def g_hint(p):
    bulb = p.circle(50, 40, 27) | p.rpoly([(34, 56), (66, 56), (60, 70), (40, 70)], 3)
    base = p.rect(38, 74, 62, 80, 3) | p.rect(41, 84, 59, 90, 3)
    shine = p.arc(50, 40, 16, 200, 260, 5)
    return (bulb - shine) | base


def g_undo(p):
    path = p.line([(30, 34), (60, 34)], 13, caps=False) | p.arc(60, 57, 23, -90, 90, 13, caps=False) \
        | p.line([(60, 80), (34, 80)], 13)
    head = p.rpoly([(10, 34), (36, 12), (36, 56)], 4)
    return path | head


def g_shuffle(p):
    a = p.curve([(12, 28), (30, 28), (52, 50), (70, 72), (78, 72)], 11)
    b = p.curve([(12, 72), (30, 72), (52, 50), (70, 28), (78, 28)], 11)
    heads = p.rpoly([(94, 28), (72, 10), (72, 46)], 3) | p.rpoly([(94, 72), (72, 54), (72, 90)], 3)
    gap = p.curve([(12, 72), (30, 72), (52, 50), (70, 28), (78, 28)], 21)
    return ((a - gap) | b | heads)


def g_music(p):
    m = p.ellipse(27, 76, 14, 10.5, -20) | p.ellipse(71, 68, 14, 10.5, -20)
    m = m | p.line([(38.5, 74), (38.5, 22)], 8, False) | p.line([(82.5, 66), (82.5, 14)], 8, False)
    return m | p.rpoly([(35, 14), (86, 4), (86, 22), (35, 32)], 2)


def _slash(p, m):
    cut = p.line([(14, 14), (86, 86)], 20)
    return (m - cut) | p.line([(18, 18), (82, 82)], 9)


def g_music_off(p):
    return _slash(p, g_music(p))


def g_sound(p):
    spk = p.rect(10, 36, 30, 64, 3) | p.rpoly([(26, 36), (50, 16), (50, 84), (26, 64)], 3)
    waves = p.arc(52, 50, 16, -50, 50, 7) | p.arc(52, 50, 32, -50, 50, 7)
    return spk | waves


def g_sound_off(p):
    spk = p.rect(8, 36, 28, 64, 3) | p.rpoly([(24, 36), (48, 16), (48, 84), (24, 64)], 3)
    return spk | p.line([(60, 36), (86, 62)], 8) | p.line([(86, 36), (60, 62)], 8)


def g_shop(p):
    bag = p.rpoly([(16, 34), (84, 34), (90, 90), (10, 90)], 7)
    handle = p.arc(50, 36, 18, 180, 360, 7)
    return (bag | handle) - (p.circle(36, 50, 3.5) | p.circle(64, 50, 3.5))


def g_theme(p):
    frame = p.rect(8, 16, 92, 84, 9) - p.rect(18, 26, 82, 74, 3)
    inner = (p.rpoly([(18, 74), (42, 44), (58, 62), (66, 52), (82, 70), (82, 74)], 2) | p.circle(66, 38, 7))
    return frame | (inner & p.rect(18, 26, 82, 74, 3))


def g_sign(p):
    body = p.rect(10, 18, 90, 88, 9)
    rings = p.rect(28, 8, 38, 28, 4) | p.rect(62, 8, 72, 28, 4)
    check = p.line([(32, 58), (44, 70), (68, 44)], 9)
    return (body - p.rect(18, 36, 82, 80, 4)) | rings | check


def g_spin(p):
    m = p.circle(50, 50, 42) - p.circle(50, 50, 34)
    for i in range(4):
        a = math.radians(i * 45)
        m = m | p.line([(50 - 36 * math.cos(a), 50 - 36 * math.sin(a)), (50 + 36 * math.cos(a), 50 + 36 * math.sin(a))],
                       6, False)
    return m | p.circle(50, 50, 10)


def g_piggy(p):
    body = p.ellipse(50, 56, 36, 27) | p.rpoly([(28, 36), (32, 16), (46, 32)], 3)
    legs = p.rect(28, 72, 40, 90, 4) | p.rect(60, 72, 72, 90, 4)
    snout = p.rect(84, 46, 96, 64, 4)
    return (body | legs | snout) - p.rect(40, 36, 62, 42, 3) - p.circle(70, 48, 3.5)


def g_gift(p):
    box = p.rect(14, 48, 86, 90, 5) | p.rect(8, 32, 92, 48, 5)
    bow = p.ellipse(36, 22, 14, 8, 25) | p.ellipse(64, 22, 14, 8, -25)
    return ((box - p.rect(45, 32, 55, 90)) | bow) - p.rect(8, 46, 92, 50)


def g_noads(p):
    screen = p.rect(10, 24, 90, 76, 12) - p.rpoly([(40, 36), (64, 50), (40, 64)], 3)
    return (screen - p.line([(14, 10), (86, 90)], 20)) | p.line([(16, 12), (84, 88)], 9)


def g_help(p):
    return p.text("?", 50, 52, 86)


def g_lock(p):
    return (p.rect(16, 44, 84, 92, 10) | (p.arc(50, 44, 22, 180, 360, 11, caps=False) | p.rect(22.5, 40, 33.5, 50)
                                          | p.rect(66.5, 40, 77.5, 50))) - p.rect(45, 58, 55, 76, 4)


def g_star(p):
    return p.star(50, 54, 46, 20, 5, -90, 4)


def g_heart(p):
    return p.heart(50, 54, 42)


# ---- coloured icons ------------------------------------------------------------------------

def c_star(p):
    c = rgb("#ffc928")
    m = p.star(50, 54, 46, 21, 5, -90, 4)
    return [{"m": m, "c": c, "gloss": True, "bevel": 2.6},
            {"m": p.star(50, 56, 24, 11, 5, -90, 2), "c": lighten(c, 0.35), "flat": True, "alpha": 0.45}], \
        {"main": rgb("#e08a00")}


def c_star_empty(p):
    c = rgb("#b5bccb")
    m = p.star(50, 54, 46, 21, 5, -90, 4)
    return [{"m": m, "c": c, "bevel": 2.0, "light": 0.1}], {"main": rgb("#6b7386"), "outline": rgb("#7a8296")}


def c_coin(p):
    c = rgb("#ffc928")
    rim = p.circle(50, 50, 44)
    face = p.circle(50, 50, 35)
    star = p.star(50, 52, 20, 9, 5, -90, 2)
    return [
        {"m": rim, "c": rgb("#f4a81a"), "bevel": 2.4},
        {"m": face, "c": c, "gloss": True, "bevel": 0},
        {"m": (face - face.shift(0, p.L(3))), "c": rgb("#c77a00"), "flat": True, "alpha": 0.6},
        {"m": star, "c": rgb("#f0a010"), "bevel": 0},
        {"m": star - star.shift(0, p.L(-2)), "c": rgb("#fff0a0"), "flat": True},
    ], {"main": rgb("#d08000")}


def c_video(p):
    c = rgb("#8e5bf0")
    body = p.rect(8, 22, 72, 78, 12)
    lens = p.rpoly([(68, 42), (94, 28), (94, 72), (68, 58)], 4)
    return [
        {"m": lens, "c": darken(c, 0.1)},
        {"m": body, "c": c, "gloss": True, "edge": 1.0},
        {"m": p.rpoly([(30, 36), (54, 50), (30, 64)], 3), "c": WHITE, "flat": True},
    ], {"main": c}


def c_lock(p):
    shackle = p.arc(50, 44, 22, 180, 360, 11, caps=False) | p.rect(22.5, 40, 33.5, 52) | p.rect(66.5, 40, 77.5, 52)
    body = p.rect(14, 44, 86, 94, 12)
    hole = p.circle(50, 64, 7) | p.rpoly([(46, 66), (54, 66), (56, 80), (44, 80)], 1.5)
    return [
        {"m": shackle, "c": rgb("#b9c2d4"), "bevel": 1.6},
        {"m": body, "c": rgb("#ffbf2e"), "gloss": True, "edge": 1.0},
        {"m": hole, "c": rgb("#7a4a10"), "flat": True},
    ], {"main": rgb("#c07a00")}


def c_check(p):
    c = rgb("#4cc34a")
    return [{"m": p.circle(50, 50, 44), "c": c, "gloss": True},
            {"m": p.line([(27, 52), (43, 68), (74, 36)], 12), "c": WHITE, "flat": True}], {"main": c}


def c_clock(p):
    c = rgb("#ff6a3d")
    bells = p.circle(22, 22, 14) | p.circle(78, 22, 14)
    legs = p.line([(28, 80), (18, 94)], 7) | p.line([(72, 80), (82, 94)], 7)
    rim = p.circle(50, 54, 40)
    face = p.circle(50, 54, 31)
    hands = p.line([(50, 54), (50, 34)], 6) | p.line([(50, 54), (64, 62)], 6)
    ticks = p.empty()
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 24 if i % 3 else 21
        ticks = ticks | p.line([(50 + r0 * math.cos(a), 54 + r0 * math.sin(a)),
                                (50 + 27 * math.cos(a), 54 + 27 * math.sin(a))], 2.6)
    return [
        {"m": legs, "c": darken(c, 0.2), "bevel": 0},
        {"m": bells, "c": c},
        {"m": rim, "c": c, "gloss": True, "edge": 1.0},
        {"m": face, "c": WHITE, "light": 0, "dark": 0.08, "bevel": 0},
        {"m": ticks, "c": rgb("#b9bccb"), "flat": True},
        {"m": hands, "c": INK, "flat": True},
        {"m": p.circle(50, 54, 5), "c": c, "flat": True},
    ], {"main": c}


def c_heart(p):
    c = rgb("#ff3b5c")
    return [{"m": p.heart(50, 54, 44), "c": c, "gloss": True, "bevel": 2.6}], {"main": c}


def c_bulb(p):
    c = rgb("#ffd43a")
    glass = p.circle(50, 42, 28) | p.rpoly([(32, 56), (68, 56), (62, 72), (38, 72)], 4)
    base = p.rect(36, 70, 64, 90, 5)
    rays = p.empty()
    for a in (-150, -120, -90, -60, -30):
        r = math.radians(a)
        rays = rays | p.line([(50 + 36 * math.cos(r), 42 + 36 * math.sin(r)), (50 + 46 * math.cos(r), 42 + 46 * math.sin(r))],
                             5)
    return [
        {"m": rays, "c": rgb("#ffb020"), "bevel": 0},
        {"m": base, "c": rgb("#9aa6ba"), "bevel": 1.4},
        {"m": p.line([(38, 78), (62, 78)], 3, False) | p.line([(38, 84), (62, 84)], 3, False), "c": rgb("#6b7488"),
         "flat": True},
        {"m": glass, "c": c, "gloss": True, "edge": 1.0},
        {"m": p.arc(50, 42, 18, 195, 255, 5), "c": WHITE, "flat": True, "alpha": 0.8},
    ], {"main": rgb("#e09000")}


def c_shuffle(p):
    a = p.curve([(10, 28), (28, 28), (50, 50), (66, 70), (74, 70)], 12)
    b = p.curve([(10, 72), (28, 72), (50, 50), (66, 30), (74, 30)], 12)
    ha = p.rpoly([(96, 70), (72, 50), (72, 90)], 3)
    hb = p.rpoly([(96, 30), (72, 10), (72, 50)], 3)
    return [
        {"m": a | ha, "c": rgb("#ff9a1f"), "gloss": False},
        {"m": b | hb, "c": rgb("#3aa0f0"), "edge": 1.6},
    ], {"main": rgb("#2a5a9a")}


def c_undo(p):
    c = rgb("#4cc34a")
    path = p.line([(32, 36), (60, 36)], 15, caps=False) | p.arc(60, 58, 22, -90, 90, 15, caps=False) \
        | p.line([(60, 80), (30, 80)], 15)
    head = p.rpoly([(8, 36), (38, 10), (38, 62)], 4)
    return [{"m": path | head, "c": c, "gloss": False, "bevel": 2.4}], {"main": c}


def c_extra_slot(p):
    slot = p.rect(8, 16, 76, 84, 14)
    return [
        {"m": slot, "c": rgb("#e9cf9f"), "bevel": 2.0},
        {"m": slot.shrink(p.L(7)), "c": rgb("#c9a26a"), "bevel": 0, "light": -0.1, "dark": 0},
        {"m": p.circle(72, 72, 22), "c": rgb("#4cc34a"), "gloss": True, "edge": 1.2},
        {"m": p.line([(72, 60), (72, 84)], 8) | p.line([(60, 72), (84, 72)], 8), "c": WHITE, "flat": True},
    ], {"main": rgb("#9b7446")}


def c_coin_stack(p):
    coins = []
    parts = []
    for i, (x, y) in enumerate([(40, 80), (40, 68), (40, 56), (40, 44)]):
        side = p.ellipse(x, y + 4, 30, 12) | p.rect(x - 30, y, x + 30, y + 4)
        top = p.ellipse(x, y, 30, 12)
        parts.append({"m": side, "c": rgb("#e8950f"), "bevel": 0, "edge": 1.0 if i else 0})
        parts.append({"m": top, "c": rgb("#ffcf3a"), "bevel": 1.0})
        parts.append({"m": p.ellipse(x, y, 20, 7) - p.ellipse(x, y + 1, 20, 7), "c": rgb("#fff0a0"), "flat": True})
        coins.append(top)
    parts.append({"m": p.circle(72, 58, 24), "c": rgb("#f4a81a"), "edge": 1.4, "bevel": 1.6})
    parts.append({"m": p.circle(72, 58, 18), "c": GOLD, "gloss": True, "bevel": 0})
    parts.append({"m": p.star(72, 59, 11, 5, 5, -90, 1.2), "c": rgb("#f0a010"), "flat": True})
    return parts, {"main": rgb("#c07000")}


def c_marker(p):
    c = rgb("#ff4a5a")
    pin = p.circle(50, 38, 32) | p.rpoly([(24, 52), (76, 52), (50, 94)], 4)
    return [
        {"m": pin, "c": c, "gloss": True},
        {"m": p.circle(50, 38, 15), "c": WHITE, "flat": True},
        {"m": p.star(50, 39, 11, 5, 5, -90, 1), "c": GOLD, "flat": True},
    ], {"main": c}


def c_finger(p):
    skin = rgb("#ffd3b0")
    index = p.rect(24, 4, 42, 62, 9)
    fist = p.rect(24, 42, 84, 88, 18)
    folded = p.circle(52, 48, 9) | p.circle(67, 50, 9) | p.circle(79, 56, 7.5)
    thumb = p.ellipse(38, 66, 16, 9, -25)
    creases = p.arc(52, 56, 6, 200, 340, 2.4) | p.arc(67, 58, 6, 200, 340, 2.4)
    return [
        {"m": index | fist | folded, "c": skin},
        {"m": creases, "c": darken(skin, 0.28), "flat": True},
        {"m": thumb, "c": skin, "edge": 1.0, "bevel": 1.2},
        {"m": p.rect(28, 8, 38, 20, 4), "c": lighten(skin, 0.6), "flat": True, "alpha": 0.8},
        {"m": p.rect(30, 84, 80, 98, 4), "c": rgb("#3aa0f0"), "edge": 1.0},
    ], {"main": rgb("#c07a50")}
