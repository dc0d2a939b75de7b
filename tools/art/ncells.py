"""Number-pair board pictures: Atlas/NumberSprite (n1..n9, the numbered cells, and light, the
glow behind a picked cell)."""
from atlas import Sprite, pack
from gfx import SS, Canvas, Pen, rgb, sticker
from tiles import TILE, tile_body

# One colour per number, around the colour wheel, so equal numbers are found at a glance.
COLOURS = ["#e8504a", "#f39a2b", "#e9b91e", "#5cbf4a", "#26b3a3",
           "#3f8fe0", "#6a63d9", "#ae5bd0", "#e8629b"]
GLOW = 150


def number_cell(n, body):
    cv = Canvas(TILE, TILE)
    cv.im = body.im.copy()
    p = Pen(TILE, TILE)
    digit = p.text(str(n), TILE / 2, 51, 80)
    cv.paste(sticker(p, [{"m": digit, "c": rgb(COLOURS[n - 1]), "gloss": True}], ow=3.4))
    return cv.final()


def light():
    """A warm halo a little larger than a cell, drawn behind it while it is picked."""
    p = Pen(GLOW, GLOW)
    cv = Canvas(GLOW, GLOW)
    inset = (GLOW - TILE) / 2
    face = p.rect(inset, inset, GLOW - inset, GLOW - inset, 22)
    cv.fill(face.grow(10 * SS).blur(7 * SS), rgb("#ffd84a"), 0.95)
    cv.fill(face.grow(4 * SS).blur(2.5 * SS), rgb("#fff4b8"), 0.9)
    return cv.final()


def main():
    body = tile_body()
    sprites = [Sprite("n%d" % n, number_cell(n, body)) for n in range(1, 10)]
    sprites.append(Sprite("light", light()))
    pack("NumberSprite", sprites)


if __name__ == "__main__":
    main()
