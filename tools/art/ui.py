"""Interface pictures: Atlas/Common (panels, buttons, icons, tray, bars, effects, logo) and Atlas/Item."""
import math

from PIL import Image

import icons_food
import icons_gems
import icons_nature
import icons_ui as I
from atlas import Sprite, pack
from gfx import SS, Canvas, Pen, darken, glyph, lighten, mix, rgb, sticker, vgrad_img

GREEN, BLUE, ORANGE, RED, GREY = (rgb("#5ccb3c"), rgb("#3ea6f5"), rgb("#ffa22b"), rgb("#f5534a"),
                                  rgb("#a9b1be"))
TAN_LINE = rgb("#b58a55")


def glyph_img(fn, size=84):
    s = (size - 12) / 100.0
    p = Pen(size, size, 6, 4, s)
    return glyph(p, fn(p)).final()


def icon_img(fn, size=100):
    s = (size - 12) / 100.0
    p = Pen(size, size, 6, 4, s)
    parts, kw = fn(p)
    return sticker(p, parts, **kw).final()


# ---- frames and bars -----------------------------------------------------------------------

def button(w, h, c, r=40):
    """A raised rounded button: outline, darker bottom side, gradient face, top gloss."""
    p = Pen(w, h)
    cv = Canvas(w, h)
    full = p.rect(4, 3, w - 4, h - 8, r)
    face = p.rect(4, 3, w - 4, h - 18, r)
    cv.shadow(full, 0, 3 * SS, 2.5 * SS, 0.30)
    cv.fill(full.grow(2 * SS), darken(c, 0.45))
    cv.fill(full, darken(c, 0.28))
    cv.vgrad(face, lighten(c, 0.28), c)
    gl = p.rect(14, 8, w - 14, 3 + (h - 21) * 0.48, r * 0.55)
    cv.vgrad(gl, (255, 255, 255, 150), (255, 255, 255, 40))
    cv.fill((face - face.shift(0, -2 * SS)) & face, darken(c, 0.12), 0.6)
    return cv.final()


def round_button(d, c):
    h = d + 8
    p = Pen(d, h)
    cv = Canvas(d, h)
    face = p.ellipse(d / 2, 3 + (d - 14) / 2, (d - 8) / 2, (d - 14) / 2)
    full = p.ellipse(d / 2, 3 + (d - 4) / 2, (d - 8) / 2, (d - 4) / 2)
    cv.shadow(full, 0, 3 * SS, 2.5 * SS, 0.30)
    cv.fill(full.grow(2 * SS), darken(c, 0.45))
    cv.fill(full, darken(c, 0.28))
    cv.vgrad(face, lighten(c, 0.3), c)
    gl = p.ellipse(d / 2, 3 + (d - 14) * 0.27, (d - 8) * 0.36, (d - 14) * 0.18)
    cv.vgrad(gl, (255, 255, 255, 160), (255, 255, 255, 40))
    return cv


def round_button_img(d, c, gfn=None, gscale=0.5):
    cv = round_button(d, c)
    if gfn:
        gs = d * gscale
        p = Pen(d, d + 8, (d - gs) / 2, (d - 14 - gs) / 2 + 3, gs / 100.0)
        cv.paste(glyph(p, gfn(p), shadow_c=darken(c, 0.6), shadow_a=0.45, dy=1.5))
    return cv.final()


def panel(w=180, h=180, r=44):
    p = Pen(w, h)
    cv = Canvas(w, h)
    outer = p.rect(10, 6, w - 10, h - 14, r)
    cv.shadow(outer, 0, 6 * SS, 5 * SS, 0.35)
    cv.fill(outer.grow(2 * SS), TAN_LINE)
    cv.vgrad(outer, rgb("#ffffff"), rgb("#f1dfbd"))
    inner = p.rect(22, 18, w - 22, h - 26, r - 12)
    cv.fill(inner.grow(1.5 * SS), rgb("#e7cf9f"))
    cv.vgrad(inner, rgb("#fff8ea"), rgb("#fcecd0"))
    cv.fill((inner - inner.shift(0, 5 * SS)).blur(2 * SS) & inner, rgb("#e2c48e"), 0.45)
    return cv.final()


def panel_inner(w=100, h=100, r=24):
    p = Pen(w, h)
    cv = Canvas(w, h)
    m = p.rect(3, 3, w - 3, h - 3, r)
    cv.fill(m, rgb("#f3ddb6"))
    cv.fill((m - m.shift(0, 5 * SS)).blur(2 * SS) & m, rgb("#c9a46e"), 0.55)
    cv.fill((m - m.shift(0, -2 * SS)) & m, rgb("#ffffff"), 0.7)
    return cv.final()


def ribbon(w=320, h=120):
    p = Pen(w, h)
    cv = Canvas(w, h)
    c = rgb("#ff6a55")
    tail_l = p.poly([(6, 34), (70, 34), (70, 100), (6, 100), (28, 67)])
    tail_r = p.poly([(w - 6, 34), (w - 70, 34), (w - 70, 100), (w - 6, 100), (w - 28, 67)])
    fold_l = p.poly([(44, 82), (70, 100), (70, 82)])
    fold_r = p.poly([(w - 44, 82), (w - 70, 100), (w - 70, 82)])
    band = p.rect(40, 8, w - 40, 84, 14)
    allm = tail_l | tail_r | band
    cv.shadow(allm, 0, 4 * SS, 3 * SS, 0.3)
    cv.fill(allm.grow(2 * SS), darken(c, 0.5))
    cv.vgrad(tail_l | tail_r, darken(c, 0.12), darken(c, 0.3))
    cv.fill(fold_l | fold_r, darken(c, 0.5))
    cv.vgrad(band, lighten(c, 0.25), darken(c, 0.05))
    cv.vgrad(p.rect(48, 13, w - 48, 40, 10), (255, 255, 255, 120), (255, 255, 255, 20))
    cv.fill(p.rect(40, 76, w - 40, 84, 4) & band, darken(c, 0.2), 0.7)
    return cv.final()


def toast(w=120, h=88, r=40):
    p = Pen(w, h)
    cv = Canvas(w, h)
    m = p.rect(2, 2, w - 2, h - 2, r)
    cv.fill(m, (28, 24, 44, 205))
    cv.fill(m - m.shrink(2 * SS), (255, 255, 255, 60))
    return cv.final()


def tray(w=240, h=200, r=50):
    p = Pen(w, h)
    cv = Canvas(w, h)
    outer = p.rect(6, 4, w - 6, h - 10, r)
    cv.shadow(outer, 0, 5 * SS, 4 * SS, 0.35)
    cv.fill(outer.grow(2 * SS), rgb("#7a5530"))
    cv.vgrad(outer, rgb("#fff3dc"), rgb("#e6c896"))
    well = p.rect(20, 18, w - 20, h - 26, r - 14)
    cv.fill(well.grow(1.5 * SS), rgb("#9c7444"))
    cv.vgrad(well, rgb("#b88d58"), rgb("#cfa56e"))
    cv.fill((well - well.shift(0, 8 * SS)).blur(3 * SS) & well, rgb("#6e4a22"), 0.6)
    return cv.final()


def tray_slot(s=128, r=24):
    p = Pen(s, s)
    cv = Canvas(s, s)
    m = p.rect(4, 4, s - 4, s - 4, r)
    cv.fill(m, (90, 60, 30, 70))
    cv.fill((m - m.shift(0, 6 * SS)).blur(2.5 * SS) & m, (60, 35, 10), 0.45)
    cv.fill((m - m.shift(0, -2 * SS)) & m, (255, 255, 255), 0.35)
    return cv.final()


def progress_back(w=120, h=48):
    p = Pen(w, h)
    cv = Canvas(w, h)
    m = p.rect(2, 2, w - 2, h - 2, (h - 4) / 2)
    cv.fill(m, rgb("#5a3a68"), 0.75)
    cv.fill((m - m.shift(0, 5 * SS)).blur(2 * SS) & m, (20, 10, 30), 0.5)
    cv.fill((m - m.shift(0, -2 * SS)) & m, (255, 255, 255), 0.35)
    return cv.final()


def progress_fill(w=100, h=36, c=GREEN):
    p = Pen(w, h)
    cv = Canvas(w, h)
    m = p.rect(1, 1, w - 1, h - 1, (h - 2) / 2)
    cv.vgrad(m, lighten(c, 0.3), darken(c, 0.12))
    cv.vgrad(p.rect(7, 4, w - 7, h * 0.45, h * 0.2), (255, 255, 255, 150), (255, 255, 255, 30))
    cv.fill((m - m.shift(0, -3 * SS)) & m, darken(c, 0.3), 0.5)
    return cv.final()


def frame_select(s=120, r=30):
    p = Pen(s, s)
    cv = Canvas(s, s)
    m = p.rect(4, 4, s - 4, s - 4, r) - p.rect(13, 13, s - 13, s - 13, r - 9)
    cv.fill(m.grow(1.5 * SS), rgb("#c77a00"))
    cv.vgrad(m, rgb("#fff08a"), rgb("#ffb21f"))
    return cv.final()


def toggle(on, w=140, h=80):
    p = Pen(w, h)
    cv = Canvas(w, h)
    c = GREEN if on else rgb("#b9bfcb")
    track = p.rect(4, 6, w - 4, h - 8, (h - 14) / 2)
    cv.fill(track.grow(2 * SS), darken(c, 0.4))
    cv.vgrad(track, darken(c, 0.15), lighten(c, 0.15))
    cv.fill((track - track.shift(0, 5 * SS)).blur(2 * SS) & track, darken(c, 0.5), 0.4)
    kx = w - 4 - (h - 14) / 2 if on else 4 + (h - 14) / 2
    knob = p.circle(kx, (h - 2) / 2, (h - 14) / 2 - 3)
    cv.shadow(knob, 0, 2 * SS, 2 * SS, 0.35)
    cv.vgrad(knob, rgb("#ffffff"), rgb("#e4e8f0"))
    if on:
        gp = Pen(w, h, 18, h / 2 - 16, 0.3)
        cv.paste(glyph(gp, I.g_check(gp), shadow_a=0.2))
    return cv.final()


def dot(on, s=28):
    p = Pen(s, s)
    cv = Canvas(s, s)
    m = p.circle(s / 2, s / 2, s / 2 - 3)
    if on:
        cv.fill(m.grow(1.5 * SS), rgb("#c77a00"))
        cv.vgrad(m, rgb("#fff08a"), rgb("#ffb21f"))
    else:
        cv.fill(m, (60, 40, 80, 110))
    return cv.final()


def red_dot(s=36):
    p = Pen(s, s)
    cv = Canvas(s, s)
    m = p.circle(s / 2, s / 2 - 1, s / 2 - 4)
    cv.shadow(m, 0, 1.5 * SS, 1.5 * SS, 0.3)
    cv.fill(m.grow(2.5 * SS), rgb("#ffffff"))
    cv.vgrad(m, rgb("#ff7a6a"), rgb("#e8262a"))
    return cv.final()


def badge_plus(s=56):
    cv = round_button(s, GREEN)
    gs = s * 0.5
    p = Pen(s, s + 8, (s - gs) / 2, (s - 14 - gs) / 2 + 3, gs / 100.0)
    cv.paste(glyph(p, I.g_plus(p), shadow_a=0.3, dy=1))
    return cv.final()


def glow(s=256):
    cv = Canvas(s, s)
    cv.rgrad(Pen(s, s).full(), (255, 250, 210, 255), (255, 230, 120, 0), s * SS / 2, s * SS / 2, s * SS / 2)
    im = cv.final()
    a = im.getchannel("A").point(lambda v: int(255 * (v / 255.0) ** 1.8))
    im.putalpha(a)
    return im


def sparkle(s=128):
    p = Pen(s, s)
    cv = Canvas(s, s)
    halo = p.circle(s / 2, s / 2, s * 0.22)
    cv.fill(halo.blur(s * 0.12 * SS), (255, 240, 170), 0.7)
    star = p.star(s / 2, s / 2, s * 0.47, s * 0.08, 4, -90)
    cv.fill(star.blur(1.5 * SS), (255, 230, 140), 0.8)
    cv.fill(star, (255, 255, 255))
    small = p.star(s / 2, s / 2, s * 0.26, s * 0.06, 4, -45)
    cv.fill(small, (255, 255, 255), 0.8)
    return cv.final()


def level_cell(c, lock=False, s=150):
    im = button(s, s + 10, c, r=36)
    if lock:
        cv = Canvas(s, s + 10)
        cv.im = im.resize((s * SS, (s + 10) * SS), Image.LANCZOS)
        gs = s * 0.44
        p = Pen(s, s + 10, (s - gs) / 2, (s - 8 - gs) / 2, gs / 100.0)
        cv.paste(glyph(p, I.g_lock(p), shadow_c=darken(c, 0.6), shadow_a=0.4))
        im = cv.final()
    return im


def logo():
    """Title art without words: a little pyramid of tiles with sparkles."""
    import tiles
    W, H = 560, 400
    cv = Canvas(W, H)
    body = tiles.tile_body()
    picks = [(icons_food.SET[0], 40, 150, -8), (icons_gems.SET[0], 400, 150, 8), (icons_nature.SET[5], 220, 190, 0),
             (icons_food.SET[1], 130, 40, -4), (icons_gems.SET[5], 310, 40, 4)]
    p = Pen(W, H)
    base = p.ellipse(W / 2, 352, 250, 34)
    cv.fill(base.blur(8 * SS), (40, 20, 60), 0.16)
    for fn, x, y, ang in picks:
        t = tiles.tile(fn, body).resize((150 * SS, 150 * SS), Image.LANCZOS)
        t = t.rotate(ang, resample=Image.BICUBIC, expand=True)
        cv.paste(t, x - (t.width / SS - 150) / 2, y - (t.height / SS - 150) / 2)
    for (x, y, r) in [(60, 70, 46), (500, 90, 40), (520, 300, 30), (40, 320, 26), (280, 20, 30)]:
        sp = sparkle(int(r * 2)).resize((int(r * 2) * SS, int(r * 2) * SS), Image.LANCZOS)
        cv.paste(sp, x - r, y - r)
    return cv.final()


# ---- atlases -------------------------------------------------------------------------------

def common_sprites():
    S = []
    add = lambda n, im, b=None: S.append(Sprite(n, im, b))
    white = Image.new("RGBA", (8, 8), (255, 255, 255, 255))
    add("white", white, None)
    add("panel", panel(), [64, 68, 64, 60])
    add("panel_inner", panel_inner(), [30, 30, 30, 30])
    add("ribbon", ribbon(), [110, 44, 110, 56])
    add("toast", toast(), [44, 42, 44, 42])
    for name, c in (("btn_green", GREEN), ("btn_blue", BLUE), ("btn_orange", ORANGE), ("btn_red", RED),
                    ("btn_grey", GREY)):
        add(name, button(180, 130, c), [50, 60, 50, 56])
    add("btn_round", round_button_img(130, BLUE))
    add("btn_round_green", round_button_img(130, GREEN))
    add("btn_round_orange", round_button_img(130, ORANGE))
    add("btn_close", round_button_img(96, RED, I.g_close, 0.46))
    glyphs = [("icon_back", I.g_back), ("icon_next", I.g_next), ("icon_pause", I.g_pause),
              ("icon_settings", I.g_settings), ("icon_home", I.g_home), ("icon_play", I.g_play),
              ("icon_close", I.g_close), ("icon_hint", I.g_hint), ("icon_undo", I.g_undo),
              ("icon_shuffle", I.g_shuffle), ("icon_plus", I.g_plus), ("icon_check", I.g_check),
              ("icon_lock", I.g_lock), ("icon_star", I.g_star), ("icon_heart", I.g_heart),
              ("icon_music", I.g_music), ("icon_music_off", I.g_music_off), ("icon_sound", I.g_sound),
              ("icon_sound_off", I.g_sound_off), ("icon_shop", I.g_shop), ("icon_theme", I.g_theme),
              ("icon_sign", I.g_sign), ("icon_spin", I.g_spin), ("icon_piggy", I.g_piggy), ("icon_gift", I.g_gift),
              ("icon_noads", I.g_noads), ("icon_help", I.g_help)]
    for n, fn in glyphs:
        add(n, glyph_img(fn))
    colored = [("star", I.c_star, 110), ("star_empty", I.c_star_empty, 110), ("coin", I.c_coin, 88),
               ("video", I.c_video, 96), ("lock", I.c_lock, 96), ("check", I.c_check, 80), ("clock", I.c_clock, 96),
               ("hint", I.c_bulb, 100), ("undo", I.c_undo, 100), ("shuffle", I.c_shuffle, 100),
               ("heart", I.c_heart, 100), ("extra_slot", I.c_extra_slot, 110), ("level_marker", I.c_marker, 96),
               ("finger", I.c_finger, 120)]
    for n, fn, s in colored:
        im = icon_img(fn, s)
        if n == "finger":
            im = im.rotate(18, resample=Image.BICUBIC, expand=True)
            im = im.crop(im.getbbox())
        add(n, im)
    add("badge_plus", badge_plus())
    add("red_dot", red_dot())
    add("tray", tray(), [72, 78, 72, 70])
    add("tray_slot", tray_slot(), [34, 34, 34, 34])
    add("progress_back", progress_back(), [24, 22, 24, 22])
    add("progress_fill", progress_fill(), [18, 17, 18, 17])
    add("progress_fill_orange", progress_fill(c=ORANGE), [18, 17, 18, 17])
    add("frame_select", frame_select(), [40, 40, 40, 40])
    add("toggle_on", toggle(True))
    add("toggle_off", toggle(False))
    add("dot_on", dot(True))
    add("dot_off", dot(False))
    add("glow", glow())
    add("sparkle", sparkle())
    add("level_cell", level_cell(BLUE))
    add("level_cell_current", level_cell(ORANGE))
    add("level_cell_locked", level_cell(GREY, lock=True))
    add("logo", logo())
    return S


def build_common():
    pack("Common", common_sprites())


def build_item():
    items = [("i_item_101", I.c_coin_stack), ("i_item_102", I.c_bulb), ("i_item_103", I.c_shuffle),
             ("i_item_104", I.c_undo)]
    pack("Item", [Sprite(n, icon_img(fn, 128)) for n, fn in items])


def main():
    build_common()
    build_item()


if __name__ == "__main__":
    main()
