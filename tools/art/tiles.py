"""Tile-picture sets: Atlas/SquareSprite_<n> (24 tiles each, p00..p23) and Atlas/TemeIcon.
Sets 0-3 are stickers (icons_*), sets 4-9 the drawing styles of icons_styles."""
from PIL import Image

import icons_animals
import icons_food
import icons_gems
import icons_nature
import icons_styles
from atlas import Sprite, pack
from gfx import SS, Canvas, Pen, lighten, rgb, sticker

TILE = 120
SETS = [icons_food.SET, icons_animals.SET, icons_gems.SET, icons_nature.SET]
# Symbol box: 100 design units drawn into SYM px, centred on the tile's top face.
SYM = 86
FACE_CY = 55


def tile_body():
    p = Pen(TILE, TILE)
    cv = Canvas(TILE, TILE)
    side = p.rect(2, 12, 118, 117, 20)
    face = p.rect(2, 2, 118, 108, 20)
    cv.shadow(side | face, 0, 1.5 * SS, 1.2 * SS, 0.30, (60, 40, 20))
    cv.fill((side | face).grow(1.2 * SS), rgb("#9b7446"))
    cv.vgrad(side, rgb("#e9cf9f"), rgb("#c79a5e"))
    cv.vgrad(face, rgb("#fffef9"), rgb("#f7ebd3"))
    inner = face.shrink(4.5 * SS)
    rim = face - inner
    cv.fill(rim & (face - face.shift(0, -6 * SS)), rgb("#ead6b0"), 0.6)
    cv.fill(rim & (face - face.shift(0, 6 * SS)), rgb("#ffffff"), 0.9)
    cv.fill((face - face.shift(0, -1.2 * SS)).blur(0.6 * SS) & face, rgb("#ffffff"), 0.8)
    return cv


def symbol(fn):
    off = (TILE - SYM) / 2
    p = Pen(TILE, TILE, off, FACE_CY - SYM / 2, SYM / 100.0)
    parts, kw = fn(p)
    return sticker(p, parts, **kw)


def tile(fn, body):
    cv = Canvas(TILE, TILE)
    cv.im = body.im.copy()
    cv.paste(symbol(fn))
    return cv.final()


def styled_tile(symbol_im, body):
    cv = Canvas(TILE, TILE)
    cv.im = body.im.copy()
    cv.paste(symbol_im)
    return cv.final()


def build_sets():
    body = tile_body()
    sheets = []
    for n, fns in enumerate(SETS):
        assert len(fns) >= 24, "set %d has %d pictures" % (n, len(fns))
        imgs = [tile(fn, body) for fn in fns]
        pack("SquareSprite_%d" % n, [Sprite("p%02d" % i, im) for i, im in enumerate(imgs)])
        sheets.append(imgs)
    for k, maker in enumerate(icons_styles.MAKERS):
        n = len(SETS) + k
        symbols = maker()
        assert len(symbols) >= 24, "set %d has %d pictures" % (n, len(symbols))
        imgs = [styled_tile(im, body) for im in symbols]
        pack("SquareSprite_%d" % n, [Sprite("p%02d" % i, im) for i, im in enumerate(imgs)])
        sheets.append(imgs)
    return sheets


def theme_icon(imgs, n):
    """200x200 preview of a tile set: a small stack of its tiles on a rounded card."""
    W = 200
    p = Pen(W, W)
    cv = Canvas(W, W)
    card = p.rect(4, 4, 196, 196, 28)
    tints = ["#8fd3ff", "#b6e58a", "#d6b6ff", "#ffd08a", "#ff9f9f", "#a0e6d8", "#ffe27a",
             "#c7d0dc", "#ffc2e0", "#9fc4ff"]
    c = rgb(tints[n % len(tints)])
    cv.shadow(card, 0, 3 * SS, 3 * SS, 0.25)
    cv.vgrad(card, lighten(c, 0.45), c)
    cv.fill(card - card.shrink(5 * SS), (255, 255, 255), 0.7)
    s = 78
    spots = [(22, 24, 0), (100, 24, 1), (22, 100, 2), (100, 100, 3), (61, 62, 4)]
    for (x, y, i) in spots:
        t = imgs[i].resize((s * SS, s * SS), Image.LANCZOS)
        cv.paste(t, x, y)
    return cv.final()


def build_theme_icons(sheets):
    pack("TemeIcon", [Sprite("i_teme_%d" % n, theme_icon(imgs, n)) for n, imgs in enumerate(sheets)])


def main():
    sheets = build_sets()
    build_theme_icons(sheets)


if __name__ == "__main__":
    main()
