"""Backgrounds Theme/i_skin_<n> (1080x1920) and their icons: Atlas/SkinIcon, Atlas/TrySkin."""
import math
import random

from PIL import Image

import icons_ui as I
from atlas import ASSETS, Sprite, pack, save_texture
from gfx import SS, Canvas, Pen, col, glyph, lighten, mix, rgb, sticker

W, H = 1080, 1920
BS = 2  # backgrounds are soft; 2x supersampling is plenty and keeps memory low


def stops_img(size, stops):
    """Vertical multi-stop gradient: stops = [(t in 0..1, colour), ...]."""
    w, h = size
    strip = Image.new("RGBA", (1, h))
    px = strip.load()
    stops = [(t, col(c)) for t, c in stops]
    for y in range(h):
        t = y / (h - 1)
        for i in range(len(stops) - 1):
            t0, c0 = stops[i]
            t1, c1 = stops[i + 1]
            if t <= t1 or i == len(stops) - 2:
                k = 0 if t1 == t0 else min(1, max(0, (t - t0) / (t1 - t0)))
                k = k * k * (3 - 2 * k)
                px[0, y] = mix(c0, c1, k)
                break
    return strip.resize((w, h), Image.NEAREST)


def base(stops):
    cv = Canvas(W, H, ss=BS)
    cv.im = stops_img(cv.size, stops)
    return cv, Pen(W, H, ss=BS)


def cloud(p, x, y, s):
    m = p.circle(x - 60 * s, y + 10 * s, 48 * s) | p.circle(x, y - 20 * s, 66 * s) | p.circle(
        x + 62 * s, y + 6 * s, 52 * s) | p.rect(x - 100 * s, y, x + 110 * s, y + 50 * s, 25 * s)
    return m


def clouds(cv, p, spots, alpha=0.9, shade=(200, 225, 250)):
    for (x, y, s) in spots:
        m = cloud(p, x, y, s)
        cv.fill(m.shift(0, 10 * s * BS).blur(8 * BS), (120, 170, 220), 0.18)
        cv.fill(m, (255, 255, 255), alpha)
        cv.fill((m - m.shift(0, -18 * s * BS)).blur(6 * BS) & m, shade, 0.5 * alpha)


def hills(cv, p, y0, amp, waves, phase, top, bottom, alpha=1.0):
    pts = [(0, H)]
    for i in range(0, 61):
        x = W * i / 60
        y = y0 + amp * math.sin(2 * math.pi * waves * i / 60 + phase) + amp * 0.4 * math.sin(
            2 * math.pi * waves * 2.3 * i / 60 + phase * 1.7)
        pts.append((x, y))
    pts.append((W, H))
    m = p.poly(pts)
    cv.vgrad(m, top, bottom, (0, int((y0 - amp) * BS), 1, H * BS), alpha)
    cv.fill((m - m.shift(0, 8 * BS)).blur(3 * BS) & m, lighten(top, 0.35), 0.5 * alpha)
    return m


def sky(rng):
    cv, p = base([(0, "#6cc8ff"), (0.55, "#a8e2ff"), (1, "#e4f6ff")])
    for _ in range(9):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(60, 180)
        cv.fill(p.circle(x, y, r).blur(30 * BS), (255, 255, 255), 0.12)
    clouds(cv, p, [(170, 230, 1.2), (860, 140, 0.9), (950, 760, 0.8), (120, 1060, 0.7), (880, 1420, 1.0),
                   (230, 1740, 1.1), (620, 420, 0.5)])
    return cv


def meadow(rng):
    cv, p = base([(0, "#7fd4ff"), (0.6, "#c8efff"), (1, "#f0fbff")])
    cv.fill(p.circle(860, 260, 110).blur(40 * BS), (255, 250, 200), 0.8)
    cv.fill(p.circle(860, 260, 80), (255, 240, 150), 0.9)
    clouds(cv, p, [(200, 250, 1.0), (700, 520, 0.7), (140, 860, 0.6)])
    hills(cv, p, 1250, 40, 1.2, 0.5, rgb("#b6e68a"), rgb("#8fd162"))
    hills(cv, p, 1420, 50, 0.9, 2.0, rgb("#8fd65e"), rgb("#6cc043"))
    m = hills(cv, p, 1620, 45, 1.4, 4.0, rgb("#6cc646"), rgb("#4fae36"))
    flowers = p.empty()
    cols = [(255, 255, 255), (255, 230, 90), (255, 150, 190)]
    for i in range(70):
        x, y = rng.uniform(0, W), rng.uniform(1300, 1900)
        c = cols[i % 3]
        f = p.empty()
        for k in range(5):
            a = 2 * math.pi * k / 5
            f = f | p.circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 5.5)
        cv.fill(f, c, 0.9)
        cv.fill(p.circle(x, y, 3.5), (255, 190, 60), 1.0)
    return cv


def ocean(rng):
    cv, p = base([(0, "#5fe0f0"), (0.45, "#2bb0e0"), (1, "#1667b8")])
    for i in range(6):
        x = 120 + i * 180 + rng.uniform(-40, 40)
        ray = p.poly([(x - 40, 0), (x + 40, 0), (x + 220, H * 0.8), (x + 60, H * 0.8)])
        cv.fill(ray.blur(30 * BS), (255, 255, 255), 0.10)
    for _ in range(45):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(8, 34)
        ring = p.circle(x, y, r) - p.circle(x, y, r * 0.82)
        cv.fill(ring, (255, 255, 255), 0.35)
        cv.fill(p.circle(x - r * 0.35, y - r * 0.35, r * 0.22), (255, 255, 255), 0.55)
    weed = p.empty()
    for (x0, hgt) in [(60, 420), (130, 300), (940, 380), (1020, 480), (880, 260)]:
        pts = [(x0 + 30 * math.sin(t / 3.0), H - t * hgt / 12) for t in range(13)]
        weed = weed | p.curve(pts, 34)
    cv.fill(weed, rgb("#16906e"), 0.75)
    sand = hills(cv, p, 1800, 25, 1.0, 1.0, rgb("#f6dc9c"), rgb("#e6c27a"))
    return cv


def sunset(rng):
    cv, p = base([(0, "#ffb56a"), (0.4, "#ff8c8c"), (0.75, "#c070c0"), (1, "#6a4aa8")])
    cv.fill(p.circle(540, 1180, 380).blur(80 * BS), (255, 230, 160), 0.55)
    cv.fill(p.circle(540, 1180, 210), (255, 228, 150), 0.85)
    clouds(cv, p, [(180, 300, 0.9), (880, 520, 0.7), (300, 880, 0.6)], alpha=0.45, shade=(255, 170, 170))
    hills(cv, p, 1320, 50, 1.1, 1.0, rgb("#b46ab8"), rgb("#9a58ac"), 0.95)
    hills(cv, p, 1500, 60, 0.8, 3.0, rgb("#8a4aa0"), rgb("#743c94"))
    hills(cv, p, 1700, 50, 1.3, 5.0, rgb("#5e3286"), rgb("#4a2870"))
    return cv


def candy(rng):
    cv, p = base([(0, "#ffc4e2"), (0.5, "#f4c6f4"), (1, "#d8c4ff")])
    stripe = p.empty()
    for k in range(-6, 12):
        y0 = k * 260
        pts = [(x, y0 + x * 0.5 + 24 * math.sin(x / 90.0)) for x in range(0, W + 60, 40)]
        stripe = stripe | p.line(pts, 56)
    cv.fill(stripe, (255, 255, 255), 0.16)
    dots = p.empty()
    for j in range(14):
        for i in range(8):
            x = i * 150 + (75 if j % 2 else 0)
            y = j * 150 + 40
            dots = dots | p.circle(x, y, 16)
    cv.fill(dots, (255, 255, 255), 0.38)
    sweets = [(120, 220, "#ff7ab8"), (950, 380, "#8fd3ff"), (80, 1500, "#ffd45a"), (980, 1680, "#b48cff"),
              (900, 1050, "#7fe0b0")]
    for (x, y, c) in sweets:
        d = p.circle(x, y, 58)
        cv.shadow(d, 0, 8 * BS, 6 * BS, 0.15)
        cv.fill(d, rgb(c))
        sp = []
        for i in range(90):
            t = i / 90
            a = 4.2 * math.pi * t
            sp.append((x + (6 + 48 * t) * math.cos(a), y + (6 + 48 * t) * math.sin(a)))
        cv.fill(p.line(sp, 12) & d, (255, 255, 255), 0.8)
    return cv


def night(rng):
    cv, p = base([(0, "#15204a"), (0.55, "#2e2f72"), (1, "#523c8e")])
    for _ in range(130):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H * 0.85), rng.uniform(1.5, 4.5)
        cv.fill(p.circle(x, y, r), (255, 255, 240), rng.uniform(0.45, 0.95))
    for _ in range(12):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H * 0.75), rng.uniform(14, 26)
        s = p.star(x, y, r, r * 0.22, 4, -90)
        cv.fill(p.circle(x, y, r * 0.6).blur(8 * BS), (255, 240, 180), 0.4)
        cv.fill(s, (255, 250, 220), 0.95)
    moon = p.circle(860, 260, 110) - p.circle(910, 220, 95)
    cv.fill(p.circle(860, 260, 150).blur(50 * BS), (255, 240, 180), 0.25)
    cv.fill(moon, (255, 236, 160))
    hills(cv, p, 1560, 50, 1.0, 2.0, rgb("#3a2d6e"), rgb("#2e2258"))
    hills(cv, p, 1720, 40, 1.5, 4.5, rgb("#261c4c"), rgb("#1c1440"))
    return cv


def desert(rng):
    cv, p = base([(0, "#ffd98a"), (0.45, "#ffc27a"), (1, "#e8955a")])
    cv.fill(p.circle(820, 360, 260).blur(70 * BS), (255, 250, 210), 0.5)
    cv.fill(p.circle(820, 360, 130), (255, 247, 200), 0.95)
    hills(cv, p, 1250, 70, 0.6, 0.5, rgb("#f0b86a"), rgb("#e4a455"), 0.9)
    hills(cv, p, 1480, 90, 0.45, 2.2, rgb("#e39d4f"), rgb("#d08640"))
    for (x, y, s) in [(180, 1520, 1.0), (900, 1640, 0.8), (560, 1760, 0.6)]:
        body = p.rect(x - 22 * s, y - 190 * s, x + 22 * s, y + 40 * s, 22 * s)
        arm1 = p.rect(x - 80 * s, y - 110 * s, x - 22 * s, y - 80 * s, 15 * s) | p.rect(
            x - 80 * s, y - 170 * s, x - 52 * s, y - 90 * s, 14 * s)
        arm2 = p.rect(x + 22 * s, y - 80 * s, x + 76 * s, y - 52 * s, 14 * s) | p.rect(
            x + 48 * s, y - 150 * s, x + 76 * s, y - 60 * s, 14 * s)
        m = body | arm1 | arm2
        cv.shadow(m, 8 * BS, 6 * BS, 6 * BS, 0.18)
        cv.vgrad(m, rgb("#5fae5a"), rgb("#3d8a45"))
    hills(cv, p, 1800, 40, 1.1, 4.0, rgb("#c97a3a"), rgb("#b86c30"))
    return cv


def forest(rng):
    cv, p = base([(0, "#bfe8d8"), (0.5, "#8fd0b2"), (1, "#3f8f6a")])
    for row, (y0, c0, c1, n, s) in enumerate([(1050, "#6fb08c", "#5c9c79", 9, 0.8),
                                                (1350, "#3f8a62", "#347552", 8, 1.0),
                                                (1650, "#23603f", "#1b4e33", 7, 1.25)]):
        trees = p.empty()
        for i in range(n):
            x = (i + 0.5) * W / n + rng.uniform(-30, 30)
            h = rng.uniform(300, 420) * s
            for k in range(3):
                top = y0 - h + k * h * 0.25
                trees = trees | p.poly([(x, top), (x + h * 0.28 - k * 6, top + h * 0.45),
                                        (x - h * 0.28 + k * 6, top + h * 0.45)])
            trees = trees | p.rect(x - 12 * s, y0 - h * 0.1, x + 12 * s, y0 + 40, 4)
        cv.vgrad(trees, rgb(c0), rgb(c1))
        cv.fill(p.rect(0, y0 + 20, W, H), rgb(c1))
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(80, 900)
        cv.fill(p.circle(x, y, rng.uniform(3, 7)).blur(2 * BS), (255, 255, 220), 0.7)
    return cv


def snow(rng):
    cv, p = base([(0, "#cfe3f7"), (0.6, "#e8f1fb"), (1, "#ffffff")])
    hills(cv, p, 1300, 80, 0.7, 1.2, rgb("#dde9f6"), rgb("#cddcef"))
    hills(cv, p, 1560, 70, 0.9, 3.4, rgb("#f4f8fd"), rgb("#e2ebf6"))
    for _ in range(34):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H * 0.9), rng.uniform(16, 38)
        flake = p.empty()
        for k in range(6):
            a = math.pi * k / 3
            flake = flake | p.line([(x, y), (x + r * math.cos(a), y + r * math.sin(a))], r * 0.14)
            bx, by = x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a)
            for da in (-0.6, 0.6):
                flake = flake | p.line([(bx, by), (bx + r * 0.3 * math.cos(a + da),
                                                   by + r * 0.3 * math.sin(a + da))], r * 0.1)
        cv.fill(flake, (120, 160, 210), 0.55)
    return cv


def city(rng):
    cv, p = base([(0, "#243b6b"), (0.5, "#4a5f9a"), (1, "#f39a7a")])
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(0, 700)
        cv.fill(p.circle(x, y, rng.uniform(1.5, 3.5)), (255, 255, 230), rng.uniform(0.4, 0.9))
    for (y0, c, lit) in [(1250, "#3a3f6e", 0.35), (1500, "#23264a", 0.75)]:
        x = -20
        while x < W:
            w = rng.uniform(90, 170)
            h = rng.uniform(260, 620)
            b = p.rect(x, y0 - h, x + w, H, 4)
            cv.fill(b, rgb(c))
            for wy in range(int(y0 - h + 30), int(y0 + 200), 46):
                for wx in range(int(x + 16), int(x + w - 24), 34):
                    if rng.random() < 0.5:
                        cv.fill(p.rect(wx, wy, wx + 16, wy + 22, 2), (255, 220, 120), lit)
            x += w + rng.uniform(4, 20)
    return cv


THEMES = [sky, meadow, ocean, sunset, candy, night, desert, forest, snow, city]


def thumb(bg):
    """~200x350 card: the wallpaper, rounded, with a white rim."""
    w, h = 198, 352
    p = Pen(w, h)
    cv = Canvas(w, h)
    card = p.rect(3, 3, w - 3, h - 3, 22)
    img = bg.resize((w * SS, h * SS), Image.LANCZOS).convert("RGBA")
    cv.fill(card, (255, 255, 255))
    cv.paint(card.shrink(5 * SS), img)
    return cv.final()


# Where each wallpaper's round try-out icon is centred, as a fraction of the height.
TRY_CENTRE = [0.3, 0.74, 0.78, 0.64, 0.3, 0.2, 0.8, 0.7, 0.4, 0.72]


def try_icon(bg, n):
    s = 160
    p = Pen(s, s)
    cv = Canvas(s, s)
    disc = p.circle(80, 78, 70)
    y = min(H - W, max(0, int(TRY_CENTRE[n] * H - W / 2)))
    crop = bg.crop((0, y, W, y + W)).resize((s * SS, s * SS), Image.LANCZOS)
    cv.shadow(disc, 0, 3 * SS, 3 * SS, 0.3)
    cv.fill(disc, (255, 255, 255))
    cv.paint(disc.shrink(6 * SS), crop.convert("RGBA"))
    bp = Pen(s, s, 100, 96, 0.56)
    parts, kw = I.c_video(bp)
    cv.paste(sticker(bp, parts, **kw))
    return cv.final()


def main():
    thumbs, tries = [], []
    for n, fn in enumerate(THEMES):
        cv = fn(random.Random(1000 + n))
        bg = cv.im.resize((W, H), Image.LANCZOS).convert("RGB")
        save_texture("Theme/i_skin_%d.png" % n, bg)
        thumbs.append(Sprite("i_skin_%d" % n, thumb(bg)))
        tries.append(Sprite("i_try_skin_%d" % n, try_icon(bg, n)))
    pack("SkinIcon", thumbs)
    pack("TrySkin", tries)


if __name__ == "__main__":
    main()
