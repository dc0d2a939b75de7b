"""Six more tile sets, each its own drawing style (not a recolouring of another set): letters
on badges, dice, flat geometric shapes, playing cards, cartoon faces and flags. Each set makes
24 symbols drawn straight onto a tile-sized image at SS scale, centred on the tile's top face."""
import math

from PIL import Image, ImageDraw, ImageFont

from gfx import FONT, SS

TILE = 120
CX, CY = 60, 55  # centre of the tile's top face, final pixels
S = SS


def _canvas():
    im = Image.new("RGBA", (TILE * S, TILE * S), (0, 0, 0, 0))
    return im, ImageDraw.Draw(im)


def _xy(x, y):
    return (x * S, y * S)


def _box(cx, cy, rx, ry):
    return [(cx - rx) * S, (cy - ry) * S, (cx + rx) * S, (cy + ry) * S]


def _font(size):
    return ImageFont.truetype(FONT, int(size * S))


def _text(d, cx, cy, s, size, fill, stroke=0, stroke_fill=None):
    f = _font(size)
    d.text(_xy(cx, cy), s, font=f, fill=fill, anchor="mm", stroke_width=int(stroke * S),
           stroke_fill=stroke_fill)


PALETTE = ["#e8453c", "#f39c12", "#27ae60", "#2e86de", "#8e44ad", "#16a085"]


# --- letters: bold white capitals on round-cornered coloured badges with a dark rim ----------

def letters():
    out = []
    for i in range(24):
        im, d = _canvas()
        c = PALETTE[i % 6]
        d.rounded_rectangle(_box(CX, CY + 2, 36, 36), radius=12 * S, fill="#00000040")
        d.rounded_rectangle(_box(CX, CY, 36, 36), radius=12 * S, fill=c, outline="#2b2b2b",
                            width=3 * S)
        d.rounded_rectangle(_box(CX, CY - 18, 30, 12), radius=8 * S, fill="#ffffff30")
        _text(d, CX, CY + 1, chr(ord("A") + i), 46, "#ffffff", 2, "#2b2b2b")
        out.append(im)
    return out


# --- dice: white dice with coloured pips, one to six, in four colours ------------------------

PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
DICE_COLOURS = ["#d62c2c", "#1f5fbf", "#1e8f3c", "#222222"]


def dice():
    out = []
    for c in DICE_COLOURS:
        for n in range(1, 7):
            im, d = _canvas()
            d.rounded_rectangle(_box(CX + 3, CY + 4, 34, 34), radius=9 * S, fill="#00000050")
            d.rounded_rectangle(_box(CX, CY, 34, 34), radius=9 * S, fill="#fdfdfd",
                                outline="#7a7a7a", width=2 * S)
            for (px, py) in PIPS[n]:
                d.ellipse(_box(CX + px * 17, CY + py * 17, 6.5, 6.5), fill=c)
            out.append(im)
    return out


# --- shapes: flat geometry, a thick darker outline and no gloss ------------------------------

def _poly(n, r, rot=-90.0, cx=CX, cy=CY):
    return [_xy(cx + r * math.cos(math.radians(rot + 360 * k / n)),
                cy + r * math.sin(math.radians(rot + 360 * k / n))) for k in range(n)]


def _star(r, r2, n=5):
    pts = []
    for k in range(2 * n):
        rr = r if k % 2 == 0 else r2
        a = math.radians(-90 + 180 * k / n)
        pts.append(_xy(CX + rr * math.cos(a), CY + rr * math.sin(a)))
    return pts


def _shape(d, kind, fill, line):
    w = 4 * S
    if kind == 0:
        d.ellipse(_box(CX, CY, 32, 32), fill=fill, outline=line, width=w)
    elif kind == 1:
        d.rectangle(_box(CX, CY, 29, 29), fill=fill, outline=line, width=w)
    elif kind == 2:
        d.polygon(_poly(3, 36, -90, CX, CY + 5), fill=fill, outline=line, width=w)
    elif kind == 3:
        d.polygon(_poly(4, 36, -90), fill=fill, outline=line, width=w)
    elif kind == 4:
        d.polygon(_poly(6, 34, 0), fill=fill, outline=line, width=w)
    elif kind == 5:
        d.polygon(_star(37, 16), fill=fill, outline=line, width=w)
    elif kind == 6:
        arm = [(-10, -32), (10, -32), (10, -10), (32, -10), (32, 10), (10, 10), (10, 32),
               (-10, 32), (-10, 10), (-32, 10), (-32, -10), (-10, -10)]
        d.polygon([_xy(CX + x, CY + y) for x, y in arm], fill=fill, outline=line, width=w)
    else:
        d.ellipse(_box(CX, CY, 33, 33), fill=fill, outline=line, width=w)
        d.ellipse(_box(CX, CY, 15, 15), fill="#ffffff", outline=line, width=w)


SHAPE_COLOURS = [("#ff5a5f", "#a8262b"), ("#3fb8f0", "#17648f"), ("#ffd23f", "#a37d00")]


def shapes():
    out = []
    for fill, line in SHAPE_COLOURS:
        for kind in range(8):
            im, d = _canvas()
            _shape(d, kind, fill, line)
            out.append(im)
    return out


# --- cards: a small playing card with its rank and suit --------------------------------------

def _suit(d, suit, cx, cy, r, fill):
    if suit == "heart":
        d.ellipse(_box(cx - r * 0.5, cy - r * 0.25, r * 0.55, r * 0.55), fill=fill)
        d.ellipse(_box(cx + r * 0.5, cy - r * 0.25, r * 0.55, r * 0.55), fill=fill)
        d.polygon([_xy(cx - r * 1.02, cy - r * 0.05), _xy(cx + r * 1.02, cy - r * 0.05),
                   _xy(cx, cy + r)], fill=fill)
    elif suit == "diamond":
        d.polygon([_xy(cx, cy - r), _xy(cx + r * 0.72, cy), _xy(cx, cy + r),
                   _xy(cx - r * 0.72, cy)], fill=fill)
    elif suit == "club":
        for (dx, dy) in [(0, -0.5), (-0.5, 0.15), (0.5, 0.15)]:
            d.ellipse(_box(cx + dx * r, cy + dy * r, r * 0.45, r * 0.45), fill=fill)
        d.polygon([_xy(cx - r * 0.15, cy), _xy(cx + r * 0.15, cy), _xy(cx + r * 0.4, cy + r),
                   _xy(cx - r * 0.4, cy + r)], fill=fill)
    else:  # spade
        d.ellipse(_box(cx - r * 0.48, cy + r * 0.12, r * 0.5, r * 0.5), fill=fill)
        d.ellipse(_box(cx + r * 0.48, cy + r * 0.12, r * 0.5, r * 0.5), fill=fill)
        d.polygon([_xy(cx - r * 0.98, cy + r * 0.22), _xy(cx + r * 0.98, cy + r * 0.22),
                   _xy(cx, cy - r)], fill=fill)
        d.polygon([_xy(cx - r * 0.12, cy + r * 0.3), _xy(cx + r * 0.12, cy + r * 0.3),
                   _xy(cx + r * 0.38, cy + r * 1.05), _xy(cx - r * 0.38, cy + r * 1.05)],
                  fill=fill)


def cards():
    out = []
    for suit, colour in [("heart", "#d81e28"), ("spade", "#1b1b1b"), ("diamond", "#e0551b"),
                         ("club", "#1c4f8f")]:
        for rank in ["A", "K", "Q", "J", "10", "7"]:
            im, d = _canvas()
            d.rounded_rectangle(_box(CX + 2, CY + 3, 27, 37), radius=6 * S, fill="#00000045")
            d.rounded_rectangle(_box(CX, CY, 27, 37), radius=6 * S, fill="#ffffff",
                                outline="#b9b9b9", width=2 * S)
            _text(d, CX - 14, CY - 24, rank, 15 if rank == "10" else 17, colour)
            _suit(d, suit, CX + 3, CY + 8, 17, colour)
            out.append(im)
    return out


# --- faces: round cartoon faces, six expressions in four skin colours ------------------------

FACE_COLOURS = [("#ffd54a", "#c98e00"), ("#ff9ec7", "#c2547f"), ("#9be37a", "#4f9a34"),
                ("#8fc9ff", "#3c7fc0")]


def _face(d, mood, fill, line):
    d.ellipse(_box(CX, CY + 2, 35, 35), fill="#00000040")
    d.ellipse(_box(CX, CY, 35, 35), fill=fill, outline=line, width=3 * S)
    ink = "#3a2a1a"
    w = int(3.2 * S)
    if mood == 4:  # sunglasses
        d.rounded_rectangle(_box(CX - 13, CY - 8, 11, 7), radius=3 * S, fill=ink)
        d.rounded_rectangle(_box(CX + 13, CY - 8, 11, 7), radius=3 * S, fill=ink)
        d.line([_xy(CX - 3, CY - 9), _xy(CX + 3, CY - 9)], fill=ink, width=w)
    elif mood == 2:  # wink
        d.ellipse(_box(CX - 12, CY - 9, 4.5, 6), fill=ink)
        d.arc(_box(CX + 12, CY - 7, 7, 5), 200, 340, fill=ink, width=w)
    elif mood == 5:  # sleepy
        d.arc(_box(CX - 12, CY - 10, 7, 5), 20, 160, fill=ink, width=w)
        d.arc(_box(CX + 12, CY - 10, 7, 5), 20, 160, fill=ink, width=w)
    else:
        d.ellipse(_box(CX - 12, CY - 9, 4.5, 6), fill=ink)
        d.ellipse(_box(CX + 12, CY - 9, 4.5, 6), fill=ink)
    if mood in (0, 2, 4):
        d.arc(_box(CX, CY + 4, 17, 14), 20, 160, fill=ink, width=w)
    elif mood == 1:  # big grin
        d.chord(_box(CX, CY + 6, 18, 15), 0, 180, fill="#ffffff", outline=ink, width=w)
    elif mood == 3:  # surprised
        d.ellipse(_box(CX, CY + 14, 7, 8), fill=ink)
    else:  # sleepy: a small line and a "z"
        d.line([_xy(CX - 8, CY + 15), _xy(CX + 8, CY + 15)], fill=ink, width=w)
        _text(d, CX + 24, CY - 24, "z", 16, ink)


def faces():
    out = []
    for fill, line in FACE_COLOURS:
        for mood in range(6):
            im, d = _canvas()
            _face(d, mood, fill, line)
            out.append(im)
    return out


# --- flags: a flag on a pole, six layouts in four colour schemes -----------------------------

FLAG_SCHEMES = [("#d7263d", "#ffffff", "#1b4f9c"), ("#2a9d3f", "#ffd23f", "#111111"),
                ("#f77f00", "#ffffff", "#2a9d8f"), ("#6a4c93", "#ffca3a", "#1982c4")]


def _flag(d, layout, a, b, c):
    x0, y0, x1, y1 = CX - 26, CY - 24, CX + 34, CY + 16
    d.rectangle([(CX - 31) * S, (CY - 34) * S, (CX - 27) * S, (CY + 38) * S], fill="#6b4a2b")
    d.ellipse(_box(CX - 29, CY - 35, 4, 4), fill="#e0b050")
    box = [x0 * S, y0 * S, x1 * S, y1 * S]
    w, h = x1 - x0, y1 - y0
    if layout == 0:  # three bands across
        for k, colour in enumerate((a, b, c)):
            d.rectangle([x0 * S, (y0 + h * k / 3) * S, x1 * S, (y0 + h * (k + 1) / 3) * S],
                        fill=colour)
    elif layout == 1:  # three bands down
        for k, colour in enumerate((a, b, c)):
            d.rectangle([(x0 + w * k / 3) * S, y0 * S, (x0 + w * (k + 1) / 3) * S, y1 * S],
                        fill=colour)
    elif layout == 2:  # a cross
        d.rectangle(box, fill=a)
        d.rectangle([(x0 + w * 0.3) * S, y0 * S, (x0 + w * 0.45) * S, y1 * S], fill=b)
        d.rectangle([x0 * S, (y0 + h * 0.42) * S, x1 * S, (y0 + h * 0.58) * S], fill=b)
    elif layout == 3:  # a disc on a field
        d.rectangle(box, fill=b)
        d.ellipse(_box(x0 + w / 2, y0 + h / 2, h * 0.3, h * 0.3), fill=a)
    elif layout == 4:  # diagonal halves
        d.polygon([_xy(x0, y0), _xy(x1, y0), _xy(x0, y1)], fill=a)
        d.polygon([_xy(x1, y0), _xy(x1, y1), _xy(x0, y1)], fill=c)
    else:  # a triangle at the hoist over two bands
        d.rectangle([x0 * S, y0 * S, x1 * S, (y0 + h / 2) * S], fill=b)
        d.rectangle([x0 * S, (y0 + h / 2) * S, x1 * S, y1 * S], fill=c)
        d.polygon([_xy(x0, y0), _xy(x0 + w * 0.45, y0 + h / 2), _xy(x0, y1)], fill=a)
    d.rectangle(box, outline="#3a3a3a", width=2 * S)


def flags():
    out = []
    for a, b, c in FLAG_SCHEMES:
        for layout in range(6):
            im, d = _canvas()
            _flag(d, layout, a, b, c)
            out.append(im)
    return out


# Set index (from 4 on) -> maker.
MAKERS = [letters, dice, shapes, cards, faces, flags]
